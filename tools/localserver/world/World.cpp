/*
 * Turns the JSON text of a world file into a World held in memory, then serves lookups and
 * additions on it. Small typed readers pull values out of the JSON and throw Bad at the first
 * wrong one; World::parse catches it, so a caller gets a complete world or only a reason. Roles
 * are read before accounts, because an account may name a role, and the id counters are settled
 * once both are in. Later additions take their ids from those counters, and a new role starts as a
 * copy of startRole.
 */
#include "world/World.h"

#include <fstream>
#include <sstream>

namespace localserver::world {
namespace {

using nlohmann::json;

// Thrown by the readers below and caught only in World::parse, which hands the reason to its
// caller; a reader used outside parse would let it escape.
struct Bad {
    std::string reason;
};

// An absent key gives the fallback as it stands; lo and hi, both inclusive, are applied only to a
// value that is present. A number written with a fraction, such as 3.0, is refused as well.
int64_t number(const json& obj, const char* key, int64_t fallback, int64_t lo, int64_t hi) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_number_integer()) throw Bad{std::string(key) + " is not a whole number"};
    // A value above INT64_MAX would turn negative in the signed type, so it is pinned to INT64_MAX
    // and then fails against any smaller hi.
    const int64_t v = it->is_number_unsigned() && it->get<uint64_t>() > uint64_t{INT64_MAX} ? INT64_MAX : it->get<int64_t>();
    if (v < lo || v > hi) throw Bad{std::string(key) + " is out of range"};
    return v;
}

std::string text(const json& obj, const char* key, const std::string& fallback) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_string()) throw Bad{std::string(key) + " is not a text"};
    return it->get<std::string>();
}

const json& object(const json& parent, const char* key) {
    // Static, so that the returned reference outlives the call when the key is absent. Callers
    // then read an empty object, in which every key takes its fallback.
    static const json empty = json::object();
    auto it = parent.find(key);
    if (it == parent.end()) return empty;
    if (!it->is_object()) throw Bad{std::string(key) + " is not an object"};
    return *it;
}

constexpr int64_t U8 = 255, U16 = 65535, U32 = 4294967295LL, S16_MIN = -32768, S16_MAX = 32767;

// Ties a JSON key to the Role field it fills and the inclusive range it accepts. A new numeric
// field needs just a row in one of the tables below, since readRole walks them in loops.
struct Key {
    const char* name;
    int64_t Role::*member;
    int64_t lo, hi;
};
// King record, other data and counters, at the role's top level.
const Key kRoleKeys[] = {
    {"portrait", &Role::portrait, 0, U8},       {"sex", &Role::sex, 0, U8},
    {"kingLevel", &Role::kingLevel, 0, U8},     {"stars", &Role::stars, 0, U8},
    {"maxStar", &Role::maxStar, 0, U8},         {"experience", &Role::experience, 0, U32},
    {"rank", &Role::rank, 0, U16},              {"mapX", &Role::mapX, S16_MIN, S16_MAX},
    {"mapY", &Role::mapY, S16_MIN, S16_MAX},    {"protectTime", &Role::protectTime, 0, U32},
    {"usedGround", &Role::usedGround, 0, U8},   {"availableGround", &Role::availableGround, 0, U8},
    {"guideStep", &Role::guideStep, 0, U8},     {"workers", &Role::workers, 0, U8},
    {"busyWorkers", &Role::busyWorkers, 0, U8}, {"arenaScore", &Role::arenaScore, 0, U32},
    {"unreadReports", &Role::unreadReports, 0, U8}, {"vipExp", &Role::vipExp, 0, U32},
    {"potionsToday", &Role::potionsToday, 0, U8},   {"physicalPower", &Role::physicalPower, S16_MIN, S16_MAX},
    {"vipGiftCanGet", &Role::vipGiftCanGet, 0, U32},
    {"stonePercent", &Role::stonePercent, 0, 100},  {"lastStrengthTime", &Role::lastStrengthTime, 0, U32},
};
// Inside "resources".
const Key kResourceKeys[] = {
    {"diamond", &Role::diamond, 0, U32},       {"food", &Role::food, 0, U32},
    {"stone", &Role::stone, 0, U32},           {"gold", &Role::gold, 0, U32},
    {"foodRate", &Role::foodRate, 0, U32},     {"stoneRate", &Role::stoneRate, 0, U32},
    {"goldRate", &Role::goldRate, 0, U32},     {"maxFood", &Role::maxFood, 0, U32},
    {"maxStone", &Role::maxStone, 0, U32},     {"maxGold", &Role::maxGold, 0, U32},
    {"population", &Role::population, 0, U32}, {"maxPopulation", &Role::maxPopulation, 0, U32},
    {"friends", &Role::friends, 0, U8},        {"heroes", &Role::heroes, 0, U8},
    {"bag", &Role::bag, 0, U16},
};

// Reads a role on top of `base`: each key left out keeps base's value. The id and name aren't read
// here; parse sets them for listed roles.
Role readRole(const json& j, const Role& base) {
    // Must come first: looking up a key in a JSON value that is no object finds nothing, so
    // without this a bare number would pass as a role made of fallbacks.
    if (!j.is_object()) throw Bad{"a role is not an object"};
    Role r = base;
    for (const Key& k : kRoleKeys) r.*k.member = number(j, k.name, base.*k.member, k.lo, k.hi);
    const json& res = object(j, "resources");
    for (const Key& k : kResourceKeys) r.*k.member = number(res, k.name, base.*k.member, k.lo, k.hi);
    if (auto it = j.find("missions"); it != j.end()) {
        if (!it->is_array() || it->size() > 9) throw Bad{"missions is not a list of at most 9"};
        // A short list replaces only the leading entries: [5, 7] sets missions 0 and 1 and leaves
        // 2 to 8 as in base.
        for (size_t i = 0; i < it->size(); ++i) {
            if (!(*it)[i].is_number_integer()) throw Bad{"a mission is not a whole number"};
            const int64_t v = (*it)[i].get<int64_t>();
            if (v < 0 || v > U8) throw Bad{"a mission is out of range"};
            r.missions[i] = v;
        }
    }
    if (auto it = j.find("hasModifyAccount"); it != j.end()) {
        if (!it->is_boolean()) throw Bad{"hasModifyAccount is not true or false"};
        r.hasModifyAccount = it->get<bool>();
    }
    return r;
}

// Like object(), but for arrays: an absent key counts as an empty list, so the loops in parse
// simply do nothing.
const json& list(const json& root, const char* key) {
    static const json empty = json::array();
    auto it = root.find(key);
    if (it == root.end()) return empty;
    if (!it->is_array()) throw Bad{std::string(key) + " is not a list"};
    return *it;
}

}  // namespace

std::optional<World> World::parse(std::string_view textIn, std::string* error) {
    // With exceptions switched off, malformed JSON comes back as a discarded value, which the
    // check below turns into an ordinary Bad.
    json root = json::parse(textIn.begin(), textIn.end(), nullptr, false);
    try {
        if (root.is_discarded() || !root.is_object()) throw Bad{"not a JSON object"};
        World w;
        w.startRole = readRole(object(root, "startRole"), Role{});
        for (const json& r : list(root, "roles")) {
            Role role = readRole(r, Role{});
            role.id = number(r, "id", 0, 1, INT32_MAX);
            role.name = text(r, "name", "");
            if (role.name.empty()) throw Bad{"a role has no name"};
            if (!w.roles.emplace(role.id, role).second) throw Bad{"two roles share an id"};
        }
        for (const json& a : list(root, "accounts")) {
            if (!a.is_object()) throw Bad{"an account is not an object"};
            Account acc;
            acc.id = number(a, "id", 0, 1, INT32_MAX);
            acc.name = text(a, "name", "");
            acc.password = text(a, "password", "");
            acc.roleID = number(a, "role", 0, 0, INT32_MAX);
            if (acc.name.empty()) throw Bad{"an account has no name"};
            // Role 0 means the account has no role yet; any other id must already be in w.roles,
            // which is why the roles are read first.
            if (acc.roleID != 0 && !w.roles.count(acc.roleID)) throw Bad{"an account names a role that does not exist"};
            if (w.accountByName(acc.name)) throw Bad{"two accounts share a name"};
            if (!w.accounts.emplace(acc.id, acc).second) throw Bad{"two accounts share an id"};
        }
        w.nextUserId = number(root, "nextUserId", 100, 1, INT32_MAX);
        w.nextRoleId = number(root, "nextRoleId", 1000, 1, INT32_MAX);
        // Raises the counters past the ids in use, so that new entries can't collide with loaded
        // ones. With nextUserId 100 and accounts 100 and 250, the next user id becomes 251.
        for (const auto& [id, acc] : w.accounts) w.nextUserId = std::max(w.nextUserId, id + 1);
        for (const auto& [id, role] : w.roles) w.nextRoleId = std::max(w.nextRoleId, id + 1);
        for (auto it = root.begin(); it != root.end(); ++it) {
            // Keys read above; everything else is copied unchecked for section(). A new key of
            // this module belongs here too, or it would also be served as another feature's
            // section.
            static const char* const mine[] = {"accounts", "roles", "startRole", "nextUserId", "nextRoleId"};
            bool own = false;
            for (const char* m : mine) own = own || it.key() == m;
            if (!own) w.sections_[it.key()] = it.value();
        }
        return w;
    } catch (const Bad& bad) {
        if (error) *error = bad.reason;
        return std::nullopt;
    }
}

std::optional<World> World::load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream s;
    s << in.rdbuf();
    auto world = parse(s.str(), error);
    // parse() knows only the text, so the path is set here, and only on success.
    if (world) world->path = path;
    return world;
}

Account* World::accountById(int64_t id) {
    auto it = accounts.find(id);
    return it == accounts.end() ? nullptr : &it->second;
}

Account* World::accountByName(std::string_view name) {
    // Linear scan in id order; parse relies on it to refuse a repeated account name before
    // inserting.
    for (auto& [id, a] : accounts)
        if (a.name == name) return &a;
    return nullptr;
}

Role* World::role(int64_t id) {
    auto it = roles.find(id);
    return it == roles.end() ? nullptr : &it->second;
}

Account* World::accountOfRole(int64_t roleID) {
    // Accounts without a role all hold 0, so searching for 0 would return one of them as if it
    // owned a role.
    if (roleID == 0) return nullptr;
    for (auto& [id, a] : accounts)
        if (a.roleID == roleID) return &a;
    return nullptr;
}

Account& World::addAccount(std::string name, std::string password) {
    Account a;
    a.id = nextUserId++;
    a.name = std::move(name);
    a.password = std::move(password);
    // The reference points into the map, whose entries stay in place when others are added.
    return accounts.emplace(a.id, a).first->second;
}

Role& World::addRole(Account& account, const std::string& name, int64_t portrait) {
    Role r = startRole;
    r.id = nextRoleId++;
    // The id is taken first because it becomes part of the name: "Ann" with id 1000 is stored as
    // "Ann_1000".
    r.name = name + "_" + std::to_string(r.id);
    r.portrait = portrait;
    // Odd portraits give sex 1 and even ones 0, so portrait 3 gives 1 and portrait 4 gives 0.
    r.sex = portrait % 2 == 1 ? 1 : 0;
    account.roleID = r.id;
    return roles.emplace(r.id, r).first->second;
}

bool World::roleNameTaken(std::string_view name) const {
    // Compares only the part before the first "_", so "Ann" is taken once "Ann_1000" exists. A
    // stored name without "_" is compared whole, as substr then runs to its end.
    for (const auto& [id, r] : roles)
        if (r.name.substr(0, r.name.find('_')) == name) return true;
    return false;
}

const nlohmann::json* World::section(const std::string& name) const {
    auto it = sections_.find(name);
    // Points into the world's own JSON, so the caller must not keep it longer than the world.
    return it == sections_.end() ? nullptr : &*it;
}

}  // namespace localserver::world
