// The city's reward button against tools/localserver with the sample world: it shows the row of
// potion, check-in, exchange and compensation buttons, and each of them opens its window through
// the stage's hit test.
#include <gtest/gtest.h>

#include "managers/StageManager.h"
#include "support/GameSession.h"
#include "view/activity/ExchangeWin.h"
#include "view/activity/PotionWin.h"
#include "view/activity/RecieveWin.h"
#include "view/activity/RewardWin.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/layers/UILayer.h"

namespace {

using managers::StageManager;

class CityRewardRowTest : public testsupport::GameSessionTest {};

TEST_F(CityRewardRowTest, EachButtonOfTheRowOpensItsWindow) {
    auto map = StageManager::uiLayer()->cityMap();
    auto l = StageManager::uiLayer();
    struct Case {
        const char* name;
        std::shared_ptr<view::city::LeftPushButton> button;
        // Held as the common display type, so four different window classes fit one table.
        rt::DisplayObjectPtr window;
    };
    const Case cases[] = {
        {"potion", map->potionButton, l->potionWin()},
        {"check-in", map->checkButton, l->rewardWin()},
        {"exchange", map->exchButton, l->exchangeWin()},
        {"compensation", map->recieveButton, l->recieveWin()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settledFrames(5);
        // Each pass must begin with the row hidden, because the click below is expected to show
        // it. A failure here ends the test and skips the remaining buttons.
        ASSERT_FALSE(map->rewardButtonsShown());
        click(map->rewardButton->button());
        settledFrames(5);
        ASSERT_TRUE(map->rewardButtonsShown());
        const rt::Rect b = c.button->button()->getBounds(nullptr);
        // Taken before the click, while the row is still up. The result only feeds the failure
        // message, and a null hit prints as "nothing".
        const auto hit = input->hitTest(b.x + b.width / 2, b.y + b.height / 2);
        click(c.button->button());
        settledFrames(20);
        EXPECT_TRUE(c.window->stage()) << "the tap reached " << (hit ? hit->name() : std::string("nothing"));
        // The window is detached so that it can't cover the buttons in the next pass. The parent
        // is null if it never opened.
        if (auto* p = c.window->parent()) p->removeChild(c.window.get());
        settledFrames(5);
        // Clicked only if the row is still shown, since a click on a hidden row would open it and
        // fail the next pass's first check.
        if (map->rewardButtonsShown()) click(map->rewardButton->button());
    }
}

}  // namespace
