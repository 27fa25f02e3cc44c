// The bag at the game entry and the item requests (bag slots and worn slots as in the layout
// tables; every change comes back as resource refresh 12, bag 17, hero list 19 and other data 10):
//   entry: the whole bag (17), after the role data and the heroes
//   51 put on (u8 hero id, u8 bag slot): the item and the one worn in its type's slot change places
//   52 take off (u8 hero id, u8 worn slot): into the lowest free slot; a full bag is refused with 77
//   53 sell (u8 n, n x u8 slot): every slot must hold an item; pays their sell prices in gold
//   50 expand (u8 current bag size): the price row bag / 20 - 1 is paid, 20 slots more (180 at most)
//  125 sort: packs the bag from slot 0 by item type, then id
//  127 strengthen (bool worn, u8 hero id if worn, u8 item, u8 lucky stones, bool diamonds): the
//      row of the item's level is paid; a roll below its goldProbability + 5 per lucky stone
//      raises the level (then 120), else result code 1; the lucky stones used leave the bag and
//      the cool-down grows by the row's timeCost. Refused past 3600 s of cool-down.
//  126 clear the cool-down for one diamond per started minute
//  128 inlay (bool worn, u8 hero id if worn, u8 item, 3 x u8 gem slot or 0xFF): gems go from the
//      bag into open holes for their quality's gold
//  129 hole (bool worn, u8 hero id if worn, u8 item, u8 hole, u8 hammer slot or 0xFF): a silver
//      hammer opens hole 1, a gold one hole 2 and leaves the bag; 0xFF takes the hole's gem back
//      into the bag for its gold
//  130 smelt (bool diamonds, u8 tutorial taps): 1000 stone; 110 with the rolled Step and Crit;
//      the smelting value grows by Step x Crit and gives a white gem at 100 %; the tutorial's first
//      guided tap (tap number 1) always gives one
//  134 open (u8 bag slot): a chest gives its resource (112 with the amount), a gift pack its
//      goods and resources, a hero card recruits its hero
#include <algorithm>
#include <optional>
#include <set>

#include "Registry.h"
#include "codec/ForceRecords.h"
#include "game/ForceReplies.h"
#include "game/ItemRules.h"
#include "game/RoleReplies.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "world/Items.h"

namespace localserver::game {
namespace {

using protocol::ReplyCommand;
using protocol::RequestCommand;
using world::ConfigTable;
using world::Item;
using world::ItemWorld;

constexpr int NO_STONE = 4, TAKE_OFF_BAG_FULL = 77;
constexpr uint32_t STONE_BIT = 1u << 2, BAG_BIT = 1u << 14;
constexpr uint32_t NONE = 0xFF;
constexpr int64_t EXPAND_STEP = 20, COOL_DOWN_LIMIT = 3600, SMELT_PRICE = 1000, LUCKY_BONUS = 5;

// What a request changed, sent in one go: resources, bag slots, heroes, other data.
struct Changes {
    uint32_t resources = 0;
    std::set<int64_t> slots;
    std::vector<int64_t> heroes;
    bool other = false;

    void send(Context& ctx, const world::Role& role, const world::Forces& f) const {
        if (resources) sendResources(ctx, role, resources);
        if (!slots.empty()) ctx.reply(ReplyCommand::CMD_S2C_REFESHATTRIB_BAG, codec::bagSlots(f, {slots.begin(), slots.end()}));
        if (!heroes.empty()) sendHeroes(replyTo(ctx), f, heroes);
        if (other) sendOtherData(ctx, role);
    }
};

// The item a strengthening, inlay or hole request names: a worn slot of a recruited hero, or a
// bag slot.
struct Target {
    Item* item = nullptr;
    world::Hero* hero = nullptr;
    int64_t slot = -1;
};

std::optional<Target> target(world::Forces& f, bool worn, int64_t heroID, int64_t index) {
    Target t;
    if (worn) {
        t.hero = f.heroByID(heroID);
        if (!t.hero || !t.hero->recruit || index > 3) return std::nullopt;
        t.item = &t.hero->equip[static_cast<size_t>(index)];
    } else {
        auto it = f.bag.find(index);
        if (it == f.bag.end()) return std::nullopt;
        t.item = &it->second;
        t.slot = index;
    }
    const int64_t type = itemType(t.item->id);
    if (t.item->id == 0 || type < 0 || type > 3) return std::nullopt;
    return t;
}

void touched(Changes& c, const Target& t) {
    if (t.hero) c.heroes.push_back(t.hero->id);
    else c.slots.insert(t.slot);
}

// The gold of setting or taking out one gem, by its quality.
int64_t gemGold(Context& ctx, int64_t gemID) {
    const auto* row = ItemWorld::stoneCosts(ctx.world).row(equipColumn(gemID, "quality"));
    return row ? ConfigTable::get(*row, "goldCost") : 0;
}

struct Request {
    world::Role* role = nullptr;
    world::Forces* forces = nullptr;
};
Request session(Context& ctx) {
    Request r;
    r.role = sessionRole(ctx);
    if (r.role) r.forces = &world::ForceWorld::of(ctx.world, ctx.session.roleID);
    return r;
}

void entry(Context& ctx) {
    auto [role, f] = session(ctx);
    if (!f) return;
    std::vector<int64_t> slots;
    for (const auto& [slot, item] : f->bag) slots.push_back(slot);
    ctx.reply(ReplyCommand::CMD_S2C_REFESHATTRIB_BAG, codec::bagSlots(*f, slots));
}

void putOn(Context& ctx, codec::Reader& in) {
    const int64_t heroID = in.u8(), slot = in.u8();
    auto [role, f] = session(ctx);
    if (!in.ok() || !f) return;
    world::Hero* h = f->heroByID(heroID);
    auto it = f->bag.find(slot);
    const int64_t type = it == f->bag.end() ? -1 : itemType(it->second.id);
    if (!h || !h->recruit || type < 0 || type > 3) return ctx.notice(PARAMETER_ERROR);
    if (h->status > world::IN_ARMY) return ctx.notice(HERO_NOT_IDLE);
    std::swap(h->equip[static_cast<size_t>(type)], it->second);
    if (it->second.id == 0) f->bag.erase(it);
    Changes c;
    c.slots.insert(slot);
    c.heroes.push_back(heroID);
    c.send(ctx, *role, *f);
}

void takeOff(Context& ctx, codec::Reader& in) {
    const int64_t heroID = in.u8(), type = in.u8();
    auto [role, f] = session(ctx);
    if (!in.ok() || !f) return;
    world::Hero* h = f->heroByID(heroID);
    if (!h || !h->recruit || type > 3 || h->equip[static_cast<size_t>(type)].id == 0) return ctx.notice(PARAMETER_ERROR);
    if (h->status > world::IN_ARMY) return ctx.notice(HERO_NOT_IDLE);
    const int64_t slot = freeSlot(*f, role->bag);
    if (slot < 0) return ctx.notice(TAKE_OFF_BAG_FULL);
    f->bag[slot] = h->equip[static_cast<size_t>(type)];
    h->equip[static_cast<size_t>(type)] = Item{};
    Changes c;
    c.slots.insert(slot);
    c.heroes.push_back(heroID);
    c.send(ctx, *role, *f);
}

void sell(Context& ctx, codec::Reader& in) {
    const uint32_t n = in.u8();
    std::set<int64_t> slots;
    bool twice = false;
    for (uint32_t i = 0; i < n; ++i) twice |= !slots.insert(in.u8()).second;
    auto [role, f] = session(ctx);
    if (!in.ok() || !f) return;
    if (slots.empty() || twice) return ctx.notice(PARAMETER_ERROR);
    int64_t gold = 0;
    for (int64_t slot : slots) {
        auto it = f->bag.find(slot);
        if (it == f->bag.end()) return ctx.notice(PARAMETER_ERROR);
        gold += equipColumn(it->second.id, "sellprice");
    }
    for (int64_t slot : slots) f->bag.erase(slot);
    role->gold += gold;
    Changes c;
    c.resources = GOLD_BIT;
    c.slots = slots;
    c.send(ctx, *role, *f);
}

void expand(Context& ctx, codec::Reader& in) {
    const int64_t size = in.u8();
    auto [role, f] = session(ctx);
    if (!in.ok() || !f) return;
    // A request of an older size (a second tap before the answer) is not paid twice.
    const auto* row = ItemWorld::bagPrices(ctx.world).row(role->bag / EXPAND_STEP - 1);
    if (size != role->bag || role->bag >= world::BAG_SLOTS_MAX || !row) return ctx.notice(PARAMETER_ERROR);
    const int64_t diamonds = ConfigTable::get(*row, "diamond"), gold = ConfigTable::get(*row, "gold");
    if (role->diamond < diamonds) return ctx.notice(NO_DIAMOND);
    if (role->gold < gold) return ctx.notice(NO_GOLD);
    role->diamond -= diamonds;
    role->gold -= gold;
    role->bag = std::min(world::BAG_SLOTS_MAX, role->bag + EXPAND_STEP);
    Changes c;
    c.resources = DIAMOND_BIT | GOLD_BIT | BAG_BIT;
    c.send(ctx, *role, *f);
}

void sortBag(Context& ctx, codec::Reader&) {
    auto [role, f] = session(ctx);
    if (!f) return;
    std::vector<Item> items;
    int64_t last = -1;
    for (const auto& [slot, item] : f->bag) {
        items.push_back(item);
        last = slot;
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        const int64_t ta = itemType(a.id), tb = itemType(b.id);
        return ta != tb ? ta < tb : a.id < b.id;
    });
    f->bag.clear();
    Changes c;
    for (size_t i = 0; i < items.size(); ++i) f->bag[static_cast<int64_t>(i)] = items[i];
    for (int64_t slot = 0; slot <= last; ++slot) c.slots.insert(slot);
    c.send(ctx, *role, *f);
}

void strengthen(Context& ctx, codec::Reader& in) {
    const bool worn = in.u8() != 0;
    const int64_t heroID = worn ? in.u8() : 0;
    const int64_t index = in.u8(), lucky = in.u8();
    const bool diamonds = in.u8() != 0;
    auto [role, f] = session(ctx);
    if (!in.ok() || !f) return;
    auto t = target(*f, worn, heroID, index);
    const auto* row = t ? ItemWorld::strengthen(ctx.world).row(t->item->level) : nullptr;
    std::vector<int64_t> stones;
    for (const auto& [slot, item] : f->bag)
        if (item.id == LUCKY_STONE && static_cast<int64_t>(stones.size()) < lucky) stones.push_back(slot);
    if (!row || lucky > 3 || static_cast<int64_t>(stones.size()) < lucky) return ctx.notice(PARAMETER_ERROR);
    if (role->lastStrengthTime - static_cast<int64_t>(ctx.now) > COOL_DOWN_LIMIT) return ctx.notice(FAILED);
    static const char* const byQuality[] = {"white", "green", "blue", "purple", "orange"};
    const int64_t quality = std::clamp<int64_t>(equipColumn(t->item->id, "quality"), 0, 4);
    const int64_t cost = diamonds ? ConfigTable::get(*row, "diamondCost") : ConfigTable::get(*row, byQuality[quality]);
    int64_t& purse = diamonds ? role->diamond : role->gold;
    if (purse < cost) return ctx.notice(diamonds ? NO_DIAMOND : NO_GOLD);
    purse -= cost;
    Changes c;
    for (int64_t slot : stones) {
        f->bag.erase(slot);
        c.slots.insert(slot);
    }
    const bool success = roll(100) < ConfigTable::get(*row, "goldProbability") + LUCKY_BONUS * lucky;
    if (success) t->item->level += 1;
    role->lastStrengthTime = std::max<int64_t>(role->lastStrengthTime, ctx.now) + ConfigTable::get(*row, "timeCost");
    c.resources = diamonds ? DIAMOND_BIT : GOLD_BIT;
    c.other = true;
    touched(c, *t);
    ctx.report("strengthen " + std::to_string(t->item->id) + (success ? " up to " : " stays at ") + std::to_string(t->item->level));
    c.send(ctx, *role, *f);
    if (success) ctx.reply(ReplyCommand::CMD_S2C_RET_STRENTHEN_SUCCESS);
    else ctx.notice(FAILED);
}

void clearCoolDown(Context& ctx, codec::Reader&) {
    auto [role, f] = session(ctx);
    if (!f) return;
    const int64_t remaining = role->lastStrengthTime - static_cast<int64_t>(ctx.now);
    if (remaining <= 0) return ctx.notice(PARAMETER_ERROR);
    const int64_t price = (remaining + 59) / 60;
    if (role->diamond < price) return ctx.notice(NO_DIAMOND);
    role->diamond -= price;
    role->lastStrengthTime = ctx.now;
    Changes c;
    c.resources = DIAMOND_BIT;
    c.other = true;
    c.send(ctx, *role, *f);
}

void inlay(Context& ctx, codec::Reader& in) {
    const bool worn = in.u8() != 0;
    const int64_t heroID = worn ? in.u8() : 0;
    const int64_t index = in.u8();
    std::array<int64_t, 3> gems{};
    for (auto& g : gems) g = in.u8();
    auto [role, f] = session(ctx);
    if (!in.ok() || !f) return;
    auto t = target(*f, worn, heroID, index);
    if (!t) return ctx.notice(PARAMETER_ERROR);
    std::set<int64_t> used;
    int64_t gold = 0;
    for (size_t hole = 0; hole < 3; ++hole) {
        if (gems[hole] == NONE) continue;
        auto it = f->bag.find(gems[hole]);
        if (t->item->holes[hole] != world::HOLE_OPEN || it == f->bag.end() || !Item::isGem(it->second.id) ||
            !used.insert(gems[hole]).second)
            return ctx.notice(PARAMETER_ERROR);
        gold += gemGold(ctx, it->second.id);
    }
    if (used.empty()) return ctx.notice(PARAMETER_ERROR);
    if (role->gold < gold) return ctx.notice(NO_GOLD);
    role->gold -= gold;
    Changes c;
    for (size_t hole = 0; hole < 3; ++hole) {
        if (gems[hole] == NONE) continue;
        t->item->holes[hole] = f->bag[gems[hole]].id;
        f->bag.erase(gems[hole]);
        c.slots.insert(gems[hole]);
    }
    c.resources = GOLD_BIT;
    touched(c, *t);
    c.send(ctx, *role, *f);
}

void hole(Context& ctx, codec::Reader& in) {
    const bool worn = in.u8() != 0;
    const int64_t heroID = worn ? in.u8() : 0;
    const int64_t index = in.u8(), holeIndex = in.u8(), goods = in.u8();
    auto [role, f] = session(ctx);
    if (!in.ok() || !f) return;
    auto t = target(*f, worn, heroID, index);
    if (!t || holeIndex > 2) return ctx.notice(PARAMETER_ERROR);
    int64_t& state = t->item->holes[static_cast<size_t>(holeIndex)];
    Changes c;
    if (goods == NONE) {
        if (!Item::isGem(state)) return ctx.notice(PARAMETER_ERROR);
        const int64_t slot = freeSlot(*f, role->bag);
        if (slot < 0) return ctx.notice(BAG_FULL);
        const int64_t gold = gemGold(ctx, state);
        if (role->gold < gold) return ctx.notice(NO_GOLD);
        role->gold -= gold;
        f->bag[slot] = Item::made(state, f->nextSerial++);
        state = world::HOLE_OPEN;
        c.resources = GOLD_BIT;
        c.slots.insert(slot);
    } else {
        auto it = f->bag.find(goods);
        const int64_t hammer = holeIndex == 1 ? SILVER_HAMMER : holeIndex == 2 ? GOLD_HAMMER : 0;
        if (it == f->bag.end() || it->second.id != hammer || state != world::HOLE_CLOSED) return ctx.notice(PARAMETER_ERROR);
        f->bag.erase(it);
        state = world::HOLE_OPEN;
        c.slots.insert(goods);
    }
    touched(c, *t);
    c.send(ctx, *role, *f);
}

constexpr int64_t FIRST_GUIDED_TAP = 1;

void smelt(Context& ctx, codec::Reader& in) {
    const bool diamonds = in.u8() != 0;
    const int64_t tap = in.u8();
    auto [role, f] = session(ctx);
    if (!in.ok() || !f) return;
    if (freeSlot(*f, role->bag) < 0) return ctx.notice(BAG_FULL);
    const int64_t price = diamonds ? resourcePrice(SMELT_PRICE) : SMELT_PRICE;
    int64_t& purse = diamonds ? role->diamond : role->stone;
    if (purse < price) return ctx.notice(diamonds ? NO_DIAMOND : NO_STONE);
    purse -= price;
    const int64_t step = 5 + roll(16), crit = roll(5) == 0 ? 2 : 1;
    Changes c;
    role->stonePercent += step * crit;
    const bool full = role->stonePercent >= 100;
    if (full || tap == FIRST_GUIDED_TAP) {
        if (full) role->stonePercent -= 100;
        for (int64_t slot : giveItems(*f, {501 + roll(6)})) c.slots.insert(slot);
    }
    c.resources = diamonds ? DIAMOND_BIT : STONE_BIT;
    c.other = true;
    sendResources(ctx, *role, c.resources);
    ctx.reply(ReplyCommand::CMD_S2C_PROGRESS_LIST_CHANGE, codec::Writer().u32(static_cast<uint32_t>(step)).u32(static_cast<uint32_t>(crit)));
    c.resources = 0;
    c.send(ctx, *role, *f);
}

// What a chest of `id` gives: its resource bit and amount.
std::pair<uint32_t, int64_t> chestReward(world::Role& role, int64_t id) {
    if (id >= 1019) {
        role.diamond += 20 * (id - 1018);
        return {DIAMOND_BIT, 20 * (id - 1018)};
    }
    const int64_t kind = (id - BOX_FIRST) / 5, amount = 1000 * ((id - BOX_FIRST) % 5 + 1);
    int64_t* stock[] = {&role.gold, &role.stone, &role.food};
    const int64_t* cap[] = {&role.maxGold, &role.maxStone, &role.maxFood};
    const uint32_t bits[] = {GOLD_BIT, STONE_BIT, FOOD_BIT};
    const int64_t given = std::max<int64_t>(0, std::min(amount, *cap[kind] - *stock[kind]));
    *stock[kind] += given;
    return {bits[kind], given};
}

void open(Context& ctx, codec::Reader& in) {
    const int64_t slot = in.u8();
    auto [role, f] = session(ctx);
    if (!in.ok() || !f) return;
    auto it = f->bag.find(slot);
    if (it == f->bag.end()) return ctx.notice(PARAMETER_ERROR);
    const int64_t id = it->second.id;
    Changes c;
    c.slots.insert(slot);
    int64_t reward = 0;
    if (id >= BOX_FIRST && id <= BOX_LAST) {
        f->bag.erase(it);
        auto [bit, amount] = chestReward(*role, id);
        c.resources = bit;
        reward = amount;
    } else if (id >= GIFT_FIRST && id <= GIFT_LAST) {
        const world::GiftRow* gift = ItemWorld::gift(ctx.world, id);
        if (!gift) return ctx.notice(PARAMETER_ERROR);
        std::vector<int64_t> goods;
        for (const auto& [good, count] : gift->goods) goods.insert(goods.end(), static_cast<size_t>(std::clamp<int64_t>(count, 0, 180)), good);
        if (static_cast<int64_t>(f->bag.size() - 1 + goods.size()) > role->bag) return ctx.notice(BAG_FULL);
        f->bag.erase(it);
        for (int64_t s : giveItems(*f, goods)) c.slots.insert(s);
        int64_t* stock[] = {nullptr, &role->diamond, &role->food, &role->stone, &role->gold};
        const uint32_t bits[] = {0, DIAMOND_BIT, FOOD_BIT, STONE_BIT, GOLD_BIT};
        for (const auto& [kind, amount] : gift->resources) {
            if (kind < 1 || kind > 4) continue;
            *stock[kind] += amount;
            c.resources |= bits[kind];
            if (!reward) reward = amount;
        }
    } else if (id >= CARD_FIRST && id <= CARD_LAST) {
        world::Hero* h = f->heroByID(id - CARD_FIRST);
        if (!h) return ctx.notice(PARAMETER_ERROR);
        if (h->recruit) return ctx.notice(ALREADY_RECRUITED);
        f->bag.erase(it);
        h->recruit = true;
        h->visitTime = 100;
        role->heroes += 1;
        c.resources = HEROES_BIT;
        c.heroes.push_back(h->id);
        reward = 1;
    } else {
        return ctx.notice(PARAMETER_ERROR);
    }
    c.send(ctx, *role, *f);
    ctx.reply(ReplyCommand::CMD_S2C_OPEN_CHEST_SUCCESS, codec::Writer().u32(static_cast<uint32_t>(reward)));
}

EntryRegistrar entryHook(32, entry);
Registrar putOnHandler(ServerKind::Game, RequestCommand::CMD_C2S_EQUIP_ITEM, putOn);
Registrar takeOffHandler(ServerKind::Game, RequestCommand::CMD_C2S_UN_EQUIP_ITEM, takeOff);
Registrar sellHandler(ServerKind::Game, RequestCommand::CMD_C2S_SELL_ITEM, sell);
Registrar expandHandler(ServerKind::Game, RequestCommand::CMD_C2S_EXPAND_BAG, expand);
Registrar sortHandler(ServerKind::Game, RequestCommand::CMD_C2S_SORT_BAG, sortBag);
Registrar strengthenHandler(ServerKind::Game, RequestCommand::CMD_C2S_STRENGTH_EQUIP, strengthen);
Registrar clearHandler(ServerKind::Game, RequestCommand::CMD_C2S_ZERO_STRENGTH_TIME, clearCoolDown);
Registrar inlayHandler(ServerKind::Game, RequestCommand::CMD_C2S_EQUIP_INLAY, inlay);
Registrar holeHandler(ServerKind::Game, RequestCommand::CMD_C2S_EQUIP_HOLE_ENABLE, hole);
Registrar smeltHandler(ServerKind::Game, RequestCommand::CMD_C2S_MAKE_SSTONE, smelt);
Registrar openHandler(ServerKind::Game, RequestCommand::CMS_C2S_OPEN_CHEST, open);

}  // namespace
}  // namespace localserver::game
