#include "view/login/ServerWin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Main.h"
#include "managers/LocalSaveManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "platform/skin/SkinLibrary.h"
#include "protocol/login/LoginMessage.h"
#include "support/StartupFixture.h"
#include "view/login/LoginWin.h"

namespace {

using managers::StageManager;
using model::global::GameConst;
using testsupport::Bytes;

class ServerWinTest : public testsupport::StartupTest {
protected:
    void reach() {
        startMain();
        ASSERT_TRUE(runUntilServerWin());
        fake().acceptConnect();  // the login server answers
        win = StageManager::serverWin();
        fake().takeWritten();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& item : win->items()) out.push_back(item.name);
        return out;
    }
    std::vector<std::string> shownNames() const {
        std::vector<std::string> out;
        for (const auto& item : win->items())
            out.push_back(rt::SkinLibrary::child<rt::TextField>(*item.view, "txName")->text());
        return out;
    }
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

TEST_F(ServerWinTest, ListsTheAppStoreServersAndShowsTheFirstAsChosenAndTheVersion) {
    reach();
    EXPECT_EQ(names(), (std::vector<std::string>{"苹果1区 晨曦", "苹果2区 落日"}));
    EXPECT_EQ(shownNames(), names());
    EXPECT_EQ(win->selectedLine(), 0);
    EXPECT_EQ(win->txServerName->text(), "苹果1区 晨曦");
    EXPECT_EQ(win->txVersion->text(), "v1.0.0");
    EXPECT_FALSE(win->txTitle->text().empty());
    EXPECT_FALSE(win->pbEnter->label().value_or("").empty());
    // Rows stack downwards, the chosen one on its selected frame.
    ASSERT_EQ(win->items().size(), 2u);
    EXPECT_LT(win->items()[0].view->y(), win->items()[1].view->y());
    EXPECT_EQ(win->items()[0].view->currentFrame(), view::login::ServerWin::ITEM_SELECTED_FRAME);
    EXPECT_EQ(win->items()[1].view->currentFrame(), view::login::ServerWin::ITEM_UP_FRAME);
    // The version sits at the lower right corner of the layout.
    const rt::Rect v = win->txVersion->getBounds(win.get());
    EXPECT_GT(v.x, 900);
    EXPECT_GT(v.y, 580);
    EXPECT_TRUE(rt::SkinLibrary::errors().empty());
}

struct ChannelCase {
    int channel;
    std::vector<std::string> servers;
    std::vector<int> lines;
};

class ServerWinChannelTest : public ServerWinTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(ServerWinChannelTest, ListsOnlyTheServersOfTheBuildsChannelWithTheirDataLines) {
    Main::buildChannel = GetParam().channel;
    startMain();
    ASSERT_TRUE(runUntilServerWin());
    win = StageManager::serverWin();
    EXPECT_EQ(names(), GetParam().servers);
    std::vector<int> lines;
    for (const auto& item : win->items()) lines.push_back(item.line);
    EXPECT_EQ(lines, GetParam().lines);
    EXPECT_EQ(win->txServerName->text(), GetParam().servers.front());
    EXPECT_EQ(win->txVersion->text(), "v1.0.0");
}

INSTANTIATE_TEST_SUITE_P(
    Channels, ServerWinChannelTest,
    ::testing::Values(ChannelCase{GameConst::APP_STORE, {"苹果1区 晨曦", "苹果2区 落日"}, {0, 1}},
                      ChannelCase{GameConst::PLATFORM_UC, {"UC1区 晨曦", "UC2区 落日"}, {2, 3}},
                      ChannelCase{GameConst::PLATFORM_360, {"3601区 晨曦", "3602区 落日"}, {4, 5}},
                      ChannelCase{GameConst::PLATFORM_ANZHI, {"安智1区 晨曦", "安智2区 落日"}, {6, 7}}));

TEST_F(ServerWinTest, APressOnAServerRowChoosesIt) {
    reach();
    ASSERT_EQ(win->items().size(), 2u);
    const auto& second = win->items()[1].view;
    const rt::Rect r = second->getBounds(nullptr);
    EXPECT_EQ(input->hitTest(r.x + r.width / 2, r.y + r.height / 2), second);
    click(second);
    EXPECT_EQ(win->selectedLine(), 1);
    EXPECT_EQ(win->txServerName->text(), "苹果2区 落日");
    EXPECT_EQ(second->currentFrame(), view::login::ServerWin::ITEM_SELECTED_FRAME);
    EXPECT_EQ(win->items()[0].view->currentFrame(), view::login::ServerWin::ITEM_UP_FRAME);

    click(win->items()[0].view);
    EXPECT_EQ(win->txServerName->text(), "苹果1区 晨曦");
    // A press between the panels reaches the window, not a row: the choice stays.
    EXPECT_EQ(input->hitTest(600, 600), win);
    click(win->txTitle);
    EXPECT_EQ(win->selectedLine(), 0);
}

TEST_F(ServerWinTest, AWindowBuiltBeforeTheConfigurationListsTheServersOnceShownAndKeepsTheChoice) {
    win = StageManager::serverWin();
    EXPECT_TRUE(win->items().empty());
    EXPECT_EQ(win->selectedLine(), -1);
    EXPECT_EQ(win->txServerName->text(), "");
    reach();
    EXPECT_EQ(names(), (std::vector<std::string>{"苹果1区 晨曦", "苹果2区 落日"}));
    click(win->items()[1].view);
    // Shown again (as after a logout): the same list, the choice kept.
    StageManager::showLayer(StageManager::loginWin());
    EXPECT_FALSE(win->stage());
    StageManager::showLayer(win);
    EXPECT_EQ(names(), (std::vector<std::string>{"苹果1区 晨曦", "苹果2区 落日"}));
    EXPECT_EQ(win->items().size(), 2u);
    EXPECT_EQ(win->mcList->numChildren(), 2);
    EXPECT_EQ(win->selectedLine(), 1);
    EXPECT_EQ(win->txServerName->text(), "苹果2区 落日");
}

TEST_F(ServerWinTest, EnterWithoutASavedAccountShowsTheLoginWindowOverTheServerWindow) {
    reach();
    const rt::Rect r = win->pbEnter->getBounds(nullptr);
    EXPECT_EQ(input->hitTest(r.x + r.width / 2, r.y + r.height / 2), win->pbEnter);
    click(win->pbEnter);
    EXPECT_EQ(StageManager::secondLayer(), StageManager::loginWin());
    EXPECT_EQ(StageManager::currentLayer(), win);
    EXPECT_EQ(win->stage(), stage.get());
    EXPECT_EQ(StageManager::loginWin()->stage(), stage.get());
    EXPECT_TRUE(fake().takeWritten().empty());
}

struct AccountCase {
    const char* what;
    const char* version;
    const char* password;
    bool kept;
};

class ServerWinAccountTest : public ServerWinTest, public ::testing::WithParamInterface<AccountCase> {};

TEST_P(ServerWinAccountTest, EnterWithAnUnusableSavedAccountShowsTheLoginWindowAndSendsNothing) {
    saveAccount(GetParam().version, GetParam().password);
    reach();
    click(win->pbEnter);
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
    click(win->pbEnter);
    // CMD_C2L_REQ_LOGIN by id: flag 0, u32 user id, text password (no name).
    const Bytes request = testsupport::loginPacket(203, {0, 0x04, 0x03, 0x02, 0x01, 3, 'p', 'w', '1'});
    EXPECT_EQ(fake().takeWritten(), request);
    EXPECT_FALSE(StageManager::secondLayer());

    click(win->pbEnter);  // still cooling down
    EXPECT_TRUE(fake().takeWritten().empty());
    for (uint32_t t = 0; t < view::login::ServerWin::ENTER_COOLDOWN + 100; t += 33) frameAfter(33);
    fake().takeWritten();  // keep-alives of the wait
    click(win->pbEnter);
    EXPECT_EQ(fake().takeWritten(), request);
}

TEST_F(ServerWinTest, ASavedAccountWithoutUserIdLogsInByName) {
    saveAccount("1.0.0", "pw1", 0);
    reach();
    click(win->pbEnter);
    // Flag 1, text name, text password.
    EXPECT_EQ(fake().takeWritten(), testsupport::loginPacket(203, {1, 2, 'a', 'b', 3, 'p', 'w', '1'}));
}

TEST_F(ServerWinTest, EnterWhileTheLoginServerIsNotConnectedShowsTheLoginWindow) {
    saveAccount("1.0.0", "pw1");
    startMain();
    ASSERT_TRUE(runUntilServerWin());  // the connection attempt is still under way
    win = StageManager::serverWin();
    click(win->pbEnter);
    EXPECT_EQ(StageManager::secondLayer(), StageManager::loginWin());
}

}  // namespace
