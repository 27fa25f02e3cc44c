#pragma once
// A buff lying on a card, as the server names it inside a hero record: three unsigned bytes.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::cardBattle {

class BuffMessage : public EmptyMessage {
public:
    static constexpr int SIZE = 3;

    void read(rt::ByteArray& input) override {
        buffID = input.readUnsignedByte();
        startRound = input.readUnsignedByte();
        overlap = input.readUnsignedByte();
    }
    void write(rt::ByteArray& output) const override {
        output.writeByte(buffID);
        output.writeByte(startRound);
        output.writeByte(overlap);
    }
    int size() const override { return SIZE; }

    int32_t buffID = 0;
    int32_t startRound = 0;
    int32_t overlap = 0;
};

}  // namespace protocol::cardBattle
