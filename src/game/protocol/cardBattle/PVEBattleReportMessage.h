#pragma once
// The report of one copy level: instanceID u8, copyID u8, battleTime u32, battleID u32, level u8,
// result u8, goldCoins, stone, food, diamond u32, u8 count + drop ids u32, 5 x u32 lost units,
// 5 x u32 their unit ids. Also writes the two replay requests: the copy run (instanceID u8) and
// the arena or world-map battle (battleID s32).
#include <array>
#include <cstdint>
#include <vector>

#include "protocol/EmptyMessage.h"

namespace protocol::cardBattle {

class PVEBattleReportMessage : public EmptyMessage {
public:
    static constexpr int MIN_SIZE = 69;
    using Slots = std::array<int32_t, 5>;

    PVEBattleReportMessage() = default;
    explicit PVEBattleReportMessage(int command) : EmptyMessage(command) {}

    void read(rt::ByteArray& input) override;
    void write(rt::ByteArray& output) const override;
    int size() const override;

    int32_t instanceID = 0;
    int32_t copyID = 0;
    int32_t battleTime = 0;
    int32_t battleID = 0;
    int32_t level = 0;
    int32_t result = 0;
    int32_t goldCoins = 0;
    int32_t stone = 0;
    int32_t food = 0;
    int32_t diamond = 0;
    std::vector<int32_t> dropItems;
    Slots lostUnitCount{};
    Slots lostUnitID{};
};

}  // namespace protocol::cardBattle
