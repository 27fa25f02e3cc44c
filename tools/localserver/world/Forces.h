#pragma once
// A role's heroes, troops, research, training, armies and story-copy progress as the game server
// holds them for the run, and the other players that look-ups can name.
//
// World-file sections of this module (each a list; "role" names the role, 0 the start of every
// new role):
//   "heroes":       {role, slot, id, level, power, exp, life, visitTime, recruit, unitID,
//                    unitCount, equip: [4 equipment ids, weapon to boots]}
//                    (levels and holes of worn items, and the bag: world/Items.h)
//   "troops":       {role, id, count}            one level of a troop category
//   "research":     {role, upgradeID, upgradeTime}
//   "armies":       {role, index, status, heroes: [hero ids], leaveTime, targetX, targetY, target}
//   "copyProgress": {role, id, finished, lastFinishTime}
//   "players":      {id, name, sex, head}        players that are not roles of this world
//   "forceRules":   {configDir}                  the design tables (default: the source tree's)
// A hero's status follows its army. check() refuses sections of the wrong shape (main.cpp refuses
// such a world file whole).
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "world/ConfigTables.h"
#include "world/Item.h"
#include "world/World.h"

namespace localserver::world {

constexpr int64_t IDLE = 0, IN_ARMY = 1, STAY_IN_WALL = 2;
// Armies away on the world map: marching out to a player or to a resource cell, and on the way back.
constexpr int64_t EXPEDITION_GOING = 7, EXPEDITION_RETURNING = 8, RESOURCE_GOING = 10, RESOURCE_RETURNING = 11;
constexpr uint32_t NO_HERO = 0xFF;

struct Hero {
    int64_t slot = 0, id = 0, unitID = 0, level = 0, power = 0, status = IDLE, exp = 0, life = 0;
    int64_t visitTime = 0, unitCount = 0;
    bool recruit = false;
    std::array<Item, 4> equip{};  // by worn slot: weapon, helmet, armour, boots
};

struct Army {
    int64_t index = 0, status = IN_ARMY;
    std::vector<int64_t> heroes;  // hero ids, at most 5
    int64_t leaveTime = 0, targetX = 0, targetY = 0, targetID = 0;
};

struct Training {
    int64_t position = 0, unitID = 0, count = 0;
    uint32_t start = 0, due = 0;  // server seconds
    int64_t gold = 0, food = 0;  // what it cost, given back on a cancel
};

struct CopyProgress {
    int64_t id = 0, lastFinishTime = 0;
    bool finished = false;
};

struct Player {
    int64_t id = 0, sex = 0, head = 1;
    std::string name;
};

struct Forces {
    std::map<int64_t, Hero> heroes;     // by slot
    std::map<int64_t, int64_t> troops;  // unit id -> soldiers not given to a hero
    int64_t upgradeID = 0;
    uint32_t upgradeTime = 0;
    std::vector<Training> training;
    std::map<int64_t, Army> armies;  // by index
    std::vector<CopyProgress> copies;
    std::map<int64_t, Item> bag;  // occupied bag slots
    int64_t nextSerial = 5000;    // the serial of the next item made in this run

    Hero* heroByID(int64_t id);
    Army* armyOfHero(int64_t heroID);
    // The owned unit id of a troop category, 0 when none.
    int64_t troopOfCategory(int64_t category) const;
};

class ForceWorld {
public:
    // The state of `roleID`, made from the world file on first use.
    static Forces& of(World& world, int64_t roleID);
    // Every role whose state was made (for the clock's timed actions).
    static std::map<int64_t, Forces>& all();
    static const Player* player(World& world, int64_t id);
    // False, with a reason, when a section of this module has the wrong shape.
    static bool check(World& world, std::string* error);

    static const ConfigTable& units();
    static const ConfigTable& heroTypes();
    static const ConfigTable& equips();
    static const ConfigTable& sets();
    static const ConfigTable& vip();
    static const ConfigTable& copyScenes();
    // The folder of the design tables.
    static const std::string& rulesDir(World& world);

    // The leadership of a hero for a unit row's type, as the client computes it (row, level,
    // equipment, a full set's bonus).
    static int64_t leadership(const Hero& hero, int64_t unitID);
    static int64_t vipLevel(int64_t vipExp);
    // The seconds of a march between the role's city and the army's target, as the client's army
    // slot works them out: the distance in cells times "distancePerGrid" of the static
    // configuration, over the heroes' mean move speed (the hero row's plus its equipment's), per
    // minute. 0 without heroes or speed.
    static int64_t tripSeconds(const Role& role, Forces& forces, const Army& army);

private:
    static void loadRules(World& world);
};

}  // namespace localserver::world
