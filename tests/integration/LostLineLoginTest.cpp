// A new account loses its line and the restarted local server has forgotten it: the saved login is
// refused and the account window opens. Whatever was on the screen (the tutorial's talk, the
// loading page that the story's Skip put up), the window takes its taps, and logging in or
// registering again brings the player into the game with the tutorial where the server has it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Main.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/config/guide/GuideStepVo.h"
#include "model/config/guide/GuideVo.h"
#include "model/role/RoleDataCache.h"
#include "support/LostLine.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/loading/LoadingLayer.h"
#include "view/login/DisconnectWin.h"
#include "view/login/LoginWin.h"
#include "view/login/RegisterWin.h"
#include "view/story/GuideTalkWin.h"
#include "view/story/StoryStartWin.h"

namespace {

using managers::SocketManager;
using managers::StageManager;
using view::login::LoginWin;

// Where the account was when the server restarted.
enum class Situation {
    Talk,   // in the tutorial's first talk, after the story was skipped
    Story,  // in the opening story; Skip comes after the Reconnect
};
// How the player gets back in at the account window.
enum class WayBack {
    RegisterAgain,  // a new account (the server forgot the old one): the tutorial from its start
    OtherAccount,   // an account the server knows, past the tutorial
};

struct Case {
    Situation situation;
    WayBack way;
};

std::string describe(const Case& c) {
    std::string name = c.situation == Situation::Talk ? "InTheTalk" : "InTheStoryThenSkip";
    return name + (c.way == WayBack::RegisterAgain ? "_RegisterAgain" : "_LogInToAnother");
}
void PrintTo(const Case& c, std::ostream* os) { *os << describe(c); }
std::string caseName(const ::testing::TestParamInfo<Case>& info) { return describe(info.param); }

class LostLineLoginTest : public testsupport::LostLineTest, public ::testing::WithParamInterface<Case> {
protected:
    std::string userName() const override { return "novice"; }
    bool newAccount() const override { return true; }

    void settle() {
        for (int i = 0; i < 40; ++i) frameAfter(33);
    }
    bool waitForServer(const std::string& line) {
        return server->waitFor(line, [this] { frameAfter(33); });
    }

    // The restart in the situation, then the player's Reconnect (and Skip in the story): the
    // login with the account of the story is refused.
    void loseTheAccount(Situation situation) {
        auto story = StageManager::storyStartWin();
        ASSERT_TRUE(until([&] { return story->playing(); }));
        if (situation == Situation::Talk) {
            click(story->pbSkip);
            ASSERT_TRUE(until([this] { return main->inGame(); }));
            ASSERT_TRUE(until([] { return inTalk(*StageManager::guideTalkWin()); }));
            settle();
            loseLine(testsupport::LineLoss::Restart);
            ASSERT_TRUE(until([this] { return disconnectShown(); }));
            click(StageManager::tipLayer()->disconnectWin()->pbReconnect);
            ASSERT_TRUE(waitForServer("refused game"));
        } else {
            // The login line goes with the restart; Reconnect brings it back while the story plays.
            loseLine(testsupport::LineLoss::Restart);
            ASSERT_TRUE(until([this] { return disconnectShown(); }));
            click(StageManager::tipLayer()->disconnectWin()->pbReconnect);
            auto* socket = SocketManager::getInstance();
            ASSERT_TRUE(until([socket] { return socket->connected() && socket->isLogin; }));
            ASSERT_TRUE(gameTime(15000, [&] { return tapReaches(story->pbSkip); }));
            ASSERT_TRUE(story->playing());
            click(story->pbSkip);
        }
        ASSERT_TRUE(waitForServer("login refused"));
        ASSERT_TRUE(until([] { return StageManager::loginWin()->stage() != nullptr; }));
        settle();
    }
};

TEST_P(LostLineLoginTest, TheAccountWindowAfterARefusedLoginTakesItsTapsAndLeadsBackIntoTheGame) {
    ASSERT_NO_FATAL_FAILURE(loseTheAccount(GetParam().situation));
    auto win = StageManager::loginWin();
    ASSERT_EQ(win->type(), LoginWin::TYPE_LOGIN);
    for (const rt::DisplayObjectPtr& control : std::initializer_list<rt::DisplayObjectPtr>{
             win->txUserName, win->txPassword, win->pbOperate, win->pbSignIn})
        EXPECT_TRUE(tapReaches(control)) << control->name() << " is covered";
    EXPECT_FALSE(disconnectShown());
    EXPECT_FALSE(StageManager::loadingLayer()->stage()) << "no loading page over the window";
    ASSERT_TRUE(SocketManager::getInstance()->connected());
    ASSERT_TRUE(SocketManager::getInstance()->isLogin);

    auto* role = model::role::RoleDataCache::getInstance();
    auto overlay = StageManager::guideTalkWin();
    if (GetParam().way == WayBack::OtherAccount) {
        click(win->txUserName);
        win->txUserName->setText("ann");
        click(win->txPassword);
        win->txPassword->setText("pw");
        click(win->pbOperate);
        ASSERT_TRUE(waitForServer("entered game 1001"));
        ASSERT_TRUE(until([&] { return role->guideStep() == 35 && StageManager::uiLayer()->stage(); }));
        settle();
        EXPECT_FALSE(overlay->stage()) << "the server has this account past the tutorial";
    } else {
        click(win->pbSignIn);
        ASSERT_EQ(win->type(), LoginWin::TYPE_REGIST);
        ASSERT_TRUE(tapReaches(win->txPasswordRepeat));
        win->txUserName->setText("novice@mail.test");
        win->txPassword->setText("pw");
        win->txPasswordRepeat->setText("pw");
        click(win->pbOperate);
        ASSERT_TRUE(until([] { return StageManager::currentLayer() == StageManager::registerWin(); }));
        auto roles = StageManager::registerWin();
        ASSERT_TRUE(tapReaches(roles->pbEnter));
        roles->txName->setText("Again");
        click(roles->pbEnter);
        auto story = StageManager::storyStartWin();
        ASSERT_TRUE(until([&] { return StageManager::currentLayer() == story && story->playing(); }));
        click(story->pbSkip);
        ASSERT_TRUE(waitForServer("entered game"));
        ASSERT_TRUE(until([&] { return StageManager::uiLayer()->stage() && inTalk(*overlay); }));
        EXPECT_EQ(role->guideStep(), 0) << "a new account starts the tutorial";
        ASSERT_TRUE(overlay->guideVo());
        EXPECT_EQ(overlay->guideVo()->id, 1) << "the tutorial's first script";
        EXPECT_EQ(overlay->stepIndex(), 0);
        EXPECT_GT(stage->getChildIndex(overlay.get()), stage->getChildIndex(StageManager::uiLayer().get()));
    }
    EXPECT_TRUE(main->inGame());
    EXPECT_EQ(StageManager::currentLayer(), StageManager::uiLayer());
    EXPECT_FALSE(win->stage());
    EXPECT_FALSE(StageManager::loadingLayer()->stage()) << "the loading page is down";
    EXPECT_FALSE(SocketManager::getInstance()->isLogin);
}

INSTANTIATE_TEST_SUITE_P(LostAccount, LostLineLoginTest,
                         ::testing::Values(Case{Situation::Talk, WayBack::RegisterAgain},
                                           Case{Situation::Story, WayBack::RegisterAgain},
                                           Case{Situation::Talk, WayBack::OtherAccount}),
                         caseName);

}  // namespace
