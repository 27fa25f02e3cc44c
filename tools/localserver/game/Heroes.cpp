// Heroes at the game entry and the hero requests:
//   entry: hero list 19, troop list 15, research state 14 (both bits), army notice 24 and copy
//          progress 37
//   132 visit (u8 hero id, bool diamonds, bool ten): gold pays the hero's price for +34 visit
//       progress, 200 diamonds raise it to 100, ten visits (1888 diamonds, free for hero 2) recruit
//       and send 122; at 100 the hero is recruited. Costs go out as a resource refresh (12); a visit
//       that the tavern answers with an item (gold for heroes other than 1 and 2, diamonds) puts one
//       in the bag (17), ten visits put their ten.
//   26 allocation (u8 hero id, u32 unit id, u32 count): the hero's new total, from the troop's
//      stock (its old soldiers go back first) up to its leadership, the soldiers the stock lacks
//      bought at their training price (gold and food, 12) → 19, 15
//   98 every hero, 99 (u8 army index) the heroes of an army at home: filled to leadership → 19, 15
#include <algorithm>

#include "Registry.h"
#include "codec/ForceRecords.h"
#include "game/ForceReplies.h"
#include "game/ItemRules.h"
#include "game/RoleReplies.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

using protocol::ReplyCommand;
using protocol::RequestCommand;
using world::ConfigTable;
using world::ForceWorld;

constexpr int64_t GOLD_VISIT_PROGRESS = 34, HIGH_VISIT_DIAMONDS = 200, TEN_VISIT_DIAMONDS = 1888;
// What a visit gives: one piece for a single visit, ten for ten visits (rows of the equipment table).
constexpr int64_t VISIT_GIFT = 501;
const std::vector<int64_t> TEN_VISIT_GIFTS = {101, 102, 103, 104, 201, 202, 501, 502, 601, 501};

void entry(Context& ctx) {
    world::Forces* f = sessionForces(ctx);
    if (!f) return;
    const Send send = replyTo(ctx);
    sendAllHeroes(send, *f);
    std::vector<int64_t> troops;
    for (const auto& [id, count] : f->troops) troops.push_back(id);
    sendTroops(send, *f, troops);
    sendResearch(send, *f, 3);
    std::vector<int64_t> armies;
    for (const auto& [index, a] : f->armies) armies.push_back(index);
    sendArmies(send, *f, armies);
    ctx.reply(ReplyCommand::CMD_S2C_REFESH_COPYSCENEFINISH, codec::copyProgress(f->copies));
}

void addToBag(Context& ctx, world::Forces& f, const std::vector<int64_t>& equipIDs) {
    replyTo(ctx)(ReplyCommand::CMD_S2C_REFESHATTRIB_BAG, codec::bagSlots(f, giveItems(f, equipIDs)));
}

void visit(Context& ctx, codec::Reader& in) {
    const int64_t heroID = in.u8();
    const bool diamonds = in.u8() != 0;
    const bool ten = in.u8() != 0;
    world::Role* role = sessionRole(ctx);
    world::Forces* f = sessionForces(ctx);
    if (!in.ok() || !role || !f) return;
    world::Hero* h = f->heroByID(heroID);
    const auto* type = ForceWorld::heroTypes().row(heroID);
    if (!h || !type) return ctx.notice(PARAMETER_ERROR);
    if (h->recruit) return ctx.notice(ALREADY_RECRUITED);
    const size_t gifts = ten ? TEN_VISIT_GIFTS.size() : 1;
    if (f->bag.size() + gifts > static_cast<size_t>(std::max<int64_t>(role->bag, 0))) return ctx.notice(BAG_FULL);
    uint32_t spent = 0;
    bool gift = diamonds;
    if (ten) {
        const int64_t price = heroID == 2 ? 0 : TEN_VISIT_DIAMONDS;
        if (role->diamond < price) return ctx.notice(NO_DIAMOND);
        role->diamond -= price;
        spent = DIAMOND_BIT;
        h->visitTime = 100;
    } else if (diamonds) {
        if (role->diamond < HIGH_VISIT_DIAMONDS) return ctx.notice(NO_DIAMOND);
        role->diamond -= HIGH_VISIT_DIAMONDS;
        spent = DIAMOND_BIT;
        h->visitTime = 100;
    } else {
        const int64_t price = ConfigTable::get(*type, "goldCost");
        if (role->gold < price) return ctx.notice(NO_GOLD);
        role->gold -= price;
        spent = GOLD_BIT;
        h->visitTime = std::min<int64_t>(100, h->visitTime + GOLD_VISIT_PROGRESS);
        gift = heroID != 1 && heroID != 2;
    }
    if (h->visitTime >= 100) {
        h->recruit = true;
        role->heroes += 1;
        spent |= HEROES_BIT;
    }
    ctx.report("visit " + std::to_string(heroID) + " progress " + std::to_string(h->visitTime));
    sendResources(ctx, *role, spent);
    if (ten) addToBag(ctx, *f, TEN_VISIT_GIFTS);
    else if (gift) addToBag(ctx, *f, {VISIT_GIFT});
    sendHeroes(replyTo(ctx), *f, {heroID});
    if (ten) ctx.reply(ReplyCommand::CMD_S2C_FRESH_MAN_TEN_VISIT_HERO, codec::tenVisit(TEN_VISIT_GIFTS));
}

int64_t categoryOf(int64_t unitID) {
    const auto* row = ForceWorld::units().row(unitID);
    return row ? ConfigTable::get(*row, "category") : 0;
}

// Gives the hero's soldiers back to their troop's stock (the troop of their category now owned).
int64_t takeBack(world::Forces& f, world::Hero& h) {
    const int64_t troop = h.unitCount > 0 ? f.troopOfCategory(categoryOf(h.unitID)) : 0;
    if (troop) f.troops[troop] += h.unitCount;
    h.unitCount = 0;
    return troop;
}

void allocate(Context& ctx, codec::Reader& in) {
    const int64_t heroID = in.u8();
    const int64_t unitID = in.u32();
    const int64_t count = in.u32();
    world::Forces* f = sessionForces(ctx);
    if (!in.ok() || !f) return;
    world::Hero* h = f->heroByID(heroID);
    if (!h || !h->recruit) return ctx.notice(PARAMETER_ERROR);
    if (h->status > world::IN_ARMY) return ctx.notice(HERO_NOT_IDLE);
    if (count > 0 && (!f->troops.count(unitID) || count > ForceWorld::leadership(*h, unitID))) return ctx.notice(PARAMETER_ERROR);
    const int64_t ownTroop = h->unitCount > 0 ? f->troopOfCategory(categoryOf(h->unitID)) : 0;
    const int64_t available = count > 0 ? f->troops[unitID] + (ownTroop == unitID ? h->unitCount : 0) : 0;
    if (count > available) {
        // The soldiers missing from the stock are bought at their training price.
        world::Role* role = sessionRole(ctx);
        const auto* row = ForceWorld::units().row(unitID);
        if (!role || !row) return ctx.notice(PARAMETER_ERROR);
        const int64_t missing = count - available;
        const int64_t gold = ConfigTable::get(*row, "trainCostCoin") * missing;
        const int64_t food = ConfigTable::get(*row, "trainCostFood") * missing;
        if (role->gold < gold) return ctx.notice(NO_GOLD);
        if (role->food < food) return ctx.notice(NO_FOOD);
        role->gold -= gold;
        role->food -= food;
        f->troops[unitID] += missing;
        sendResources(ctx, *role, GOLD_BIT | FOOD_BIT);
    }
    const int64_t returned = takeBack(*f, *h);
    if (count > 0) {
        f->troops[unitID] -= count;
        h->unitID = unitID;
        h->unitCount = count;
    }
    std::vector<int64_t> troops;
    for (int64_t id : {returned, count > 0 ? unitID : 0})
        if (id && std::find(troops.begin(), troops.end(), id) == troops.end()) troops.push_back(id);
    sendHeroes(replyTo(ctx), *f, {heroID});
    if (!troops.empty()) sendTroops(replyTo(ctx), *f, troops);
}

// Fills each hero to its leadership from the stock of its troop (or, without soldiers yet, of the
// troop with the most soldiers left).
void fill(Context& ctx, world::Forces& f, const std::vector<int64_t>& heroIDs) {
    std::vector<int64_t> changedHeroes, changedTroops;
    for (int64_t id : heroIDs) {
        world::Hero* h = f.heroByID(id);
        if (!h || !h->recruit || h->status > world::IN_ARMY) continue;
        int64_t troop = h->unitID ? f.troopOfCategory(categoryOf(h->unitID)) : 0;
        if (!troop)
            for (const auto& [tid, count] : f.troops)
                if (!troop || count > f.troops[troop]) troop = tid;
        if (!troop) continue;
        const int64_t returned = takeBack(f, *h);
        const int64_t want = std::min(ForceWorld::leadership(*h, troop), f.troops[troop]);
        f.troops[troop] -= want;
        h->unitID = troop;
        h->unitCount = want;
        changedHeroes.push_back(id);
        for (int64_t t : {returned, troop})
            if (t && std::find(changedTroops.begin(), changedTroops.end(), t) == changedTroops.end()) changedTroops.push_back(t);
    }
    if (!changedHeroes.empty()) sendHeroes(replyTo(ctx), f, changedHeroes);
    if (!changedTroops.empty()) sendTroops(replyTo(ctx), f, changedTroops);
}

void allocateAll(Context& ctx, codec::Reader&) {
    world::Forces* f = sessionForces(ctx);
    if (!f) return;
    std::vector<int64_t> ids;
    for (const auto& [slot, h] : f->heroes) ids.push_back(h.id);
    fill(ctx, *f, ids);
}

void allocateArmy(Context& ctx, codec::Reader& in) {
    const int64_t index = in.u8();
    world::Forces* f = sessionForces(ctx);
    if (!in.ok() || !f) return;
    auto it = f->armies.find(index);
    if (it == f->armies.end()) return ctx.notice(PARAMETER_ERROR);
    if (it->second.status != world::IN_ARMY) return ctx.notice(HERO_NOT_IDLE);
    fill(ctx, *f, it->second.heroes);
}


EntryRegistrar entryHook(30, entry);
Registrar visitHandler(ServerKind::Game, RequestCommand::CMS_C2S_VISIT_HERO, visit);
Registrar allocateHandler(ServerKind::Game, RequestCommand::CMD_C2S_PEIBING, allocate);
Registrar allocateAllHandler(ServerKind::Game, RequestCommand::CMD_C2S_AUTO_PEIBING_ALL, allocateAll);
Registrar allocateArmyHandler(ServerKind::Game, RequestCommand::CMD_C2S_AUTO_PEIBING_ARMY, allocateArmy);

}  // namespace
}  // namespace localserver::game
