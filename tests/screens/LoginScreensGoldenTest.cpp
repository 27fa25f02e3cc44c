// The login screens drawn offscreen through the real start-up chain against tools/localserver on
// 127.0.0.1 with the sample world, reached by taps where a player would tap: the server window
// with its panel, the account window in login, register and look mode, role creation after a
// registration, and the disconnect window when the login server closes the line.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Main.h"
#include "managers/StageManager.h"
#include "model/login/LoginDataCache.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/GameSession.h"
#include "support/Golden.h"
#include "support/LocalServerProcess.h"
#include "view/layers/TipLayer.h"
#include "view/login/LoginWin.h"
#include "view/login/RegisterWin.h"
#include "view/login/ServerWin.h"

namespace {

using managers::StageManager;

class LoginScreensGoldenTest : public testsupport::GameSessionTest {
protected:
    // Up to the server window, connected and settled.
    bool entersGame() const override { return false; }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameSessionTest::SetUp());
        settle();
    }
    void frame() {
        clock().advance(33);
        app().step();
    }
    void settle(int frames = 30) {
        for (int i = 0; i < frames; ++i) frame();
    }
    // A tap in the middle of `obj`, through the stage's hit test.
    void tap(const rt::DisplayObjectPtr& obj) {
        ASSERT_TRUE(obj);
        ASSERT_TRUE(obj->stage()) << obj->name() << " is not on the stage";
        const rt::Rect b = obj->getBounds(nullptr);
        input->pointerDown(0, b.x + b.width / 2, b.y + b.height / 2);
        input->pointerUp(0, b.x + b.width / 2, b.y + b.height / 2);
    }
    void type(const std::shared_ptr<rt::TextField>& field, const std::string& text) {
        tap(field);
        rt::TextField::deliverTextInput(*stage, text);
    }

};

TEST_F(LoginScreensGoldenTest, ServerWindowWithItsPanel) {
    auto win = StageManager::serverWin();
    tap(win->pbChoose);
    settle();
    ASSERT_TRUE(win->serverChoose->visible());
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "login_server_window_panel"));
}

TEST_F(LoginScreensGoldenTest, AccountWindowInItsModesAndRoleCreationAfterARegistration) {
    tap(StageManager::serverWin()->pbEnterGame);  // no saved account: the account window in login mode
    auto win = StageManager::loginWin();
    ASSERT_EQ(StageManager::secondLayer(), win);
    settle();
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "login_account_login"));
    tap(win->pbSignIn);
    settle(70);  // past the button's cooldown
    ASSERT_EQ(win->type(), view::login::LoginWin::TYPE_REGIST);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "login_account_register"));

    type(win->txUserName, "newbie@mail.com");
    type(win->txPassword, "secret1");
    type(win->txPasswordRepeat, "secret1");
    tap(win->pbOperate);
    ASSERT_TRUE(until([] { return StageManager::currentLayer() == StageManager::registerWin(); }));
    auto roles = StageManager::registerWin();
    tap(roles->tbGirl);
    settle();
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "login_role_creation"));

    // Look mode shows the registered account with its password hidden.
    model::login::LoginDataCache::getInstance()->userName = "ann@mail.com";
    StageManager::showLayer(StageManager::serverWin());
    win->setType(view::login::LoginWin::TYPE_LOOK);
    StageManager::showLayer(win, false);
    settle();
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "login_account_look"));
}

TEST_F(LoginScreensGoldenTest, DisconnectWindowWhenTheLoginServerClosesTheLine) {
    auto tips = StageManager::tipLayer();
    ASSERT_TRUE(server->command("close login", [this] { frame(); }));
    ASSERT_TRUE(until([&tips] { return tips->disconnectWinShowCount() >= 1; }));
    settle();
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "login_disconnect_window"));
}

}  // namespace
