/*
 * Places new items in the bag, reads columns of the equipment table and supplies random rolls.
 * Rolls queued by the control line are used up first, in order, before the generator is asked
 * again.
 */
#include "game/ItemRules.h"

#include <deque>
#include <random>
#include <sstream>

#include "Registry.h"

namespace localserver::game {
namespace {

std::deque<int64_t>& fixedRolls() {
    static std::deque<int64_t> rolls;
    return rolls;
}

// "roll <n> ...": the next rolls come out as these numbers (each cut to its range).
bool rollLine(Pusher&, std::istream& args) {
    // Numbers are collected first, so a refused line leaves the queue as it was.
    std::vector<int64_t> values;
    long long v = 0;
    while (args >> v) {
        if (v < 0) return false;
        values.push_back(v);
    }
    // Reading must stop at the end of the line; "5 x" stops at the x and is refused.
    if (values.empty() || !args.eof()) return false;
    fixedRolls().insert(fixedRolls().end(), values.begin(), values.end());
    return true;
}

ControlRegistrar rollControl("roll", rollLine);

}  // namespace

// The slot search never steps back: with slots 0 and 2 taken, two ids land in 1 and 3.
std::vector<int64_t> giveItems(world::Forces& f, const std::vector<int64_t>& ids) {
    std::vector<int64_t> slots;
    int64_t slot = 0;
    for (int64_t id : ids) {
        while (f.bag.count(slot)) ++slot;
        f.bag[slot] = world::Item::made(id, f.nextSerial++);
        slots.push_back(slot);
    }
    return slots;
}

int64_t freeSlot(const world::Forces& f, int64_t bagCount) {
    for (int64_t slot = 0; slot < bagCount && slot < 180; ++slot)
        if (!f.bag.count(slot)) return slot;
    return -1;
}

int64_t equipColumn(int64_t id, const char* column) {
    const auto* row = world::ForceWorld::equips().row(id);
    return row ? world::ConfigTable::get(*row, column) : 0;
}

int64_t itemType(int64_t id) {
    const auto* row = world::ForceWorld::equips().row(id);
    return row ? world::ConfigTable::get(*row, "type") : -1;
}

int64_t roll(int64_t below) {
    // The constant seed repeats the same sequence after each start.
    static std::mt19937 random(20141111);
    if (below <= 0) return 0;
    auto& fixed = fixedRolls();
    if (!fixed.empty()) {
        const int64_t v = fixed.front();
        fixed.pop_front();
        // A queued 120 with below = 100 comes out as 20.
        return v % below;
    }
    return static_cast<int64_t>(random() % static_cast<uint32_t>(below));
}

}  // namespace localserver::game
