#pragma once
// One story copy's progress: u8 copy id, bool finished, u32 last finish time; 6 bytes.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::army {

class CopyProgressMessage : public EmptyMessage {
public:
    static constexpr int SIZE = 6;

    void read(rt::ByteArray& input) override {
        id = input.readUnsignedByte();
        hasFinished = input.readBoolean();
        lastFinishTime = input.readInt();
    }
    int size() const override { return SIZE; }

    int32_t id = 0;
    bool hasFinished = false;
    int32_t lastFinishTime = 0;
};

}  // namespace protocol::army
