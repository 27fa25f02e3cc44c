#pragma once
// One card hit by a skill. On the wire the damage comes first: damage u32, target u8, isAttacker
// bool, isDead bool.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::cardBattle {

class TargetMessage : public EmptyMessage {
public:
    static constexpr int SIZE = 7;

    void read(rt::ByteArray& input) override {
        damage = input.readInt();
        target = input.readUnsignedByte();
        isAttacker = input.readBoolean();
        isDead = input.readBoolean();
    }
    void write(rt::ByteArray& output) const override {
        output.writeInt(damage);
        output.writeByte(target);
        output.writeBoolean(isAttacker);
        output.writeBoolean(isDead);
    }
    int size() const override { return SIZE; }

    int32_t target = 0;  // card index on its own side
    int32_t damage = 0;  // units lost
    bool isAttacker = false;
    bool isDead = false;
};

}  // namespace protocol::cardBattle
