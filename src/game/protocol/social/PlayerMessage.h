#pragma once
// Player look-ups.
//   request CMD_C2S_REQ_PALAY_INFO        u32 player id, u8 flags (5 bytes)
//   request CMD_C2S_REQ_PALAY_INFO_BYNAME u8 n, n bytes UTF-8 name, u8 flags (n + 2 bytes)
//   reply   CMD_S2C_REQ_PALAY_INFO        u8 flags, u32 player id, u8 isValid, [base section]
//   reply   CMD_S2C_REQ_PALAY_INFO_BY_NAME u8 flags, u8 n, n bytes name as asked, u8 isValid, [base]
// The base section follows only for a valid player asked with flag 1; sections of the other flags
// are not read (the framing skips them). A by-name reply takes the found player's id.
#include <cstdint>
#include <optional>
#include <string>

#include "enum/PlayerDataFlagEnum.h"
#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/social/PlayerBaseInfo.h"
#include "utils/DataUtils.h"

namespace protocol::social {

class PlayerMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        const bool byName = _command == ReplyCommand::CMD_S2C_REQ_PALAY_INFO_BY_NAME;
        if (!byName && _command != ReplyCommand::CMD_S2C_REQ_PALAY_INFO) return;
        flags = input.readUnsignedByte();
        if (byName)
            setName(utils::DataUtils::readText(input));
        else
            id = input.readInt();
        isValid = input.readBoolean();
        if (isValid && (flags & enums::PlayerDataFlagEnum::PALAY_INFO_FLAG_NOT_CHANGE) != 0) {
            baseInfo.emplace(_command);
            baseInfo->read(input);
            if (id == 0 && baseInfo->id != 0) id = baseInfo->id;
        }
    }
    void write(rt::ByteArray& output) const override {
        if (_command == RequestCommand::CMD_C2S_REQ_PALAY_INFO) {
            output.writeInt(id);
            output.writeByte(flags);
        } else if (_command == RequestCommand::CMD_C2S_REQ_PALAY_INFO_BYNAME) {
            utils::DataUtils::writeText(output, name_);
            output.writeByte(flags);
        }
    }
    int size() const override {
        if (_command == RequestCommand::CMD_C2S_REQ_PALAY_INFO) return 5;
        if (_command == RequestCommand::CMD_C2S_REQ_PALAY_INFO_BYNAME)
            return static_cast<int>(utils::DataUtils::wireText(name_).size()) + 2;
        return 0;
    }

    const std::string& name() const { return name_; }
    void setName(std::string value) { name_ = std::move(value); }

    int32_t id = 0;
    int32_t flags = 0;
    bool isValid = false;
    std::optional<PlayerBaseInfo> baseInfo;

private:
    std::string name_;
};

}  // namespace protocol::social
