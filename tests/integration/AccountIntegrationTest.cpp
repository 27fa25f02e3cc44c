// Accounts against tools/localserver on 127.0.0.1 with the sample world: a new account through
// registration, role creation and the story to the main game layer; the sample account straight
// in with its saved login; a wrong password back to the account window.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Main.h"
#include "controller/LoginController.h"
#include "controller/RoleController.h"
#include "controller/ShopController.h"
#include "controller/VipController.h"
#include "managers/LocalSaveManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "model/vip/VipDataCache.h"
#include "protocol/RequestCommand.h"
#include "protocol/login/LoginMessage.h"
#include "protocol/login/PlatformLoginMessage.h"
#include "protocol/push/PushNotificationTokenMessage.h"
#include "support/GameSession.h"
#include "support/LocalServerProcess.h"
#include "support/RawClient.h"
#include "support/TempRoots.h"
#include "com/mirastel/window/StandardTipWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/login/LoginWin.h"
#include "view/login/RegisterWin.h"
#include "view/login/ServerWin.h"
#include "view/story/StoryStartWin.h"
#include "view/utils/BitmapButton.h"

namespace {

using managers::SocketManager;
using managers::StageManager;
using model::login::LoginDataCache;

// Each test starts at the server window and enters (or not) on its own.
class AccountIntegrationTest : public testsupport::GameSessionTest {
protected:
    bool entersGame() const override { return false; }
    // Moves the clock by 33 and runs one step of the app. The tests hand it to server->waitFor as
    // the callback, so that the client goes on sending and reading while a line from the server is
    // awaited.
    void pump() {
        clock().advance(33);
        app().step();
    }
    // Entry is waited for first, because the layer and the socket are right only once main reports
    // it. isLogin turning false shows that the client has left the login server's line for the
    // game server's. A fatal failure ends this helper, not the test that called it.
    void expectInGame() {
        ASSERT_TRUE(until([this] { return main->inGame(); }));
        EXPECT_EQ(StageManager::currentLayer(), StageManager::uiLayer());
        EXPECT_FALSE(SocketManager::getInstance()->isLogin);
    }
};

// One account goes through both servers. Registration must leave a user id but no role, role
// creation adds the role, and the skip button starts the second login and the entry. The channel
// token test also expects id 100 for its first new account, so each test needs a server that
// starts from the same world.
TEST_F(AccountIntegrationTest, NewAccountRegistersCreatesARoleSkipsTheStoryAndEntersTheGame) {
    auto* login = controller::LoginController::getInstance();
    auto* cache = LoginDataCache::getInstance();
    // What the account window does: keep the pair, then register.
    cache->userName = "newbie";
    // No later step of the test gives the password again, yet the saved account at the end must
    // hold it.
    cache->password = "secret";
    ASSERT_TRUE(login->requestRegister("newbie", "secret"));
    ASSERT_TRUE(until([] { return StageManager::currentLayer() == StageManager::registerWin(); }));
    EXPECT_EQ(cache->userID, 100) << "registered, then logged in by id";
    // Role id 0 stands for an account without a role. The registration window is expected here
    // instead of the story or the game.
    EXPECT_EQ(cache->roleID, 0);
    EXPECT_EQ(cache->serverIP, "127.0.0.1");
    // The address of the game server is learned from the login. Its port is compared with the one
    // the running process reports, not with a constant.
    EXPECT_EQ(cache->port, server->gamePort());

    // The role creation window picks a portrait and sends the name.
    cache->headID = 3;
    ASSERT_TRUE(login->createRole("Newbie", 3));
    ASSERT_TRUE(until([] { return StageManager::currentLayer() == StageManager::storyStartWin(); }));
    EXPECT_EQ(cache->roleID, 2000);
    auto story = StageManager::storyStartWin();
    ASSERT_TRUE(story->playing());

    click(story->pbSkip);  // the second login, then the game server
    EXPECT_EQ(story->stage(), nullptr);
    expectInGame();
    // The full name is the typed name, an underscore and the role id, here Newbie and 2000.
    // roleName(), used in the next test, gives the part before the underscore: Ann for Ann_1001.
    EXPECT_EQ(cache->realRoleName(), "Newbie_2000");
    EXPECT_EQ(model::role::RoleDataCache::getInstance()->guideStep(), 0) << "a new role starts the tutorial";
    EXPECT_EQ(model::role::RoleDataCache::getInstance()->headID(), 3);
    auto saved = managers::LocalSaveManager::getAccount();
    // The getter can come back empty, as it does after a wrong password, so this must hold before
    // the fields are read through it.
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->userID, 100u);
    EXPECT_EQ(saved->password, "secret");
    // The checks above read the client's own state; this one asks the server. Its line names the
    // role, 2000, and not the user, 100.
    ASSERT_TRUE(server->waitFor("entered game 2000", [this] { pump(); }));
}

TEST_F(AccountIntegrationTest, TheSampleAccountGoesStraightIn) {
    // The pair has to be saved before the click, because the enter button takes the login from it
    // without showing the account window.
    saveAccount("ann", "pw");
    click(StageManager::serverWin()->pbEnterGame);
    expectInGame();
    auto* role = model::role::RoleDataCache::getInstance();
    // These four figures come from the account's role in the sample world and have to change along
    // with it.
    EXPECT_EQ(role->level(), 5);
    EXPECT_EQ(role->diamond(), 500);
    EXPECT_EQ(role->numWorkers(), 2);
    EXPECT_EQ(role->physicalPower(), 50);
    EXPECT_EQ(LoginDataCache::getInstance()->roleName(), "Ann");
    EXPECT_EQ(managers::LocalSaveManager::getAccount()->userID, 5u) << "rewritten with the id of the login";
}

TEST_F(AccountIntegrationTest, AWrongPasswordShowsItsTipAndOpensTheAccountWindow) {
    saveAccount("ann", "wrong");
    auto tips = StageManager::tipLayer();
    click(StageManager::serverWin()->pbEnterGame);
    // The account window is looked for on the second layer, where it lies over the server window.
    // The tests that pass through registration look at the current layer instead.
    ASSERT_TRUE(until([] { return StageManager::secondLayer() == StageManager::loginWin(); }));
    ASSERT_FALSE(tips->floatTips().empty());
    EXPECT_EQ(tips->floatTips()[0]->text(), "账号或密码错误") << "the sample pack's text of the wrong-account code";
    EXPECT_FALSE(managers::LocalSaveManager::getAccount()) << "the saved account is forgotten";
    EXPECT_EQ(LoginDataCache::getInstance()->userID, 0);
    // The refusal must leave the client on the login server with the line still up, so that
    // another try can go out at once.
    EXPECT_TRUE(SocketManager::getInstance()->isLogin);
    EXPECT_TRUE(SocketManager::getInstance()->connected());
}

// An empty password is something to ask for, not a failed login. The saved account stays and its
// name is filled in, whereas the wrong password of the test above makes the client forget the
// account.
TEST_F(AccountIntegrationTest, ASavedAccountWithoutItsPasswordOpensTheAccountWindowWithItsName) {
    // Where no secret store keeps the password, the saved account holds the name alone.
    saveAccount("ann", "");
    click(StageManager::serverWin()->pbEnterGame);
    ASSERT_TRUE(until([] { return StageManager::secondLayer() == StageManager::loginWin(); }));
    auto win = StageManager::loginWin();
    EXPECT_EQ(win->type(), view::login::LoginWin::TYPE_LOGIN);
    EXPECT_EQ(win->txUserName->text(), "ann");
    EXPECT_EQ(win->txPassword->text(), "");
    ASSERT_TRUE(managers::LocalSaveManager::getAccount()) << "kept";

    // Only the password is typed: the login goes by the name shown.
    win->txPassword->setText("pw");
    click(win->pbOperate);
    expectInGame();
}

// Each request is followed by a wait for the cached value that its answer changes. The requests
// therefore go out one at a time, and every step starts from the state the one before it left.
TEST_F(AccountIntegrationTest, InGameTheServerAnswersStepReportsVipAndAccountChanges) {
    saveAccount("ann", "pw");
    click(StageManager::serverWin()->pbEnterGame);
    expectInGame();
    auto* role = model::role::RoleDataCache::getInstance();
    auto* vip = model::vip::VipDataCache::getInstance();
    auto* cache = LoginDataCache::getInstance();

    controller::RoleController::getInstance()->sendGuideEnd(12);
    ASSERT_TRUE(until([&] { return role->guideStep() == 12; }));
    // The count must start at 1, or the wait for 0 below would pass at once and show nothing about
    // the reset.
    ASSERT_EQ(role->unreadReportCount(), 1);
    controller::RoleController::getInstance()->resetUnreadReport();
    ASSERT_TRUE(until([&] { return role->unreadReportCount() == 0; }));

    ASSERT_TRUE(controller::VipController::getInstance()->quaryVipGiftCanGet());
    // The claim goes out only after the query's answer has put 1 here. Claiming gift 1 then moves
    // the value to 2.
    ASSERT_TRUE(until([&] { return vip->vipGiftCanGet() == 1; }));
    ASSERT_TRUE(controller::VipController::getInstance()->getVipGift(1));
    ASSERT_TRUE(until([&] { return vip->vipGiftCanGet() == 2; }));
    // The starting count is pinned so that the 1 awaited below proves that exactly one time was
    // used up.
    ASSERT_EQ(role->todayCanBuyPotionTimes(), 2);
    ASSERT_TRUE(controller::VipController::getInstance()->getVipPotion(7));
    ASSERT_TRUE(until([&] { return role->todayCanBuyPotionTimes() == 1; }));

    // A refused change comes as a notice that is not the wrong-account one: the saved account stays.
    auto* login = controller::LoginController::getInstance();
    // Taken before the request, so that tips already floating are not mistaken for the refusal.
    const size_t tips = StageManager::tipLayer()->floatTips().size();
    ASSERT_TRUE(login->changePassword(cache->userID, "not-it", "pw2"));
    ASSERT_TRUE(until([&] { return StageManager::tipLayer()->floatTips().size() > tips; }));
    EXPECT_TRUE(managers::LocalSaveManager::getAccount());
    EXPECT_EQ(cache->password, "pw");
    ASSERT_TRUE(login->changePassword(cache->userID, "pw", "pw2"));
    // The cached password changes when the accepted answer arrives, not when the request is sent,
    // so it has to be waited for.
    ASSERT_TRUE(until([&] { return cache->password == "pw2"; }));
    EXPECT_EQ(managers::LocalSaveManager::getAccount()->password, "pw") << "until the next login";
}

// One star is missing, 3 - 2 = 1, which costs 1 x 2 = 2 diamonds. The role starts with 500, so 498
// must be left.
TEST_F(AccountIntegrationTest, BuyingTheMissingStarsRefillsThemForTwoDiamondsEach) {
    saveAccount("ann", "pw");
    click(StageManager::serverWin()->pbEnterGame);
    expectInGame();
    auto* role = model::role::RoleDataCache::getInstance();
    ASSERT_EQ(role->star(), 2);
    ASSERT_EQ(role->maxStar(), 3);
    controller::ShopController::getInstance()->buyStar();
    auto tips = StageManager::tipLayer();
    // The confirm window must exist and also have a parent, since an object without a parent is
    // not on display. Nothing is bought until its OK button is clicked.
    ASSERT_TRUE(tips->confirmWin() && tips->confirmWin()->parent());
    click(tips->confirmWin()->pbOK);
    // Stars and diamonds are awaited together, so it does not matter which of them reaches the
    // cache first.
    ASSERT_TRUE(until([&] { return role->star() == 3 && role->diamond() == 498; }));
}

TEST_F(AccountIntegrationTest, AGameServerEntryWithASessionItNeverGaveGoesBackToTheLoginServer) {
    auto* cache = LoginDataCache::getInstance();
    cache->roleID = 1001;
    cache->sessionID = 12345;  // never handed out
    cache->serverIP = "127.0.0.1";
    cache->port = server->gamePort();
    // changeSocket takes no arguments. The role, session, address and port it works with must
    // already be in the cache, which is why the four lines above come first.
    controller::LoginController::getInstance()->changeSocket();
    ASSERT_TRUE(server->waitFor("refused game 1001", [this] { pump(); }));
    // Nothing to log in with (no password in memory, no saved account): the account window asks
    // for it, on the login server's line.
    ASSERT_TRUE(until([] { return StageManager::loginWin()->stage() != nullptr; }));
    EXPECT_EQ(StageManager::loginWin()->type(), view::login::LoginWin::TYPE_LOGIN);
    EXPECT_TRUE(SocketManager::getInstance()->isLogin);
    // isLogin is already true while the new line may still be connecting, so the connection is
    // waited for and the flag is simply read.
    EXPECT_TRUE(until([] { return SocketManager::getInstance()->connected(); }));
    // The client caused this change of server by a refused entry, and the player must not see it
    // as a lost connection.
    EXPECT_FALSE(StageManager::tipLayer()->disconnectWinShown());
    EXPECT_FALSE(main->inGame());
}

// The expected ids show how accounts are kept: a first token makes 100, the same token finds 100
// again, and another channel makes 101.
TEST_F(AccountIntegrationTest, AChannelTokenLogsInTheAccountItStandsForMadeOnFirstUse) {
    auto* sm = SocketManager::getInstance();
    auto* cache = LoginDataCache::getInstance();
    auto frame = [this] { pump(); };
    using protocol::login::PlatformLoginMessage;
    using protocol::RequestCommand;

    ASSERT_TRUE(sm->sendMessage(PlatformLoginMessage(RequestCommand::CMD_C2L_REQ_UC_PLATFORM_LOGIN, "uc-token-1")));
    ASSERT_TRUE(server->waitFor("uc account made 100", frame));
    ASSERT_TRUE(server->waitFor("logged in 100", frame));
    ASSERT_TRUE(until([cache] { return cache->userID == 100; }));
    EXPECT_EQ(cache->roleID, 0) << "a new account has no role yet";

    // The same token again: the same account, none made. The Anzhi channel keeps its own.
    ASSERT_TRUE(sm->sendMessage(PlatformLoginMessage(RequestCommand::CMD_C2L_REQ_UC_PLATFORM_LOGIN, "uc-token-1")));
    ASSERT_TRUE(server->waitFor("logged in", frame));
    // The wait above leaves out the id and would match any account. The last line tells which one
    // it was: had the token made a second account, it would end in 101.
    EXPECT_EQ(server->seen().back(), "logged in 100");
    // The token text is the same as before and only the command differs. Getting 101 shows that
    // the two channels count their ids together but look up their tokens apart.
    ASSERT_TRUE(sm->sendMessage(PlatformLoginMessage(RequestCommand::CMD_C2L_REQ_ANZHI_PLATFORM_LOGIN, "uc-token-1")));
    ASSERT_TRUE(server->waitFor("anzhi account made 101", frame));
    ASSERT_TRUE(server->waitFor("logged in 101", frame));

    // An empty token is refused; the connection stays.
    ASSERT_TRUE(sm->sendMessage(PlatformLoginMessage(RequestCommand::CMD_C2L_REQ_ANZHI_PLATFORM_LOGIN, "")));
    ASSERT_TRUE(server->waitFor("anzhi login refused", frame));
    // A token is enough to log in with, so no line the server prints may contain it. The loop
    // stands after the logins of both channels in order to cover them all.
    for (const std::string& line : server->seen()) EXPECT_EQ(line.find("uc-token-1"), std::string::npos) << line;
    EXPECT_TRUE(sm->connected());
}

TEST_F(AccountIntegrationTest, ThePushTokenIsRecordedForTheRoleInTheGame) {
    saveAccount("ann", "pw");
    click(StageManager::serverWin()->pbEnterGame);
    expectInGame();
    // Read after the entry, so that the expected line follows the role that the login gave.
    const int32_t roleID = LoginDataCache::getInstance()->roleID;
    ASSERT_TRUE(SocketManager::getInstance()->sendMessage(protocol::push::PushNotificationTokenMessage("ab cd")));
    ASSERT_TRUE(server->waitFor("push token recorded " + std::to_string(roleID) + " 5", [this] { pump(); }));
}

}  // namespace

namespace {

TEST(LocalServerWorldFile, AFileOfTheWrongShapeIsRefusedWhole) {
    testsupport::TempRoots roots;
    struct Case {
        const char* what;
        const char* json;
    };
    // Each text has one thing wrong. Role 9 is missing because that file lists no roles at all,
    // and 256 is one more than the 255 a byte can hold.
    const Case cases[] = {
        {"not JSON", "{\"accounts\": ["},
        {"an account naming a missing role", R"({"accounts": [{"id": 1, "name": "a", "password": "p", "role": 9}]})"},
        {"a level past its byte", R"({"startRole": {"kingLevel": 256}})"},
        {"a text where a number goes", R"({"roles": [{"id": 1, "name": "A_1", "workers": "two"}]})"},
        {"two accounts of one name", R"({"accounts": [{"id": 1, "name": "a"}, {"id": 2, "name": "a"}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = roots.base() / "world.json";
        {
            // The inner block closes the stream, and so writes the file out, before the server
            // process opens it. Every case reuses the path, and opening it here drops the text of
            // the case before.
            std::ofstream out(path);
            out << c.json;
        }
        testsupport::LocalServerProcess server(path.string());
        EXPECT_FALSE(server.started());
    }
    // The control: a sound world does start, so the refusals above come from the files and not
    // from a process that cannot start at all.
    testsupport::LocalServerProcess sample(testsupport::LocalServerProcess::sampleWorld());
    EXPECT_TRUE(sample.started());
}

}  // namespace

namespace {

using testsupport::RawClient;

TEST(LocalServerClients, SeveralClientsAreServedAtOnceEachWithItsOwnSession) {
    testsupport::LocalServerProcess server(testsupport::LocalServerProcess::sampleWorld());
    ASSERT_TRUE(server.started());
    // The size in the head counts the whole packet, head included: 0x0E is 14, the number of bytes
    // listed here. It has to follow any change of the name or password.
    const std::vector<uint8_t> loginAnn{0xCB, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x01, 0x03, 0x61, 0x6E, 0x6E, 0x02, 0x70, 0x77};
    RawClient first(server.loginPort()), second(server.loginPort());
    ASSERT_TRUE(first.connected());
    ASSERT_TRUE(second.connected());
    first.send(loginAnn);
    second.send(loginAnn);
    const auto a = first.read(24), b = second.read(24);
    // Both replies must be complete before the fixed offsets below are read from them.
    ASSERT_EQ(a.size(), 24u);
    ASSERT_EQ(b.size(), 24u);
    // 233, 6-byte head of size 24; user 5, role 1001, 127.0.0.1, the game port, a session id.
    const std::vector<uint8_t> head{0xE9, 0x00, 0x18, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0xE9, 0x03, 0x00, 0x00,
                                    0x7F, 0x00, 0x00, 0x01};
    // Only the first 18 bytes can be written down beforehand. The port at 18 and 19 and the
    // session at 20 to 23 depend on the run and are checked on their own.
    EXPECT_EQ(std::vector<uint8_t>(a.begin(), a.begin() + 18), head);
    // The port comes low byte first, so 0x34 followed by 0x12 would be 0x1234. The shift binds
    // tighter than the bitwise or.
    EXPECT_EQ(a[18] | a[19] << 8, server.gamePort());
    EXPECT_NE(std::vector<uint8_t>(a.begin() + 20, a.end()), std::vector<uint8_t>(b.begin() + 20, b.end()))
        << "each login hands out a new session";

    // Only the latest session enters; the older one is closed.
    auto enter = [](const std::vector<uint8_t>& reply) {
        // The size 0x0C is 12: a 4-byte head, the role in 4 bytes and the session in 4. The role
        // is 0x03E9, or 1001, low byte first. The session bytes are copied just as the login reply
        // had them, so their order needs no care.
        std::vector<uint8_t> p{0x01, 0x00, 0x0C, 0x00, 0xE9, 0x03, 0x00, 0x00};
        p.insert(p.end(), reply.begin() + 20, reply.end());
        return p;
    };
    RawClient stale(server.gamePort()), fresh(server.gamePort());
    stale.send(enter(a));
    fresh.send(enter(b));
    // The older one: a result notice of code 33 (a 4-byte game head, no body), then the close.
    EXPECT_EQ(stale.read(5), (std::vector<uint8_t>{0x00, 0x21, 0x04, 0x00})) << "refused, then closed";
    // A 4-byte head and a 9-byte body: the length 8 and the eight characters of Ann_1001. The size
    // field 0x0D is their sum, 13.
    const auto name = fresh.read(4 + 9);
    EXPECT_EQ(name, (std::vector<uint8_t>{0x04, 0x00, 0x0D, 0x00, 0x08, 'A', 'n', 'n', '_', '1', '0', '0', '1'}));
}

}  // namespace
