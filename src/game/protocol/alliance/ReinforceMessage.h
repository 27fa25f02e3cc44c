#pragma once
// CMD_C2S_SEND_HELP: s16 x, s16 y (the target city's cell), s32 playerID (its owner), u8 armyIndex.
#include <cstdint>

#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"

namespace protocol::alliance {

class ReinforceMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void write(rt::ByteArray& output) const override {
        if (_command != RequestCommand::CMD_C2S_SEND_HELP) return;
        output.writeShort(x);
        output.writeShort(y);
        output.writeInt(playerID);
        output.writeByte(armyIndex);
    }
    int size() const override { return _command == RequestCommand::CMD_C2S_SEND_HELP ? 9 : 0; }

    int32_t x = 0;
    int32_t y = 0;
    int32_t playerID = 0;
    int32_t armyIndex = 0;
};

}  // namespace protocol::alliance
