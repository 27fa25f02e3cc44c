#pragma once
// CMD_C2S_KICK_HELP: s32 playerID, whose heroes leave the own port.
#include <cstdint>

#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"

namespace protocol::alliance {

class KickReinforceMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void write(rt::ByteArray& output) const override {
        if (_command == RequestCommand::CMD_C2S_KICK_HELP) output.writeInt(playerID);
    }
    int size() const override { return _command == RequestCommand::CMD_C2S_KICK_HELP ? 4 : 0; }

    int32_t playerID = 0;
};

}  // namespace protocol::alliance
