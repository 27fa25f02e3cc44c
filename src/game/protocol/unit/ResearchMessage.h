#pragma once
// Research requests: CMD_C2S_BING_LEVELUP (u32 the owned troop's unit id, bool autoBuy; 5 bytes);
// CMD_C2S_CANCEL_BING_LEVELUP and other commands: empty body.
#include <cstdint>

#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"

namespace protocol::unit {

class ResearchMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void write(rt::ByteArray& output) const override {
        if (_command != RequestCommand::CMD_C2S_BING_LEVELUP) return;
        output.writeInt(unitID);
        output.writeBoolean(autoBuy);
    }
    int size() const override { return _command == RequestCommand::CMD_C2S_BING_LEVELUP ? 5 : 0; }

    int32_t unitID = 0;
    bool autoBuy = false;
};

}  // namespace protocol::unit
