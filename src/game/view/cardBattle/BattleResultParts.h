#pragma once
// What the battle report rows draw alike: the lost soldiers (a unit picture at 0.7 and the count
// beside it, one entry per position whose unit row exists, side by side without gaps for skipped
// positions) and the resources won or lost (each amount above 0, its digits ending at its icon's
// left edge, in the order food, stone, gold, diamond), and the report texts.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace view::cardBattle {

class BattleResultParts {
public:
    static constexpr double UNIT_SCALE = 0.7;
    static constexpr double GAP = 8;

    // Fills `box` (emptied first) with the lost-soldier entries.
    static void drawLostUnits(rt::Sprite& box, const std::array<int32_t, 5>& counts, const std::array<int32_t, 5>& ids);
    // Fills `box` (emptied first) with the resource entries.
    static void drawResources(rt::Sprite& box, int32_t food, int32_t stone, int32_t gold, int32_t diamond = 0);
    // The interface text `id` with the first "{playerName}" and "{result}" filled.
    static std::string title(int32_t id, const std::string& playerName, int32_t result);
    // A report time in seconds, as "2015-1-8 09:05:03" in local time.
    static std::string time(int32_t battleTime);
    // The name FriendDataCache holds for the player, or empty.
    static std::string playerName(int32_t playerID);
};

}  // namespace view::cardBattle
