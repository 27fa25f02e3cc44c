#pragma once
// The arena's one-byte bodies: the join request (CMD_C2S_APPLY_ARENA, u8 army index) and the
// reward notice (CMD_S2C_ARENA_END, s8 reward id).
#include <cstdint>

#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace protocol::arena {

class ArenaMessage : public EmptyMessage {
public:
    ArenaMessage() = default;
    explicit ArenaMessage(int command) : EmptyMessage(command) {}

    void read(rt::ByteArray& input) override {
        if (_command == ReplyCommand::CMD_S2C_ARENA_END) rewardID = input.readByte();
    }
    void write(rt::ByteArray& output) const override {
        if (_command == RequestCommand::CMD_C2S_APPLY_ARENA) output.writeByte(armyIndex);
    }
    int size() const override { return _command == RequestCommand::CMD_C2S_APPLY_ARENA ? 1 : 0; }

    int32_t armyIndex = 0;
    int32_t rewardID = 0;
};

}  // namespace protocol::arena
