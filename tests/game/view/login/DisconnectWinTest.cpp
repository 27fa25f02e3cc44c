#include "view/login/DisconnectWin.h"

#include <gtest/gtest.h>

#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "model/global/GameConst.h"
#include "platform/skin/SkinLibrary.h"
#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/ChannelSdkStandIn.h"
#include "platform/services/Services.h"
#include "support/TipLayerFixture.h"

namespace {

using enums::InternalLanguageEnum;
using managers::LanguageManager;

class DisconnectWinTest : public testsupport::TipLayerTest {
protected:
    void SetUp() override {
        TipLayerTest::SetUp();
        open();
        fake().peerClose();
        layer->showDisconnectWin();
        win = layer->disconnectWin();
    }
    // True if both buttons show, so a false result does not tell which one is hidden; the test
    // without buttons therefore asks each separately.
    bool buttonsShown() const { return win->pbReconnect->visible() && win->pbQuit->visible(); }
    // A button without a label reads as an empty string.
    std::string label(const std::shared_ptr<view::utils::BitmapButton>& button) const { return button->label().value_or(""); }
    std::shared_ptr<view::login::DisconnectWin> win;
};

TEST_F(DisconnectWinTest, ShowsTheNetworkErrorWithReconnectAndQuit) {
    EXPECT_EQ(win->txContent->text(), LanguageManager::getInternalString(InternalLanguageEnum::NETWORK_ERROR));
    // Keeps the comparison above from passing on an empty message.
    EXPECT_FALSE(win->txContent->text().empty());
    EXPECT_EQ(label(win->pbReconnect), LanguageManager::getInternalString(InternalLanguageEnum::RECONNECT));
    EXPECT_EQ(label(win->pbQuit), LanguageManager::getInternalString(InternalLanguageEnum::QUIT_GAME));
    EXPECT_TRUE(buttonsShown());
    EXPECT_TRUE(win->txContent->visible());
    EXPECT_FALSE(win->worker->visible());
}

TEST_F(DisconnectWinTest, ReconnectTriesTheLastServerAndWaitsTenSecondsBeforeOfferingTheButtonsAgain) {
    // SetUp has already connected once, so the test compares with a count taken before the click.
    const int attempts = fake().attempts();
    click(win->pbReconnect);
    EXPECT_EQ(fake().attempts(), attempts + 1);
    EXPECT_EQ(fake().lastPort(), 5000);
    EXPECT_FALSE(buttonsShown());
    EXPECT_FALSE(win->txContent->visible());
    EXPECT_FALSE(win->disconnectBg->visible());
    EXPECT_TRUE(win->worker->visible());

    layer->showDisconnectWin();  // asked again while waiting: the same window, still waiting
    EXPECT_FALSE(buttonsShown());
    // 9990 ms is just short of the ten seconds, and 40 more make 10030, just past them.
    frameAfter(9990);
    EXPECT_FALSE(buttonsShown());
    frameAfter(40);
    EXPECT_TRUE(buttonsShown());
    EXPECT_TRUE(win->txContent->visible());
    EXPECT_FALSE(win->worker->visible());
}

TEST_F(DisconnectWinTest, EachShowingAfterAnAnswerStartsWithTheButtons) {
    click(win->pbReconnect);
    fake().acceptConnect();
    // No time passes here, so a wait left over from the click would still hide the buttons at the
    // next showing.
    layer->removeDisconnectWin();  // the keep-alive answer
    fake().peerClose();
    layer->showDisconnectWin();
    EXPECT_TRUE(buttonsShown());
    EXPECT_FALSE(win->worker->visible());
}

TEST_F(DisconnectWinTest, ReconnectWhileTheConnectionIsStillOpeningOpensNoSecondAttempt) {
    click(win->pbReconnect);
    const int attempts = fake().attempts();
    // acceptConnect() is never called, so the first attempt is still pending when the buttons
    // return. The second click shows the waiting sign again but must leave the attempt count as it
    // is.
    frameAfter(10000);  // the buttons are back, the attempt still open
    ASSERT_TRUE(buttonsShown());
    click(win->pbReconnect);
    EXPECT_EQ(fake().attempts(), attempts);
    EXPECT_TRUE(win->worker->visible());
}

TEST_F(DisconnectWinTest, QuitSendsTheDeactivateNoticeAndTheChannelExitBeforeEnding) {
    auto sdk = std::make_shared<rt::services::ChannelSdkStandIn>();
    rt::services::Services::install(std::shared_ptr<rt::services::ChannelSdk>(sdk));
    auto& analytics = static_cast<rt::services::AnalyticsStandIn&>(rt::services::Services::analytics());
    // Platform and system are both set before the click, because the channel exit depends on the
    // build.
    model::global::GameConst::operationPlatform = model::global::GameConst::PLATFORM_UC;
    model::global::GameConst::system = model::global::GameConst::ANDROID;
    sdk->exitConfirmed = false;  // whatever the player answers there, the game ends
    click(win->pbQuit);
    EXPECT_EQ(analytics.record().callsOf("applicationDeactivated").size(), 1u);
    EXPECT_EQ(sdk->record().callsOf("exit").size(), 1u);
    EXPECT_TRUE(app().exitRequested());
}

TEST_F(DisconnectWinTest, QuitOutsideTheUcBuildLeavesTheSdkAlone) {
    auto sdk = std::make_shared<rt::services::ChannelSdkStandIn>();
    rt::services::Services::install(std::shared_ptr<rt::services::ChannelSdk>(sdk));
    // The platform is left as the fixture has it: the game still ends, with no SDK call of any
    // kind.
    click(win->pbQuit);
    EXPECT_TRUE(app().exitRequested());
    EXPECT_TRUE(sdk->record().calls().empty());
}

TEST_F(DisconnectWinTest, KuaiyongBuildShowsNoButtons) {
    // Removed and shown again because the platform is looked at on each showing. SetUp showed this
    // same window with its buttons, and win still points to it.
    layer->removeDisconnectWin();
    model::global::GameConst::operationPlatform = model::global::GameConst::KUAIYONG;
    layer->showDisconnectWin();
    EXPECT_FALSE(win->pbReconnect->visible());
    EXPECT_FALSE(win->pbQuit->visible());
    EXPECT_TRUE(win->txContent->visible());
}

}  // namespace
