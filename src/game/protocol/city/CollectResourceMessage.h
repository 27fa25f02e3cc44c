#pragma once
// A collect notice: CMD_S2C_CAN_RECV_RES carries the u8 position of a resource building with
// something to collect; CMD_S2C_RECV_RES_OK the u8 position and the u32 amount just collected.
#include <cstdint>

#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"

namespace protocol::city {

class CollectResourceMessage : public EmptyMessage {
public:
    void read(rt::ByteArray& input) override {
        position = input.readUnsignedByte();
        if (command() == ReplyCommand::CMD_S2C_RECV_RES_OK) collectNum = input.readInt();
    }
    void write(rt::ByteArray& output) const override {
        output.writeByte(position);
        if (command() == ReplyCommand::CMD_S2C_RECV_RES_OK) output.writeInt(collectNum);
    }
    int size() const override { return command() == ReplyCommand::CMD_S2C_RECV_RES_OK ? 5 : 1; }

    int32_t position = 0;
    int32_t collectNum = 0;
};

}  // namespace protocol::city
