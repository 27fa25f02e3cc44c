// The king window opened on the main game layer: its full refresh from the king data, the cleared
// state without a king row, the empty next-level block at the table's last row, the name refresh,
// and its close button through the stage's hit test.
#include <gtest/gtest.h>

#include "com/mirastel/components/progressBar/MaskHProgressBar.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "support/CityFixture.h"
#include "support/RoleState.h"
#include "view/king/KingWin.h"
#include "view/layers/UILayer.h"

namespace role = testsupport::role;

namespace {

class KingWinTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        layer = showCity();
        win = layer->kingWin();
        model::login::LoginDataCache::getInstance()->updateRoleName("Ann_s1");
    }
    void king(int32_t level, int32_t star, int32_t experience) {
        role::setLevel(level);
        role::setStar(star);
        role::setExperience(experience);
        model::role::RoleDataCache::getInstance()->dispatchEvent(rt::Event(events::RoleDataEvent::BASE_INFO_UPDATE));
    }
    void open() { layer->open(win, false); }
    // The title of a king level in the packaged table.
    static std::string title(int32_t level) { return managers::ConfigDataCache::getInstance()->getKingDataByLevel(level)->name; }
    std::shared_ptr<view::layers::UILayer> layer;
    std::shared_ptr<view::king::KingWin> win;
};

// Rows of the sample king table: level 3 1800 exp, 1 star; level 4 2 stars; level 20 5 stars
// (the last row). Levels 3 and 4 share their title.
TEST_F(KingWinTest, FullRefreshShowsTheLevelAndTheNextOne) {
    role::setHeadID(2);
    role::setLevel(3);
    role::setStar(1);
    role::setExperience(700);
    open();
    EXPECT_EQ(win->txName->text(), title(3) + ".Ann");
    EXPECT_EQ(win->pbExp->max(), 1800);
    EXPECT_EQ(win->pbExp->current(), 700);
    EXPECT_EQ(win->txCurrent->text(), "当前：" + title(3));
    EXPECT_EQ(win->currentStars->level(), 1);
    EXPECT_EQ(win->currentStars->maxLevel(), 1);
    EXPECT_EQ(win->txNext->text(), "下一级：" + title(4));
    EXPECT_EQ(win->nextStars->level(), 2);
    EXPECT_EQ(win->nextStars->maxLevel(), 2);
    EXPECT_TRUE(win->nextPowerIcon->bitmapData());
    EXPECT_TRUE(win->nextPowerNumber->bitmapData());
    EXPECT_EQ(win->head->currentFrame(), 2);
    EXPECT_FALSE(win->txInformation->text().empty());

    // A king-data refresh while open redraws at once.
    king(4, 2, 3000);
    EXPECT_EQ(win->currentStars->level(), 2);
    EXPECT_EQ(win->pbExp->current(), 3000);
}

TEST_F(KingWinTest, LevelZeroClearsTheWindowAndTheLastRowLeavesTheNextBlockEmpty) {
    king(3, 1, 700);
    open();
    king(0, 0, 0);
    for (const auto& t : {win->txName, win->txCurrent, win->txNext}) EXPECT_EQ(t->text(), "");
    EXPECT_EQ(win->pbExp->max(), 0);
    EXPECT_EQ(win->pbExp->current(), 0);
    EXPECT_FALSE(win->currentStars->bitmapData());
    EXPECT_FALSE(win->nextStars->bitmapData());
    EXPECT_FALSE(win->nextPowerIcon->bitmapData());
    EXPECT_FALSE(win->nextPowerNumber->bitmapData());

    king(20, 5, 100);
    EXPECT_EQ(win->txCurrent->text(), "当前：" + title(20));
    EXPECT_EQ(win->currentStars->maxLevel(), 5);
    EXPECT_EQ(win->txNext->text(), "");
    EXPECT_EQ(win->nextStars->maxLevel(), 0);
    EXPECT_FALSE(win->nextPowerIcon->bitmapData());
    EXPECT_FALSE(win->nextPowerNumber->bitmapData());
}

TEST_F(KingWinTest, ANameReplyChangesOnlyTheName) {
    king(4, 1, 3000);
    open();
    const int currentDraws = win->currentStars->drawCount(), nextDraws = win->nextStars->drawCount();
    const auto number = win->nextPowerNumber->bitmapData();
    model::login::LoginDataCache::getInstance()->updateRoleName("Bob_x7");
    EXPECT_EQ(win->txName->text(), title(4) + ".Bob");
    EXPECT_EQ(win->txCurrent->text(), "当前：" + title(4));
    EXPECT_EQ(win->txNext->text(), "下一级：" + title(5));
    EXPECT_EQ(win->currentStars->drawCount(), currentDraws);
    EXPECT_EQ(win->nextStars->drawCount(), nextDraws);
    EXPECT_EQ(win->nextPowerNumber->bitmapData(), number);
    EXPECT_EQ(win->pbExp->current(), 3000);
}

TEST_F(KingWinTest, ClosedItIgnoresTheDataAndReopenedItRefreshes) {
    king(3, 1, 700);
    open();
    click(win->pbClose);
    EXPECT_FALSE(win->stage());
    EXPECT_FALSE(layer->currentOpenedWin());
    king(5, 2, 4000);
    EXPECT_EQ(win->pbExp->current(), 700);
    model::login::LoginDataCache::getInstance()->updateRoleName("Cid");
    EXPECT_EQ(win->txName->text(), title(3) + ".Ann");
    open();
    EXPECT_EQ(win->txName->text(), title(5) + ".Cid");
    EXPECT_EQ(win->pbExp->current(), 4000);
}

}  // namespace
