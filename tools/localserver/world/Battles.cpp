/*
 * Turns the world's "battles" JSON section into typed scripts and per-role reports, refusing
 * malformed input by throwing Bad from small field readers. The readers build on each other: num,
 * flag and list check single fields, round, card, end and states assemble records from them, and
 * read and readReports walk the whole section. Battles::parse turns a throw into an empty result
 * with a reason, while scripts and reportsOf fall back to empty data. Battles::check adds the
 * tests that need the world itself or a particular role.
 */
#include "world/Battles.h"

namespace localserver::world {
namespace {

using nlohmann::json;

// Thrown by the readers below and caught in the Battles methods, so a bad value deep inside a
// section abandons the whole read and its reason becomes the error text.
struct Bad {
    std::string reason;
};

constexpr int64_t U8 = 255, U32 = 4294967295LL, S32_MIN = INT32_MIN, S32_MAX = INT32_MAX;
constexpr size_t MOST = 255;  // every list travels with a u8 count

// Reads an optional whole number. An absent key returns `fallback` without a range check, so a
// card with no "id" gets 0 although a written id must lie in 1 to 255.
int64_t num(const json& obj, const char* key, int64_t fallback, int64_t lo, int64_t hi) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_number_integer()) throw Bad{std::string(key) + " is not a whole number"};
    // Must come before the signed conversion: 18446744073709551615 would turn into -1 and pass
    // wherever negatives are allowed, as for "reward".
    if (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t{INT64_MAX}) throw Bad{std::string(key) + " is out of range"};
    const int64_t v = it->get<int64_t>();
    if (v < lo || v > hi) throw Bad{std::string(key) + " is out of range"};
    return v;
}

bool flag(const json& obj, const char* key, bool fallback = false) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_boolean()) throw Bad{std::string(key) + " is not true or false"};
    return it->get<bool>();
}

// The list `key` of `obj` (empty when absent), at most `most` entries.
const json& list(const json& obj, const char* key, size_t most = MOST) {
    // Static because the function returns a reference; a local array would be gone by the time the
    // caller loops over it.
    static const json empty = json::array();
    auto it = obj.find(key);
    if (it == obj.end()) return empty;
    if (!it->is_array() || it->size() > most) throw Bad{std::string(key) + " is not a list of at most " + std::to_string(most)};
    return *it;
}

const json& object(const json& v, const char* what) {
    if (!v.is_object()) throw Bad{std::string(what) + " is not an object"};
    return v;
}

// The length limit is enforced by list, the range check here applies to each element, and an
// absent key gives an empty vector.
std::vector<int64_t> numbers(const json& obj, const char* key, size_t most, int64_t lo, int64_t hi) {
    std::vector<int64_t> out;
    for (const json& v : list(obj, key, most)) {
        if (!v.is_number_integer() || v.get<int64_t>() < lo || v.get<int64_t>() > hi) throw Bad{std::string(key) + " holds a bad value"};
        out.push_back(v.get<int64_t>());
    }
    return out;
}

// Exactly five values when present.
std::optional<Five> five(const json& obj, const char* key, int64_t lo, int64_t hi) {
    if (!obj.contains(key)) return std::nullopt;
    // More than five values already fail inside list, so the size test below catches only shorter
    // lists, including an empty one.
    const auto values = numbers(obj, key, 5, lo, hi);
    if (values.size() != 5) throw Bad{std::string(key) + " does not hold five values"};
    Five out{};
    for (size_t i = 0; i < 5; ++i) out[i] = values[i];
    return out;
}
// For fields where absence and five zeros mean the same; a list that is present must still hold
// exactly five.
Five fiveOrZero(const json& obj, const char* key, int64_t lo, int64_t hi) { return five(obj, key, lo, hi).value_or(Five{}); }

Round round(const json& e) {
    object(e, "a round");
    Round r;
    // Stays nullopt when the key is absent, so whoever plays the round can fill in the side.
    // Entries are card indexes 0 to 4, or -1 for none.
    r.attacker = five(e, "attacker", -1, 4);
    r.defender = five(e, "defender", -1, 4);
    for (const json& s : list(e, "skills")) {
        object(s, "a skill");
        Skill skill;
        skill.skillID = num(s, "skill", 0, 0, U8);
        skill.caster = num(s, "caster", 0, 0, 4);
        skill.isAttackerCaster = flag(s, "attackerCaster");
        for (const json& t : list(s, "targets")) {
            object(t, "a target");
            // Filled by position, so the order must follow the fields of Target: damage, target,
            // isAttacker, isDead. Reordering the struct would swap values without a compile error.
            skill.targets.push_back({num(t, "damage", 0, 0, U32), num(t, "target", 0, 0, 4), flag(t, "attacker"), flag(t, "dead")});
        }
        r.skills.push_back(std::move(skill));
    }
    for (const json& f : list(e, "fights")) {
        object(f, "a fight");
        // Also positional: each side's index is followed by that side's damage, as in Fight.
        r.fights.push_back({num(f, "attacker", 0, 0, 4), num(f, "attackerDamage", 0, 0, U32), num(f, "defender", 0, 0, 4),
                            num(f, "defenderDamage", 0, 0, U32)});
    }
    return r;
}

std::vector<Round> rounds(const json& obj) {
    std::vector<Round> out;
    for (const json& e : list(obj, "rounds")) out.push_back(round(e));
    return out;
}

Hero card(const json& e) {
    object(e, "a card");
    Hero h;
    h.id = num(e, "id", 0, 1, U8);
    h.level = num(e, "level", 0, 0, U8);
    h.power = num(e, "power", 0, 0, U8);
    h.life = num(e, "life", 0, 0, U32);
    h.exp = num(e, "exp", 0, 0, U32);
    h.unitID = num(e, "unitID", 0, 0, U32);
    h.unitCount = num(e, "unitCount", 0, 0, U32);
    h.status = num(e, "status", 0, 0, U8);
    return h;
}

std::vector<Hero> cards(const json& obj, const char* key) {
    std::vector<Hero> out;
    for (const json& e : list(obj, key)) out.push_back(card(e));
    return out;
}

BattleEnd end(const json& e) {
    object(e, "an end");
    BattleEnd b;
    // An end object without "result" counts as 1, while a copy with no end object at all keeps
    // BattleEnd's own default of 0.
    b.result = num(e, "result", 1, 0, 4);
    b.stone = num(e, "stone", 0, 0, U32);
    b.gold = num(e, "gold", 0, 0, U32);
    b.food = num(e, "food", 0, 0, U32);
    b.diamond = num(e, "diamond", 0, 0, U32);
    b.exp = fiveOrZero(e, "exp", 0, U32);
    b.lostCount = fiveOrZero(e, "lostCount", 0, U32);
    b.lostID = fiveOrZero(e, "lostID", 0, U32);
    b.drops = numbers(e, "drops", MOST, 1, U32);
    return b;
}

// One entry per round, each holding exactly five card states. The number of rounds here is not
// compared with the replay's "rounds" list.
std::vector<std::array<CardState, 5>> states(const json& obj, const char* key) {
    std::vector<std::array<CardState, 5>> out;
    for (const json& roundStates : list(obj, key)) {
        if (!roundStates.is_array() || roundStates.size() != 5) throw Bad{std::string(key) + " holds a round without five states"};
        std::array<CardState, 5> five{};
        for (size_t i = 0; i < 5; ++i) {
            const json& s = object(roundStates[i], "a card state");
            five[i].count = num(s, "count", 0, 0, U32);
            for (const json& b : list(s, "buffs")) {
                // A buff is a bare triple whose meaning depends on position, so its length is
                // checked before b[k] is indexed; each part must fit 0 to 255.
                if (!b.is_array() || b.size() != 3) throw Bad{"a buff is not [id, start round, overlap]"};
                std::array<int64_t, 3> buff{};
                for (size_t k = 0; k < 3; ++k) {
                    if (!b[k].is_number_integer() || b[k].get<int64_t>() < 0 || b[k].get<int64_t>() > U8) throw Bad{"a buff holds a bad value"};
                    buff[k] = b[k].get<int64_t>();
                }
                five[i].buffs.push_back(buff);
            }
        }
        out.push_back(std::move(five));
    }
    return out;
}

// Builds every script or throws; a partly read section never reaches the caller.
BattleScripts read(const json& section) {
    object(section, "battles");
    BattleScripts s;
    // Copies, replays and reports are lists of the world file only, so they get a limit of 10000
    // instead of the 255 that a u8 count allows.
    for (const json& e : list(section, "copies", 10000)) {
        object(e, "a copy");
        CopyScript c;
        c.copyID = num(e, "copy", 0, 1, U8);
        for (const json& l : list(e, "levels", 3)) {
            object(l, "a level");
            c.levels.push_back({num(l, "time", 0, 0, U32), rounds(l)});
            // Together with the test after the loop this guarantees one to three levels per copy,
            // each with at least one round, so users of a script may take the first of either.
            if (c.levels.back().rounds.empty()) throw Bad{"a level has no round"};
        }
        if (c.levels.empty()) throw Bad{"a copy has no level"};
        // The contains test is required: operator[] on a const json object has no defined result
        // for a missing key.
        c.end = e.contains("end") ? end(e["end"]) : BattleEnd{};
        c.casualties = flag(e, "casualties");
        // Looks only at the scripts stored so far, so it has to run before the push_back;
        // afterwards the new script would find itself.
        if (s.copy(c.copyID)) throw Bad{"two scripts share a copy"};
        s.copies.push_back(std::move(c));
    }
    for (const json& e : list(section, "replays", 10000)) {
        object(e, "a replay");
        Replay r;
        r.role = num(e, "role", 0, 0, S32_MAX);
        r.battleID = num(e, "battleID", 0, 1, S32_MAX);
        r.instanceID = num(e, "instanceID", 0, 0, U8);
        r.isAttacker = flag(e, "isAttacker", true);
        r.attackers = cards(e, "attackers");
        r.defenders = cards(e, "defenders");
        r.rounds = rounds(e);
        r.attackerStates = states(e, "attackerStates");
        r.defenderStates = states(e, "defenderStates");
        s.replays.push_back(std::move(r));
    }
    // Without this key `arena` stays empty; when present it must bring at least one card and one
    // round.
    if (section.contains("arena")) {
        const json& e = object(section["arena"], "arena");
        ArenaScript a;
        a.opponent = num(e, "opponent", 0, 0, U32);
        a.time = num(e, "time", 0, 0, U32);
        a.result = num(e, "result", 1, 0, 4);
        a.arenaScore = num(e, "arenaScore", 0, S32_MIN, S32_MAX);
        a.reward = num(e, "reward", 0, -128, 127);
        a.cards = cards(e, "cards");
        a.rounds = rounds(e);
        if (a.cards.empty() || a.rounds.empty()) throw Bad{"the arena opponent has no card or no round"};
        s.arena = std::move(a);
    }
    return s;
}

// Validates every report but keeps only those of `roleID`. A malformed report of another role
// therefore still throws.
RoleReports readReports(const json& section, int64_t roleID) {
    RoleReports out;
    for (const json& e : list(section, "reports", 10000)) {
        object(e, "a report");
        auto kind = e.find("kind");
        if (kind == e.end() || !kind->is_string()) throw Bad{"a report has no kind"};
        const int64_t role = num(e, "role", 0, 0, S32_MAX);
        const int64_t time = num(e, "battleTime", 0, 0, U32), battle = num(e, "battleID", 0, 0, U32);
        const int64_t result = num(e, "result", 1, 0, 4);
        if (*kind == "copy") {
            CopyReport r{num(e, "instanceID", 0, 0, U8), num(e, "copy", 0, 0, U8), time, battle, num(e, "level", 0, 0, U8), result,
                         num(e, "gold", 0, 0, U32), num(e, "stone", 0, 0, U32), num(e, "food", 0, 0, U32), num(e, "diamond", 0, 0, U32),
                         numbers(e, "drops", MOST, 1, U32), fiveOrZero(e, "lostCount", 0, U32), fiveOrZero(e, "lostID", 0, U32)};
            // The role is compared only after the record has been built, because building it is
            // what checks its fields.
            if (role == roleID) out.copies.push_back(std::move(r));
        } else if (*kind == "arena") {
            ArenaReport r{time, battle, result, num(e, "arenaScore", 0, S32_MIN, S32_MAX), num(e, "enemy", 0, 0, U32)};
            if (role == roleID) out.arena.push_back(r);
        } else if (*kind == "worldMap") {
            WorldMapReport r;
            r.battleTime = time;
            r.battleID = battle;
            r.result = result;
            r.isAttacker = flag(e, "isAttacker");
            r.isDirectWin = flag(e, "isDirectWin");
            r.x = num(e, "x", 0, 0, U32);
            r.y = num(e, "y", 0, 0, U32);
            r.enemyID = num(e, "enemy", 0, S32_MIN, S32_MAX);
            r.gold = num(e, "gold", 0, 0, U32);
            r.stone = num(e, "stone", 0, 0, U32);
            r.food = num(e, "food", 0, 0, U32);
            r.lostCount = fiveOrZero(e, "lostCount", 0, U32);
            r.lostID = fiveOrZero(e, "lostID", 0, U32);
            if (role == roleID) out.worldMap.push_back(r);
        } else {
            throw Bad{"a report of an unknown kind"};
        }
    }
    // The limit counts the kept reports, separately for each kind, so one role may have 255 copy
    // reports and 255 arena reports.
    for (size_t n : {out.copies.size(), out.arena.size(), out.worldMap.size()})
        if (n > MOST) throw Bad{"a role has more than 255 reports of a kind"};
    return out;
}

}  // namespace

// Linear search; the pointer refers into `copies` and is invalidated when that vector changes.
const CopyScript* BattleScripts::copy(int64_t copyID) const {
    for (const CopyScript& c : copies)
        if (c.copyID == copyID) return &c;
    return nullptr;
}

const CopyScript* BattleScripts::forCopy(int64_t copyID) const {
    if (const CopyScript* own = copy(copyID)) return own;
    return copies.empty() ? nullptr : &copies.front();
}

// A null section is valid and yields empty scripts. `error` may be null and is written only on
// failure.
std::optional<BattleScripts> Battles::parse(const json* section, std::string* error) {
    if (!section) return BattleScripts{};
    try {
        BattleScripts s = read(*section);
        // Run for its checks alone. Roles are read as 0 or more, so -1 matches none, nothing is
        // collected and the 255 limit cannot trigger here; check covers that limit.
        readReports(*section, -1);
        return s;
    } catch (const Bad& bad) {
        if (error) *error = bad.reason;
        return std::nullopt;
    } catch (const json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

// Parses once and keeps the result for the life of the process: later calls return the same
// scripts whatever `world` they pass. A bad section becomes empty scripts and its reason is
// dropped.
const BattleScripts& Battles::scripts(World& world) {
    static std::optional<BattleScripts> loaded;
    if (!loaded) loaded = parse(world.section("battles"), nullptr).value_or(BattleScripts{});
    return *loaded;
}

// Unlike scripts, this reads the section again on each call. One bad report, whichever role it
// belongs to, leaves the result empty.
RoleReports Battles::reportsOf(World& world, int64_t roleID) {
    const json* section = world.section("battles");
    if (!section || !section->is_object()) return {};
    try {
        return readReports(*section, roleID);
    } catch (const Bad&) {
        return {};
    } catch (const json::exception&) {
        return {};
    }
}

bool Battles::check(World& world, std::string* error) {
    const json* section = world.section("battles");
    // Comes first so that the loop below can rely on an object whose reports have the right shape.
    if (!parse(section, error)) return false;
    if (!section) return true;
    try {
        for (const json& e : list(*section, "reports", 10000)) {
            const int64_t role = num(e, "role", 0, 0, S32_MAX);
            // Role 0, also the value of a report without "role", needs no matching role in the
            // world.
            if (role != 0 && !world.role(role)) throw Bad{"a report names a role that does not exist"};
            // Repeats the read with the real role so that its reports are counted: 256 copy
            // reports of role 1001 get through parse and are refused here.
            readReports(*section, role);
        }
        return true;
    } catch (const Bad& bad) {
        if (error) *error = bad.reason;
        return false;
    }
}

}  // namespace localserver::world
