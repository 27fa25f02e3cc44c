// The login controller on a fake login connection: requests, the login replies, the saved
// account, the wrong-account notice by channel and the switch to the game server.
#include <gtest/gtest.h>

#include <string>

#include "controller/LoginController.h"
#include "controller/StatisticsController.h"
#include "controller/UCPlatformController.h"
#include "events/LoginEvent.h"
#include "events/RoleDataEvent.h"
#include "managers/ControllerManager.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/LocalSaveManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "protocol/role/RoleMessage.h"
#include "platform/services/ChannelSdkStandIn.h"
#include "platform/services/Services.h"
#include "support/PackFixture.h"
#include "support/StartupFixture.h"
#include "view/login/LoginWin.h"
#include "view/login/RegisterWin.h"
#include "view/story/StoryStartWin.h"

using controller::LoginController;
using managers::LocalSaveManager;
using managers::StageManager;
using model::global::GameConst;
using model::login::LoginDataCache;
using testsupport::Bytes;
using testsupport::loginPacket;

namespace {

// Each test starts on an open login connection; those that need the game server switch to it
// through the controller or open a game connection themselves.
class LoginControllerTest : public testsupport::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // The assertion ends SetUp at once if the language pack cannot be read, so the managers
        // are not set up without their texts.
        ASSERT_TRUE(managers::LanguageManager::handlePack(testsupport::readAsset("language/zh_CN.zip")));
        managers::HeartbeatManager::init(&root);
        StageManager::init(stage);
        LocalSaveManager::init();
        // The channel is a static that some tests change, so it is put back before each one.
        GameConst::operationPlatform = GameConst::APP_STORE;
        controller = LoginController::getInstance();
        cache = LoginDataCache::getInstance();
        open(true);
    }
    // Writes the record straight to local storage, past the controller, so a test can save a
    // version or an empty password that a login would not have left there.
    static void save(const std::string& version, const std::string& password, uint32_t userID, const std::string& name = "ab") {
        protocol::login::LoginMessage account;
        account.userID = userID;
        account.version = version;
        account.setUserName(name);
        account.setPassword(password);
        LocalSaveManager::saveAccount(account);
    }
    static Bytes loginReply(uint32_t user, uint32_t role, uint32_t session) {
        // User and role are written with their low 16 bits only, so test ids must stay below
        // 65536. The address comes next, then the port with the low byte first: 84 03 is 0x0384,
        // or 900.
        Bytes b{uint8_t(user), uint8_t(user >> 8), 0, 0, uint8_t(role), uint8_t(role >> 8), 0, 0, 10, 0, 0, 1, 0x84, 0x03};
        // The session is part of the reply only when the user has a role; without one the body
        // ends at the port.
        if (role)
            for (int i = 0; i < 4; ++i) b.push_back(uint8_t(session >> (8 * i)));
        return loginPacket(233, b);
    }
    // On the game server as "ab" (user 5, role 7) with the password in memory only; `entries`
    // counts the calls of the game entry's connect callback.
    void enterGame(int& entries) {
        cache->userName = "ab";
        cache->password = "pw";
        cache->userID = 5;
        cache->roleID = 7;
        cache->serverIP = "127.0.0.1";
        cache->port = 6000;
        // Must be set before the switch, because it is the callback in place at that moment that
        // counts as the game entry's.
        sm().onConnected = [&entries] { ++entries; };
        controller->changeSocket();
        // The callback runs inside this call, so the count is already up when the method returns.
        fake().acceptConnect();
    }
    rt::EventDispatcher root;
    LoginController* controller = nullptr;
    LoginDataCache* cache = nullptr;
};

// Each row gives the saved record, the answer expected, whether the record survives and the bytes
// sent. A record of another version is erased, while one with an empty password is only left
// unused. The user id decides the form of the request: 7 logs in by id with a leading 0, and 0
// falls back to the name with a leading 1. Texts are sent with a length byte in front, as 02 70 77
// for "pw".
TEST_F(LoginControllerTest, AutoLoginUsesTheSavedAccountOfThisVersionOnly) {
    struct Case {
        const char* what;
        bool saved;
        std::string version, password;
        uint32_t userID;
        bool answer, kept;
        Bytes sent;
    };
    const Case cases[] = {
        {"no record", false, "", "", 0, false, false, {}},
        {"empty password", true, "1.0.0", "", 7, false, true, {}},
        {"another version", true, "0.9.0", "pw", 7, false, false, {}},
        {"by id", true, "1.0.0", "pw", 7, true, true, loginPacket(203, {0x00, 0x07, 0x00, 0x00, 0x00, 0x02, 0x70, 0x77})},
        {"by name", true, "1.0.0", "pw", 0, true, true, loginPacket(203, {0x01, 0x02, 0x61, 0x62, 0x02, 0x70, 0x77})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The storage outlives a row, so the record of the one before has to go first.
        LocalSaveManager::deleteAccount();
        if (c.saved) save(c.version, c.password, c.userID);
        fake().takeWritten();
        EXPECT_EQ(controller->autoLogin(), c.answer);
        EXPECT_EQ(fake().takeWritten(), c.sent);
        // Tells the two silent refusals apart: both send nothing, but only the version mismatch
        // deletes the record.
        EXPECT_EQ(LocalSaveManager::getAccount() != nullptr, c.kept);
        if (c.answer) {
            EXPECT_EQ(cache->password, "pw");
            EXPECT_EQ(cache->userName, "ab");
            EXPECT_EQ(cache->userID, static_cast<int32_t>(c.userID));
        }
    }
}

TEST_F(LoginControllerTest, LoginReplySavesTheAccountWithThePasswordUsedAndGoesOnByRole) {
    sm().disconnect();
    EXPECT_FALSE(controller->requestLogin("pw", "ann"));
    EXPECT_EQ(cache->password, "pw") << "stored before the send, also when it fails";
    open(true);
    EXPECT_TRUE(controller->requestLogin("pw", "ann"));
    fake().takeWritten();

    int logins = 0;
    cache->addEventListener(events::LoginEvent::LOGIN_SUCCESS, this, "t", [&](rt::Event&) { ++logins; });
    // Role 0 means that the user has no character yet, so no session follows and the connection
    // stays on the login server.
    fake().receive(loginReply(5, 0, 0));
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(cache->userID, 5);
    EXPECT_EQ(cache->serverIP, "10.0.0.1");
    EXPECT_EQ(cache->port, 900);
    EXPECT_EQ(StageManager::currentLayer(), StageManager::registerWin()) << "no role: role creation";
    // The reply holds ids and an address but no name or password, so the saved ones must come from
    // the request that was sent last.
    auto saved = LocalSaveManager::getAccount();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->userID, 5u);
    EXPECT_EQ(saved->userName, "ann");
    EXPECT_EQ(saved->password, "pw");
    EXPECT_EQ(saved->version, "1.0.0");

    // With a role: the session is kept and the connection goes to the named game server.
    fake().receive(loginReply(5, 1001, 0xA1B2C3D4));
    EXPECT_EQ(cache->roleID, 1001);
    EXPECT_EQ(cache->sessionID, 0xA1B2C3D4u);
    // The switch has already begun: the mode changes at once, without waiting for the new
    // connection to be accepted.
    EXPECT_FALSE(sm().isLogin);
    EXPECT_EQ(sm().serverIP(), std::optional<std::string>("10.0.0.1"));
    EXPECT_EQ(sm().serverPort(), 900);
}

TEST_F(LoginControllerTest, RegistrationRoleCreationAndTheStory) {
    cache->userName = "bo";
    cache->password = "pw";
    ASSERT_TRUE(controller->requestRegister("bo", "pw"));
    EXPECT_EQ(fake().takeWritten(), loginPacket(201, {0x02, 0x62, 0x6F, 0x02, 0x70, 0x77}));
    int registered = 0;
    cache->addEventListener(events::LoginEvent::REGISTER_SUCCESS, this, "t", [&](rt::Event&) { ++registered; });
    // The body is the new user id, 0x64 or 100, which the login and the role request below send
    // back.
    fake().receive(loginPacket(231, {0x64, 0, 0, 0}));
    EXPECT_EQ(registered, 1);
    EXPECT_EQ(fake().takeWritten(), loginPacket(203, {0x00, 0x64, 0, 0, 0, 0x02, 0x70, 0x77})) << "then a login by id";

    // The user id comes from the cache and not from the caller, so an earlier reply must have set
    // it.
    ASSERT_TRUE(controller->createRole("Bo", 3));
    EXPECT_EQ(fake().takeWritten(), loginPacket(204, {0x64, 0, 0, 0, 0x03, 0x02, 0x42, 0x6F}));
    int created = 0;
    cache->addEventListener(events::LoginEvent::CREATE_ROLE_SUCCESS, this, "t", [&](rt::Event&) { ++created; });
    // D0 07 is 0x07D0, or role 2000, and the session bytes 1, 2, 3, 4 read as 0x04030201 with the
    // low byte first.
    fake().receive(loginPacket(234, {0xD0, 0x07, 0, 0, 1, 2, 3, 4}));
    EXPECT_EQ(created, 1);
    EXPECT_EQ(cache->roleID, 2000);
    EXPECT_EQ(cache->sessionID, 0x04030201u);
    // A new role goes straight into the opening story, which must already be playing when it
    // becomes the current layer.
    auto story = StageManager::storyStartWin();
    EXPECT_EQ(StageManager::currentLayer(), story);
    EXPECT_TRUE(story->playing());
}

// A guest gives no name or password: the server picks both, here "g" and "q", and they have to be
// in the cache before the login that follows by id.
TEST_F(LoginControllerTest, GuestRegistrationLogsInById) {
    ASSERT_TRUE(controller->requestGuestRegister());
    EXPECT_EQ(fake().takeWritten(), loginPacket(200));
    fake().receive(loginPacket(230, {0x09, 0, 0, 0, 0x01, 0x67, 0x01, 0x71}));
    EXPECT_EQ(cache->userName, "g");
    EXPECT_EQ(fake().takeWritten(), loginPacket(203, {0x00, 0x09, 0, 0, 0, 0x01, 0x71}));
}

TEST_F(LoginControllerTest, ConfirmedPasswordChangeIsCurrentInMemoryButSavedOnlyAtTheNextLogin) {
    ASSERT_TRUE(controller->requestLogin("old", "ann"));
    fake().receive(loginReply(5, 0, 0));
    // The two change requests use the game server's packets, so the test swaps the login
    // connection for a game one.
    sm().disconnect();
    open(false);
    fake().takeWritten();
    ASSERT_TRUE(controller->changePassword(5, "old", "new"));
    EXPECT_EQ(fake().takeWritten(), testsupport::gamePacket(113, {5, 0, 0, 0, 3, 'o', 'l', 'd', 3, 'n', 'e', 'w'}));
    // The new password is held apart until the confirmation, so a refused change leaves the
    // working one in use.
    EXPECT_EQ(cache->password, "old") << "not before the server confirms";
    // The confirmation is a single byte and does not repeat the password; the pending one kept by
    // the controller's side is what gets applied.
    fake().receive(testsupport::gamePacket(97, {0xEE}));
    EXPECT_EQ(cache->password, "new");
    EXPECT_EQ(cache->userName, "ann");
    // Storage is written by a login reply, not by this confirmation, so it still holds the old
    // password.
    EXPECT_EQ(LocalSaveManager::getAccount()->password, "old");

    ASSERT_TRUE(controller->changeUserInfo(5, "anna", "x"));
    EXPECT_EQ(fake().takeWritten(), testsupport::gamePacket(101, {5, 0, 0, 0, 4, 'a', 'n', 'n', 'a', 1, 'x'}));
    // This confirmation has no body at all and applies the pending name and password together.
    fake().receive(testsupport::gamePacket(84));
    EXPECT_EQ(cache->userName, "anna");
    EXPECT_EQ(cache->password, "x");
}

TEST_F(LoginControllerTest, WrongAccountNoticeForgetsTheAccountAndActsByChannel) {
    struct Case {
        int channel;
        bool loginWindow;
    };
    // The first three channels use the game's own login window; on the other three it must stay
    // closed.
    for (Case c : {Case{GameConst::APP_STORE, true}, Case{GameConst::KUAIYONG, true}, Case{GameConst::LENGJING, true},
                   Case{GameConst::PLATFORM_360, false}, Case{GameConst::PLATFORM_UC, false},
                   Case{GameConst::PLATFORM_ANZHI, false}}) {
        SCOPED_TRACE(c.channel);
        GameConst::operationPlatform = c.channel;
        // The window from the row before would still be the second layer and would make the check
        // below pass or fail for the wrong reason.
        if (StageManager::secondLayer()) StageManager::hideLayer(StageManager::secondLayer());
        save("1.0.0", "pw", 5);
        cache->userID = 5;
        // The notice is message 0 with result code 15 and no body.
        fake().receive(loginPacket(0, {}, 15));
        // The account has to go from storage and from memory. If the record stayed, the next
        // automatic login would send the same wrong account again.
        EXPECT_FALSE(LocalSaveManager::getAccount());
        EXPECT_EQ(cache->userID, 0);
        EXPECT_EQ(StageManager::secondLayer() == StageManager::loginWin(), c.loginWindow);
        if (c.loginWindow) {
            EXPECT_EQ(StageManager::loginWin()->type(), view::login::LoginWin::TYPE_LOGIN);
        }
    }
}

TEST_F(LoginControllerTest, WrongAccountNoticeOnTheUcBuildStartsTheSdkLoginAgain) {
    GameConst::system = GameConst::ANDROID;
    GameConst::operationPlatform = GameConst::PLATFORM_UC;
    managers::ControllerManager::initSDK();
    auto& sdk = static_cast<rt::services::ChannelSdkStandIn&>(rt::services::Services::channelSdk());
    // The SDK reports its start only after some frames. The loop waits for at most ten of them, so
    // a start that never succeeds cannot hang the test.
    for (int i = 0; i < 10 && !controller::UCPlatformController::getInstance()->isInitSucceeded(); ++i) frameAfter(33);
    // Logins made while the SDK was starting are counted first, so the check sees only the one
    // caused by the notice.
    const size_t before = sdk.record().callsOf("login").size();
    fake().receive(loginPacket(0, {}, 15));
    EXPECT_EQ(sdk.record().callsOf("login").size(), before + 1);
    EXPECT_FALSE(StageManager::secondLayer());
}

TEST_F(LoginControllerTest, AfterTheSwitchTheKeepAliveStopsAndCanBeArmedAgain) {
    frameAfter(5000);
    // The login tick is a bare head of 6 bytes, and it runs without the test having started it.
    EXPECT_EQ(fake().takeWritten(), (Bytes{0xD1, 0, 6, 0, 0, 0}));
    cache->serverIP = "127.0.0.1";
    cache->port = 6000;
    controller->changeSocket();
    EXPECT_FALSE(sm().isLogin);
    fake().acceptConnect();
    // Drops what the new connection wrote on entry, so the next check sees only ticks.
    fake().takeWritten();
    frameAfter(5000);
    // Two full periods pass, so a tick that was merely late would show as well.
    frameAfter(5000);
    EXPECT_EQ(fake().takeWritten(), Bytes{}) << "game mode: no login tick";

    sm().disconnect();
    // Being back in login mode is not enough: the switch removed the tick itself, and only
    // startHeartbeat adds it again.
    open(true);
    frameAfter(5000);
    EXPECT_EQ(fake().takeWritten(), Bytes{}) << "removed for good";
    controller->startHeartbeat();
    frameAfter(5000);
    EXPECT_EQ(fake().takeWritten(), (Bytes{0xD1, 0, 6, 0, 0, 0}));
}

// The test walks through three refusals on a game connection: the first logs in again, the second
// comes within the pause and is left alone, and the third, after the pause, logs in again. A
// fourth on the login server is ignored.
TEST_F(LoginControllerTest, ARefusedSessionLogsInAgainOnceThenLeavesFurtherRefusalsToThePlayer) {
    // In the game with the account of this run (password in memory only).
    int entries = 0;
    enterGame(entries);
    ASSERT_EQ(entries, 1);
    fake().takeWritten();

    // The game server forgets the session: notice 33 (the close that follows is never waited for).
    const Bytes refused = testsupport::gamePacket(0, {}, LoginController::SESSION_REFUSED_CODE);
    // The controller acts on the notice itself, going back to the login server at once while the
    // game connection is still open.
    fake().receive(refused);
    EXPECT_TRUE(sm().isLogin) << "back to the login server";
    EXPECT_EQ(fake().lastPort(), 54300);
    fake().acceptConnect();
    // The game entry's callback is held back during the detour and put in place again for the next
    // game connection.
    EXPECT_EQ(entries, 1) << "the login connection is not the game's";
    // A login by id with the password in use.
    EXPECT_EQ(fake().takeWritten(), loginPacket(203, {0, 5, 0, 0, 0, 2, 'p', 'w'}));
    // The reply names a role, so the controller moves on to the game server at port 900 with
    // session 99.
    fake().receive(loginReply(5, 7, 99));
    EXPECT_FALSE(sm().isLogin);
    EXPECT_EQ(fake().lastPort(), 900);
    fake().acceptConnect();
    EXPECT_EQ(entries, 2) << "the game entry's callback again, with the new session";
    EXPECT_EQ(cache->sessionID, 99u);
    fake().takeWritten();

    // Refused again at once: no login of its own; the server's close is the player's to answer.
    fake().receive(refused);
    // Without the pause, a server that refuses every session would send the client round between
    // the two servers without end.
    EXPECT_FALSE(sm().isLogin);
    EXPECT_TRUE(sm().connected());

    // Later on it may log in again; on the login server the code means nothing.
    frameAfter(LoginController::RELOGIN_PAUSE);
    fake().receive(refused);
    EXPECT_TRUE(sm().isLogin);
    fake().acceptConnect();
    fake().takeWritten();
    fake().receive(refused);
    EXPECT_TRUE(sm().connected());
    // One for the login connection of SetUp, one for entering the game, two for the first login
    // and return, and one for the last login. The notice on the login server added none.
    EXPECT_EQ(fake().attempts(), 5);
}

// The pause is for a fresh session refused too: once the game server took the login's session
// (the entry's other-data reply came), the next refusal, a restart later, logs in again at once.
TEST_F(LoginControllerTest, ARefusalAfterAReloginThatGotIntoTheGameLogsInAgainAtOnce) {
    int entries = 0;
    enterGame(entries);
    const Bytes refused = testsupport::gamePacket(0, {}, LoginController::SESSION_REFUSED_CODE);
    for (int relogin = 1; relogin <= 2; ++relogin) {
        SCOPED_TRACE(relogin);
        fake().takeWritten();
        fake().receive(refused);
        ASSERT_TRUE(sm().isLogin) << "back to the login server";
        fake().acceptConnect();
        fake().takeWritten();
        fake().receive(loginReply(5, 7, 99 + relogin));
        fake().acceptConnect();
        // Entering the game at the start counted one, and each completed login adds one more.
        ASSERT_EQ(entries, relogin + 1);
        // In the game: the entry's role data.
        model::role::RoleDataCache::getInstance()->updateOtherInfo(protocol::role::RoleMessage(0));
        // Only a third of the pause has passed when the next refusal comes. The second round
        // therefore passes only because the role data ended the pause early.
        frameAfter(LoginController::RELOGIN_PAUSE / 3);
    }
}

TEST(LoginDataCacheTest, RoleNamesAndCleanUp) {
    auto* cache = LoginDataCache::getInstance();
    struct Case {
        const char* real;
        const char* shown;
    };
    EXPECT_EQ(cache->roleName(), "");
    int updates = 0;
    cache->addEventListener(events::RoleDataEvent::ROLE_NAME_UPDATE, &updates, "t", [&](rt::Event&) { ++updates; });
    // The shown name ends at the first underscore: "a_b_c" gives "a", a name that starts with one
    // gives an empty text, and a name without one is shown whole.
    for (Case c : {Case{"Arthur_10234", "Arthur"}, Case{"Arthur", "Arthur"}, Case{"_10234", ""}, Case{"a_b_c", "a"}}) {
        cache->updateRoleName(c.real);
        EXPECT_EQ(cache->realRoleName(), c.real);
        EXPECT_EQ(cache->roleName(), c.shown);
    }
    // One event for each call, also when the shown name stays "Arthur" from the first case to the
    // second.
    EXPECT_EQ(updates, 4);
    cache->userID = 3;
    cache->headID = 2;
    cache->sessionID = 9;
    // The pair waits here for a confirmation that never comes; the last check shows that CleanUp
    // drops it.
    cache->saveNewUserNameAndPassword("n", "p");
    cache->CleanUp();
    EXPECT_EQ(cache->userID, 0);
    EXPECT_EQ(cache->headID, 0);
    EXPECT_EQ(cache->sessionID, 0u);
    EXPECT_EQ(cache->realRoleName(), "");
    // Had the pair survived, this would bring "n" back as the user name after a logout.
    cache->changeToNewUserNameAndPassword();
    EXPECT_EQ(cache->userName, "") << "the pending pair is cleared too";
    // The cache is shared by the whole process and this test has no fixture to reset it. The
    // listener added above also holds a reference to a local counter, so it must not be called
    // once the test has returned.
    LoginDataCache::resetForTests();
}

}  // namespace
