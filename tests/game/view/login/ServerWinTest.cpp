#include "view/login/ServerWin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Main.h"
#include "controller/QHPlatformController.h"
#include "launcher/Options.h"
#include "managers/LocalSaveManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "platform/skin/SkinLibrary.h"
#include "protocol/login/LoginMessage.h"
#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/ChannelSdkStandIn.h"
#include "platform/services/Services.h"
#include "support/StartupFixture.h"
#include "view/login/LoginWin.h"

namespace {

using managers::StageManager;
using model::global::GameConst;
using testsupport::Bytes;

class ServerWinTest : public testsupport::StartupTest {
protected:
    // Leaves the client connected, with the window in win and the written bytes emptied, so a test
    // sees only what its own taps send. Tests that need the connection still pending do these
    // steps themselves. A failed ASSERT returns from this helper only, not from the calling test.
    void reach() {
        startMain();
        ASSERT_TRUE(runUntilServerWin());
        fake().acceptConnect();  // the login server answers
        win = StageManager::serverWin();
        fake().takeWritten();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& item : win->items()) out.push_back(item->serverName());
        return out;
    }
    // A press and release at the centre of a control, checked to be what the hit test finds there.
    void tap(const rt::DisplayObjectPtr& obj) {
        const rt::Rect r = obj->getBounds(nullptr);
        const auto hit = input->hitTest(r.x + r.width / 2, r.y + r.height / 2);
        bool inside = false;
        // The hit may be a child of the control, such as its picture or label, so the parents are
        // searched upwards. With no hit at all the loop does not run and the check fails.
        for (auto* o = hit.get(); o; o = o->parent()) inside = inside || o == obj.get();
        EXPECT_TRUE(inside) << obj->name();
        click(obj);
    }
    void waitMs(int ms) {
        // Time passes in whole 33 ms frames, so a wait is rounded up: 2100 ms becomes 64 frames,
        // or 2112 ms.
        for (int t = 0; t < ms; t += 33) frameAfter(33);
    }
    // The default user id has four different bytes, so a packet shows their order: 0x01020304 must
    // appear as 04 03 02 01. Passing 0 stands for an account without an id.
    static void saveAccount(const std::string& version, const std::string& password, uint32_t userID = 0x01020304) {
        managers::LocalSaveManager::init();
        protocol::login::LoginMessage account;
        account.userID = userID;
        account.version = version;
        account.setUserName("ab");
        account.setPassword(password);
        managers::LocalSaveManager::saveAccount(account);
    }
    std::shared_ptr<view::login::ServerWin> win;
};

TEST_F(ServerWinTest, ListsTheChannelsServersTwoToARowWithTheirBadgesAndTheVersion) {
    reach();
    EXPECT_EQ(names(), (std::vector<std::string>{"苹果1区 晨曦", "苹果2区 落日", "苹果3区 星河"}));
    EXPECT_EQ(win->txServer->text(), "苹果1区 晨曦");
    EXPECT_EQ(win->chooseTxServer->text(), "苹果1区 晨曦");
    // The first server is preselected although the panel has not been opened yet.
    EXPECT_FALSE(win->serverChoose->visible());
    // Three servers: two rows, two side by side, then one; rows 70 px apart.
    ASSERT_EQ(win->rows().size(), 2u);
    const auto& items = win->items();
    // The parent of an item is its row, so a shared parent means side by side.
    EXPECT_EQ(items[0]->parent(), items[1]->parent());
    EXPECT_NE(items[2]->parent(), items[0]->parent());
    EXPECT_EQ(items[1]->x() - items[0]->x(), view::login::ServerWin::COLUMN_SPACE);
    EXPECT_EQ(win->rows()[1]->y() - win->rows()[0]->y(), 70);
    // The sample rows' statuses 0 and 1.
    EXPECT_EQ(items[0]->status(), 0);
    EXPECT_EQ(items[0]->badgeName(), "BoomFull");
    EXPECT_TRUE(items[0]->badge->bitmapData());
    EXPECT_EQ(items[1]->badgeName(), "EasyEnter");

    EXPECT_EQ(win->txVersion->text(), "v1.0.0");
    EXPECT_EQ(win->txVersion->defaultTextFormat().size, 10);
    EXPECT_EQ(win->txVersion->defaultTextFormat().color, 0xFFFFFFu);
    EXPECT_EQ(win->txVersion->filters().size(), 1u);
    // Inside the visible area whichever the layout.
    const rt::Rect v = win->txVersion->getBounds(nullptr);
    // These bounds are in stage coordinates, so the text must lie between 0 and the screen width.
    EXPECT_GE(v.x, 0);
    EXPECT_LE(v.x + v.width, model::global::GameConst::SCREEN_WIDTH);
    // Building the window must not have recorded a skin error.
    EXPECT_TRUE(rt::SkinLibrary::errors().empty());
}

TEST_F(ServerWinTest, ThePanelOpensPicksAndClosesThroughTheHitTest) {
    reach();
    tap(win->pbChoose);
    ASSERT_TRUE(win->serverChoose->visible());
    // A pick writes the name to both labels and closes the panel at once.
    tap(win->items()[1]);
    EXPECT_EQ(win->txServer->text(), "苹果2区 落日");
    EXPECT_EQ(win->chooseTxServer->text(), "苹果2区 落日");
    EXPECT_FALSE(win->serverChoose->visible());

    tap(win->pbChoose);
    win->chooseTxServer->setText("苹果3区 星河");  // as a pick would leave it
    // The two labels are made to differ, so that the check after closing proves the panel's label
    // was copied to the main one.
    win->txServer->setText("x");
    tap(win->pbClose);
    EXPECT_EQ(win->txServer->text(), "苹果3区 星河");
    EXPECT_FALSE(win->serverChoose->visible());
}

TEST_F(ServerWinTest, ADragOverTheListPicksNothing) {
    reach();
    tap(win->pbChoose);
    const rt::Rect r = win->items()[0]->getBounds(nullptr);
    // The press lands 20 px inside the first item, then four moves of 25 px carry it 100 px down,
    // and the release is at the last point, r.y + 120. The same press without movement would be a
    // pick, as in the test above.
    input->pointerDown(0, r.x + 20, r.y + 20);
    for (int k = 1; k <= 4; ++k) {
        frameAfter(100);
        input->pointerMove(0, r.x + 20, r.y + 20 + 25 * k);
    }
    input->pointerUp(0, r.x + 20, r.y + 120);
    EXPECT_TRUE(win->serverChoose->visible());
    EXPECT_EQ(win->txServer->text(), "苹果1区 晨曦");
}

TEST_F(ServerWinTest, ThePickedServerIsReportedWhileTheLoginGoesToTheConfiguredServer) {
    saveAccount("1.0.0", "pw1");
    reach();
    // The port in use before the pick is kept, to show that picking another server does not move
    // the connection.
    const int port = fake().lastPort();
    tap(win->pbChoose);
    tap(win->items()[2]);
    tap(win->pbEnterGame);
    // The request carries no server: flag 0, the user id low byte first, then the password with
    // its length 3. The picked name reaches analytics only.
    EXPECT_EQ(fake().takeWritten(), testsupport::loginPacket(203, {0, 0x04, 0x03, 0x02, 0x01, 3, 'p', 'w', '1'}));
    EXPECT_EQ(fake().lastPort(), port);
    auto& analytics = static_cast<rt::services::AnalyticsStandIn&>(rt::services::Services::analytics());
    const auto servers = analytics.record().callsOf("setAccountServer");
    ASSERT_FALSE(servers.empty());
    EXPECT_EQ(servers.back().args.at(0), "苹果3区 星河");
}

TEST_F(ServerWinTest, AnOtherStatusLeavesTheBadgeAsItWas) {
    // A new item has no badge yet, so a status other than 0 or 1 leaves it without a name or
    // picture.
    view::login::ServerItem fresh("a");
    fresh.setStatus(2);
    EXPECT_EQ(fresh.badgeName(), "");
    EXPECT_FALSE(fresh.badge->bitmapData());
    view::login::ServerItem easy("b");
    easy.setStatus(1);
    const auto picture = easy.badge->bitmapData();
    // The status itself is stored each time, while the name and the very same bitmap from status 1
    // stay. Only the later 0 replaces them.
    for (int other : {2, -1, 7}) {
        easy.setStatus(other);
        EXPECT_EQ(easy.status(), other);
        EXPECT_EQ(easy.badgeName(), "EasyEnter");
        EXPECT_EQ(easy.badge->bitmapData(), picture);
    }
    easy.setStatus(0);
    EXPECT_EQ(easy.badgeName(), "BoomFull");
}

// One build channel with the servers expected for it, in display order. The list must not be
// empty, since the test reads its first name.
struct ChannelCase {
    int channel;
    std::vector<std::string> servers;
};

class ServerWinChannelTest : public ServerWinTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(ServerWinChannelTest, ListsOnlyTheServersOfTheBuildsChannel) {
    // Set before startMain(), as the channel belongs to the build and decides which servers are
    // listed. The connection is never accepted here: the list does not depend on it.
    Main::buildChannel = GetParam().channel;
    startMain();
    ASSERT_TRUE(runUntilServerWin());
    win = StageManager::serverWin();
    EXPECT_EQ(names(), GetParam().servers);
    EXPECT_EQ(win->txServer->text(), GetParam().servers.front());
    // Two servers fill a single row.
    EXPECT_EQ(win->rows().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Channels, ServerWinChannelTest,
    ::testing::Values(ChannelCase{GameConst::PLATFORM_UC, {"UC1区 晨曦", "UC2区 落日"}},
                      ChannelCase{GameConst::PLATFORM_360, {"3601区 晨曦", "3602区 落日"}},
                      ChannelCase{GameConst::PLATFORM_ANZHI, {"安智1区 晨曦", "安智2区 落日"}}));

TEST_F(ServerWinTest, AWindowBuiltBeforeTheConfigurationReadsTheListWhenShownAndThenKeepsIt) {
    // Asking for the window before startMain() builds it while there is no configuration, hence
    // the empty list.
    win = StageManager::serverWin();
    EXPECT_TRUE(win->items().empty());
    reach();
    EXPECT_EQ(win->items().size(), 3u);
    tap(win->pbChoose);
    tap(win->items()[1]);
    // Shown again (as after a logout): the same list, the label kept.
    StageManager::showLayer(StageManager::loginWin());
    StageManager::showLayer(win);
    // Filling the list again on each showing would give six items and lose the picked label.
    EXPECT_EQ(win->items().size(), 3u);
    EXPECT_EQ(win->rows().size(), 2u);
    EXPECT_EQ(win->txServer->text(), "苹果2区 落日");
}

TEST_F(ServerWinTest, EnterWithoutASavedAccountShowsTheLoginWindowOverTheServerWindow) {
    reach();
    const rt::Rect r = win->pbEnterGame->getBounds(nullptr);
    // The button itself must be the hit, so nothing lies over it before the click.
    EXPECT_EQ(input->hitTest(r.x + r.width / 2, r.y + r.height / 2), win->pbEnterGame);
    click(win->pbEnterGame);
    EXPECT_EQ(StageManager::secondLayer(), StageManager::loginWin());
    // The login window goes on the second layer, so the server window remains the current one and
    // both are on the stage.
    EXPECT_EQ(StageManager::currentLayer(), win);
    EXPECT_EQ(win->stage(), stage.get());
    EXPECT_EQ(StageManager::loginWin()->stage(), stage.get());
    EXPECT_TRUE(fake().takeWritten().empty());
}

struct AccountCase {
    const char* what;
    const char* version;
    const char* password;
    // Whether the saved account still exists after Enter: one without a password stays, one with
    // another or an empty version is removed.
    bool kept;
};

class ServerWinAccountTest : public ServerWinTest, public ::testing::WithParamInterface<AccountCase> {};

TEST_P(ServerWinAccountTest, EnterWithAnUnusableSavedAccountShowsTheLoginWindowAndSendsNothing) {
    saveAccount(GetParam().version, GetParam().password);
    reach();
    click(win->pbEnterGame);
    // The case's label is added to each message, as the three cases share these checks.
    EXPECT_EQ(StageManager::secondLayer(), StageManager::loginWin()) << GetParam().what;
    EXPECT_TRUE(fake().takeWritten().empty()) << GetParam().what;
    EXPECT_EQ(managers::LocalSaveManager::getAccount() != nullptr, GetParam().kept) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Accounts, ServerWinAccountTest,
                         ::testing::Values(AccountCase{"no password", "1.0.0", "", true},
                                           AccountCase{"another version", "0.9.0", "secret", false},
                                           AccountCase{"no version", "", "secret", false}));

TEST_F(ServerWinTest, EnterWithTheSavedAccountSendsTheLoginRequestOncePerCooldown) {
    saveAccount("1.0.0", "pw1");
    reach();
    click(win->pbEnterGame);
    // CMD_C2L_REQ_LOGIN by id: flag 0, u32 user id, text password (no name).
    const Bytes request = testsupport::loginPacket(203, {0, 0x04, 0x03, 0x02, 0x01, 3, 'p', 'w', '1'});
    EXPECT_EQ(fake().takeWritten(), request);
    EXPECT_FALSE(StageManager::secondLayer());

    click(win->pbEnterGame);  // still cooling down
    EXPECT_TRUE(fake().takeWritten().empty());
    // Runs past the end of the cooldown, after which the same click must produce the same request
    // again.
    for (uint32_t t = 0; t < view::login::ServerWin::ENTER_COOLDOWN + 100; t += 33) frameAfter(33);
    fake().takeWritten();  // keep-alives of the wait
    click(win->pbEnterGame);
    EXPECT_EQ(fake().takeWritten(), request);
}

TEST_F(ServerWinTest, ASavedAccountWithoutUserIdLogsInByName) {
    // Without a user id the server needs the name, so the flag becomes 1 and "ab" with its length
    // takes the place of the four id bytes.
    saveAccount("1.0.0", "pw1", 0);
    reach();
    click(win->pbEnterGame);
    // Flag 1, text name, text password.
    EXPECT_EQ(fake().takeWritten(), testsupport::loginPacket(203, {1, 2, 'a', 'b', 3, 'p', 'w', '1'}));
}

TEST_F(ServerWinTest, EnterWhileTheLoginServerIsNotConnectedShowsTheLoginWindow) {
    saveAccount("1.0.0", "pw1");
    startMain();
    ASSERT_TRUE(runUntilServerWin());  // the connection attempt is still under way
    win = StageManager::serverWin();
    click(win->pbEnterGame);
    EXPECT_EQ(StageManager::secondLayer(), StageManager::loginWin());
}

class ServerWinStoreBuildTest : public ServerWinTest {
protected:
    void SetUp() override {
        ServerWinTest::SetUp();
        // Installed after the base SetUp() and before the client starts, so start-up already talks
        // to it. The member keeps the concrete type, which gives the tests access to its answers
        // and its record.
        sdk = std::make_shared<rt::services::ChannelSdkStandIn>();
        rt::services::Services::install(std::shared_ptr<rt::services::ChannelSdk>(sdk));
    }
    void startBuild(int channel) {
        // Settings and channel come before startMain(), and the record is cleared afterwards so
        // that SDK calls made during start-up do not count. The login server is left unconnected.
        app().settings().set(launcher::options::DEVICE_MANUFACTURER, "Android");
        Main::buildChannel = channel;
        startMain();
        ASSERT_TRUE(runUntilServerWin());
        win = StageManager::serverWin();
        sdk->record().clear();
    }
    size_t logins() const { return sdk->record().callsOf("login").size(); }
    std::shared_ptr<rt::services::ChannelSdkStandIn> sdk;
};

TEST_F(ServerWinStoreBuildTest, UcEnterStartsTheChannelLoginFrom2000MsAndSendsTheSessionOnceTheLoginServerIsUp) {
    sdk->loginSucceeds = false;  // the player closes the SDK's login screen, also at start-up
    startBuild(GameConst::PLATFORM_UC);
    tap(win->pbEnterGame);
    EXPECT_EQ(logins(), 0u) << "nothing in the first 2000 ms";
    EXPECT_TRUE(fake().takeWritten().empty());
    EXPECT_EQ(StageManager::secondLayer(), nullptr);

    waitMs(view::login::ServerWin::ENTER_COOLDOWN + 100);
    tap(win->pbEnterGame);
    // This login fails, so clicks stay inactive and Enter must start another one later.
    EXPECT_EQ(logins(), 1u);
    EXPECT_FALSE(win->clicksActive());

    sdk->loginSucceeds = true;
    // The answer is prepared before the tap, because the tap starts the SDK login and the next
    // frame delivers it.
    sdk->loginFields = {{"sid", "s-9"}};
    waitMs(view::login::ServerWin::ENTER_COOLDOWN + 100);
    tap(win->pbEnterGame);
    frameAfter(33);  // the SDK answers: the client connects to the login server
    fake().acceptConnect();
    EXPECT_TRUE(win->clicksActive());
    // With a session and a connection, Enter stops asking the SDK and sends the session instead.
    EXPECT_FALSE(win->channelLoginOnEnter());
    fake().takeWritten();
    waitMs(view::login::ServerWin::ENTER_COOLDOWN + 100);
    fake().takeWritten();  // keep-alives of the wait
    const size_t before = logins();
    tap(win->pbEnterGame);
    // The session goes out as text, length 3 and "s-9", and the login count stays the same because
    // no new SDK login was started.
    EXPECT_EQ(fake().takeWritten(), testsupport::loginPacket(206, {0x03, 's', '-', '9'}));
    EXPECT_EQ(logins(), before);
}

TEST_F(ServerWinStoreBuildTest, AQihooBuildTakesTheGamesOwnAccountRoadOnceTheLoginServerIsUp) {
    startBuild(GameConst::PLATFORM_360);
    tap(win->pbEnterGame);
    // The wait after the tap makes sure that Enter has no delayed effect either.
    waitMs(2100);
    EXPECT_EQ(StageManager::secondLayer(), nullptr) << "before prepare_login Enter does nothing";
    // The status report with its token lets the client go on to connect, and from then on Enter
    // works. No account is saved here, so it opens the login window in its login form.
    sdk->report(controller::QHPlatformController::STATUS_LOGIN, R"({"data":{"access_token":"a","expires_in":"1"}})");
    frameAfter(33);
    fake().acceptConnect();
    waitMs(view::login::ServerWin::ENTER_COOLDOWN);
    tap(win->pbEnterGame);
    EXPECT_EQ(StageManager::secondLayer(), StageManager::loginWin());
    EXPECT_EQ(StageManager::loginWin()->type(), view::login::LoginWin::TYPE_LOGIN);
}

}  // namespace
