#pragma once
// CMD_C2S_CANCEL_HELP: u8 index of the army to withdraw from an ally's port.
#include <cstdint>

#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"

namespace protocol::alliance {

class CancelReinforceMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void write(rt::ByteArray& output) const override {
        if (_command == RequestCommand::CMD_C2S_CANCEL_HELP) output.writeByte(armyIndex);
    }
    int size() const override { return _command == RequestCommand::CMD_C2S_CANCEL_HELP ? 1 : 0; }

    int32_t armyIndex = 0;
};

}  // namespace protocol::alliance
