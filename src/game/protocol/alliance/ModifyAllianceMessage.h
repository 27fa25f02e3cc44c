/*
 * Sends the chosen alliance settings and leaves the others off the wire. The caller sets `flag`
 * together with the fields it names. write() and size() test the same bits, so a new field has to
 * be added to both.
 */
#pragma once
// CMD_C2S_RET_CHANGE_GUILD: u8 flag (AllianceModifyFlagEnum bits), then u8 icon when MODIFY_ICON,
// text desc when MODIFY_DESC, u8 joinType when MODIFY_JOIN_TYPE. Request only.
#include <cstdint>
#include <string>

#include "enum/AllianceModifyFlagEnum.h"
#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"
#include "utils/DataUtils.h"

namespace protocol::alliance {

class ModifyAllianceMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void write(rt::ByteArray& output) const override {
        if (_command != RequestCommand::CMD_C2S_RET_CHANGE_GUILD) return;
        using F = enums::AllianceModifyFlagEnum;
        output.writeByte(flag);
        // The flagged fields have no tags of their own, so their order here is part of the format.
        if (flag & F::MODIFY_ICON) output.writeByte(icon);
        if (flag & F::MODIFY_DESC) utils::DataUtils::writeText(output, desc);
        if (flag & F::MODIFY_JOIN_TYPE) output.writeByte(joinType);
    }
    int size() const override {
        if (_command != RequestCommand::CMD_C2S_RET_CHANGE_GUILD) return 0;
        using F = enums::AllianceModifyFlagEnum;
        int n = 1;
        if (flag & F::MODIFY_ICON) n += 1;
        // The extra 1 is the text's length byte: MODIFY_DESC alone with a 10-byte text gives 1 +
        // 10 + 1 = 12.
        if (flag & F::MODIFY_DESC) n += static_cast<int>(utils::DataUtils::wireText(desc).size()) + 1;
        if (flag & F::MODIFY_JOIN_TYPE) n += 1;
        return n;
    }

    int32_t flag = 0;
    int32_t icon = 0;
    std::string desc;
    int32_t joinType = 0;
};

}  // namespace protocol::alliance
