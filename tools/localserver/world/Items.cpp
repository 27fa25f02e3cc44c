/*
 * Adds the "items" section to a role's Forces and serves the item-related design tables.
 * ItemWorld::read picks the role's entry with entryOf and applies it to heroes already read: apply
 * fills the bag and sets level and holes of worn equipment. ItemWorld::check applies each entry to
 * a copy and reports the first error. The tables load on first use from the folder
 * ForceWorld::rulesDir names.
 */
#include "world/Items.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace localserver::world {
namespace {

using nlohmann::json;

struct Bad {
    std::string reason;
};

// Here the lower bound is also the default: a missing "level" reads as 0, a missing "id" or "hero"
// as 1. The unsigned comparison comes before the signed conversion, so a huge number cannot slip
// through as a negative.
int64_t num(const json& obj, const char* key, int64_t lo, int64_t hi) {
    auto it = obj.find(key);
    if (it == obj.end()) return lo;
    if (!it->is_number_integer()) throw Bad{std::string(key) + " is not a whole number"};
    if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(hi)) throw Bad{std::string(key) + " is out of range"};
    const int64_t v = it->get<int64_t>();
    if (v < lo || v > hi) throw Bad{std::string(key) + " is out of range"};
    return v;
}

void readItem(const json& e, Item& item) {
    item.level = num(e, "level", 0, 255);
    auto it = e.find("holes");
    // Without "holes" the item keeps what Item::made gave it: for equipment, the first hole open
    // and the others closed.
    if (it == e.end()) return;
    if (!it->is_array() || it->size() != 3) throw Bad{"holes is not a list of 3"};
    for (size_t i = 0; i < 3; ++i) {
        const json& h = (*it)[i];
        if (!h.is_number_integer()) throw Bad{"a hole is not a whole number"};
        const int64_t v = h.get<int64_t>();
        if (v != HOLE_CLOSED && v != HOLE_OPEN && !Item::isGem(v)) throw Bad{"a hole is neither closed, open nor a gem"};
        item.holes[i] = v;
    }
}

const json* entryOf(World& world, int64_t roleID) {
    const json* section = world.section("items");
    if (!section) return nullptr;
    if (!section->is_array()) throw Bad{"items is not a list"};
    const json* found = nullptr;
    for (const json& e : *section) {
        if (!e.is_object()) throw Bad{"items holds an entry that is not an object"};
        if (num(e, "role", 0, INT32_MAX) != roleID) continue;
        // The scan goes on after a match so that a second entry for the role is refused rather
        // than ignored.
        if (found) throw Bad{"two item entries name one role"};
        found = &e;
    }
    return found;
}

const json& list(const json& e, const char* key) {
    static const json empty = json::array();
    auto it = e.find(key);
    if (it == e.end()) return empty;
    if (!it->is_array()) throw Bad{std::string(key) + " is not a list"};
    return *it;
}

// A null entry leaves the forces as they are. Otherwise the heroes must already be in f, because a
// worn entry describes equipment they wear and cannot create it.
void apply(const json* e, Forces& f) {
    if (!e) return;
    std::map<int64_t, Item> bag;
    for (const json& s : list(*e, "bag")) {
        if (!s.is_object()) throw Bad{"a bag entry is not an object"};
        const int64_t slot = num(s, "slot", 0, BAG_SLOTS_MAX - 1);
        // The serial follows from the slot: slot 7 gets 1007.
        Item item = Item::made(num(s, "id", 1, 4294967295LL), 1000 + slot);
        readItem(s, item);
        if (!bag.emplace(slot, item).second) throw Bad{"two bag entries share a slot"};
    }
    std::map<std::pair<int64_t, int64_t>, bool> seen;
    for (const json& w : list(*e, "worn")) {
        if (!w.is_object()) throw Bad{"a worn entry is not an object"};
        const int64_t heroID = num(w, "hero", 1, 254), type = num(w, "type", 0, 3);
        Hero* h = f.heroByID(heroID);
        if (!h || h->equip[static_cast<size_t>(type)].id == 0) throw Bad{"a worn entry names a hero or slot that wears nothing"};
        if (!seen.emplace(std::make_pair(heroID, type), true).second) throw Bad{"two worn entries name one slot"};
        readItem(w, h->equip[static_cast<size_t>(type)]);
    }
    // The new bag replaces the old one only after all entries have passed, so an error above
    // leaves the old bag in place.
    f.bag = std::move(bag);
}

struct Tables {
    ConfigTable strengthen, bagPrices, stoneCosts;
    std::map<int64_t, GiftRow> gifts;
    bool loaded = false;
};

// Reads up to the first zero, empty or non-numeric part: "501|502|0" gives 501 and 502, and "3||5"
// gives just 3.
std::vector<int64_t> bars(const std::string& cell) {
    std::vector<int64_t> out;
    std::string part;
    std::istringstream in(cell);
    while (std::getline(in, part, '|')) {
        char* end = nullptr;
        const long long v = std::strtoll(part.c_str(), &end, 10);
        if (part.empty() || *end != '\0' || v == 0) break;
        out.push_back(v);
    }
    return out;
}

// Gift.txt: "#id good goodNum res resNum", the lists separated by bars and ended by 0.
std::map<int64_t, GiftRow> readGifts(const std::string& dir) {
    // Parsed here rather than by ConfigTable, which keeps whole-number cells only and would drop
    // the barred lists.
    std::map<int64_t, GiftRow> gifts;
    std::ifstream in(dir + "/Gift.txt", std::ios::binary);
    std::string line;
    bool header = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!header) {
            header = line.rfind("#", 0) == 0;
            continue;
        }
        std::vector<std::string> cells;
        std::string cell;
        std::istringstream row(line);
        while (std::getline(row, cell, '\t')) cells.push_back(cell);
        // getline yields no cell after a trailing tab, so a row whose fifth cell is empty has four
        // cells and is skipped.
        if (cells.size() < 5) continue;
        char* end = nullptr;
        const long long id = std::strtoll(cells[0].c_str(), &end, 10);
        // The empty test is needed because strtoll reads an empty cell as 0 without leaving a
        // rest.
        if (cells[0].empty() || *end != '\0') continue;
        GiftRow g;
        const auto goods = bars(cells[1]), goodNums = bars(cells[2]), res = bars(cells[3]), resNums = bars(cells[4]);
        // Ids and amounts pair up by position, and the shorter list sets the length: goods
        // "501|502|0" with numbers "2|1|0" become (501, 2) and (502, 1).
        for (size_t i = 0; i < goods.size() && i < goodNums.size(); ++i) g.goods.emplace_back(goods[i], goodNums[i]);
        for (size_t i = 0; i < res.size() && i < resNums.size(); ++i) g.resources.emplace_back(res[i], resNums[i]);
        // emplace keeps the first row when an id is repeated.
        gifts.emplace(id, std::move(g));
    }
    return gifts;
}

Tables& tables(World& world) {
    static Tables t;
    if (!t.loaded) {
        t.loaded = true;
        const std::string& dir = ForceWorld::rulesDir(world);
        t.strengthen = ConfigTable::load(dir, "ItemStrengthen.txt");
        t.bagPrices = ConfigTable::load(dir, "BagExpendPrice.txt");
        t.stoneCosts = ConfigTable::load(dir, "StoneCost.txt");
        t.gifts = readGifts(dir);
    }
    return t;
}

}  // namespace

void ItemWorld::read(World& world, int64_t roleID, Forces& forces, bool startOfNewRole) {
    try {
        const json* e = entryOf(world, roleID);
        // The role's own entry wins; the role 0 entry is used only when a new role has none. An
        // established role without an entry passes null, which changes nothing.
        apply(e || !startOfNewRole ? e : entryOf(world, 0), forces);
    } catch (const Bad& bad) {
        // The error is logged and goes no further, so the caller keeps the heroes and troops it
        // has read.
        std::fprintf(stdout, "bad items of role %lld: %s\n", static_cast<long long>(roleID), bad.reason.c_str());
        std::fflush(stdout);
    }
}

bool ItemWorld::check(World& world, std::string* error) {
    try {
        if (const json* section = world.section("items")) {
            if (!section->is_array()) throw Bad{"items is not a list"};
            for (const json& e : *section) {
                if (!e.is_object()) throw Bad{"items holds an entry that is not an object"};
                const int64_t role = num(e, "role", 0, INT32_MAX);
                if (role != 0 && !world.role(role)) throw Bad{"items names a role that does not exist"};
                entryOf(world, role);  // refuses two entries of one role
                // A copy, so the trial apply does not alter the state ForceWorld keeps for the
                // run.
                Forces f = ForceWorld::of(world, role);
                apply(&e, f);
            }
        }
        return true;
    } catch (const Bad& bad) {
        if (error) *error = "items: " + bad.reason;
        return false;
    }
}

const ConfigTable& ItemWorld::strengthen(World& world) { return tables(world).strengthen; }
const ConfigTable& ItemWorld::bagPrices(World& world) { return tables(world).bagPrices; }
const ConfigTable& ItemWorld::stoneCosts(World& world) { return tables(world).stoneCosts; }
// The gift map is not changed after loading, so the returned pointer stays valid for the run; an
// unknown id gives null.
const GiftRow* ItemWorld::gift(World& world, int64_t id) {
    const auto& gifts = tables(world).gifts;
    auto it = gifts.find(id);
    return it == gifts.end() ? nullptr : &it->second;
}

}  // namespace localserver::world
