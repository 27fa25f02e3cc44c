#pragma once
// A barrack's training state, read inside its building record: u8 position, u32 soldier type,
// u32 soldiers in training, u32 server seconds when training started (13 bytes).
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::city {

class BarrackDetailMessage : public EmptyMessage {
public:
    static constexpr int SIZE = 13;

    void read(rt::ByteArray& input) override {
        position = input.readUnsignedByte();
        trainingUnit = input.readInt();
        trainingCount = input.readInt();
        startTrainTime = input.readInt();
    }
    void write(rt::ByteArray& output) const override {
        output.writeByte(position);
        output.writeInt(trainingUnit);
        output.writeInt(trainingCount);
        output.writeInt(startTrainTime);
    }
    int size() const override { return SIZE; }

    int32_t position = 0;
    int32_t trainingUnit = 0;
    int32_t trainingCount = 0;
    int32_t startTrainTime = 0;
};

}  // namespace protocol::city
