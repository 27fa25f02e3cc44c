// The smelting page inside an open hero book, tapped through the stage's hit test and driven by the
// fake clock: the stone price check before the request, the progress bar's tween, the announced
// and flying new gem (only a gem, only while the page shows), the fire's life on the stage and the
// tutorial's control.
#include "view/item/MakeStoneWin.h"

#include <gtest/gtest.h>

#include "enum/InternalLanguageEnum.h"
#include "events/RoleDataEvent.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/item/ItemDataCache.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "support/HeroViewFixture.h"
#include "support/RoleState.h"
#include "view/hero/HeroBook.h"
#include "view/item/EquipDetailWin.h"
#include "view/item/StoneEffect.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"

namespace {

using testsupport::gamePacket;
using view::hero::HeroBook;
using view::item::StoneEffect;

class MakeStoneWinTest : public testsupport::HeroViewTest {
protected:
    void SetUp() override {
        HeroViewTest::SetUp();
        model::login::LoginDataCache::getInstance()->roleID = 5;
        testsupport::role::setGuideStep(35);
        testsupport::role::setBagCount(40);
        // A smelt costs 1000, so every test starts with enough for five.
        testsupport::role::setStone(5000);
        // Type 0 is equipment, 4 a gem and 5 other goods. The announcement test needs the last two
        // kinds to show that only type 4 counts.
        for (auto [id, type] : {std::pair{40, 0}, std::pair{502, 4}, std::pair{1002, 5}, std::pair{1004, 5}}) {
            auto r = std::make_shared<model::config::item::EquipTypeVo>();
            r->id = id;
            r->type = type;
            r->name = "Item" + std::to_string(id);
            r->icon = std::to_string(id);
            config->equipData.put(std::to_string(id), r);
        }
        heroes = recruitHeroes(1);
        fill({{0, 40}});
        book = std::make_shared<HeroBook>();
    }
    // Slots not named keep their items, so tests can add new ones step by step.
    void fill(const std::map<int32_t, int32_t>& idsBySlot) {
        std::map<int32_t, protocol::item::EquipMessage> list;
        for (auto [slot, id] : idsBySlot) list[slot].id = id;
        model::item::ItemDataCache::getInstance()->updateItemList(list);
    }
    std::shared_ptr<view::item::MakeStoneWin> open() {
        book->setSelectedHero(heroes[0]);
        managers::StageManager::uiLayer()->open(book, false);
        book->changeTab(HeroBook::TAB_MAKESTONE);
        sent();
        return book->makeStonePage();
    }
    // The value is written first and the event sent after it, since the page reads the cache when
    // the event arrives.
    static void otherInfo(int32_t percent) {
        testsupport::role::setStonePercent(percent);
        model::role::RoleDataCache::getInstance()->dispatchEvent(rt::Event(events::RoleDataEvent::OTHER_INFO_UPDATE));
    }
    bool shopShown() const { return managers::StageManager::uiLayer()->shopWin()->stage() != nullptr; }

    std::vector<std::shared_ptr<model::hero::HeroVo>> heroes;
    std::shared_ptr<HeroBook> book;
};

TEST_F(MakeStoneWinTest, ASmeltNeedsTheFullPriceInStone) {
    auto page = open();
    EXPECT_EQ(page->txCurrentStone->text(), "5000");
    EXPECT_EQ(page->pageIndex->text(), "1");
    // Exactly the price is enough here, unlike on the strengthening page, where an amount equal to
    // the cost is refused.
    testsupport::role::setStone(1000);
    EXPECT_EQ(page->txCurrentStone->text(), "1000") << "the resource update redraws it";
    click(page->pbMakeStone);
    EXPECT_EQ(sent(), gamePacket(130, {0, 0}));
    EXPECT_FALSE(confirmShown());

    testsupport::role::setStone(999);
    click(page->pbMakeStone);
    EXPECT_TRUE(sent().empty());
    ASSERT_TRUE(confirmShown());
    std::string expected = managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::NOT_ENOUGH_STONE).value_or("");
    // Without the placeholder, replace() would get npos as its position and throw, so the test
    // stops here first.
    ASSERT_NE(expected.find("{diamond}"), std::string::npos);
    // The 9 is the length of "{diamond}". The text names the whole price of 1000, not the single
    // stone that is missing.
    expected.replace(expected.find("{diamond}"), 9, "1000");
    EXPECT_EQ(confirmText(), expected);
    clickConfirmOK();
    EXPECT_TRUE(shopShown());
    EXPECT_EQ(sent(), gamePacket(143)) << "only the shop's query of the claimable VIP gift level";
}

TEST_F(MakeStoneWinTest, DuringTheTutorialThePageLeavesTheSmeltToTheGuide) {
    testsupport::role::setGuideStep(20);
    auto page = open();
    EXPECT_EQ(page->getControlsByID(20001), page->pbMakeStone);
    EXPECT_EQ(page->getControlsByID(20002), nullptr);
    // There are 5000 stones at hand, so it is the tutorial and not the price that stops this tap.
    click(page->pbMakeStone);
    click(page->pages()[0]->equipItemList()[0]);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(book->equipDetailWin()->stage());
    // The page stays open while the step changes, so the bag cells must look at the step on each
    // tap and not just when the page opens.
    testsupport::role::setGuideStep(35);
    click(page->pages()[0]->equipItemList()[0]);
    EXPECT_TRUE(book->equipDetailWin()->stage());
    EXPECT_FALSE(page->pages()[0]->equipItemList()[0]->selected()) << "no highlight on this page";
}

TEST_F(MakeStoneWinTest, TheBarTweensToTheSmeltingValue) {
    testsupport::role::setStonePercent(40);
    auto page = open();
    EXPECT_EQ(page->progress->txPercent->text(), "40%");
    runFor(1100);
    // The full bar is 135 wide, so 40 percent is 135 * 0.4 = 54. After 1100 ms the tween is over
    // and the width exact.
    EXPECT_DOUBLE_EQ(page->progress->ProgressBar->width(), 54);
    otherInfo(100);
    // The label and progress() jump to the new value at once; only the width of the bar follows
    // gradually.
    EXPECT_EQ(page->progress->txPercent->text(), "100%");
    EXPECT_EQ(page->progress->progress(), 100);
    runFor(500);
    const double half = page->progress->ProgressBar->width();
    EXPECT_GT(half, 54);
    // Halfway through, the width has to lie strictly between both ends, which rules out a jump as
    // well as a bar that hasn't started.
    EXPECT_LT(half, 135);
    runFor(600);
    EXPECT_DOUBLE_EQ(page->progress->ProgressBar->width(), 135);
    // The bar also has to shrink, as it does when the smelting value falls back to zero.
    otherInfo(0);
    runFor(1100);
    EXPECT_DOUBLE_EQ(page->progress->ProgressBar->width(), 0);
    EXPECT_EQ(page->progress->txPercent->text(), "0%");
}

TEST_F(MakeStoneWinTest, OnlyANewGemOnThisPageIsAnnouncedAndFlies) {
    auto page = open();
    // A hammer and a box are not announced.
    fill({{1, 1002}, {2, 1004}});
    EXPECT_TRUE(floatTexts().empty());
    EXPECT_FALSE(StoneEffect::copy());
    EXPECT_EQ(page->pageIndex->text(), "3");

    fill({{3, 502}});
    ASSERT_EQ(floatTexts().size(), 1u);
    EXPECT_EQ(floatTexts().back(), "获得新宝石：Item502");
    EXPECT_EQ(tips()->floatTips().back()->color(), 0x00FF00u);
    EXPECT_EQ(page->pageIndex->text(), "4");
    EXPECT_FALSE(page->stoneBitmap->parent()) << "the flight copies the picture, which stays off the page";
    // The test keeps its own pointer, so the picture's last position can still be read after the
    // flight has taken it off the display.
    const auto copy = StoneEffect::copy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), tips().get());
    EXPECT_DOUBLE_EQ(copy->x(), 325);
    EXPECT_DOUBLE_EQ(copy->y(), 230);
    // Out to (280, 200) doubling in size, then into the bag shrinking.
    runFor(1400);
    // At 1400 ms the first leg is about done: the picture is close to double size and within 3
    // pixels of x 280.
    EXPECT_GT(copy->scaleX(), 1.9);
    EXPECT_NEAR(copy->x(), 280, 3);
    // After 2600 ms in all the flight is over and the picture has been removed, with its position
    // left at the end point.
    runFor(1200);
    EXPECT_FALSE(copy->parent());
    EXPECT_DOUBLE_EQ(copy->x(), 667);
    EXPECT_DOUBLE_EQ(copy->y(), 540);

    // Another tab: the gem goes into the bag silently.
    book->changeTab(HeroBook::TAB_STRENGTH);
    const size_t tipsBefore = floatTexts().size();
    fill({{4, 502}});
    EXPECT_EQ(floatTexts().size(), tipsBefore);
    // This is null only because the first flight has cleared its picture and the hidden page has
    // started no other.
    EXPECT_FALSE(StoneEffect::copy());
}

TEST_F(MakeStoneWinTest, TheFireBurnsWhileThePageIsShown) {
    auto page = open();
    ASSERT_EQ(page->fire->parent(), page->skin.get());
    // A lower child index is drawn further back, so the fire burns behind the wood and the
    // progress bar lies behind the forge.
    EXPECT_LT(page->skin->getChildIndex(page->fire.get()), page->skin->getChildIndex(page->wood.get()));
    EXPECT_LT(page->skin->getChildIndex(page->progress.get()), page->skin->getChildIndex(page->forge.get()));
    EXPECT_TRUE(page->fire->playing());
    EXPECT_DOUBLE_EQ(page->fire->frameRate(), 5);
    book->changeTab(HeroBook::TAB_INLAY);
    // Leaving the tab has to both remove the fire and stop it, or it would go on playing unseen.
    EXPECT_FALSE(page->fire->parent());
    EXPECT_FALSE(page->fire->playing());
    // Off the stage it no longer follows the caches.
    testsupport::role::setStone(7);
    // The old 5000 remains because the hidden page ignored the change to 7.
    EXPECT_EQ(page->txCurrentStone->text(), "5000");
}

}  // namespace
