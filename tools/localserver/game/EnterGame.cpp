// Enter game (1: u32 role id, u32 session id): with the role's current session the role data
// follow (4, 12 with bits 0-23, 13, 10, 101), then what each feature sends at entry (its entry
// hook). Anything else (a session this server never gave, or one it forgot when it restarted) is
// refused with the result notice SESSION_REFUSED, and then the connection is closed.
#include "Registry.h"
#include "game/RoleReplies.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

constexpr int SESSION_REFUSED = 33;

void enterGame(Context& ctx, codec::Reader& in) {
    const int64_t roleID = in.u32();
    const uint32_t session = in.u32();
    world::Account* account = in.ok() ? ctx.world.accountOfRole(roleID) : nullptr;
    world::Role* role = ctx.world.role(roleID);
    if (!account || !role || account->sessionID == 0 || account->sessionID != session) {
        ctx.report("refused game " + std::to_string(roleID));
        ctx.notice(SESSION_REFUSED);
        ctx.close();
        return;
    }
    ctx.session.roleID = roleID;
    ctx.report("entered game " + std::to_string(roleID));
    sendCharName(ctx, *role);
    sendResources(ctx, *role);
    sendKingData(ctx, *role);
    sendOtherData(ctx, *role);
    sendBigmapOtherData(ctx, *role);
    for (const auto& [order, hook] : Registry::instance().entries()) hook(ctx);
}

Registrar registrar(ServerKind::Game, protocol::RequestCommand::CMD_C2S_PLAYER_LOGIN, enterGame);

}  // namespace
}  // namespace localserver::game
