#pragma once
// What the item handlers share with the other features: filling free bag slots, the rows of item
// ids, and the rolls of strengthening and smelting (seeded; a "roll" control line fixes the next
// ones for tests).
#include <cstdint>
#include <vector>

#include "world/Forces.h"

namespace localserver::game {

// Item types of the equipment table: 0-3 equipment (also the worn slot), 4 gems, 5 and up goods.
constexpr int64_t GEM_TYPE = 4;
constexpr int64_t LUCKY_STONE = 1001, SILVER_HAMMER = 1002, GOLD_HAMMER = 1003;
constexpr int64_t BOX_FIRST = 1004, BOX_LAST = 1023, GIFT_FIRST = 1300, GIFT_LAST = 1399, CARD_FIRST = 1400,
                  CARD_LAST = 1449;

// Puts one new copy of each id into the lowest free slots; the slots filled, in order. The caller
// has checked that the bag has room.
std::vector<int64_t> giveItems(world::Forces& forces, const std::vector<int64_t>& ids);
// The lowest free slot, or -1.
int64_t freeSlot(const world::Forces& forces, int64_t bagCount);
// A column of the equipment row of `id` (0 when the row is missing); -1 for the type of a
// missing row.
int64_t equipColumn(int64_t id, const char* column);
int64_t itemType(int64_t id);
// The next roll in 0 .. below-1.
int64_t roll(int64_t below);

}  // namespace localserver::game
