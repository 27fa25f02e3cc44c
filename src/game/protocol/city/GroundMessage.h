#pragma once
// Ground plots. Read (CMD_S2C_LAND_CNT): u8 count, then that many u8 plot states, of plots 1 up.
// Written (CMD_C2S_REQ_BUY_LAND): u8 plot, bool auto-buy.
#include <cstdint>
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"

namespace protocol::city {

class GroundMessage : public EmptyMessage {
public:
    GroundMessage() = default;
    GroundMessage(int32_t position, bool autoBuy)
        : EmptyMessage(RequestCommand::CMD_C2S_REQ_BUY_LAND), position(position), autoBuy(autoBuy) {}

    void read(rt::ByteArray& input) override {
        size_t count = input.readUnsignedByte();
        // A count past the bytes left fails whole, before anything is kept.
        auto states = input.readBytes(count);
        statusList.assign(states.begin(), states.end());
    }
    void write(rt::ByteArray& output) const override {
        output.writeByte(position);
        output.writeBoolean(autoBuy);
    }
    int size() const override { return 2; }

    std::vector<int32_t> statusList;
    int32_t position = 0;
    bool autoBuy = false;
};

}  // namespace protocol::city
