#pragma once
// The report of one world-map battle: battleTime u32, battleID u32, isAttacker bool, isDirectWin
// bool, xpos u32, ypos u32, enemyID s32, result u8, gold, stone, food u32, 5 x u32 lost units,
// 5 x u32 their unit ids.
#include <array>
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::cardBattle {

class WorldMapBattleReportMessage : public EmptyMessage {
public:
    static constexpr int SIZE = 75;

    void read(rt::ByteArray& input) override {
        battleTime = input.readInt();
        battleID = input.readInt();
        isAttacker = input.readBoolean();
        isDirectWin = input.readBoolean();
        xpos = input.readInt();
        ypos = input.readInt();
        enemyID = input.readInt();
        result = input.readUnsignedByte();
        gold = input.readInt();
        stone = input.readInt();
        food = input.readInt();
        for (auto& v : lostUnitCount) v = input.readInt();
        for (auto& v : lostUnitID) v = input.readInt();
    }

    int32_t battleTime = 0;
    int32_t battleID = 0;
    bool isAttacker = false;
    bool isDirectWin = false;
    int32_t xpos = 0;
    int32_t ypos = 0;
    int32_t enemyID = 0;
    int32_t result = 0;
    int32_t gold = 0;
    int32_t stone = 0;
    int32_t food = 0;
    std::array<int32_t, 5> lostUnitCount{};
    std::array<int32_t, 5> lostUnitID{};
};

}  // namespace protocol::cardBattle
