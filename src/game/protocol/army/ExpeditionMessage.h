#pragma once
// CMD_C2S_STAY_IN_WALL: u8 army index; 1 byte. Other commands: empty body.
#include <cstdint>

#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"

namespace protocol::army {

class ExpeditionMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void write(rt::ByteArray& output) const override {
        if (_command == RequestCommand::CMD_C2S_STAY_IN_WALL) output.writeByte(armyIndex);
    }
    int size() const override { return _command == RequestCommand::CMD_C2S_STAY_IN_WALL ? 1 : 0; }

    int32_t armyIndex = 0;
};

}  // namespace protocol::army
