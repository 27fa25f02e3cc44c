// Battle reports and replays:
//   at the game entry the role's copy, arena and world-map report lists (34, 50, 73)
//   44 copy replay (u8 run): the replays of that run's levels, in level order → 35
//   45 battle replay (s32 battle): the replay of that battle → 35
// The replays are the world file's and those of the copies fought since the server started.
// A replay belongs to its role (0: to every role); one that is not there is refused.
#include "Registry.h"
#include "codec/BattleRecords.h"
#include "game/BattleState.h"
#include "game/RoleReplies.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

using protocol::ReplyCommand;
using protocol::RequestCommand;

void sendReports(Context& ctx) {
    if (!sessionRole(ctx)) return;
    const RoleBattles& state = BattleState::of(ctx.world, ctx.session.roleID);
    ctx.reply(ReplyCommand::CMD_S2C_BATTLEREPORTLIST_PVE, codec::copyReports(state.reports.copies));
    ctx.reply(ReplyCommand::CMD_S2C_BATTLEREPORTLIST_PVP, codec::arenaReports(state.reports.arena));
    ctx.reply(ReplyCommand::CMD_S2C_BATTLEREPORTLIST_PVP_BIGMAP, codec::worldMapReports(state.reports.worldMap));
}

template <class Match>
void sendReplays(Context& ctx, Match&& match) {
    std::vector<const world::Replay*> found;
    for (const world::Replay& r : world::Battles::scripts(ctx.world).replays)
        if ((r.role == 0 || r.role == ctx.session.roleID) && match(r)) found.push_back(&r);
    // A run fought now that reuses a run id of the world file is the one asked for.
    std::vector<const world::Replay*> fought;
    for (const world::Replay& r : BattleState::of(ctx.world, ctx.session.roleID).replays)
        if (match(r)) fought.push_back(&r);
    if (!fought.empty()) found = fought;
    if (found.empty()) return ctx.notice(PARAMETER_ERROR);
    ctx.report("replay sent " + std::to_string(found.front()->battleID));
    ctx.reply(ReplyCommand::CMD_S2C_BATTLEREPORT, codec::replays(found));
}

void copyReplay(Context& ctx, codec::Reader& in) {
    const int64_t instanceID = in.u8();
    if (!in.ok() || !sessionRole(ctx)) return;
    sendReplays(ctx, [instanceID](const world::Replay& r) { return r.instanceID == instanceID; });
}

void battleReplay(Context& ctx, codec::Reader& in) {
    const int64_t battleID = in.u32();
    if (!in.ok() || !sessionRole(ctx)) return;
    sendReplays(ctx, [battleID](const world::Replay& r) { return r.battleID == battleID; });
}

EntryRegistrar reportsAtEntry(50, sendReports);
Registrar copyReplayHandler(ServerKind::Game, RequestCommand::CMD_C2S_GET_BATTLEREPORT_PVE, copyReplay);
Registrar battleReplayHandler(ServerKind::Game, RequestCommand::CMD_C2S_GET_BATTLEREPORT_PVP, battleReplay);

}  // namespace
}  // namespace localserver::game
