/*
 * Runs the account window from the server window onwards, with real taps and typed text, and
 * compares the exact bytes sent to the fake server. One window serves four modes: login, modify,
 * look and register; modify means an account change or a password change, depending on whether the
 * role already has an e-mail name. LoginWinTest covers labels, field checks and requests.
 * LogoutTest first fills the caches as if a game were running, then follows a logout back to the
 * login server, on to the next game server and through lost connections.
 */
#include "view/login/LoginWin.h"

#include <gtest/gtest.h>

#include "controller/StatisticsController.h"
#include "controller/UCPlatformController.h"
#include "model/global/GameConst.h"
#include "platform/services/ChannelSdkStandIn.h"
#include "enum/InternalLanguageEnum.h"
#include "events/RoleDataEvent.h"
#include "game/view/login/LoginScreensFixture.h"
#include "managers/LanguageManager.h"
#include "managers/LocalSaveManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "protocol/login/LoginMessage.h"
#include "support/CityFixture.h"
#include "support/RoleState.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/king/KingWin.h"
#include "view/setting/SettingWin.h"
#include "view/login/ServerWin.h"

namespace {

using enums::InternalLanguageEnum;
using managers::StageManager;
using testsupport::Bytes;
using testsupport::loginPacket;
using view::login::LoginWin;

// An id without a string gives an empty one, so the result compares directly with the text of a
// control.
std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

// A string on the wire is one length byte followed by its characters: "pw" becomes 02 'p' 'w'. One
// byte is enough, since the inputs stop at 63 characters.
Bytes textBytes(const std::string& t) {
    Bytes out{static_cast<uint8_t>(t.size())};
    for (const char c : t) out.push_back(static_cast<uint8_t>(c));
    return out;
}

class LoginWinTest : public testsupport::LoginScreensTest {
protected:
    void SetUp() override {
        LoginScreensTest::SetUp();
        // This also discards what was written so far, so a test's first takeWritten() holds just
        // what was sent since.
        reachServerWin();
        win = StageManager::loginWin();
    }
    void open(int type) {
        // The mode goes in first, so the window is already labelled when it reaches the stage.
        win->setType(type);
        StageManager::showLayer(win, false);
    }
    // Texts in the layer's order, with the newest last. Comparing the whole list with a single
    // entry also proves that no other tip is up.
    std::vector<std::string> tips() const {
        std::vector<std::string> out;
        for (const auto& t : StageManager::tipLayer()->floatTips()) out.push_back(t->text());
        return out;
    }
    void confirmYes() {
        // The question belongs to the tip layer, not to this window, so its button is looked up
        // there by id. A button that exists but is off the stage means that no question is being
        // asked.
        auto ok = StageManager::tipLayer()->getControlsByID(view::layers::TipLayer::CONFIRMWIN_OK_BUTTON);
        ASSERT_TRUE(ok && ok->stage()) << "no question shown";
        tap(ok);
    }
    std::shared_ptr<LoginWin> win;
};

// One row per look of the window. The int32_t members are ids of strings, which the test resolves
// through text().
struct ModeCase {
    const char* what;
    int type;
    // Splits modify mode: false makes it an account change, true a password change.
    bool hasEmailName;
    int32_t title, first, second;
    // firstEditable holds for both inputs. firstMasked is about the first one alone, because the
    // second is masked in every row.
    bool firstEditable, firstMasked, repeat, info;
    int32_t hint, operate;
    int32_t signIn;  // 0: hidden
};

class LoginWinModeTest : public LoginWinTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(LoginWinModeTest, EachModeRelabelsTheWindow) {
    const ModeCase& c = GetParam();
    // Role flag and user name must be in place before open(), which picks labels and contents by
    // them.
    testsupport::role::setHasModifyAccount(c.hasEmailName);
    model::login::LoginDataCache::getInstance()->userName = "ann@mail.com";
    // Leftover text shows that opening really resets the input: to the stored name in look mode,
    // to nothing in the others.
    win->txUserName->setText("left over");
    open(c.type);
    EXPECT_EQ(win->type(), c.type);
    EXPECT_EQ(win->txTitle->text(), text(c.title));
    EXPECT_EQ(win->txAccountName->text(), text(c.first));
    EXPECT_EQ(win->txNewPassword->text(), text(c.second));
    EXPECT_EQ(win->txUserName->type() == rt::TextFieldType::INPUT, c.firstEditable);
    EXPECT_EQ(win->txPassword->type() == rt::TextFieldType::INPUT, c.firstEditable);
    EXPECT_EQ(win->txUserName->displayAsPassword(), c.firstMasked);
    EXPECT_TRUE(win->txPassword->displayAsPassword());
    EXPECT_EQ(win->txRepeat->visible(), c.repeat);
    EXPECT_EQ(win->txPasswordRepeat->visible(), c.repeat);
    EXPECT_EQ(win->mcRepeatInput->visible(), c.repeat);
    EXPECT_EQ(win->txInfo->visible(), c.info);
    EXPECT_EQ(win->txPasswordInfo->text(), text(c.hint));
    EXPECT_EQ(win->pbOperate->label(), text(c.operate));
    EXPECT_EQ(win->pbSignIn->visible(), c.signIn != 0);
    if (c.signIn) {
        EXPECT_EQ(win->pbSignIn->label(), text(c.signIn));
    }
    if (c.type == LoginWin::TYPE_LOOK) {
        EXPECT_EQ(win->txUserName->text(), "ann@mail.com");
        // Eight asterisks stand for the password whatever its length; LogoutTest saves the two
        // letters "pw" and sees the same eight.
        EXPECT_EQ(win->txPassword->text(), "********");
    } else {
        EXPECT_EQ(win->txUserName->text(), "");
    }
}

using L = InternalLanguageEnum;
// Type 2 appears twice because the role flag changes it: as a password change, its first input
// takes the old password, is masked, and the info line is hidden. Type 3 appears twice to show
// that the flag makes no difference there.
INSTANTIATE_TEST_SUITE_P(
    Modes, LoginWinModeTest,
    ::testing::Values(
        ModeCase{"login", 1, false, L::OLD_ACCOUNT_LOGIN, L::ACCOUNT_NAME, L::PASSWORD, true, false, false, true, L::PASSWORD_INFO, L::ENSURE, L::REGISTER},
        ModeCase{"account change", 2, false, L::MODIFY_ACCOUNT, L::ACCOUNT_NAME, L::PASSWORD, true, false, true, true, L::PASSWORD_INFO, L::ENSURE, 0},
        ModeCase{"password change", 2, true, L::MODIFY_PASSWORD_TITLE, L::OLD_PASSWORD, L::NEW_PASSWORD, true, true, true, false, L::PASSWORD_INFO, L::ENSURE, 0},
        ModeCase{"look, no e-mail name yet", 3, false, L::ACCOUNT_INFO, L::ACCOUNT_NAME, L::PASSWORD, false, false, false, false, L::PLEASE_KEEP_YOUR_ACCOUNT, L::LOGOUT, 0},
        ModeCase{"look", 3, true, L::ACCOUNT_INFO, L::ACCOUNT_NAME, L::PASSWORD, false, false, false, false, L::PLEASE_KEEP_YOUR_ACCOUNT, L::LOGOUT, 0},
        ModeCase{"register", 4, false, L::REGISTER_NEW_ACCOUNT, L::ACCOUNT_NAME, L::PASSWORD, true, false, true, true, L::PASSWORD_INFO, L::REGISTER, L::BACK_TO_LOGIN}),
    [](const auto& info) {
        std::string n = info.param.what;
        // Test names may hold just letters, digits and underscores, so "look, no e-mail name yet"
        // becomes "look__no_e_mail_name_yet". The cast matters because isalnum() is undefined for
        // negative values.
        for (char& ch : n) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(LoginWinTest, ModesOutsideTheRangeAreClampedAndTheSignInButtonSwitchesBetweenLoginAndRegister) {
    // Values below the range become the first mode, values above it the last: 0 gives login, 9
    // gives register.
    win->setType(0);
    EXPECT_EQ(win->type(), LoginWin::TYPE_LOGIN);
    win->setType(9);
    EXPECT_EQ(win->type(), LoginWin::TYPE_REGIST);
    open(LoginWin::TYPE_LOGIN);
    tap(win->pbSignIn);
    EXPECT_EQ(win->type(), LoginWin::TYPE_REGIST);
    EXPECT_EQ(win->pbSignIn->label(), text(L::BACK_TO_LOGIN));
    // Lets BUTTON_COOLDOWN run out, so that the second tap on the same button counts. The extra
    // 100 ms leave room for the steps of 33 ms.
    waitMs(LoginWin::BUTTON_COOLDOWN + 100);
    tap(win->pbSignIn);
    EXPECT_EQ(win->type(), LoginWin::TYPE_LOGIN);
    win->setType(LoginWin::TYPE_REGIST);
    open(LoginWin::TYPE_LOGIN);  // opened again in login mode after register mode
    EXPECT_EQ(win->pbSignIn->label(), text(L::REGISTER));
    EXPECT_EQ(win->pbOperate->scaleX(), 1.5);
    tap(win->pbClose);
    EXPECT_FALSE(win->stage());
}

TEST_F(LoginWinTest, TheEmailRuleSearchesAnywhereInTheName) {
    const std::pair<const char*, bool> cases[] = {
        {"ann.mail.com", false},       // no at sign
        {"ann@mailcom", false},        // no full stop after the at sign
        {"ann@mail.c", false},         // a single label and one letter
        {"ann@mail.com", true},        {"a-b.c_d+e&f@x-y.mail.org", true},
        {"say ann@mail.com please", true},  // text around the address
        {"ann@mail.comabcdefg", true},      // more than six letters at the end
        {"@mail.com", false},          {"ann@.com", false}, {"", false}};
    for (const auto& [name, passes] : cases) EXPECT_EQ(LoginWin::isEmail(name), passes) << name;
}

TEST_F(LoginWinTest, LoginModeLogsInByNameWithoutTestingTheFields) {
    open(LoginWin::TYPE_LOGIN);
    type(win->txUserName, "ann");
    type(win->txPassword, "pw");
    tap(win->pbOperate);
    // "ann" would fail the e-mail rule, yet it is sent. 0x0E is 14, the length of the whole packet
    // including its header; 0x03 and 0x02 are the length bytes of "ann" and "pw".
    EXPECT_EQ(fake().takeWritten(), (Bytes{0xCB, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x01, 0x03, 'a', 'n', 'n', 0x02, 'p', 'w'}));
    EXPECT_EQ(model::login::LoginDataCache::getInstance()->userName, "ann");
}

TEST_F(LoginWinTest, RegisterChecksTheNameFirstThenTheRepeatAndSendsNothingUntilBothPass) {
    open(LoginWin::TYPE_REGIST);
    type(win->txUserName, "ann");
    type(win->txPassword, "pw");
    type(win->txPasswordRepeat, "px");
    tap(win->pbOperate);
    // Name and repeat are both wrong here, but a single tip appears: the name is checked first and
    // ends the attempt.
    EXPECT_EQ(tips(), std::vector<std::string>{text(L::ILLEGAL_USERNAME)});
    EXPECT_TRUE(fake().takeWritten().empty());

    // Corrects the name alone. The repeat is still "px", so the next tap gets as far as the second
    // check.
    win->txUserName->setText("a@b.cn");
    waitMs(LoginWin::BUTTON_COOLDOWN + 100);
    // Frames run during the wait, and the login keep-alive may write in them. Emptying the buffer
    // afterwards leaves just what the tap sends.
    fake().takeWritten();
    tap(win->pbOperate);
    EXPECT_EQ(tips().back(), text(L::PASSWORD_NOT_SAME));
    EXPECT_TRUE(fake().takeWritten().empty());

    win->txPasswordRepeat->setText("pw");
    waitMs(LoginWin::BUTTON_COOLDOWN + 100);
    fake().takeWritten();
    tap(win->pbOperate);
    Bytes body = textBytes("a@b.cn");
    for (auto b : textBytes("pw")) body.push_back(b);
    EXPECT_EQ(fake().takeWritten(), loginPacket(201, body));
    // The accepted pair is also kept in the cache, without waiting for a reply.
    EXPECT_EQ(model::login::LoginDataCache::getInstance()->userName, "a@b.cn");
    EXPECT_EQ(model::login::LoginDataCache::getInstance()->password, "pw");
}

// A refused name: the red tip, once risen, rests clear of the hint lines under the inputs, and its
// text tells the player what the rule asks for (an e-mail address).
TEST_F(LoginWinTest, TheRefusalTipRestsClearOfTheHintLinesAndAsksForAnEmailAddress) {
    open(LoginWin::TYPE_REGIST);
    type(win->txUserName, "notanemail");
    type(win->txPassword, "abc");
    type(win->txPasswordRepeat, "abd");
    tap(win->pbOperate);
    ASSERT_EQ(tips(), std::vector<std::string>{text(L::ILLEGAL_USERNAME)});
    EXPECT_NE(text(L::ILLEGAL_USERNAME).find("电子邮箱"), std::string::npos) << text(L::ILLEGAL_USERNAME);
    // The tip moves after it appears; measuring sooner would catch it on its way up.
    waitMs(700);
    // Bounds taken against nullptr are in stage coordinates, so the tip and the lines can be
    // compared although their parents differ.
    const rt::Rect tip = StageManager::tipLayer()->floatTips().back()->getBounds(nullptr);
    for (const auto& line : {win->txInfo, win->txPasswordInfo}) {
        ASSERT_TRUE(line->visible() && line->stage());
        EXPECT_TRUE(tip.intersection(line->getBounds(nullptr)).isEmpty())
            << line->name() << " lies under the tip: tip y " << tip.y << "-" << tip.y + tip.height << ", line y "
            << line->getBounds(nullptr).y;
    }
}

TEST_F(LoginWinTest, InputsStopAt63Characters) {
    open(LoginWin::TYPE_REGIST);
    for (const auto& field : {win->txUserName, win->txPassword, win->txPasswordRepeat}) {
        // All 80 characters arrive in one input, so the limit has to cut a long text and not
        // merely refuse further keys.
        type(field, std::string(80, 'x'));
        EXPECT_EQ(field->text().size(), 63u) << field->name();
    }
}

TEST_F(LoginWinTest, AConfirmedAccountChangeHidesTheWindowAtOnce) {
    model::login::LoginDataCache::getInstance()->userID = 5;
    open(LoginWin::TYPE_MODIFY);
    type(win->txUserName, "guest123");
    tap(win->pbOperate);
    // The name is checked before the question is asked, so a refused name brings a tip and no
    // confirmation.
    EXPECT_EQ(tips(), std::vector<std::string>{text(L::ILLEGAL_USERNAME)});

    win->txUserName->setText("a@b.cn");
    type(win->txPassword, "pw");
    type(win->txPasswordRepeat, "pw");
    waitMs(LoginWin::BUTTON_COOLDOWN + 100);
    fake().takeWritten();
    tap(win->pbOperate);
    // The tap only raises the question; the request waits for the player's yes.
    EXPECT_TRUE(fake().takeWritten().empty()) << "nothing before the answer";
    confirmYes();
    // Gone as soon as the player confirms, before the server has replied. A password change, by
    // contrast, keeps the window open.
    EXPECT_FALSE(win->stage());
    // The user id leads as four bytes, lowest first, so 5 is 05 00 00 00. The new name and the
    // password follow.
    Bytes body{0x05, 0x00, 0x00, 0x00};
    for (auto b : textBytes("a@b.cn")) body.push_back(b);
    for (auto b : textBytes("pw")) body.push_back(b);
    EXPECT_EQ(fake().takeWritten(), loginPacket(101, body));
}

TEST_F(LoginWinTest, APasswordChangeAsksThenChecksTheRepeatAndStaysOpen) {
    model::login::LoginDataCache::getInstance()->userID = 5;
    // With an e-mail name already set, modify mode changes the password, and the first input takes
    // the old one.
    testsupport::role::setHasModifyAccount(true);
    open(LoginWin::TYPE_MODIFY);
    type(win->txUserName, "old");
    type(win->txPassword, "new");
    type(win->txPasswordRepeat, "nex");
    tap(win->pbOperate);
    // The order differs from the account change: the question comes first, and the repeat is
    // compared only after the yes. A mismatch therefore costs the player a confirmation but sends
    // nothing.
    confirmYes();
    EXPECT_EQ(tips(), std::vector<std::string>{text(L::DIFFERENT_TWICE_INPUT)});
    EXPECT_TRUE(fake().takeWritten().empty());

    win->txPasswordRepeat->setText("new");
    waitMs(LoginWin::BUTTON_COOLDOWN + 100);
    fake().takeWritten();
    tap(win->pbOperate);
    confirmYes();
    // User id, old password, new password. The name is not sent, as the id already tells whose
    // password changes.
    Bytes body{0x05, 0x00, 0x00, 0x00};
    for (auto b : textBytes("old")) body.push_back(b);
    for (auto b : textBytes("new")) body.push_back(b);
    EXPECT_EQ(fake().takeWritten(), loginPacket(113, body));
    EXPECT_TRUE(win->stage());
    // The server's confirmation: the green success tip, the window still open.
    fake().receive(loginPacket(97));
    ASSERT_FALSE(StageManager::tipLayer()->floatTips().empty());
    EXPECT_EQ(StageManager::tipLayer()->floatTips().back()->text(), text(L::MODIFY_SUCCESS));
    EXPECT_EQ(StageManager::tipLayer()->floatTips().back()->color(), 0x00FF00u);
    EXPECT_TRUE(win->stage());
}

// Starts from a running game, so that a logout has something to clear in each cache.
class LogoutTest : public LoginWinTest {
protected:
    // Gives each store a value that differs from its empty state: saved account, role 9, head 3,
    // guide step 35, a building at position 39, hero 11 and an army. Without these, the checks
    // after a logout would pass even if nothing had been cleared.
    void inGame() {
        managers::LocalSaveManager::init();
        protocol::login::LoginMessage account;
        account.userID = 5;
        account.version = "1.0.0";
        account.setUserName("ann");
        account.setPassword("pw");
        managers::LocalSaveManager::saveAccount(account);
        auto* login = model::login::LoginDataCache::getInstance();
        login->userID = 5;
        login->roleID = 9;
        login->userName = "ann";
        login->headID = 3;
        testsupport::role::setGuideStep(35);
        model::city::CityDataCache::getInstance()->updateBuildingInfo(testsupport::record(39, 1, 1, 1));
        protocol::hero::HeroDetailMessage hero;
        hero.id = 11;
        model::hero::HeroDataCache::getInstance()->updateHeroList({{0, hero}});
        protocol::army::ArmyDetailMessage army;
        // The army refers to the hero put into the hero cache just above.
        army.heroIDs[0] = 11;
        model::army::ArmyDataCache::getInstance()->updateArmyList({{0, army}});
        StageManager::showUILayer();
    }
    // The login reply's switch to the game server.
    void switchToGameServer(uint32_t session) {
        // A logout has set the role id to 0, so it is filled in again, as the login reply would
        // do.
        model::login::LoginDataCache::getInstance()->roleID = 9;
        model::login::LoginDataCache::getInstance()->sessionID = session;
        // Must be false before connecting: it decides whether the new connection counts as the
        // login server or as a game server that expects the enter-game request.
        sm().isLogin = false;
        // Emptied before the disconnect, so that closing the old connection on purpose does not
        // bring up the disconnect window.
        sm().onDisconnected = {};
        sm().disconnect();
        sm().connect(std::string("127.0.0.1"), 5001);
        fake().acceptConnect();
    }
    // Stands in for a server reply by sending the cache's event directly, without changing any
    // role data.
    void roleData(const char* type) {
        events::RoleDataEvent e(type);
        model::role::RoleDataCache::getInstance()->dispatchEvent(e);
    }
};

TEST_F(LogoutTest, LogoutForgetsTheAccountAndReturnsToTheServerWindowOnTheLoginServer) {
    inGame();
    // Connections from the start-up are already counted, so the logout must add exactly one.
    const int attempts = fake().attempts();
    open(LoginWin::TYPE_LOOK);
    EXPECT_EQ(win->txPassword->text(), "********");
    tap(win->pbOperate);
    EXPECT_FALSE(managers::LocalSaveManager::getAccount());
    auto* login = model::login::LoginDataCache::getInstance();
    EXPECT_EQ(login->userID, 0u);
    EXPECT_EQ(login->roleID, 0);
    EXPECT_EQ(login->userName, "");
    EXPECT_EQ(login->headID, 0);
    EXPECT_EQ(model::role::RoleDataCache::getInstance()->guideStep(), 0);
    EXPECT_FALSE(model::city::CityDataCache::getInstance()->getBuildingByPosition(39));
    EXPECT_TRUE(model::hero::HeroDataCache::getInstance()->getAllHeros().empty());
    EXPECT_TRUE(model::army::ArmyDataCache::getInstance()->armyList().empty());
    EXPECT_EQ(StageManager::currentLayer(), StageManager::serverWin());
    // Checked apart from currentLayer(), since the game layer must really leave the stage and not
    // just stop being the current one.
    EXPECT_FALSE(StageManager::uiLayer()->stage());
    EXPECT_FALSE(win->stage());
    EXPECT_EQ(StageManager::tipLayer()->disconnectWinShowCount(), 0) << "the own close shows nothing";
    EXPECT_TRUE(sm().isLogin);
    EXPECT_EQ(fake().attempts(), attempts + 1);
    // The new attempt goes to the login server again, at the port the program starts with.
    EXPECT_EQ(fake().lastPort(), Main::loginServer().second);

    fake().acceptConnect();
    fake().takeWritten();
    waitMs(5100);  // the login keep-alive runs again
    // Equality with a single packet shows that the keep-alive was sent once in these 5.1 seconds,
    // and that nothing else was.
    EXPECT_EQ(fake().takeWritten(), loginPacket(209));
}

// The settings window (through which the account window's logout is reached) and a second window
// put beside it: none of them waits over the city for the next login.
TEST_F(LogoutTest, ALogoutClosesEveryWindowOfTheGameLayer) {
    inGame();
    auto layer = StageManager::uiLayer();
    layer->open(layer->settingWin(), false);
    // Added by hand because open() would take the settings window away first. The logout must thus
    // clear windows that the layer does not know as its current one.
    layer->topPanelLayer()->addChild(layer->kingWin());
    ASSERT_EQ(layer->topPanelLayer()->numChildren(), 2);
    win->logout();
    EXPECT_EQ(layer->topPanelLayer()->numChildren(), 0);
    EXPECT_FALSE(layer->currentOpenedWin());
    EXPECT_FALSE(layer->settingWin()->parent());
    // Showing the layer again must not bring back a window from the previous session.
    StageManager::showUILayer();
    EXPECT_EQ(layer->topPanelLayer()->numChildren(), 0);
}

TEST_F(LogoutTest, AfterALogoutTheNextLoginShowsTheMainGameLayerOnceTheThreeRoleDataRepliesHaveCome) {
    inGame();
    win->logout();
    fake().acceptConnect();  // LoginConnected
    // The session shows the byte order: 0x0A0B0C0D goes out as 0D 0C 0B 0A, after role 9 as 09 00
    // 00 00.
    switchToGameServer(0x0A0B0C0D);
    // ServerConnected: the enter-game request on the game server.
    EXPECT_EQ(fake().takeWritten(), testsupport::gamePacket(1, {0x09, 0, 0, 0, 0x0D, 0x0C, 0x0B, 0x0A}));
    roleData(events::RoleDataEvent::RESOURCE_UPDATE);
    roleData(events::RoleDataEvent::RESOURCE_UPDATE);  // counted once
    roleData(events::RoleDataEvent::BASE_INFO_UPDATE);
    // Three events have arrived but only two kinds, so the server window stays. The third kind
    // brings up the game layer and starts the statistics.
    EXPECT_EQ(StageManager::currentLayer(), StageManager::serverWin());
    roleData(events::RoleDataEvent::OTHER_INFO_UPDATE);
    EXPECT_EQ(StageManager::currentLayer(), StageManager::uiLayer());
    EXPECT_TRUE(controller::StatisticsController::getInstance()->isInit());

    // Back on the server window by hand: the same three kinds now count as ordinary refreshes and
    // must not switch the screen a second time.
    StageManager::showLayer(StageManager::serverWin());
    roleData(events::RoleDataEvent::RESOURCE_UPDATE);  // a later refresh
    roleData(events::RoleDataEvent::BASE_INFO_UPDATE);
    roleData(events::RoleDataEvent::OTHER_INFO_UPDATE);
    EXPECT_EQ(StageManager::currentLayer(), StageManager::serverWin());
}

TEST_F(LogoutTest, TheGameConnectionLostAfterALogoutShowsTheDisconnectWindowAndAReconnectEntersAgain) {
    inGame();
    win->logout();
    fake().acceptConnect();
    switchToGameServer(7);
    // Removes the first enter-game request, so the bytes checked at the end can come only from the
    // reconnect.
    fake().takeWritten();
    fake().peerClose();
    // switchToGameServer() emptied onDisconnected, yet this loss is reported: the handler has to
    // be back in place for the new connection.
    EXPECT_EQ(StageManager::tipLayer()->disconnectWinShowCount(), 1);
    sm().reconnect();
    fake().acceptConnect();
    EXPECT_EQ(fake().lastPort(), 5001);
    // A reconnect repeats the request with the same role and session: 9, then 7.
    EXPECT_EQ(fake().takeWritten(), testsupport::gamePacket(1, {0x09, 0, 0, 0, 0x07, 0, 0, 0}));
}

TEST_F(LogoutTest, ALostLoginConnectionAfterALogoutIsShownAndReconnectsToTheLoginServer) {
    inGame();
    win->logout();
    fake().acceptConnect();
    fake().peerClose();
    EXPECT_EQ(StageManager::tipLayer()->disconnectWinShowCount(), 1);
    // No game server was reached, so the reconnect must keep to the login server and send no role
    // or session.
    sm().reconnect();
    fake().acceptConnect();
    EXPECT_EQ(fake().lastPort(), Main::loginServer().second);
    EXPECT_TRUE(fake().takeWritten().empty()) << "no enter-game request on the login server";
}

TEST_F(LogoutTest, TheUcSdksLogoutLogsTheGameOut) {
    auto sdk = std::make_shared<rt::services::ChannelSdkStandIn>();
    // Answers arrive inside the call itself, so isLogined can be checked right after login().
    sdk->setImmediateAnswers(true);
    rt::services::Services::install(std::shared_ptr<rt::services::ChannelSdk>(sdk));
    model::global::GameConst::operationPlatform = model::global::GameConst::PLATFORM_UC;
    model::global::GameConst::system = model::global::GameConst::ANDROID;
    // Reset after the SDK and the platform are set, so that the next getInstance() starts out with
    // both.
    controller::UCPlatformController::resetForTests();
    auto* uc = controller::UCPlatformController::getInstance();
    uc->login();
    ASSERT_TRUE(uc->isLogined);
    inGame();
    // This logout begins in the SDK and not at the window's button, but it must end the same way:
    // account forgotten, server window shown, login server in use.
    sdk->reportLogout();
    EXPECT_FALSE(uc->isLogined);
    EXPECT_FALSE(managers::LocalSaveManager::getAccount());
    EXPECT_EQ(StageManager::currentLayer(), StageManager::serverWin());
    EXPECT_TRUE(sm().isLogin);
}

TEST_F(LoginWinTest, ALostLoginConnectionAtStartUpIsShownAndReconnectsToTheLoginServer) {
    // No logout comes before this, so the port of the first connection is what the reconnect has
    // to match.
    const int port = fake().lastPort();
    fake().peerClose();
    EXPECT_EQ(StageManager::tipLayer()->disconnectWinShowCount(), 1);
    sm().reconnect();
    fake().acceptConnect();
    EXPECT_EQ(fake().lastPort(), port);
    EXPECT_TRUE(fake().takeWritten().empty()) << "no enter-game request on the login server";
    // The second loss must be reported too, so the handling of a lost connection has to survive a
    // reconnect.
    fake().peerClose();  // and again
    EXPECT_EQ(StageManager::tipLayer()->disconnectWinShowCount(), 2);
}

}  // namespace
