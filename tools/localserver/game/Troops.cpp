// Training and research:
//   22 training (u8 barracks position, u32 unit id, u32 count, bool buy): the owned level of a
//      troop, paid in gold and food (12); the soldiers join the stock after count x the row's
//      training time of server clock (15). One training per barracks. The barrack's record (11)
//      carries it from its start (unit, count, start time) and is sent again at the start, at the
//      end (after 15) and on a cancel (nothing in training).
//   23 cancel training (u8 position): the cost comes back (12), then the record (11)
//   28 research (u32 owned unit id, bool buy): the next level's costs (short of them with buy
//      set: bought with diamonds at the shop's price); 14 with both bits; after the next level's
//      research time the troop becomes that level: 15 with id + 1, then 14 with id 0
//   29 cancel research: the cost comes back (12, 14 with id 0)
//   68 speed-up: the remaining time's diamond price; done at once
// Timed completions are pushed to the role's connections on the clock's turn.
#include <algorithm>

#include "Registry.h"
#include "game/CityState.h"
#include "game/ForceReplies.h"
#include "game/RoleReplies.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

using protocol::RequestCommand;
using world::ConfigTable;
using world::ForceWorld;

struct Cost {
    int64_t gold = 0, food = 0;
};

const std::map<std::string, int64_t>* unitRow(int64_t id) { return ForceWorld::units().row(id); }
int64_t col(const std::map<std::string, int64_t>& row, const char* name) { return ConfigTable::get(row, name); }

void train(Context& ctx, codec::Reader& in) {
    const int64_t position = in.u8();
    const int64_t unitID = in.u32();
    const int64_t count = in.u32();
    (void)in.u8();
    world::Role* role = sessionRole(ctx);
    world::Forces* f = sessionForces(ctx);
    if (!in.ok() || !role || !f) return;
    const auto* row = unitRow(unitID);
    const int64_t owned = row ? f->troopOfCategory(col(*row, "category")) : 0;
    if (!row || count <= 0 || count > 100000 || (owned && owned != unitID) || (!owned && col(*row, "level") != 0))
        return ctx.notice(PARAMETER_ERROR);
    for (const auto& t : f->training)
        if (t.position == position) return ctx.notice(FAILED);
    const Cost cost{col(*row, "trainCostCoin") * count, col(*row, "trainCostFood") * count};
    if (role->gold < cost.gold) return ctx.notice(NO_GOLD);
    if (role->food < cost.food) return ctx.notice(NO_FOOD);
    role->gold -= cost.gold;
    role->food -= cost.food;
    // Never past the clock's last second, so that a long training cannot wrap round to done.
    const int64_t seconds = std::clamp<int64_t>(col(*row, "trainCostTime") * count, 0, int64_t{UINT32_MAX} - ctx.now);
    const uint32_t due = ctx.now + static_cast<uint32_t>(seconds);
    f->training.push_back({position, unitID, count, ctx.now, due, cost.gold, cost.food});
    ctx.report("training " + std::to_string(unitID) + " x" + std::to_string(count) + " until " + std::to_string(due));
    sendResources(ctx, *role, GOLD_BIT | FOOD_BIT);
    sendBarrack(replyTo(ctx), ctx.world, ctx.session.roleID, position);
}

void cancelTraining(Context& ctx, codec::Reader& in) {
    const int64_t position = in.u8();
    world::Role* role = sessionRole(ctx);
    world::Forces* f = sessionForces(ctx);
    if (!in.ok() || !role || !f) return;
    auto it = std::find_if(f->training.begin(), f->training.end(), [&](const auto& t) { return t.position == position; });
    if (it == f->training.end()) return ctx.notice(PARAMETER_ERROR);
    role->gold += it->gold;
    role->food += it->food;
    f->training.erase(it);
    sendResources(ctx, *role, GOLD_BIT | FOOD_BIT);
    sendBarrack(replyTo(ctx), ctx.world, ctx.session.roleID, position);
}

void research(Context& ctx, codec::Reader& in) {
    const int64_t unitID = in.u32();
    const bool buy = in.u8() != 0;
    world::Role* role = sessionRole(ctx);
    world::Forces* f = sessionForces(ctx);
    if (!in.ok() || !role || !f) return;
    const auto* row = unitRow(unitID);
    const auto* target = unitRow(unitID + 1);
    if (!row || !target || !f->troops.count(unitID) || col(*target, "category") != col(*row, "category"))
        return ctx.notice(PARAMETER_ERROR);
    if (f->upgradeID != 0) return ctx.notice(FAILED);
    const Cost cost{col(*target, "upgradeCostCoin"), col(*target, "upgradeCostFood")};
    const int64_t missingGold = std::max<int64_t>(0, cost.gold - role->gold);
    const int64_t missingFood = std::max<int64_t>(0, cost.food - role->food);
    uint32_t spent = GOLD_BIT | FOOD_BIT;
    if (missingGold || missingFood) {
        if (!buy) return ctx.notice(missingGold ? NO_GOLD : NO_FOOD);
        const int64_t price = resourcePrice(missingGold + missingFood);
        if (role->diamond < price) return ctx.notice(NO_DIAMOND);
        role->diamond -= price;
        spent |= DIAMOND_BIT;
    }
    role->gold -= cost.gold - missingGold;
    role->food -= cost.food - missingFood;
    f->upgradeID = unitID;
    f->upgradeTime = ctx.now;
    ctx.report("research " + std::to_string(unitID) + " from " + std::to_string(ctx.now));
    sendResources(ctx, *role, spent);
    sendResearch(replyTo(ctx), *f, 3);
}

void finishResearch(const Send& send, world::Forces& f) {
    const int64_t from = f.upgradeID;
    const int64_t count = f.troops[from];
    f.troops.erase(from);
    f.troops[from + 1] = count;
    f.upgradeID = 0;
    sendTroops(send, f, {from + 1});
    sendResearch(send, f, 2);
}

void cancelResearch(Context& ctx, codec::Reader&) {
    world::Role* role = sessionRole(ctx);
    world::Forces* f = sessionForces(ctx);
    if (!role || !f) return;
    const auto* target = f->upgradeID ? unitRow(f->upgradeID + 1) : nullptr;
    if (!target) return ctx.notice(PARAMETER_ERROR);
    role->gold += col(*target, "upgradeCostCoin");
    role->food += col(*target, "upgradeCostFood");
    f->upgradeID = 0;
    sendResources(ctx, *role, GOLD_BIT | FOOD_BIT);
    sendResearch(replyTo(ctx), *f, 2);
}

void speedUp(Context& ctx, codec::Reader&) {
    world::Role* role = sessionRole(ctx);
    world::Forces* f = sessionForces(ctx);
    if (!role || !f) return;
    const auto* target = f->upgradeID ? unitRow(f->upgradeID + 1) : nullptr;
    const int64_t left = target ? col(*target, "upgradeCostTime") - (int64_t{ctx.now} - f->upgradeTime) : 0;
    if (left <= 0) return ctx.notice(PARAMETER_ERROR);
    const int64_t price = timePrice(left);
    if (role->diamond < price) return ctx.notice(NO_DIAMOND);
    role->diamond -= price;
    sendResources(ctx, *role, DIAMOND_BIT);
    finishResearch(replyTo(ctx), *f);
}

void tick(Pusher& p) {
    for (auto& [roleID, f] : ForceWorld::all()) {
        const int64_t id = roleID;
        const Send send = [&p, id](int command, const codec::Writer& body) { p.toRole(id, command, body); };
        std::vector<int64_t> trained, barracks;
        for (auto it = f.training.begin(); it != f.training.end();) {
            if (p.now < it->due) {
                ++it;
                continue;
            }
            // Soldiers of a level researched meanwhile join the level now owned.
            const auto* row = unitRow(it->unitID);
            int64_t troop = row ? f.troopOfCategory(col(*row, "category")) : 0;
            if (!troop) troop = it->unitID;
            f.troops[troop] += it->count;
            if (std::find(trained.begin(), trained.end(), troop) == trained.end()) trained.push_back(troop);
            p.report("trained " + std::to_string(troop) + " x" + std::to_string(it->count));
            barracks.push_back(it->position);
            it = f.training.erase(it);
        }
        if (!trained.empty()) sendTroops(send, f, trained);
        for (int64_t position : barracks) sendBarrack(send, p.world, id, position);
        if (f.upgradeID) {
            const auto* target = unitRow(f.upgradeID + 1);
            if (target && int64_t{p.now} >= int64_t{f.upgradeTime} + col(*target, "upgradeCostTime")) {
                p.report("researched " + std::to_string(f.upgradeID + 1));
                finishResearch(send, f);
            }
        }
    }
}

Registrar trainHandler(ServerKind::Game, RequestCommand::CMD_C2S_ZHAOMU_BING, train);
Registrar cancelTrainHandler(ServerKind::Game, RequestCommand::CMD_C2S_CANCEL_BING, cancelTraining);
Registrar researchHandler(ServerKind::Game, RequestCommand::CMD_C2S_BING_LEVELUP, research);
Registrar cancelResearchHandler(ServerKind::Game, RequestCommand::CMD_C2S_CANCEL_BING_LEVELUP, cancelResearch);
Registrar speedUpHandler(ServerKind::Game, RequestCommand::CMD_C2S_ADD_SPEED_BING_LEVELUP, speedUp);
TickRegistrar tickHook(tick);

}  // namespace
}  // namespace localserver::game
