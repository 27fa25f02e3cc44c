#pragma once
// Copy runs and copy levels, by command. Replies: the start, restart and next level (instanceID u8,
// armyIndex u8, level u8, copyID u8, battleID u32, time u32, isAttacker bool) and the level end
// (armyIndex u8, battleID u32). Requests: the start (copyID u8, armyIndex u8, buyPhysicalPower
// bool) and the next level (armyIndex u8).
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::cardBattle {

class CopyMessage : public EmptyMessage {
public:
    CopyMessage() = default;
    explicit CopyMessage(int command) : EmptyMessage(command) {}

    void read(rt::ByteArray& input) override;
    void write(rt::ByteArray& output) const override;
    int size() const override;

    int32_t armyIndex = 0;
    int32_t instanceID = 0;
    int32_t battleID = 0;
    int32_t copyID = 0;
    int32_t level = 0;
    int32_t time = 0;
    bool isAttacker = false;
    bool buyPhysicalPower = false;
};

}  // namespace protocol::cardBattle
