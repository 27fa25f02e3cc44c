// Battles a role left unanswered: when its last game connection goes away, or when a new session
// of the role enters the game while the server still holds one, each running battle of the role
// ends as a retreat. Nothing is won, no report is written, and the army is free again: a copy's
// army comes home, an arena army stays queued for the next opening, a world-map army may fight
// again. Reported as "battle settled army <index>".
#include <vector>

#include "Registry.h"
#include "game/BattleState.h"
#include "game/ForceReplies.h"

namespace localserver::game {
namespace {

void settle(world::World& world, const Send& send, int64_t roleID, const std::function<void(const std::string&)>& report) {
    auto& running = BattleState::of(world, roleID).running;
    if (running.empty()) return;
    std::vector<RunningBattle> left;
    for (const auto& [index, battle] : running) left.push_back(battle);
    running.clear();
    world::Forces& forces = world::ForceWorld::of(world, roleID);
    for (const RunningBattle& b : left) {
        auto army = forces.armies.find(b.armyIndex);
        if (!b.arena && !b.worldMap && army != forces.armies.end() && army->second.status == IN_COPYSCENE)
            setArmyStatus(send, forces, army->second, world::IN_ARMY);
        if (report) report("battle settled army " + std::to_string(b.armyIndex));
    }
}

void atLeave(Pusher& p, int64_t roleID) {
    // The role has no line left: what would go to it is dropped.
    settle(p.world, [&p, roleID](int command, const codec::Writer& body) { p.toRole(roleID, command, body); }, roleID,
           p.report);
}

void atEntry(Context& ctx) {
    if (ctx.session.roleID == 0) return;
    // The entry's own hero and army lists (a later hook) carry the army home.
    settle(ctx.world, [](int, const codec::Writer&) {}, ctx.session.roleID, ctx.report);
}

LeaveRegistrar leave(atLeave);
// Before the other entry hooks: what they send sees the army at home.
EntryRegistrar entry(1, atEntry);

}  // namespace
}  // namespace localserver::game
