// The scene-switch page covering a window: white over the whole screen, the logo in its middle.
#include <gtest/gtest.h>

#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "platform/display/Stage.h"
#include "support/Golden.h"
#include "support/TestEnv.h"
#include "view/loading/LoadingLayer.h"
#include "view/login/ServerWin.h"

using managers::StageManager;

namespace {

class LoadingLayerScreenTest : public testsupport::RuntimeTest {};

TEST_F(LoadingLayerScreenTest, SwitchPageCoversTheScreenWithTheLogoInItsMiddle) {
    // The asset root comes first, before anything that may load the logo picture.
    app().storage().setAppRoot(VELMARCH_ASSETS);
    model::global::GameConst::deviceType = model::global::GameConst::IPHONE5_A1429;
    auto stage = rt::Stage::create(1136, 640);
    stage->setColor(0x402020);
    StageManager::init(stage);
    auto server = StageManager::serverWin();
    // A plain blue fill gives the page something to cover, so that the half-faded picture differs
    // from the full one.
    server->graphics().beginFill(0x3060A0);
    server->graphics().drawRect(0, 0, 1136, 640);
    server->graphics().endFill();
    StageManager::showLayer(server);
    auto layer = StageManager::loadingLayer();
    layer->showSwitch();
    // The same page is captured twice: 250 ms in, while the window still shows through, and at 500
    // ms, when the white covers it.
    frameAfter(250);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "loading_switch_fading_in"));
    frameAfter(250);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "loading_switch_covering"));
}

}  // namespace
