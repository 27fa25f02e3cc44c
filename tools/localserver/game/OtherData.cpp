// The saved guide step (17: u8 step) and the unread-report reset (107): stored, then 10.
#include "Registry.h"
#include "game/RoleReplies.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

void saveGuideStep(Context& ctx, codec::Reader& in) {
    const uint32_t step = in.u8();
    world::Role* role = sessionRole(ctx);
    if (!in.ok() || !role) return;
    role->guideStep = step;
    sendOtherData(ctx, *role);
}

void resetReports(Context& ctx, codec::Reader&) {
    world::Role* role = sessionRole(ctx);
    if (!role) return;
    role->unreadReports = 0;
    sendOtherData(ctx, *role);
}

Registrar guideStep(ServerKind::Game, protocol::RequestCommand::CMD_C2S_SET_OTHER_DATA, saveGuideStep);
Registrar reports(ServerKind::Game, protocol::RequestCommand::CMD_C2S_RESET_BATTLE_LIST_CNT, resetReports);

}  // namespace
}  // namespace localserver::game
