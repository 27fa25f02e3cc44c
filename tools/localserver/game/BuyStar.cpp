// Buying stars: 105 (no body) refills the king's stars to their maximum for 2 diamonds a star →
// 13 (king data), 12 (diamonds). Nothing missing, or too few diamonds: nothing changes.
#include "Registry.h"
#include "game/RoleReplies.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

constexpr int64_t DIAMONDS_PER_STAR = 2;
constexpr uint32_t DIAMOND_BIT = 1;

void buyStar(Context& ctx, codec::Reader&) {
    world::Role* role = sessionRole(ctx);
    if (!role) return;
    const int64_t missing = role->maxStar - role->stars;
    const int64_t price = missing * DIAMONDS_PER_STAR;
    if (missing <= 0 || role->diamond < price) return;
    role->diamond -= price;
    role->stars = role->maxStar;
    sendKingData(ctx, *role);
    sendResources(ctx, *role, DIAMOND_BIT);
}

Registrar buy(ServerKind::Game, protocol::RequestCommand::CMD_C2S_REQ_BUY_STARLEVEL, buyStar);

}  // namespace
}  // namespace localserver::game
