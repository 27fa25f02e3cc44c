#pragma once
// The items of a role: its bag and the strengthening levels and holes of what its heroes wear.
//
// World-file section "items" (a list; "role" names the role, 0 the start of every new role):
//   {role, bag: [{slot, id, level, holes: [3 hole states]}],
//          worn: [{hero, type, level, holes}]}   (the worn item itself is the hero's "equip" id)
// Bag slots lie in 0..179; hole states are 0 closed, 1 open or a gem id 501-530. check()
// refuses a section of the wrong shape (main.cpp refuses such a world file whole).
//
// The item rules read the design tables ItemStrengthen.txt, BagExpendPrice.txt, StoneCost.txt,
// EquipBase.txt and Gift.txt.
#include <cstdint>
#include <string>
#include <vector>

#include "world/ConfigTables.h"
#include "world/Forces.h"
#include "world/World.h"

namespace localserver::world {

constexpr int64_t BAG_SLOTS_MAX = 180;

struct GiftRow {
    std::vector<std::pair<int64_t, int64_t>> goods;      // item id, count
    std::vector<std::pair<int64_t, int64_t>> resources;  // resource kind (1 diamond, 2 food, 3 stone, 4 gold), amount
};

class ItemWorld {
public:
    // Fills the bag and the worn items' levels and holes of `forces` from the section's entry of
    // `roleID`, else (for a role that starts as every new role) from the entry of role 0; nothing
    // when there is none or a bad one.
    static void read(World& world, int64_t roleID, Forces& forces, bool startOfNewRole);
    static bool check(World& world, std::string* error);

    static const ConfigTable& strengthen(World& world);
    static const ConfigTable& bagPrices(World& world);
    static const ConfigTable& stoneCosts(World& world);
    // The gift pack row of `id`, or none.
    static const GiftRow* gift(World& world, int64_t id);
};

}  // namespace localserver::world
