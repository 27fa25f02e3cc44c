// The login screens drawn offscreen after start-up on the fake wire, reached by taps where a
// player would tap: the server window with its panel, the account window in login, register and
// look mode, role creation and the disconnect window.
#include <gtest/gtest.h>

#include "managers/StageManager.h"
#include "model/login/LoginDataCache.h"
#include "support/Golden.h"
#include "support/StartupFixture.h"
#include "view/layers/TipLayer.h"
#include "view/login/LoginWin.h"
#include "view/login/RegisterWin.h"
#include "view/login/ServerWin.h"

namespace {

using managers::StageManager;

class LoginScreensGoldenTest : public testsupport::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        startMain();
        ASSERT_TRUE(runUntilServerWin());
        fake().acceptConnect();
        frameAfter(33);
    }
    void settle() {
        for (int i = 0; i < 30; ++i) frameAfter(33);
    }
};

TEST_F(LoginScreensGoldenTest, ServerWindowWithItsPanel) {
    auto win = StageManager::serverWin();
    click(win->pbChoose);
    settle();
    ASSERT_TRUE(win->serverChoose->visible());
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "login_server_window_panel"));
}

TEST_F(LoginScreensGoldenTest, AccountWindowInItsModes) {
    auto server = StageManager::serverWin();
    click(server->pbEnterGame);  // no saved account: the account window in login mode
    auto win = StageManager::loginWin();
    ASSERT_EQ(StageManager::secondLayer(), win);
    settle();
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "login_account_login"));
    click(win->pbSignIn);
    for (int i = 0; i < 70; ++i) frameAfter(33);  // past the button's cooldown
    ASSERT_EQ(win->type(), view::login::LoginWin::TYPE_REGIST);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "login_account_register"));
    model::login::LoginDataCache::getInstance()->userName = "ann@mail.com";
    win->setType(view::login::LoginWin::TYPE_LOOK);
    settle();
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "login_account_look"));
}

TEST_F(LoginScreensGoldenTest, RoleCreation) {
    auto win = StageManager::registerWin();
    StageManager::showLayer(win);
    click(win->tbGirl);
    settle();
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "login_role_creation"));
}

TEST_F(LoginScreensGoldenTest, DisconnectWindow) {
    fake().peerClose();
    settle();
    ASSERT_GE(StageManager::tipLayer()->disconnectWinShowCount(), 1);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "login_disconnect_window"));
}

}  // namespace
