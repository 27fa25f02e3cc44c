// Collecting: an idle gold mine, quarry or kitchen has something to collect after 60 server
// seconds (idle since its last upgrade or collection): 39 (u8 position) on its role's connection.
// 16 (u8 position) collects it: a minute of its level's production, at most the room left in the
// store, goes to the stock: 40 (u8 position, u32 amount), 12.
#include <algorithm>

#include "Registry.h"
#include "game/CityState.h"
#include "game/RoleReplies.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

constexpr int FAILED = 1, PARAMETER_ERROR = 2;
constexpr int64_t GOLD_MINE = 7, QUARRY = 8, KITCHEN = 9;
constexpr uint32_t COLLECT_AFTER = 60;
constexpr uint32_t FOOD_BIT = 1u << 1, STONE_BIT = 1u << 2, GOLD_BIT = 1u << 3;

bool producer(const world::Building& b) { return b.id >= GOLD_MINE && b.id <= KITCHEN && b.status == world::STATUS_IDLE; }

void collect(Context& ctx, codec::Reader& in) {
    const int64_t position = in.u8();
    world::Role* role = sessionRole(ctx);
    if (!in.ok() || !role) return;
    world::City* city = cityOf(ctx.world, role->id, ctx.now);
    if (!city) return ctx.notice(FAILED);
    world::Building* b = city->at(position);
    if (!b || !producer(*b) || !b->collectable) return ctx.notice(PARAMETER_ERROR);
    const world::LevelRow* row = cityState(ctx.world, ctx.now).tables.row(b->id, b->level);
    int64_t* stock = b->id == GOLD_MINE ? &role->gold : b->id == QUARRY ? &role->stone : &role->food;
    const int64_t cap = b->id == GOLD_MINE ? role->maxGold : b->id == QUARRY ? role->maxStone : role->maxFood;
    const int64_t amount = std::clamp<int64_t>(row ? row->increment * 60 : 0, 0, std::max<int64_t>(0, cap - *stock));
    *stock += amount;
    b->collectable = false;
    b->idleSince = ctx.now;
    ctx.reply(protocol::ReplyCommand::CMD_S2C_RECV_RES_OK,
              codec::Writer().u8(static_cast<uint32_t>(position)).u32(static_cast<uint32_t>(amount)));
    sendResources(ctx, *role, b->id == GOLD_MINE ? GOLD_BIT : b->id == QUARRY ? STONE_BIT : FOOD_BIT);
}

void becomeCollectable(Pusher& p) {
    CityState* s = loadedCityState(p.world);
    if (!s) return;
    for (auto& [roleID, city] : s->cities.roles) {
        for (auto& [position, b] : city.buildings) {
            if (!producer(b) || b.collectable || p.now < b.idleSince + COLLECT_AFTER) continue;
            b.collectable = true;
            p.toRole(roleID, protocol::ReplyCommand::CMD_S2C_CAN_RECV_RES, codec::Writer().u8(static_cast<uint32_t>(position)));
        }
    }
}

Registrar collectRegistrar(ServerKind::Game, protocol::RequestCommand::CMD_C2S_RECV_RES, collect);
TickRegistrar collectableRegistrar(becomeCollectable);

}  // namespace
}  // namespace localserver::game
