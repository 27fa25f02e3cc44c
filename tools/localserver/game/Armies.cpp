// Armies and the wall:
//   33 create (u8 n, n x u8 hero id): recruited heroes in no army, at the lowest free index, while
//      the role has fewer than 3 armies plus its VIP allowance (one more at VIP 1, another at 3)
//   34 change (u8 index, u8 n, n x u8 hero id): the whole new hero list of an army at home
//   35 disband (u8 index): an army at home
//   69 wall (u8 index): an army at home goes on the wall (one that stood there goes home) → 56
//   70 leave the wall → 57
// Each answers with the heroes whose status changed (19), then the army notice 24: the client's
// army events then find the heroes' new statuses (the army page marks its heroes from them).
#include <algorithm>
#include <set>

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

constexpr int64_t MAX_ARMIES = 15, MAX_HEROES = 5, BASE_ARMIES = 3;

int64_t armyAllowance(const world::Role& role) {
    const int64_t vip = ForceWorld::vipLevel(role.vipExp);
    return BASE_ARMIES + (vip >= 1 ? 1 : 0) + (vip >= 3 ? 1 : 0);
}

// Reads n hero ids; false when the body is short, n is past 5 or an id repeats.
bool readHeroes(codec::Reader& in, std::vector<int64_t>& ids) {
    const uint32_t n = in.u8();
    if (!in.ok() || n > MAX_HEROES || in.left() < n) return false;
    for (uint32_t i = 0; i < n; ++i) ids.push_back(in.u8());
    return std::set<int64_t>(ids.begin(), ids.end()).size() == ids.size();
}

// Every id names a recruited hero that is in no army or in `army`.
bool heroesFree(world::Forces& f, const std::vector<int64_t>& ids, const world::Army* army) {
    for (int64_t id : ids) {
        const world::Hero* h = f.heroByID(id);
        if (!h || !h->recruit) return false;
        const world::Army* in = f.armyOfHero(id);
        if (in && in != army) return false;
    }
    return true;
}

void setStatus(world::Forces& f, const std::vector<int64_t>& ids, int64_t status, std::vector<int64_t>& changed) {
    for (int64_t id : ids)
        if (world::Hero* h = f.heroByID(id)) {
            h->status = status;
            changed.push_back(id);
        }
}

void answer(Context& ctx, world::Forces& f, const std::vector<int64_t>& armies, const std::vector<int64_t>& heroes) {
    sendHeroes(replyTo(ctx), f, heroes);
    sendArmies(replyTo(ctx), f, armies);
}

void create(Context& ctx, codec::Reader& in) {
    std::vector<int64_t> ids;
    const bool ok = readHeroes(in, ids);
    world::Role* role = sessionRole(ctx);
    world::Forces* f = sessionForces(ctx);
    if (!role || !f) return;
    if (!ok || ids.empty()) return ctx.notice(PARAMETER_ERROR);
    if (!heroesFree(*f, ids, nullptr)) return ctx.notice(HERO_NOT_IDLE);
    if (static_cast<int64_t>(f->armies.size()) >= std::min(MAX_ARMIES, armyAllowance(*role))) return ctx.notice(FAILED);
    int64_t index = 0;
    while (f->armies.count(index)) ++index;
    f->armies[index] = world::Army{index, world::IN_ARMY, ids};
    std::vector<int64_t> changed;
    setStatus(*f, ids, world::IN_ARMY, changed);
    ctx.report("army " + std::to_string(index) + " created");
    answer(ctx, *f, {index}, changed);
}

void modify(Context& ctx, codec::Reader& in) {
    const int64_t index = in.u8();
    std::vector<int64_t> ids;
    const bool ok = in.ok() && readHeroes(in, ids);
    world::Forces* f = sessionForces(ctx);
    if (!f) return;
    auto it = f->armies.find(index);
    if (!ok || it == f->armies.end()) return ctx.notice(PARAMETER_ERROR);
    world::Army& army = it->second;
    if (army.status != world::IN_ARMY) return ctx.notice(HERO_NOT_IDLE);
    if (!heroesFree(*f, ids, &army)) return ctx.notice(HERO_NOT_IDLE);
    std::vector<int64_t> changed;
    std::vector<int64_t> left;
    for (int64_t id : army.heroes)
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) left.push_back(id);
    setStatus(*f, left, world::IDLE, changed);
    setStatus(*f, ids, world::IN_ARMY, changed);
    if (ids.empty()) f->armies.erase(it);
    else army.heroes = ids;
    answer(ctx, *f, {index}, changed);
}

void disband(Context& ctx, codec::Reader& in) {
    const int64_t index = in.u8();
    world::Forces* f = sessionForces(ctx);
    if (!in.ok() || !f) return;
    auto it = f->armies.find(index);
    if (it == f->armies.end()) return ctx.notice(PARAMETER_ERROR);
    if (it->second.status != world::IN_ARMY) return ctx.notice(HERO_NOT_IDLE);
    std::vector<int64_t> changed;
    setStatus(*f, it->second.heroes, world::IDLE, changed);
    f->armies.erase(it);
    answer(ctx, *f, {index}, changed);
}

void stayInWall(Context& ctx, codec::Reader& in) {
    const int64_t index = in.u8();
    world::Forces* f = sessionForces(ctx);
    if (!in.ok() || !f) return;
    auto it = f->armies.find(index);
    if (it == f->armies.end()) return ctx.notice(PARAMETER_ERROR);
    if (it->second.status != world::IN_ARMY) return ctx.notice(HERO_NOT_IDLE);
    std::vector<int64_t> armies, changed;
    for (auto& [i, a] : f->armies)
        if (a.status == world::STAY_IN_WALL) {
            a.status = world::IN_ARMY;
            setStatus(*f, a.heroes, world::IN_ARMY, changed);
            armies.push_back(i);
        }
    it->second.status = world::STAY_IN_WALL;
    setStatus(*f, it->second.heroes, world::STAY_IN_WALL, changed);
    armies.push_back(index);
    ctx.reply(ReplyCommand::CMD_S2C_STAY_IN_WALL_RET);
    answer(ctx, *f, armies, changed);
}

void leaveWall(Context& ctx, codec::Reader&) {
    world::Forces* f = sessionForces(ctx);
    if (!f) return;
    std::vector<int64_t> armies, changed;
    for (auto& [i, a] : f->armies)
        if (a.status == world::STAY_IN_WALL) {
            a.status = world::IN_ARMY;
            setStatus(*f, a.heroes, world::IN_ARMY, changed);
            armies.push_back(i);
        }
    if (armies.empty()) return ctx.notice(PARAMETER_ERROR);
    ctx.reply(ReplyCommand::CMD_S2C_LEAVE_WALL_RET);
    answer(ctx, *f, armies, changed);
}

Registrar createHandler(ServerKind::Game, RequestCommand::CMD_C2S_CREATE_JUNTUAN, create);
Registrar modifyHandler(ServerKind::Game, RequestCommand::CMD_C2S_MODIFY_JUNTUAN, modify);
Registrar disbandHandler(ServerKind::Game, RequestCommand::CMD_C2S_DEL_JUNTUAN, disband);
Registrar wallHandler(ServerKind::Game, RequestCommand::CMD_C2S_STAY_IN_WALL, stayInWall);
Registrar leaveWallHandler(ServerKind::Game, RequestCommand::CMD_C2S_LEAVE_WALL, leaveWall);

}  // namespace
}  // namespace localserver::game
