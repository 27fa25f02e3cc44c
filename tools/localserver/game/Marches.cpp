// Armies on the world map:
//   73 retreat (u8 index): an army marching out (7 to a player, 10 to a resource cell) turns back
//      (8, 11); its leave time moves so that the way back takes as long as the way out took so far
//   146 fast march (u8 index): an army marching out or back arrives at once → 123, and is home
//      (status 1, no target)
// Both answer with the heroes whose status changed (19), then the army notice 24; an unknown index
// is refused with PARAMETER_ERROR, an army that is not on such a march with FAILED, and a body
// without its index is dropped.
// At every clock turn an army on the way back whose trip is over comes home.
#include <algorithm>

#include "Registry.h"
#include "game/ForceReplies.h"
#include "game/RoleReplies.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

using protocol::ReplyCommand;
using protocol::RequestCommand;
using world::ForceWorld;

bool going(int64_t status) { return status == world::EXPEDITION_GOING || status == world::RESOURCE_GOING; }
bool returning(int64_t status) { return status == world::EXPEDITION_RETURNING || status == world::RESOURCE_RETURNING; }

void setStatus(world::Forces& f, world::Army& army, int64_t status) {
    army.status = status;
    for (int64_t id : army.heroes)
        if (world::Hero* h = f.heroByID(id)) h->status = status;
}

void comeHome(world::Forces& f, world::Army& army) {
    setStatus(f, army, world::IN_ARMY);
    army.leaveTime = army.targetX = army.targetY = army.targetID = 0;
}

// The army of the request, or none (a refusal sent for an unknown index).
world::Army* armyOf(Context& ctx, codec::Reader& in, world::Forces*& f) {
    const int64_t index = in.u8();
    f = sessionForces(ctx);
    if (!in.ok() || !f) return nullptr;
    auto it = f->armies.find(index);
    if (it == f->armies.end()) {
        ctx.notice(PARAMETER_ERROR);
        return nullptr;
    }
    return &it->second;
}

void answer(const Send& send, world::Forces& f, const world::Army& army) {
    sendHeroes(send, f, army.heroes);
    sendArmies(send, f, {army.index});
}

void retreat(Context& ctx, codec::Reader& in) {
    world::Forces* f = nullptr;
    world::Army* army = armyOf(ctx, in, f);
    world::Role* role = sessionRole(ctx);
    if (!army || !role) return;
    if (!going(army->status)) return ctx.notice(FAILED);
    const int64_t trip = ForceWorld::tripSeconds(*role, *f, *army);
    const int64_t gone = std::clamp<int64_t>(int64_t{ctx.now} - army->leaveTime, 0, trip);
    army->leaveTime = std::max<int64_t>(0, int64_t{ctx.now} - (trip - gone));
    setStatus(*f, *army, army->status == world::EXPEDITION_GOING ? world::EXPEDITION_RETURNING : world::RESOURCE_RETURNING);
    ctx.report("army " + std::to_string(army->index) + " turns back, home in " + std::to_string(gone) + " s");
    answer(replyTo(ctx), *f, *army);
}

void fastMarch(Context& ctx, codec::Reader& in) {
    world::Forces* f = nullptr;
    world::Army* army = armyOf(ctx, in, f);
    if (!army) return;
    if (!going(army->status) && !returning(army->status)) return ctx.notice(FAILED);
    comeHome(*f, *army);
    ctx.report("army " + std::to_string(army->index) + " arrives at once");
    ctx.reply(ReplyCommand::CMD_S2C_ACCELERATED_MARCH_SUCCESS);
    answer(replyTo(ctx), *f, *army);
}

void homecomings(Pusher& p) {
    for (auto& [roleID, f] : ForceWorld::all()) {
        const world::Role* role = p.world.role(roleID);
        if (!role) continue;
        for (auto& [index, army] : f.armies) {
            if (!returning(army.status)) continue;
            if (int64_t{p.now} < army.leaveTime + ForceWorld::tripSeconds(*role, f, army)) continue;
            comeHome(f, army);
            p.report("army " + std::to_string(index) + " of " + std::to_string(roleID) + " is home");
            const int64_t id = roleID;
            answer([&p, id](int command, const codec::Writer& body) { p.toRole(id, command, body); }, f, army);
        }
    }
}

Registrar retreatHandler(ServerKind::Game, RequestCommand::CMD_C2S_ATTACK_BIGMAP_POS_CANCEL, retreat);
Registrar fastMarchHandler(ServerKind::Game, RequestCommand::CMD_C2S_ACCELERATED_MARCH, fastMarch);
TickRegistrar homecomingHook(homecomings);

}  // namespace
}  // namespace localserver::game
