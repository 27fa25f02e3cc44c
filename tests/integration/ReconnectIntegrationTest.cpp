// A lost line comes back, for the whole client against tools/localserver: a line that stalled in
// the middle of a packet is replaced by Reconnect, a game server that restarted and forgot the
// session sends the client back through the login server, and during the tutorial the disconnect
// window and the quit question lie above the overlay and take their taps.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "controller/LoginController.h"
#include "controller/VipController.h"
#include "managers/LocalSaveManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/config/guide/GuideStepVo.h"
#include "model/config/guide/GuideVo.h"
#include "model/vip/VipDataCache.h"
#include "platform/display/KeyboardEvent.h"
#include "model/global/ServerTimeData.h"
#include "protocol/login/LoginMessage.h"
#include "support/LostLine.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/login/DisconnectWin.h"
#include "view/login/LoginWin.h"
#include "view/story/GuideTalkWin.h"
#include "view/story/StoryStartWin.h"

namespace {

using managers::SocketManager;
using managers::StageManager;

class ReconnectIntegrationTest : public testsupport::LostLineTest {
protected:
    void pump() {
        clock().advance(33);
        app().step();
    }
    // The game answers a request again.
    void expectGameGoesOn() {
        auto* vip = model::vip::VipDataCache::getInstance();
        ASSERT_TRUE(controller::VipController::getInstance()->quaryVipGiftCanGet());
        EXPECT_TRUE(until([vip] { return vip->vipGiftCanGet() == 1; }));
    }
    std::shared_ptr<view::layers::TipLayer> tips() { return StageManager::tipLayer(); }
    SocketManager& sm() { return *SocketManager::getInstance(); }
};

TEST_F(ReconnectIntegrationTest, ALineStalledInAnEndlessPacketIsReplacedByReconnect) {
    ASSERT_TRUE(gameTime(10000, [] { return model::global::ServerTimeData::watchdogRunning(); }));
    // A keep-alive answer whose head promises 63209 bytes of body: the client waits for them, and
    // the server's later answers only feed that body.
    ASSERT_TRUE(server->command("send game 02 00 e9 f6", [this] { pump(); }));
    ASSERT_TRUE(until([this] { return sm().hasPendingHead(); }));
    ASSERT_TRUE(gameTime(40000, [this] { return tips()->disconnectWinShown(); })) << "the watchdog notices";
    EXPECT_TRUE(sm().connected()) << "nobody closed the line";
    EXPECT_TRUE(sm().stalled());

    click(tips()->disconnectWin()->pbReconnect);
    ASSERT_TRUE(server->waitFor("accept game", [this] { pump(); })) << "a new connection";
    ASSERT_TRUE(server->waitFor("entered game 1001", [this] { pump(); }));
    ASSERT_TRUE(gameTime(15000, [this] { return !tips()->disconnectWinShown(); })) << "the next answer closes the window";
    EXPECT_FALSE(sm().hasPendingHead());
    EXPECT_FALSE(sm().stalled());
    expectGameGoesOn();
}

TEST_F(ReconnectIntegrationTest, ReconnectAfterTheGameServerRestartedLogsInAgainAndEntersTheGame) {
    ASSERT_TRUE(server->restart());
    ASSERT_TRUE(until([this] { return tips()->disconnectWinShown(); }));
    EXPECT_FALSE(sm().connected());

    // The restarted server does not know the session: a result notice, then the close. The client
    // logs in again with the account it plays and enters with the new session.
    click(tips()->disconnectWin()->pbReconnect);
    ASSERT_TRUE(server->waitFor("refused game 1001", [this] { pump(); }));
    ASSERT_TRUE(server->waitFor("logged in 5", [this] { pump(); }));
    ASSERT_TRUE(server->waitFor("entered game 1001", [this] { pump(); }));
    ASSERT_TRUE(gameTime(15000, [this] { return !tips()->disconnectWinShown(); }));
    EXPECT_FALSE(sm().isLogin);
    EXPECT_TRUE(main->inGame());
    EXPECT_EQ(StageManager::currentLayer(), StageManager::uiLayer());
    EXPECT_FALSE(StageManager::loginWin()->stage()) << "no typing needed";
    auto saved = managers::LocalSaveManager::getAccount();
    ASSERT_TRUE(saved) << "the saved account stays";
    EXPECT_EQ(saved->userName, "ann");
    expectGameGoesOn();
}

TEST_F(ReconnectIntegrationTest, WithTheLoginServerAwayTooTheNextReconnectTriesTheLoginAgain) {
    ASSERT_TRUE(server->restart());
    ASSERT_TRUE(until([this] { return tips()->disconnectWinShown(); }));
    ASSERT_TRUE(server->command("stop login", [this] { pump(); }));
    click(tips()->disconnectWin()->pbReconnect);
    ASSERT_TRUE(server->waitFor("refused game 1001", [this] { pump(); }));
    // The login server is away: the attempts end in the disconnect window, and the player's next
    // Reconnect tries the login server again.
    ASSERT_TRUE(gameTime(15000, [this] { return sm().isLogin && !sm().isConnecting() && tips()->disconnectWinShown(); }));
    ASSERT_TRUE(server->command("start login", [this] { pump(); }));
    ASSERT_TRUE(gameTime(11000, [this] { return tips()->disconnectWin()->pbReconnect->visible(); }));
    click(tips()->disconnectWin()->pbReconnect);
    ASSERT_TRUE(server->waitFor("logged in 5", [this] { pump(); }));
    ASSERT_TRUE(server->waitFor("entered game 1001", [this] { pump(); }));
    ASSERT_TRUE(gameTime(15000, [this] { return !tips()->disconnectWinShown(); }));
    EXPECT_TRUE(main->inGame());
}

// A new account at the tutorial's first talk.
class ReconnectInTutorialTest : public ReconnectIntegrationTest {
protected:
    std::string userName() const override { return "novice"; }
    bool newAccount() const override { return true; }

    int rootIndex(const rt::DisplayObjectPtr& obj) { return stage->getChildIndex(obj.get()); }
};

TEST_F(ReconnectInTutorialTest, TheDisconnectWindowAndTheQuitQuestionLieAboveATalkAndTakeItsTaps) {
    auto story = StageManager::storyStartWin();
    ASSERT_TRUE(until([&] { return story->playing(); }));
    click(story->pbSkip);
    ASSERT_TRUE(until([this] { return main->inGame(); }));
    auto overlay = StageManager::guideTalkWin();
    ASSERT_TRUE(until([&] { return inTalk(*overlay); }));
    for (int i = 0; i < 12; ++i) frameAfter(33);
    const int talk = overlay->currentStep()->id;

    // The line closes during the talk.
    ASSERT_TRUE(server->command("close game", [this] { pump(); }));
    ASSERT_TRUE(until([this] { return tips()->disconnectWinShown(); }));
    EXPECT_GT(rootIndex(tips()), rootIndex(overlay));
    const auto reconnect = tips()->disconnectWin()->pbReconnect;
    EXPECT_TRUE(tapReaches(reconnect));
    EXPECT_TRUE(tapReaches(tips()->disconnectWin()->pbQuit));
    click(reconnect);
    for (int i = 0; i < 3; ++i) frameAfter(33);
    EXPECT_EQ(overlay->currentStep()->id, talk) << "the tap was Reconnect's, not the talk's";
    ASSERT_TRUE(server->waitFor("entered game", [this] { pump(); }));
    ASSERT_TRUE(gameTime(15000, [this] { return !tips()->disconnectWinShown(); }));
    EXPECT_GT(rootIndex(overlay), rootIndex(tips())) << "the overlay is on top again";
    EXPECT_EQ(overlay->currentStep()->id, talk) << "the tutorial is where it was";

    // The quit question during the talk: its No answers it, and the talk stays.
    ASSERT_TRUE(input->keyDown(rt::Keyboard::ESCAPE));
    input->keyUp(rt::Keyboard::ESCAPE);
    ASSERT_TRUE(tips()->confirmWin()->stage());
    EXPECT_GT(rootIndex(tips()), rootIndex(overlay));
    ASSERT_TRUE(tapReaches(tips()->confirmWin()->pbCancel));
    click(tips()->confirmWin()->pbCancel);
    for (int i = 0; i < 3; ++i) frameAfter(33);
    EXPECT_FALSE(tips()->confirmWin()->stage());
    EXPECT_EQ(overlay->currentStep()->id, talk);
    EXPECT_GT(rootIndex(overlay), rootIndex(tips()));

    // The talk itself still moves on with a tap.
    clickAt({568, 320});
    ASSERT_TRUE(until([&] { return !overlay->stage() || !overlay->currentStep() || overlay->currentStep()->id != talk; }));
}

}  // namespace
