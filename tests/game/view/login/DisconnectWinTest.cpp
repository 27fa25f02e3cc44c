#include "view/login/DisconnectWin.h"

#include <gtest/gtest.h>

#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "model/global/GameConst.h"
#include "platform/skin/SkinLibrary.h"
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
    bool buttonsShown() const { return win->pbReconnect->visible() && win->pbQuit->visible(); }
    std::string label(const std::shared_ptr<rt::MovieClip>& button) const {
        return rt::SkinLibrary::child<rt::TextField>(*button, "txLabel")->text();
    }
    std::shared_ptr<view::login::DisconnectWin> win;
};

TEST_F(DisconnectWinTest, ShowsTheNetworkErrorWithReconnectAndQuit) {
    EXPECT_EQ(win->txContent->text(), LanguageManager::getInternalString(InternalLanguageEnum::NETWORK_ERROR));
    EXPECT_FALSE(win->txContent->text().empty());
    EXPECT_EQ(label(win->pbReconnect), LanguageManager::getInternalString(InternalLanguageEnum::RECONNECT));
    EXPECT_EQ(label(win->pbQuit), LanguageManager::getInternalString(InternalLanguageEnum::QUIT_GAME));
    EXPECT_TRUE(buttonsShown());
    EXPECT_TRUE(win->txContent->visible());
    EXPECT_FALSE(win->mcWaiting->visible());
}

TEST_F(DisconnectWinTest, ReconnectTriesTheLastServerAndWaitsTenSecondsBeforeOfferingTheButtonsAgain) {
    const int attempts = fake().attempts();
    click(win->pbReconnect);
    EXPECT_EQ(fake().attempts(), attempts + 1);
    EXPECT_EQ(fake().lastPort(), 5000);
    EXPECT_FALSE(buttonsShown());
    EXPECT_FALSE(win->txContent->visible());
    EXPECT_FALSE(win->bg->visible());
    EXPECT_TRUE(win->mcWaiting->visible());

    layer->showDisconnectWin();  // asked again while waiting: the same window, still waiting
    EXPECT_FALSE(buttonsShown());
    frameAfter(9990);
    EXPECT_FALSE(buttonsShown());
    frameAfter(40);
    EXPECT_TRUE(buttonsShown());
    EXPECT_TRUE(win->txContent->visible());
    EXPECT_FALSE(win->mcWaiting->visible());
}

TEST_F(DisconnectWinTest, EachShowingAfterAnAnswerStartsWithTheButtons) {
    click(win->pbReconnect);
    fake().acceptConnect();
    layer->removeDisconnectWin();  // the keep-alive answer
    fake().peerClose();
    layer->showDisconnectWin();
    EXPECT_TRUE(buttonsShown());
    EXPECT_FALSE(win->mcWaiting->visible());
}

TEST_F(DisconnectWinTest, QuitEndsTheApplication) {
    click(win->pbQuit);
    EXPECT_TRUE(app().exitRequested());
}

TEST_F(DisconnectWinTest, KuaiyongBuildShowsNoButtons) {
    layer->removeDisconnectWin();
    model::global::GameConst::operationPlatform = model::global::GameConst::KUAIYONG;
    layer->showDisconnectWin();
    EXPECT_FALSE(win->pbReconnect->visible());
    EXPECT_FALSE(win->pbQuit->visible());
    EXPECT_TRUE(win->txContent->visible());
}

}  // namespace
