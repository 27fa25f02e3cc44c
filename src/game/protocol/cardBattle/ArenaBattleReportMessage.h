#pragma once
// The report of one arena battle: battleTime u32, battleID u32, result u8, arenaScore s32 (the
// change of the score), enemyID u32.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::cardBattle {

class ArenaBattleReportMessage : public EmptyMessage {
public:
    static constexpr int SIZE = 17;

    void read(rt::ByteArray& input) override {
        battleTime = input.readInt();
        battleID = input.readInt();
        result = input.readUnsignedByte();
        arenaScore = input.readInt();
        enemyID = input.readInt();
    }

    int32_t battleTime = 0;
    int32_t battleID = 0;
    int32_t result = 0;
    int32_t arenaScore = 0;
    int32_t enemyID = 0;
};

}  // namespace protocol::cardBattle
