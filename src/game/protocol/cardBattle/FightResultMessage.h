#pragma once
// The fight of one line inside a round: attackerIndex u8, attackerDamage u32, defenserIndex u8,
// defenserDamage u32. Each damage is what that side's card killed of the other.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::cardBattle {

class FightResultMessage : public EmptyMessage {
public:
    static constexpr int SIZE = 10;

    void read(rt::ByteArray& input) override {
        attackerIndex = input.readUnsignedByte();
        attackerDamage = input.readInt();
        defenserIndex = input.readUnsignedByte();
        defenserDamage = input.readInt();
    }
    void write(rt::ByteArray& output) const override {
        output.writeByte(attackerIndex);
        output.writeInt(attackerDamage);
        output.writeByte(defenserIndex);
        output.writeInt(defenserDamage);
    }
    int size() const override { return SIZE; }

    int32_t attackerIndex = 0;
    int32_t attackerDamage = 0;
    int32_t defenserIndex = 0;
    int32_t defenserDamage = 0;
};

}  // namespace protocol::cardBattle
