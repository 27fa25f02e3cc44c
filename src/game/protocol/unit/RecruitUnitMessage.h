#pragma once
// Training requests: CMD_C2S_ZHAOMU_BING (u8 barracks position, u32 unit id, u32 count, bool
// autoBuy; 10 bytes) and CMD_C2S_CANCEL_BING (u8 position; 1 byte). Other commands: empty body.
#include <cstdint>

#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"

namespace protocol::unit {

class RecruitUnitMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void write(rt::ByteArray& output) const override {
        if (_command == RequestCommand::CMD_C2S_ZHAOMU_BING) {
            output.writeByte(position);
            output.writeInt(id);
            output.writeInt(count);
            output.writeBoolean(autoBuy);
        } else if (_command == RequestCommand::CMD_C2S_CANCEL_BING) {
            output.writeByte(position);
        }
    }
    int size() const override {
        if (_command == RequestCommand::CMD_C2S_ZHAOMU_BING) return 10;
        if (_command == RequestCommand::CMD_C2S_CANCEL_BING) return 1;
        return 0;
    }

    int32_t position = 0;
    int32_t id = 0;
    int32_t count = 0;
    bool autoBuy = false;
};

}  // namespace protocol::unit
