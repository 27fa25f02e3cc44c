// Diamond purchases of the shop: 54 (u8 type, u32 id). Type 1 buys one goods item at the price of
// its shop row (ShopItem.txt) → 17 (the new bag slot), 12 (diamonds), 81. Type 0 buys a Market
// row (Market.txt) for diamonds: a food, stone or gold row adds its amount (an amount of 100 or
// below is a share of the cap, 100 filling the store; above 100 units), up to the cap, at the
// price of the shop row that offers it, else at the price of the shortage → 12 (diamonds and that
// resource), 81. Refused with a result code: no such row or a diamond package (top-up is closed),
// too few diamonds, a full bag, a store with no room.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "Registry.h"
#include "codec/ForceRecords.h"
#include "game/ForceReplies.h"
#include "game/ItemRules.h"
#include "game/RoleReplies.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "world/ConfigTables.h"

namespace localserver::game {
namespace {

using protocol::ReplyCommand;
constexpr int64_t MARKET = 0, GOODS = 1;
constexpr int64_t FOOD = 2, STONE = 3, GOLD = 4;
constexpr uint32_t STONE_BIT = 1u << 2;

const world::ConfigTable& marketTable() {
    static const world::ConfigTable t = world::ConfigTable::load(VELMARCH_SOURCE_DIR "/assets-src/config", "Market.txt");
    return t;
}
const world::ConfigTable& offerTable() {
    static const world::ConfigTable t = world::ConfigTable::load(VELMARCH_SOURCE_DIR "/assets-src/config", "ShopItem.txt");
    return t;
}

// The diamond price of the shop row offering `id` in `column` ("equip" or "market"), or -1.
int64_t offerPrice(const char* column, int64_t id) {
    for (const auto& row : offerTable().rows())
        if (world::ConfigTable::get(row, column) == id) return world::ConfigTable::get(row, "price");
    return -1;
}

void buyGoods(Context& ctx, world::Role& role, int64_t id) {
    world::Forces* f = sessionForces(ctx);
    if (!f) return;
    const int64_t price = offerPrice("equip", id);
    if (price < 0 || itemType(id) < 0) return ctx.notice(PARAMETER_ERROR);
    if (role.diamond < price) return ctx.notice(NO_DIAMOND);
    if (freeSlot(*f, role.bag) < 0) return ctx.notice(BAG_FULL);
    role.diamond -= price;
    const auto slots = giveItems(*f, {id});
    ctx.report("shop sold goods " + std::to_string(id) + " for " + std::to_string(price));
    ctx.reply(ReplyCommand::CMD_S2C_REFESHATTRIB_BAG, codec::bagSlots(*f, slots));
    sendResources(ctx, role, DIAMOND_BIT);
    ctx.reply(ReplyCommand::CMD_S2C_BUY_ITEM_SUCCESS);
}

void buyMarketRow(Context& ctx, world::Role& role, int64_t id) {
    const auto* row = marketTable().row(id);
    if (!row) return ctx.notice(PARAMETER_ERROR);
    const int64_t kind = world::ConfigTable::get(*row, "resourceType");
    const int64_t amount = world::ConfigTable::get(*row, "amount");
    int64_t* stock = nullptr;
    int64_t cap = 0;
    uint32_t bit = 0;
    switch (kind) {
        case FOOD: stock = &role.food, cap = role.maxFood, bit = FOOD_BIT; break;
        case STONE: stock = &role.stone, cap = role.maxStone, bit = STONE_BIT; break;
        case GOLD: stock = &role.gold, cap = role.maxGold, bit = GOLD_BIT; break;
        default: return ctx.notice(PARAMETER_ERROR);  // a diamond package: top-up is closed
    }
    const int64_t room = std::max<int64_t>(cap - *stock, 0);
    int64_t adds = amount > 100 ? amount : amount == 100 ? room : std::llround(static_cast<double>(cap) * amount / 100.0);
    adds = std::min(adds, room);
    if (adds <= 0) return ctx.notice(FAILED);
    const int64_t offered = offerPrice("market", id);
    const int64_t price = offered >= 0 ? offered : resourcePrice(adds);
    if (role.diamond < price) return ctx.notice(NO_DIAMOND);
    role.diamond -= price;
    *stock += adds;
    ctx.report("shop sold market " + std::to_string(id) + " for " + std::to_string(price));
    sendResources(ctx, role, DIAMOND_BIT | bit);
    ctx.reply(ReplyCommand::CMD_S2C_BUY_ITEM_SUCCESS);
}

void buyItem(Context& ctx, codec::Reader& in) {
    const int64_t type = in.u8();
    const int64_t id = in.u32();
    world::Role* role = sessionRole(ctx);
    if (!in.ok() || !role) return;
    if (type == GOODS) return buyGoods(ctx, *role, id);
    if (type == MARKET) return buyMarketRow(ctx, *role, id);
    ctx.notice(PARAMETER_ERROR);
}

Registrar buy(ServerKind::Game, protocol::RequestCommand::CMD_C2S_BUY_ITEM, buyItem);

}  // namespace
}  // namespace localserver::game
