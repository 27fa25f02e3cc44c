// Back and Home by channel, and the controller registry's two creation points.
#include <gtest/gtest.h>

#include "controller/AZPlatformController.h"
#include "controller/LoginController.h"
#include "controller/RankController.h"
#include "controller/RoleController.h"
#include "controller/UCPlatformController.h"
#include "controller/VipController.h"
#include "managers/ControllerManager.h"
#include "managers/HeartbeatManager.h"
#include "managers/KeyboardManager.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/ChannelSdkStandIn.h"
#include "platform/services/Services.h"
#include "support/StartupFixture.h"
#include "view/layers/TipLayer.h"

using managers::ControllerManager;
using managers::StageManager;
using model::global::GameConst;

namespace {

rt::services::ChannelSdkStandIn& sdk() {
    return static_cast<rt::services::ChannelSdkStandIn&>(rt::services::Services::channelSdk());
}
size_t sdkCalls(const char* name) { return sdk().record().callsOf(name).size(); }

// Brings up language texts, display layers and key handling, so that a simulated key press can
// travel from input to the confirm window in the tip layer.
class KeyboardManagerTest : public testsupport::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        managers::LanguageManager::init({});
        // The language pack arrives over later frames, so the clock is moved until it is ready,
        // for at most five frames. The confirm window's text is compared with this pack.
        for (int i = 0; i < 5 && !managers::LanguageManager::isReady(); ++i) frameAfter(33);
        StageManager::init(stage);
        managers::KeyboardManager::init();
    }
    std::shared_ptr<view::layers::TipLayer> tips() { return StageManager::tipLayer(); }
    // Existence alone is not enough: a window object may remain after it was closed, so it counts
    // as shown only while the tip layer is its parent.
    bool confirmShown() { return tips()->confirmWin() && tips()->confirmWin()->parent() == tips().get(); }
};

// Back and Escape take the same path: each opens the window, and Cancel closes it without leaving.
// Only after OK is an exit requested.
TEST_F(KeyboardManagerTest, BackInTheAppStoreBuildAsksBeforeLeaving) {
    GameConst::operationPlatform = GameConst::APP_STORE;
    for (uint32_t key : {rt::Keyboard::BACK, rt::Keyboard::ESCAPE}) {
        EXPECT_TRUE(input->keyDown(key));  // consumed
        // Guards the dereferences of confirmWin() below.
        ASSERT_TRUE(confirmShown());
        EXPECT_EQ(tips()->confirmWin()->content(),
                  managers::LanguageManager::getInternalString(350).value_or("<missing 350>"));
        click(tips()->confirmWin()->pbCancel);
        EXPECT_FALSE(app().exitRequested());
    }
    input->keyDown(rt::Keyboard::BACK);
    click(tips()->confirmWin()->pbOK);
    EXPECT_TRUE(app().exitRequested());
}

TEST_F(KeyboardManagerTest, BackBeforeTheLayersExistIsConsumedAndShowsNothing) {
    // Takes away the layers that SetUp created, while the key handler stays registered and must
    // cope without them.
    StageManager::resetForTests();
    EXPECT_TRUE(input->keyDown(rt::Keyboard::BACK));
    EXPECT_FALSE(StageManager::globalStage());
}

// The key is still consumed, so the system does not act on it either, yet no window opens and no
// exit is requested.
TEST_F(KeyboardManagerTest, BackIn360BuildDoesNothingVisible) {
    GameConst::operationPlatform = GameConst::PLATFORM_360;
    EXPECT_TRUE(input->keyDown(rt::Keyboard::BACK));
    EXPECT_FALSE(confirmShown());
    EXPECT_FALSE(app().exitRequested());
}

TEST_F(KeyboardManagerTest, BackInUCBuildOnAndroidOpensTheSdkExitDialogOnly) {
    // System and platform must be set before initSDK, which reads both to decide whether the
    // channel's SDK is started.
    GameConst::system = GameConst::ANDROID;
    GameConst::operationPlatform = GameConst::PLATFORM_UC;
    ControllerManager::initSDK();
    EXPECT_TRUE(input->keyDown(rt::Keyboard::BACK));
    EXPECT_EQ(sdkCalls("exit"), 1u);
    EXPECT_FALSE(confirmShown());
}

// A false result means the key was not consumed, which leaves the system free to act on it. The
// report to analytics is a side effect and must happen once.
TEST_F(KeyboardManagerTest, HomeIsReportedToAnalyticsAndKeepsItsSystemAction) {
    EXPECT_FALSE(input->keyDown(rt::Keyboard::HOME));
    auto& a = static_cast<rt::services::AnalyticsStandIn&>(rt::services::Services::analytics());
    EXPECT_EQ(a.record().callsOf("applicationDeactivated").size(), 1u);
}

// Needs a connection but no stage, so it builds on the wire fixture.
class ControllerManagerTest : public testsupport::FakeWireTest {
protected:
    rt::EventDispatcher root;  // the frame loop's root outlives the reset
};

// Shows the two steps: initSDK creates the three channel controllers whatever the build is, and
// the rest stay null until init. A second init keeps the existing objects.
TEST_F(ControllerManagerTest, SdkControllersComeFirstTheOthersWithInit) {
    GameConst::operationPlatform = GameConst::APP_STORE;
    ControllerManager::initSDK();
    EXPECT_TRUE(ControllerManager::ucController());
    EXPECT_TRUE(ControllerManager::qhController());
    EXPECT_TRUE(ControllerManager::azController());
    EXPECT_FALSE(ControllerManager::loginController());
    EXPECT_EQ(sdkCalls("init"), 0u);  // App Store: no SDK starts

    ControllerManager::init();
    EXPECT_EQ(ControllerManager::loginController(), controller::LoginController::getInstance());
    EXPECT_EQ(ControllerManager::roleController(), controller::RoleController::getInstance());
    EXPECT_EQ(ControllerManager::vipController(), controller::VipController::getInstance());
    EXPECT_EQ(ControllerManager::rankController(), controller::RankController::getInstance());
    auto* first = ControllerManager::heartbeatController();
    ControllerManager::init();
    EXPECT_EQ(ControllerManager::heartbeatController(), first);
}

TEST_F(ControllerManagerTest, ChannelSdkStartsOnlyOnItsSystemInItsBuildWithCredentialsFromSettings) {
    app().settings().set("channel.uc.appId", "1234");
    app().settings().set("channel.uc.appKey", "k");
    GameConst::operationPlatform = GameConst::PLATFORM_UC;
    // The build matches but the system does not, so no SDK starts even though credentials are
    // present.
    GameConst::system = GameConst::WINDOWS;
    ControllerManager::initSDK();
    EXPECT_EQ(sdkCalls("init"), 0u);
    // Both the registry and the controller's own singleton are cleared; otherwise the second
    // initSDK would meet the object left from the Windows attempt.
    ControllerManager::resetForTests();
    controller::UCPlatformController::resetForTests();
    GameConst::system = GameConst::ANDROID;
    ControllerManager::initSDK();
    auto inits = sdk().record().callsOf("init");
    // The record still covers the first attempt, so a count of one also confirms that Windows
    // added none. The check must stop the test before inits[0] is read.
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0].args.at(2), "<set>");  // the game id, never recorded in the clear
    EXPECT_EQ(inits[0].args.at(3), "<empty>");  // no CP id set
}

// Switches the session from login mode to game mode and back, with one 5000 ms frame in each.
// Comparing the whole written buffer means that exactly one packet, and no other, was sent.
TEST_F(ControllerManagerTest, LoginKeepAliveRunsInLoginModeAndStopsInGameMode) {
    ControllerManager::init();
    managers::HeartbeatManager::init(&root);
    open(true);
    // Discards what opening the connection wrote, so that the next read holds keep-alive bytes
    // only.
    fake().takeWritten();
    frameAfter(5000);
    EXPECT_EQ(fake().takeWritten(), testsupport::loginPacket(209));
    sm().isLogin = false;
    frameAfter(5000);
    EXPECT_EQ(fake().takeWritten(), testsupport::gamePacket(2));  // the game keep-alive only
    sm().isLogin = true;
    frameAfter(5000);
    // Going back to login mode does not revive the login keep-alive that game mode stopped, and
    // the game keep-alive does not write in login mode either.
    EXPECT_TRUE(fake().takeWritten().empty());
}

}  // namespace
