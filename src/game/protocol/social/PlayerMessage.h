#pragma once
// Player look-ups by id: the request CMD_C2S_REQ_PALAY_INFO (u32 player id, u8 flags; 5 bytes) and
// its reply CMD_S2C_REQ_PALAY_INFO (u8 flags, u32 player id, u8 isValid, then for a valid player
// asked with flag 1 the base section). Sections of the other flags are not read.
#include <cstdint>
#include <optional>

#include "enum/PlayerDataFlagEnum.h"
#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/social/PlayerBaseInfo.h"

namespace protocol::social {

class PlayerMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        if (_command != ReplyCommand::CMD_S2C_REQ_PALAY_INFO) return;
        flags = input.readUnsignedByte();
        id = input.readInt();
        isValid = input.readBoolean();
        if (isValid && (flags & enums::PlayerDataFlagEnum::PALAY_INFO_FLAG_NOT_CHANGE) != 0) {
            baseInfo.emplace();
            baseInfo->read(input);
        }
    }
    void write(rt::ByteArray& output) const override {
        if (_command != RequestCommand::CMD_C2S_REQ_PALAY_INFO) return;
        output.writeInt(id);
        output.writeByte(flags);
    }
    int size() const override { return _command == RequestCommand::CMD_C2S_REQ_PALAY_INFO ? 5 : 0; }

    int32_t id = 0;
    int32_t flags = 0;
    bool isValid = false;
    std::optional<PlayerBaseInfo> baseInfo;
};

}  // namespace protocol::social
