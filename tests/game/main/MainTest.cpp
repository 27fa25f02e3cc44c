// The start-up chain: device detection, the loading figures, the server window, the game entry with
// its three role-data events, reconnects, load errors and the Android background exit.
#include <gtest/gtest.h>

#include "Main.h"
#include "controller/StatisticsController.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/SocketManager.h"
#include "managers/SoundManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "model/role/RoleDataCache.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "platform/SettingsKeys.h"
#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/Services.h"
#include "support/StartupFixture.h"
#include "utils/ModuleShutdown.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/loading/LoadingLayer.h"
#include "view/login/ServerWin.h"

using managers::SoundManager;
using managers::StageManager;
using model::global::GameConst;
using testsupport::Bytes;
using Keys = rt::SettingsKeys;

namespace {

// --- detection ------------------------------------------------------------------------------------

struct DetectCase {
    // Matched as part of the string, so "Windows 10" counts as Windows. Windows is tried before
    // Android: a maker that contains both words comes out as Windows.
    const char* maker;
    // The size as the device reports it, possibly in portrait. The expected size below is always
    // landscape.
    int width, height;
    const char* system;
    // Empty means that detection must leave the type unset.
    const char* deviceType;
    int screenWidth, screenHeight;
};

class DetectionTest : public testsupport::RuntimeTest, public ::testing::WithParamInterface<DetectCase> {};

TEST_P(DetectionTest, ManufacturerAndScreenDecideSystemDeviceAndSize) {
    const DetectCase& c = GetParam();
    rt::Settings s;
    s.set(Keys::DEVICE_MANUFACTURER, c.maker);
    s.set(Keys::DEVICE_SCREEN_WIDTH, std::to_string(c.width));
    s.set(Keys::DEVICE_SCREEN_HEIGHT, std::to_string(c.height));
    Main m;
    m.detectDevice(s);
    EXPECT_EQ(GameConst::system, c.system);
    EXPECT_EQ(GameConst::deviceType, c.deviceType);
    EXPECT_EQ(GameConst::SCREEN_WIDTH, c.screenWidth);
    EXPECT_EQ(GameConst::SCREEN_HEIGHT, c.screenHeight);
    // The 960 layout shifts the full-screen windows 88 pixels to the left.
    if (*c.deviceType) {
        // 88 is half the difference between the 1136 and 960 widths. The shift follows the device
        // type and not the width, so the 1024 x 768 row expects it too.
        EXPECT_EQ(StageManager::serverWin()->x(), std::string(c.deviceType) == GameConst::IPHONE4S ? -88 : 0);
    }
}

// The wider screens, 1136 x 640 and 1920 x 1080, give iPhone5,2 and the fixed size 1136 x 640. The
// narrower ones give iPhone4,1 and keep their own size. Portrait figures are swapped first: 768 x
// 1024 becomes 1024 x 768. In the last row 1136 x 640 is simply what the fields held before.
INSTANTIATE_TEST_SUITE_P(
    Table, DetectionTest,
    ::testing::Values(DetectCase{"Windows", 960, 640, "Windows", "iPhone4,1", 960, 640},
                      DetectCase{"Windows 10", 1136, 640, "Windows", "iPhone5,2", 1136, 640},
                      DetectCase{"Windows", 1920, 1080, "Windows", "iPhone5,2", 1136, 640},
                      DetectCase{"iOS", 640, 1136, "iOS", "iPhone5,2", 1136, 640},
                      DetectCase{"iOS", 768, 1024, "iOS", "iPhone4,1", 1024, 768},
                      DetectCase{"Android", 1920, 1080, "Android", "iPhone5,2", 1136, 640},
                      DetectCase{"Android 4.4 Windows-like", 960, 640, "Windows", "iPhone4,1", 960, 640},
                      // None of the three: nothing is set.
                      DetectCase{"Linux", 800, 600, "", "", 1136, 640}));

// --- the chain ------------------------------------------------------------------------------------

class MainTest : public testsupport::StartupTest {};

TEST_F(MainTest, LoadingFiguresRunFromOneToFortyFiveOfFortyNineThenTheServerWindowOpens) {
    startMain();
    ASSERT_TRUE(runUntilServerWin());
    // The total of 49 is made of 45 steps up to the server window, one for the enter-game request
    // and three for the role-data events. The first figure comes with a total of 100, and the
    // closing 1 of 1 shows a full bar.
    std::vector<std::pair<int, int>> expected{{1, 100}};
    for (int k = 1; k <= 44; ++k) expected.emplace_back(k, 49);
    expected.emplace_back(45, 49);
    expected.emplace_back(1, 1);
    EXPECT_EQ(page->progress, expected);
    EXPECT_EQ(main->loadedCount, 45);
    EXPECT_EQ(main->progressTotal, 49);
    EXPECT_TRUE(GameConst::loadLocalFiles);

    // The server window is up, the loading layer off the screen, and a press lands on the window.
    auto win = StageManager::serverWin();
    EXPECT_EQ(win->stage(), stage.get());
    EXPECT_EQ(StageManager::loadingLayer()->stage(), nullptr);
    auto hit = input->hitTest(500, 300);
    bool inWindow = false;
    // The hit may be a child deep inside the window, so the search climbs through the parents
    // until it meets the window itself.
    for (auto* o = hit.get(); o; o = o->parent())
        if (o == win.get()) inWindow = true;
    EXPECT_TRUE(inWindow);

    // App Store build: the login server is asked for at once, in login mode, on the default port.
    EXPECT_TRUE(sm().isLogin);
    EXPECT_EQ(fake().lastHost(), "127.0.0.1");
    EXPECT_EQ(fake().lastPort(), 54300);
}

TEST_F(MainTest, LoginServerAddressComesFromTheSettings) {
    // The address has to be in place before the start, because the chain asks for the login server
    // as soon as the server window opens.
    app().settings().set(Keys::LOGIN_HOST, "10.1.2.3");
    app().settings().set(Keys::LOGIN_PORT, "6100");
    startMain();
    ASSERT_TRUE(runUntilServerWin());
    EXPECT_EQ(fake().lastHost(), "10.1.2.3");
    EXPECT_EQ(fake().lastPort(), 6100);
}

TEST_F(MainTest, ModuleShutdownTakesTheScreensDownAndReleasesTheConnection) {
    startMain();
    ASSERT_TRUE(runUntilServerWin());
    // Makes sure that there is something to take down; otherwise the zero below would prove
    // nothing.
    ASSERT_GT(stage->numChildren(), 1);
    utils::ModuleShutdown::run();
    // The layers and windows left the stage; the connection and the loaded data are gone.
    EXPECT_EQ(stage->numChildren(), 0);
    // Asked through hasInstance(), because getInstance() would create the manager that should be
    // gone.
    EXPECT_FALSE(managers::SocketManager::hasInstance());
    EXPECT_FALSE(managers::ConfigDataCache::hasInstance());
    for (int i = 0; i < 10; ++i) frameAfter(33);  // nothing of the module runs any more
    EXPECT_EQ(stage->numChildren(), 0);
    // Asked again after the frames, since a timer or frame handler left behind could have brought
    // the manager back.
    EXPECT_FALSE(managers::SocketManager::hasInstance());
}

TEST_F(MainTest, WithoutTheLauncherNoPageIsShownAndPatchedFilesCount) {
    startMain(false);
    ASSERT_TRUE(runUntilServerWin());
    EXPECT_FALSE(StageManager::loadingLayer()->loadingPage());
    EXPECT_FALSE(GameConst::loadLocalFiles);
}

// Through the server window, the switch to the game server and the enter-game request.
class GameEntryTest : public MainTest {
protected:
    // Leaves each test just after the enter-game request, with 46 steps counted and no role data
    // received. The order matters: the login server has to accept before the connection can move
    // on to the game server.
    void SetUp() override {
        MainTest::SetUp();
        startMain();
        ASSERT_TRUE(runUntilServerWin());
        fake().acceptConnect();  // the login server answers
        connectGameServer(77, 0xAABBCCDD);
    }
    // Only the type of the event matters to the start-up chain, so no role data is filled in.
    void role(const char* type) { model::role::RoleDataCache::getInstance()->dispatchEvent(events::RoleDataEvent(type)); }
    // Command 1 with two 32-bit numbers, lowest byte first: role 77 becomes 77, 0, 0, 0 and
    // session 0xAABBCCDD becomes DD, CC, BB, AA.
    static Bytes enterGame() { return testsupport::gamePacket(1, {77, 0, 0, 0, 0xDD, 0xCC, 0xBB, 0xAA}); }
    // The desktop build starts no analytics client; each start of the facade names the account.
    int analyticsStarts() {
        // The cast relies on the desktop build handing out this class as its analytics service.
        auto& a = static_cast<rt::services::AnalyticsStandIn&>(rt::services::Services::analytics());
        return static_cast<int>(a.record().callsOf("setAccountId").size());
    }
};

TEST_F(GameEntryTest, EnterGameRequestCarriesRoleAndSession) {
    EXPECT_EQ(fake().takeWritten(), enterGame());
    // The 45 steps up to the server window plus the request itself.
    EXPECT_EQ(main->loadedCount, 46);
    EXPECT_FALSE(main->inGame());
}

TEST_F(GameEntryTest, ThreeRoleDataEventsInAnyOrderEachCountOnce) {
    using E = events::RoleDataEvent;
    // A repeated event must not count twice. In the first order it would bring the count from 46
    // to 49 after the third event, and the game would be entered before OTHER_INFO_UPDATE had
    // arrived.
    const std::vector<std::vector<const char*>> orders = {
        {E::RESOURCE_UPDATE, E::RESOURCE_UPDATE, E::BASE_INFO_UPDATE, E::OTHER_INFO_UPDATE},
        {E::OTHER_INFO_UPDATE, E::BASE_INFO_UPDATE, E::BASE_INFO_UPDATE, E::RESOURCE_UPDATE},
        {E::BASE_INFO_UPDATE, E::OTHER_INFO_UPDATE, E::RESOURCE_UPDATE},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.front());
        // Every order needs a chain that starts from nothing. The first TearDown answers the
        // framework's own SetUp, and the framework's final TearDown answers the last SetUp made
        // here.
        TearDown();
        SetUp();
        std::vector<int> counts;
        for (const char* t : order) {
            // Asked before each event, so entering the game too early fails at the event that
            // caused it.
            EXPECT_FALSE(main->inGame());
            role(t);
            counts.push_back(main->loadedCount);
        }
        EXPECT_EQ(counts.back(), 49);
        EXPECT_TRUE(main->inGame());
        EXPECT_EQ(StageManager::currentLayer(), StageManager::uiLayer());
        EXPECT_EQ(StageManager::loadingLayer()->stage(), nullptr);
        EXPECT_EQ(analyticsStarts(), 1);
    }
}

TEST_F(GameEntryTest, ReconnectAfterEntrySendsOnlyTheEnterGameRequest) {
    using E = events::RoleDataEvent;
    for (const char* t : {E::BASE_INFO_UPDATE, E::RESOURCE_UPDATE, E::OTHER_INFO_UPDATE}) role(t);
    ASSERT_TRUE(main->inGame());
    auto ui = StageManager::uiLayer();
    // Drops what was written so far, so the comparison below sees only the bytes that the
    // reconnect sends.
    fake().takeWritten();

    fake().peerClose();
    EXPECT_TRUE(StageManager::tipLayer()->disconnectWinShown());
    sm().reconnect();
    fake().acceptConnect();
    EXPECT_EQ(fake().takeWritten(), enterGame());
    // The server sends its role data again after a reconnect. By now the events must neither raise
    // the count past 49 nor build the UI layer or start the analytics a second time.
    for (const char* t : {E::BASE_INFO_UPDATE, E::RESOURCE_UPDATE, E::OTHER_INFO_UPDATE}) role(t);
    EXPECT_EQ(main->loadedCount, 49);
    EXPECT_EQ(StageManager::currentLayer(), ui);
    EXPECT_EQ(analyticsStarts(), 1);
}

TEST_F(GameEntryTest, ReconnectBeforeAllDataCountsTheRequestAndEachReplyOnce) {
    using E = events::RoleDataEvent;
    role(E::RESOURCE_UPDATE);
    // 46 after the request, plus one for the first kind of role data.
    EXPECT_EQ(main->loadedCount, 47);
    fake().peerClose();
    sm().reconnect();
    fake().acceptConnect();
    // The request goes out a second time but is not counted again. The repeated RESOURCE_UPDATE
    // below adds nothing either, so 47 plus the two kinds still missing gives 49.
    EXPECT_EQ(main->loadedCount, 47);
    role(E::RESOURCE_UPDATE);
    role(E::BASE_INFO_UPDATE);
    EXPECT_FALSE(main->inGame());
    role(E::OTHER_INFO_UPDATE);
    EXPECT_EQ(main->loadedCount, 49);
    EXPECT_TRUE(main->inGame());
}

// --- files that cannot be read ---------------------------------------------------------------------

TEST_F(MainTest, UnreadableFileStopsTheChainWithItsErrorOnTheLoadingPage) {
    namespace fs = std::filesystem;
    struct Case {
        const char* missing;
        std::string text;  // empty: the archive's own text
    };
    // Each row removes one file that a different loader reads, so each loader has to stop the
    // chain by itself and report its own error.
    const Case cases[] = {
        {"language/zh_CN.zip", managers::LanguageManager::PACK_ERROR_TEXT},
        {"config/config.cfg", ""},
        {"config/velmarch_01.map", model::worldMap::WorldMapDataCache::LOAD_ERROR_TEXT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // The fixture is rebuilt for every file, because an error from the previous round would
        // otherwise still be set.
        TearDown();
        SetUp();
        // A packaged folder with everything but one file.
        fs::path packaged = roots->appRoot();
        // The assets are copied, so the removal below does not touch the real folder.
        fs::copy(VELMARCH_ASSETS, packaged, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove(packaged / c.missing);
        app().storage().setAppRoot(packaged);
        startMain();
        // The wait is bounded and has to end without the server window. The error text checked
        // next tells a chain that stopped from one that is merely slow.
        EXPECT_FALSE(runUntilServerWin(200));
        ASSERT_FALSE(main->loadError().empty());
        if (!c.text.empty()) {
            EXPECT_EQ(main->loadError(), c.text);
        }
        // Calling back() on an empty list is undefined, so the test has to stop here if no tip was
        // shown.
        ASSERT_FALSE(page->tips.empty());
        EXPECT_EQ(page->tips.back(), main->loadError());
        // The loading layer stays on the stage, so the player can read the error.
        EXPECT_EQ(StageManager::loadingLayer()->stage(), stage.get());
    }
}

// --- background (Android) ---------------------------------------------------------------------------

class BackgroundTest : public testsupport::RuntimeTest {
protected:
    // Only detection and the heartbeat are set up. The loading chain is not started, since the
    // background handling does not need it.
    void SetUp() override {
        RuntimeTest::SetUp();
        rt::Settings s;
        s.set(Keys::DEVICE_MANUFACTURER, "Android");
        main = std::make_shared<Main>();
        main->detectDevice(s);
        managers::HeartbeatManager::init(main.get());
    }
    // The frame loop holds the root until the reset, so the root goes after it.
    void TearDown() override {
        RuntimeTest::TearDown();
        main.reset();
    }
    // Time passes in frames of 1000 ms, so 179000 makes 179 frames. A duration that is not a
    // multiple of 1000 is rounded up to the next whole frame.
    void runFor(int32_t ms) {
        for (int32_t t = 0; t < ms; t += 1000) frameAfter(1000);
    }
    std::shared_ptr<Main> main;
};

TEST_F(BackgroundTest, ReturnWithinThreeMinutesKeepsRunningAndRestoresThePlayersMuteFlags) {
    // Both values are tried, because the return has to bring back the player's own choice. Simply
    // switching the sound on would fail the muted round.
    for (bool soundMuted : {false, true}) {
        SCOPED_TRACE(soundMuted);
        SoundManager::setMusicIsMuted(true);
        SoundManager::setSoundIsMuted(soundMuted);
        app().deactivate();
        EXPECT_TRUE(SoundManager::soundIsMuted());
        runFor(179000);
        app().activate();
        // The five extra seconds bring the time since deactivation to 184 s, past the limit of
        // 180. A countdown that the return had not cancelled would end the application here.
        runFor(5000);
        EXPECT_FALSE(app().exitRequested());
        EXPECT_EQ(SoundManager::soundIsMuted(), soundMuted);
        EXPECT_TRUE(SoundManager::musicIsMuted());
    }
}

TEST_F(BackgroundTest, ThreeMinutesInTheBackgroundEndTheApplication) {
    app().deactivate();
    // The two runs stand on either side of the limit: nothing may happen at 179 s, and the exit
    // has to be requested by 181 s.
    runFor(179000);
    EXPECT_FALSE(app().exitRequested());
    runFor(2000);
    EXPECT_TRUE(app().exitRequested());
}

TEST_F(BackgroundTest, OnlyAndroidHasBackgroundHandling) {
    rt::Settings s;
    s.set(Keys::DEVICE_MANUFACTURER, "Windows");
    Main desktop;
    desktop.detectDevice(s);
    // Starts unmuted, so a mute caused by deactivate() would be visible in the final check.
    SoundManager::setSoundIsMuted(false);
    // The heartbeat was initialised with the Android root, so it is reset before that root is
    // released.
    managers::HeartbeatManager::resetForTests();
    main.reset();  // the Android root's handlers go with it
    app().deactivate();
    EXPECT_FALSE(SoundManager::soundIsMuted());
}

}  // namespace
