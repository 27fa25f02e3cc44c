/*
 * Builds a role's task progress from the "tasks" section when it is first asked for, then keeps it
 * in a static map. Handlers record claims through the returned reference, so these last for the
 * run, and the section is not read again for that role.
 */
#include "game/TaskState.h"

#include <map>

namespace localserver::game {
namespace {

using nlohmann::json;

int64_t number(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// Bits of the listed numbers below `limit`; others are skipped.
template <size_t N>
void bits(const json& j, const char* key, int64_t offset, std::array<uint32_t, N>& words) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return;
    for (const auto& v : *it) {
        if (!v.is_number_integer()) continue;
        const int64_t b = v.get<int64_t>() + offset;
        if (b < 0 || b >= static_cast<int64_t>(32 * N)) continue;
        // With four words, number 33 sets bit 1 of word 1 (33 / 32 = 1, 33 % 32 = 1).
        words[static_cast<size_t>(b / 32)] |= 1u << (b % 32);
    }
}

uint32_t dutyBits(const json& j, const char* key) {
    std::array<uint32_t, 1> w{};
    bits(j, key, 0, w);
    return w[0] & ~1u;  // bit 0 carries no duty
}

TaskState fromWorld(const world::World& world, int64_t roleID) {
    TaskState s;
    const json* section = world.section("tasks");
    if (!section || !section->is_object()) return s;
    auto roles = section->find("roles");
    if (roles == section->end() || !roles->is_array()) return s;
    for (const auto& r : *roles) {
        // The first entry naming the role is used; the break below ignores later duplicates.
        if (!r.is_object() || number(r, "role") != roleID) continue;
        s.finishedDuties = dutyBits(r, "finishedDuties");
        s.claimedDuties = dutyBits(r, "claimedDuties");
        s.strengthTimes = number(r, "strengthTimes");
        s.makeTimes = number(r, "makeTimes");
        bits(r, "mainTasksDone", 0, s.mainDone);
        bits(r, "mainTasksClaimed", 0, s.mainClaimed);
        s.checkInDays = number(r, "checkInDays");
        s.rechecks = number(r, "rechecks");
        s.chests = static_cast<uint32_t>(number(r, "chests")) & 0x1F;
        break;
    }
    return s;
}

}  // namespace

TaskState& taskState(world::World& world, int64_t roleID) {
    static std::map<int64_t, TaskState> states;
    auto it = states.find(roleID);
    // Map nodes do not move on insertion, so references handed out earlier stay valid as other
    // roles are added.
    if (it == states.end()) it = states.emplace(roleID, fromWorld(world, roleID)).first;
    return it->second;
}

}  // namespace localserver::game
