// The arena:
//   37 join (u8 army): an army at home, while no other is in the arena → 74 (1), status 6 (24, 19);
//      while the arena is open its fight starts at once
//   38 leave: the army in the arena, not fighting → 74 (0), status 1 (24, 19)
// Control lines: "arena open" sends 54 to every connection and starts the fight of each queued
// army (38, the opponent's cards 27; its rounds follow the card requests 32, or all at once on 42;
// then 75, the reward 55, the new arena report 50 and the rank summary 45); "arena close" sends
// 90; "wait <battle id>" sends 80.
#include <sstream>

#include "Registry.h"
#include "codec/BattleRecords.h"
#include "game/BattleState.h"
#include "game/Ranking.h"
#include "game/RoleReplies.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {

using protocol::ReplyCommand;
using protocol::RequestCommand;

void startArenaFight(world::World& world, const Send& send, int64_t roleID, world::Army& army, uint32_t) {
    const world::BattleScripts& scripts = world::Battles::scripts(world);
    RoleBattles& state = BattleState::of(world, roleID);
    if (!scripts.arena || state.running.count(army.index)) return;
    RunningBattle b;
    b.arena = true;
    b.armyIndex = army.index;
    b.battleID = BattleState::nextBattleID();
    send(ReplyCommand::CMD_S2C_START_PVP, codec::arenaStart(army.index, b.battleID, scripts.arena->time));
    send(ReplyCommand::CMD_S2C_SEND_ENEMY_HERO_DATA, codec::enemyCards(0, army.index, b.battleID, 0, scripts.arena->cards));
    state.running[army.index] = b;
}

void endArenaFight(world::World& world, const Send& send, int64_t roleID, RunningBattle b, uint32_t now) {
    const world::BattleScripts& scripts = world::Battles::scripts(world);
    RoleBattles& state = BattleState::of(world, roleID);
    state.running.erase(b.armyIndex);
    if (!scripts.arena) return;
    const world::ArenaScript& a = *scripts.arena;
    world::Forces& f = world::ForceWorld::of(world, roleID);
    auto army = f.armies.find(b.armyIndex);
    const world::Five slots = army == f.armies.end() ? world::Five{0xFF, 0xFF, 0xFF, 0xFF, 0xFF} : heroSlots(army->second);
    send(ReplyCommand::CMD_S2C_END_PVP, codec::arenaEnd(b.battleID, a.result, slots, a.arenaScore));
    if (world::Role* role = world.role(roleID)) role->arenaScore += a.arenaScore;
    send(ReplyCommand::CMD_S2C_ARENA_END, codec::Writer().u8(static_cast<uint32_t>(a.reward)));
    const world::ArenaReport report{now, b.battleID, a.result, a.arenaScore, a.opponent};
    addReport(state.reports.arena, report);
    // Only the new report: the client lists a report that comes twice twice.
    send(ReplyCommand::CMD_S2C_BATTLEREPORTLIST_PVP, codec::arenaReports({report}));
    sendRankSummary(world, send, roleID);
}

namespace {

world::Army* arenaArmy(world::Forces& f) {
    for (auto& [index, army] : f.armies)
        if (army.status == IN_ARENA) return &army;
    return nullptr;
}

void join(Context& ctx, codec::Reader& in) {
    const int64_t index = in.u8();
    world::Forces* f = sessionForces(ctx);
    if (!in.ok() || !f) return;
    auto it = f->armies.find(index);
    if (it == f->armies.end()) return ctx.notice(PARAMETER_ERROR);
    if (arenaArmy(*f)) return ctx.notice(FAILED);
    if (it->second.status != world::IN_ARMY) return ctx.notice(HERO_NOT_IDLE);
    ctx.reply(ReplyCommand::CMD_S2C_ARENA_RET_RESULT, codec::Writer().u8(1));
    setArmyStatus(replyTo(ctx), *f, it->second, IN_ARENA);
    ctx.report("arena joined army " + std::to_string(index));
    if (BattleState::arenaOpen) startArenaFight(ctx.world, replyTo(ctx), ctx.session.roleID, it->second, ctx.now);
}

void leave(Context& ctx, codec::Reader&) {
    world::Forces* f = sessionForces(ctx);
    if (!f) return;
    world::Army* army = arenaArmy(*f);
    if (!army) return ctx.notice(PARAMETER_ERROR);
    if (BattleState::of(ctx.world, ctx.session.roleID).running.count(army->index)) return ctx.notice(HERO_NOT_IDLE);
    ctx.reply(ReplyCommand::CMD_S2C_ARENA_RET_RESULT, codec::Writer().u8(0));
    setArmyStatus(replyTo(ctx), *f, *army, world::IN_ARMY);
}

bool arenaLine(Pusher& p, std::istream& args) {
    std::string what;
    if (!(args >> what) || (what != "open" && what != "close")) return false;
    BattleState::arenaOpen = what == "open";
    if (!BattleState::arenaOpen) {
        p.toAll(ReplyCommand::CMD_S2C_ARENA_END_FOR_ALL, codec::Writer());
        return true;
    }
    p.toAll(ReplyCommand::CMD_S2C_ARENA_START, codec::Writer());
    for (auto& [roleID, forces] : world::ForceWorld::all()) {
        world::Army* army = arenaArmy(forces);
        if (!army) continue;
        const int64_t role = roleID;
        startArenaFight(p.world, [&p, role](int command, const codec::Writer& body) { p.toRole(role, command, body); }, role,
                        *army, p.now);
    }
    return true;
}

bool waitLine(Pusher& p, std::istream& args) {
    long long battleID = -1;
    if (!(args >> battleID) || battleID < 0 || battleID > 4294967295LL) return false;
    p.toAll(ReplyCommand::CMD_S2C_BATTLE_WAIT, codec::Writer().u32(static_cast<uint32_t>(battleID)));
    return true;
}

Registrar joinHandler(ServerKind::Game, RequestCommand::CMD_C2S_APPLY_ARENA, join);
Registrar leaveHandler(ServerKind::Game, RequestCommand::CMD_C2S_CANCEL_ARENA, leave);
ControlRegistrar arenaControl("arena", arenaLine);
ControlRegistrar waitControl("wait", waitLine);

}  // namespace
}  // namespace localserver::game
