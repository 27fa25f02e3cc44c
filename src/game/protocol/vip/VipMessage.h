#pragma once
// The VIP gift request (142: u8 level), the potion request (145: u32 equipID) and the gift
// availability reply (117: u32 level, read whatever the command). Any other command writes nothing.
#include <cstdint>

#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"

namespace protocol::vip {

class VipMessage : public EmptyMessage {
public:
    VipMessage() = default;
    explicit VipMessage(int command) : EmptyMessage(command) {}

    int32_t equipID = 0;
    int32_t level = 0;

    void read(rt::ByteArray& input) override { level = input.readInt(); }
    void write(rt::ByteArray& output) const override {
        if (_command == RequestCommand::CMD_C2S_GET_VIP_GIFT) output.writeByte(level);
        else if (_command == RequestCommand::CMD_C2S_GET_POTION) output.writeInt(equipID);
    }
    int size() const override {
        if (_command == RequestCommand::CMD_C2S_GET_VIP_GIFT) return 1;
        if (_command == RequestCommand::CMD_C2S_GET_POTION) return 4;
        return 0;
    }
};

}  // namespace protocol::vip
