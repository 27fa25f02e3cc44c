// Buying stars: 105 (no body) refills the king's stars to their maximum for 2 diamonds a star →
// 13 (king data), 12 (diamonds), 119 (s8: the role's star purchases of the run). Nothing missing,
// or too few diamonds: nothing changes. The count is sent at the game entry too.
#include <algorithm>
#include <cstdint>
#include <map>

#include "Registry.h"
#include "game/RoleReplies.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

constexpr int64_t DIAMONDS_PER_STAR = 2;
constexpr uint32_t DIAMOND_BIT = 1;
// Role state, beside the physical-power count.
constexpr int ENTRY_ORDER = 20;
constexpr int64_t S8_MAX = 127;

// Role id → star purchases made, for the run.
std::map<int64_t, int64_t>& purchases() {
    static std::map<int64_t, int64_t> counts;
    return counts;
}

void sendCount(Context& ctx, int64_t roleID) {
    const int64_t times = std::min(purchases()[roleID], S8_MAX);
    ctx.reply(protocol::ReplyCommand::CMD_S2C_RET_BUY_STARLEVEL_TIMES, codec::Writer().u8(static_cast<uint32_t>(times)));
}

void buyStar(Context& ctx, codec::Reader&) {
    world::Role* role = sessionRole(ctx);
    if (!role) return;
    const int64_t missing = role->maxStar - role->stars;
    const int64_t price = missing * DIAMONDS_PER_STAR;
    if (missing <= 0 || role->diamond < price) return;
    role->diamond -= price;
    role->stars = role->maxStar;
    ++purchases()[role->id];
    sendKingData(ctx, *role);
    sendResources(ctx, *role, DIAMOND_BIT);
    sendCount(ctx, role->id);
}

void atEntry(Context& ctx) {
    if (world::Role* role = sessionRole(ctx)) sendCount(ctx, role->id);
}

Registrar buy(ServerKind::Game, protocol::RequestCommand::CMD_C2S_REQ_BUY_STARLEVEL, buyStar);
EntryRegistrar entry(ENTRY_ORDER, atEntry);

}  // namespace
}  // namespace localserver::game
