// The saved guide step (17: u8 step) and the unread-report reset (107): stored, then 10. Saving
// step 34 (the tutorial's smelting) tops 1000 stone or less up to 2000 first (12, stone). Every
// step saved is kept per role for the run; the control line "guidesteps <role>" reports them as
// "guide steps <role>: <step> <step> ...".
#include <map>
#include <sstream>
#include <vector>

#include "Registry.h"
#include "game/RoleReplies.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

constexpr uint32_t MAKE_STONE_STEP = 34;
constexpr int64_t SMELT_PRICE = 1000, TUTORIAL_STONE = 2000;
constexpr uint32_t STONE_BIT = 1u << 2;

std::map<int64_t, std::vector<uint32_t>>& savedSteps() {
    static std::map<int64_t, std::vector<uint32_t>> steps;
    return steps;
}

bool guideStepsLine(Pusher& push, std::istream& args) {
    long long role = 0;
    if (!(args >> role) || role <= 0) return false;
    std::string rest;
    if (args >> rest) return false;
    std::ostringstream line;
    line << "guide steps " << role << ":";
    for (uint32_t step : savedSteps()[role]) line << ' ' << step;
    if (push.report) push.report(line.str());
    return true;
}

void saveGuideStep(Context& ctx, codec::Reader& in) {
    const uint32_t step = in.u8();
    world::Role* role = sessionRole(ctx);
    if (!in.ok() || !role) return;
    role->guideStep = step;
    savedSteps()[role->id].push_back(step);
    // The tutorial's smelting needs more than one smelt's worth of stone.
    if (step == MAKE_STONE_STEP && role->stone <= SMELT_PRICE) {
        role->stone = TUTORIAL_STONE;
        sendResources(ctx, *role, STONE_BIT);
    }
    ctx.report("guide step " + std::to_string(role->id) + " " + std::to_string(step));
    sendOtherData(ctx, *role);
}

void resetReports(Context& ctx, codec::Reader&) {
    world::Role* role = sessionRole(ctx);
    if (!role) return;
    role->unreadReports = 0;
    sendOtherData(ctx, *role);
}

Registrar guideStep(ServerKind::Game, protocol::RequestCommand::CMD_C2S_SET_OTHER_DATA, saveGuideStep);
ControlRegistrar guideStepsControl("guidesteps", guideStepsLine);
Registrar reports(ServerKind::Game, protocol::RequestCommand::CMD_C2S_RESET_BATTLE_LIST_CNT, resetReports);

}  // namespace
}  // namespace localserver::game
