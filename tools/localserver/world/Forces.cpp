/*
 * Builds each role's military state from the world file, keeps it for the run and computes
 * leadership, march times and VIP levels from the design tables. ForceWorld::of is the way in: it
 * loads the tables once, reads the role's sections through eachOf and read, lets ItemWorld add the
 * items, and stores the result in the map behind all(). ForceWorld::check runs the same readers
 * but discards what they return. The table accessors only return what is loaded, so loadRules must
 * have run before the calculations give useful results.
 */
#include "world/Forces.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "world/Items.h"

namespace localserver::world {
namespace {

using nlohmann::json;

// Thrown by the readers below and caught within this file. Being in an unnamed namespace, it is a
// different type from the Bad of other sources, so one file's handler does not catch another's.
struct Bad {
    std::string reason;
};

// The range applies to values that are present; an absent key returns the fallback unchecked. Huge
// unsigned numbers are clamped to INT64_MAX so that they fail the upper bound rather than turn
// negative.
int64_t num(const json& obj, const char* key, int64_t fallback, int64_t lo, int64_t hi) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_number_integer()) throw Bad{std::string(key) + " is not a whole number"};
    const int64_t v = it->is_number_unsigned() && it->get<uint64_t>() > uint64_t{INT64_MAX} ? INT64_MAX : it->get<int64_t>();
    if (v < lo || v > hi) throw Bad{std::string(key) + " is out of range"};
    return v;
}

bool flag(const json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    if (!it->is_boolean()) throw Bad{std::string(key) + " is not true or false"};
    return it->get<bool>();
}

std::vector<int64_t> ids(const json& obj, const char* key, size_t most, int64_t hi) {
    std::vector<int64_t> out;
    auto it = obj.find(key);
    if (it == obj.end()) return out;
    if (!it->is_array() || it->size() > most) throw Bad{std::string(key) + " is not a list of at most " + std::to_string(most)};
    for (const json& v : *it) {
        if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > hi) throw Bad{std::string(key) + " holds a bad id"};
        out.push_back(v.get<int64_t>());
    }
    return out;
}

constexpr int64_t U8 = 255, U32 = 4294967295LL, S16_MIN = -32768, S16_MAX = 32767;

// The entries of section `name` that belong to `roleID`.
template <typename F>
void eachOf(World& world, const char* name, int64_t roleID, F&& f) {
    const json* section = world.section(name);
    if (!section) return;
    if (!section->is_array()) throw Bad{std::string(name) + " is not a list"};
    for (const json& e : *section) {
        if (!e.is_object()) throw Bad{std::string(name) + " holds an entry that is not an object"};
        // An entry without "role" counts as role 0, the start of every new role.
        if (num(e, "role", 0, 0, INT32_MAX) == roleID) f(e);
    }
}

// Collects one role's entries from the five sections into a fresh Forces, throwing Bad at the
// first error. Heroes must be read before armies, because an army looks up its heroes and sets
// their status.
Forces read(World& world, int64_t roleID) {
    Forces f;
    eachOf(world, "heroes", roleID, [&](const json& e) {
        Hero h;
        h.slot = num(e, "slot", 0, 0, U8);
        // Stops at 254 because 255 is NO_HERO.
        h.id = num(e, "id", 0, 1, U8 - 1);
        h.level = num(e, "level", 0, 0, U8);
        h.power = num(e, "power", 0, 0, U8);
        h.exp = num(e, "exp", 0, 0, U32);
        h.life = num(e, "life", 0, 0, U32);
        h.visitTime = num(e, "visitTime", 0, 0, 100);
        h.recruit = flag(e, "recruit");
        h.unitID = num(e, "unitID", 0, 0, U32);
        h.unitCount = num(e, "unitCount", 0, 0, U32);
        const auto equip = ids(e, "equip", 4, U32);
        // The serial combines hero and worn slot: hero 12's boots (i = 3) get 123. The highest
        // possible is 2543, below the 5000 where nextSerial starts. An equipment id of 0 means an
        // empty slot and gets serial 0.
        for (size_t i = 0; i < equip.size(); ++i) h.equip[i] = Item::made(equip[i], h.id * 10 + static_cast<int64_t>(i));
        if (f.heroes.count(h.slot) || f.heroByID(h.id)) throw Bad{"two heroes share a slot or an id"};
        f.heroes[h.slot] = h;
    });
    eachOf(world, "troops", roleID, [&](const json& e) {
        // A repeated troop id overwrites the earlier count; the counts are not added up.
        f.troops[num(e, "id", 0, 1, U32)] = num(e, "count", 0, 0, U32);
    });
    eachOf(world, "research", roleID, [&](const json& e) {
        f.upgradeID = num(e, "upgradeID", 0, 0, U32);
        f.upgradeTime = static_cast<uint32_t>(num(e, "upgradeTime", 0, 0, U32));
    });
    eachOf(world, "armies", roleID, [&](const json& e) {
        Army a;
        a.index = num(e, "index", 0, 0, 14);
        a.status = num(e, "status", IN_ARMY, 1, 15);
        a.heroes = ids(e, "heroes", 5, U8 - 1);
        a.leaveTime = num(e, "leaveTime", 0, 0, U32);
        a.targetX = num(e, "targetX", 0, S16_MIN, S16_MAX);
        a.targetY = num(e, "targetY", 0, S16_MIN, S16_MAX);
        a.targetID = num(e, "target", 0, 0, INT32_MAX);
        if (a.heroes.empty()) throw Bad{"an army has no hero"};
        if (f.armies.count(a.index)) throw Bad{"two armies share an index"};
        for (int64_t id : a.heroes) {
            Hero* h = f.heroByID(id);
            // This army is stored only after the loop, so armyOfHero searches the armies read
            // before it.
            if (!h || f.armyOfHero(id)) throw Bad{"an army names a hero that is missing or in another army"};
            h->status = a.status;
        }
        f.armies[a.index] = a;
    });
    eachOf(world, "copyProgress", roleID, [&](const json& e) {
        f.copies.push_back({num(e, "id", 0, 0, U8), num(e, "lastFinishTime", 0, 0, U32), flag(e, "finished")});
    });
    return f;
}

std::map<int64_t, Player> readPlayers(World& world) {
    std::map<int64_t, Player> players;
    const json* section = world.section("players");
    if (!section) return players;
    if (!section->is_array()) throw Bad{"players is not a list"};
    for (const json& e : *section) {
        if (!e.is_object()) throw Bad{"a player is not an object"};
        Player p;
        p.id = num(e, "id", 0, 1, INT32_MAX);
        p.sex = num(e, "sex", 0, 0, U8);
        p.head = num(e, "head", 1, 0, U8);
        auto it = e.find("name");
        if (it == e.end() || !it->is_string() || it->get<std::string>().empty()) throw Bad{"a player has no name"};
        p.name = it->get<std::string>();
        // Ids must differ from those of the world's own roles too, since ForceWorld::player looks
        // up both under one id.
        if (world.role(p.id) || !players.emplace(p.id, p).second) throw Bad{"two players share an id"};
    }
    return players;
}

// Returns a changeable reference: loadRules replaces the default folder through it, which must
// happen before a table is loaded.
std::string& configDir() {
    static std::string dir = VELMARCH_SOURCE_DIR "/assets-src/config";
    return dir;
}

// An int value of the static configuration file, 0 when it is missing.
int64_t staticConfig(const std::string& dir, const std::string& name) {
    std::ifstream in(dir + "/StaticConfig.xml", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // At most nine digits are matched, so stoll cannot overflow. The attributes must stand in
    // exactly this order and spacing, or the result is 0.
    const std::regex line("<config name=\"" + name + "\" type=\"int\" value=\"(\\d{1,9})\"");
    std::smatch m;
    const std::string s = text.str();
    return std::regex_search(s, m, line) ? std::stoll(m[1].str()) : 0;
}

struct Tables {
    ConfigTable units, heroes, equips, sets, vip, copies;
    int64_t distancePerGrid = 0;
    bool loaded = false;
};
Tables& tables() {
    static Tables t;
    return t;
}

}  // namespace

// Heroes are keyed by slot, so an id needs a scan. The pointer leads into the map and lasts until
// that hero is erased.
Hero* Forces::heroByID(int64_t id) {
    for (auto& [slot, h] : heroes)
        if (h.id == id) return &h;
    return nullptr;
}

Army* Forces::armyOfHero(int64_t heroID) {
    for (auto& [index, a] : armies)
        for (int64_t id : a.heroes)
            if (id == heroID) return &a;
    return nullptr;
}

// Walks the troops in rising id order, so the lowest matching unit id is returned, even when its
// count is 0. Ids missing from the units table are passed over.
int64_t Forces::troopOfCategory(int64_t category) const {
    for (const auto& [id, count] : troops)
        if (const auto* row = ForceWorld::units().row(id); row && ConfigTable::get(*row, "category") == category) return id;
    return 0;
}

std::map<int64_t, Forces>& ForceWorld::all() {
    static std::map<int64_t, Forces> roles;
    return roles;
}

void ForceWorld::loadRules(World& world) {
    Tables& t = tables();
    if (t.loaded) return;
    // Set before loading, so the tables are read at most once per run, even if files are missing;
    // those tables stay empty.
    t.loaded = true;
    if (const json* rules = world.section("forceRules"); rules && rules->is_object()) {
        auto it = rules->find("configDir");
        if (it != rules->end() && it->is_string()) configDir() = it->get<std::string>();
    }
    t.units = ConfigTable::load(configDir(), "Bing.txt");
    t.heroes = ConfigTable::load(configDir(), "Hero.txt");
    t.equips = ConfigTable::load(configDir(), "EquipBase.txt");
    t.sets = ConfigTable::load(configDir(), "TaoZhuang.txt");
    t.vip = ConfigTable::load(configDir(), "VIP.txt");
    t.copies = ConfigTable::load(configDir(), "CopyScene.txt");
    t.distancePerGrid = staticConfig(configDir(), "distancePerGrid");
}

// The first call for a role builds its state and later calls return the same object, changes
// included. References stay valid as other roles are added, because a std::map does not move its
// elements. A role whose sections are refused is logged and keeps an empty state for the run.
Forces& ForceWorld::of(World& world, int64_t roleID) {
    loadRules(world);
    auto& roles = all();
    auto it = roles.find(roleID);
    if (it != roles.end()) return it->second;
    Forces f;
    try {
        f = read(world, roleID);
        // A role the world file gives nothing gets what every new role starts with.
        const bool fresh = f.heroes.empty() && f.troops.empty() && f.armies.empty();
        // Heroes, troops and armies alone decide whether a role is new; research or copy progress
        // does not count. The role 0 entries then replace the whole state.
        if (fresh) f = read(world, 0);
        // Must follow the hero read, since worn entries refine equipment the heroes already have.
        // ItemWorld::read handles its own errors, so bad items do not clear the forces.
        ItemWorld::read(world, roleID, f, fresh);
    } catch (const Bad& bad) {
        std::fprintf(stdout, "bad forces of role %lld: %s\n", static_cast<long long>(roleID), bad.reason.c_str());
        std::fflush(stdout);
        f = Forces{};
    }
    return roles.emplace(roleID, std::move(f)).first->second;
}

// Roles of this world come first, then the "players" section, which is read on the first call and
// stays empty if it is refused. For a role the result is one shared static object, overwritten by
// the next role look-up, so copy it if it must outlive that.
const Player* ForceWorld::player(World& world, int64_t id) {
    static std::map<int64_t, Player> players;
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        try {
            players = readPlayers(world);
        } catch (const Bad&) {
        }
    }
    if (Role* role = world.role(id)) {
        static Player fromRole;
        fromRole = Player{role->id, role->sex, role->portrait, role->name};
        return &fromRole;
    }
    auto it = players.find(id);
    return it == players.end() ? nullptr : &it->second;
}

bool ForceWorld::check(World& world, std::string* error) {
    try {
        // Role -1 matches no entry, because eachOf refuses negative roles. The callback therefore
        // never runs, but every entry is tested for being an object with a valid role, which the
        // next loop relies on.
        for (const char* name : {"heroes", "troops", "research", "armies", "copyProgress"})
            eachOf(world, name, -1, [](const json&) {});
        for (const char* name : {"heroes", "troops", "research", "armies", "copyProgress"})
            if (const json* section = world.section(name))
                for (const json& e : *section)
                    if (const int64_t role = num(e, "role", 0, 0, INT32_MAX); role != 0 && !world.role(role))
                        throw Bad{std::string(name) + " names a role that does not exist"};
        // Role 0 is read on its own because it is the template for new roles.
        read(world, 0);
        for (const auto& [id, role] : world.roles) read(world, id);
        readPlayers(world);
        return true;
    } catch (const Bad& bad) {
        if (error) *error = bad.reason;
        return false;
    }
}

const ConfigTable& ForceWorld::units() { return tables().units; }
const ConfigTable& ForceWorld::heroTypes() { return tables().heroes; }
const ConfigTable& ForceWorld::equips() { return tables().equips; }
const ConfigTable& ForceWorld::sets() { return tables().sets; }
const ConfigTable& ForceWorld::vip() { return tables().vip; }
const ConfigTable& ForceWorld::copyScenes() { return tables().copies; }
// Loads the rules first, so that a "configDir" from the world file is already in force in the
// returned path.
const std::string& ForceWorld::rulesDir(World& world) {
    loadRules(world);
    return configDir();
}

// Adds base, growth times level and equipment, then applies the set bonus. With base 50, growth 3,
// level 10 and one item worth 5, the value before the set is 50 + 30 + 5 = 85. An unknown unit or
// hero type gives 0.
int64_t ForceWorld::leadership(const Hero& hero, int64_t unitID) {
    const auto* unit = units().row(unitID);
    const auto* type = heroTypes().row(hero.id);
    if (!unit || !type) return 0;
    // Unit types: 1 infantry, 2 cavalry, 3 archer; set attribute ids 6, 7, 8 in the same order.
    static const char* const kind[] = {"Infantry", "Cavalry", "Archer"};
    static const char* const lower[] = {"infantry", "cavalry", "archer"};
    const int64_t t = ConfigTable::get(*unit, "type");
    if (t < 1 || t > 3) return 0;
    const std::string k = kind[t - 1], l = lower[t - 1];
    int64_t value = ConfigTable::get(*type, "base" + k + "Leadership") + ConfigTable::get(*type, l + "LeadershipGrowth") * hero.level;
    // Ends above 0 only if all four pieces name the same set. The first piece fixes the candidate;
    // an empty slot or a different set turns it to 0, and it cannot recover.
    int64_t set = -1;
    for (size_t i = 0; i < hero.equip.size(); ++i) {
        const auto* equip = equips().row(hero.equip[i].id);
        const int64_t s = equip && sets().row(ConfigTable::get(*equip, "sets")) ? ConfigTable::get(*equip, "sets") : 0;
        if (equip) value += ConfigTable::get(*equip, l + "Leadership");
        if (i == 0) set = s;
        else if (s != set) set = 0;
    }
    if (set > 0) {
        // The dereference holds because s is nonzero only when the sets table has that row.
        const auto& row = *sets().row(set);
        for (int n = 1; n <= 2; ++n) {
            const std::string i = std::to_string(n);
            if (ConfigTable::get(row, "attrType" + i) != 5 + t) continue;
            const int64_t v = ConfigTable::get(row, "attrValue" + i);
            // The two attributes apply in order, which matters when one adds and one multiplies:
            // 85 with +15 and then times 2 gives 200, while the reverse order would give 185.
            value = ConfigTable::get(row, "valueType" + i) != 0 ? value * v : value + v;
        }
    }
    return value;
}

int64_t ForceWorld::tripSeconds(const Role& role, Forces& forces, const Army& army) {
    int64_t speed = 0, n = 0;
    for (int64_t id : army.heroes) {
        const Hero* h = forces.heroByID(id);
        const auto* type = h ? heroTypes().row(h->id) : nullptr;
        // A hero without a table row is left out of both the sum and the count, so the mean covers
        // known heroes only.
        if (!type) continue;
        speed += ConfigTable::get(*type, "moveSpeed");
        for (const Item& e : h->equip)
            if (const auto* equip = equips().row(e.id)) speed += ConfigTable::get(*equip, "movespeed");
        ++n;
    }
    // n is tested first to avoid dividing by zero.
    if (n == 0 || speed / n <= 0) return 0;
    const double dx = static_cast<double>(role.mapX - army.targetX), dy = static_cast<double>(role.mapY - army.targetY);
    const double distance = std::trunc(std::sqrt(dx * dx + dy * dy) * static_cast<double>(tables().distancePerGrid));
    // Example: offsets 3 and 4 make 5 cells, at 100 per cell a distance of 500. Two heroes with
    // speeds 40 and 41 have the integer mean 40, so the march takes 500 / 40 * 60 = 750 seconds.
    return static_cast<int64_t>(std::trunc(distance / static_cast<double>(speed / n) * 60));
}

// Relies on rows sorted by rising "goldProbability", as it stops at the first one above vipExp.
// With thresholds 0, 100 and 500, an experience of 250 gives the level of the second row; below
// the first threshold the result is 0.
int64_t ForceWorld::vipLevel(int64_t vipExp) {
    int64_t level = 0;
    for (const auto& row : vip().rows())
        if (ConfigTable::get(row, "goldProbability") <= vipExp) level = ConfigTable::get(row, "level");
        else break;
    return level;
}

}  // namespace localserver::world
