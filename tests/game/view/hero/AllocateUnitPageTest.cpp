// The unit allocation page on the hero book's unit tab: cards, the slider and its preview, what
// Allocate sends (the total the hero is to hold) and the buy confirmation, Cancel allocation, and
// the tutorial's controls, clicked through the stage's hit test.
#include "view/hero/AllocateUnitPage.h"

#include <gtest/gtest.h>

#include "enum/GuideControlsEnum.h"
#include "enum/HeroStatusEnum.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/role/RoleDataCache.h"
#include "model/unit/UnitDataCache.h"
#include "support/RoleState.h"
#include "support/HeroViewFixture.h"
#include "view/hero/HeroBook.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"

namespace {

using enums::GuideControlsEnum;
using testsupport::Bytes;
using view::hero::AllocateUnitPage;
using view::hero::HeroBook;

// Opens the allocation page inside a hero book on the UI layer, clicks its controls and reads back
// labels, sent packets, confirm texts and float texts. SetUp fills the shared role, city and unit
// caches and the hero config, and a test then adds the soldiers and stock it needs before calling
// open(). From there the path runs from choosing a card, to moving the slider, to Allocate, which
// sends at once, asks for a purchase first, or refuses. Time has to pass between two taps on the
// same button, hence the runFor calls.
class AllocateUnitPageTest : public testsupport::HeroViewTest {
protected:
    void SetUp() override {
        HeroViewTest::SetUp();
        role = model::role::RoleDataCache::getInstance();
        // At step 35 the buttons react straight away. TutorialControls goes back to step 19, where
        // a button is dead until getControlsByID has asked for it.
        testsupport::role::setGuideStep(35);
        testsupport::role::setGoldCoins(1000);
        testsupport::role::setFood(1000);
        auto row = config->heroData.get(7);
        row->baseInfantryLeadership = 100;
        // Without growth the leadership stays at the base of 100, which the "40/100" slider label
        // relies on.
        row->infantryLeadershipGrowth = 0;
        for (auto [level, categories] : {std::pair{60, std::vector<int32_t>{1, 2, 3}}, std::pair{1, std::vector<int32_t>{1, 3}}}) {
            auto barrack = std::make_shared<model::config::building::BarrackVo>();
            barrack->canTrainUnits = categories;
            // Rows are keyed by level - 1, so level 60 goes under 59 and level 1 under 0. The
            // level 1 row leaves out category 2, which is why the second card appears but is
            // disabled.
            config->barrackData.put(static_cast<size_t>(level - 1), barrack);
        }
        building(6, 1, 5);  // barracks
        building(1, 1, 39);  // town hall (its fixed place)
        heroes = recruitHeroes(3);
        book = std::make_shared<HeroBook>();
    }
    void building(int32_t id, int32_t level, int32_t position) {
        auto b = std::make_shared<protocol::city::BuildingMessage>();
        b->id = id;
        b->level = level;
        b->position = position;
        model::city::CityDataCache::getInstance()->updateBuildingInfo(b);
    }
    void stock(int32_t unitID, int32_t count) {
        protocol::unit::UnitDetailMessage m;
        m.id = unitID;
        m.count = count;
        model::unit::UnitDataCache::getInstance()->updateUnitList({{unitID, m}});
    }
    // The hero is set before the book goes on the stage, and the tab is changed after it. The
    // shortfall test keeps using the returned page after opening the book again, so the book has
    // to hand out the same page each time.
    std::shared_ptr<AllocateUnitPage> open() {
        book->setSelectedHero(heroes[0]);
        managers::StageManager::uiLayer()->open(book, false);
        book->changeTab(HeroBook::TAB_UNIT);
        return book->allocateUnitPage();
    }
    // Returns the first card with this name, or null when there is none.
    std::shared_ptr<view::unit::UnitBaseCard> card(const AllocateUnitPage& page, const std::string& name) {
        for (const auto& c : page.unitList())
            if (c->name() == name) return c;
        return nullptr;
    }
    // PEIBING: u8 hero id, u32 unit id, u32 count.
    static Bytes peibing(uint8_t hero, uint8_t unit, uint8_t count) { return Bytes{26, 0, 13, 0, hero, unit, 0, 0, 0, count, 0, 0, 0}; }
    model::role::RoleDataCache* role = nullptr;
    std::vector<std::shared_ptr<model::hero::HeroVo>> heroes;
    std::shared_ptr<HeroBook> book;
};

TEST_F(AllocateUnitPageTest, CardsFollowTheBarracks) {
    auto page = open();
    ASSERT_EQ(page->unitList().size(), 3u);
    EXPECT_EQ(page->unitList()[0]->name(), "firstUnit");
    EXPECT_EQ(page->unitList()[1]->name(), "secondUnit");
    EXPECT_TRUE(page->unitList()[0]->enabled());
    EXPECT_FALSE(page->unitList()[1]->enabled());  // cavalry: not trained at barracks level 1
    EXPECT_TRUE(page->unitList()[2]->enabled());
    // A tap on a disabled card must leave the selection empty, not just keep the card grey.
    click(page->unitList()[1]);
    EXPECT_FALSE(page->selectedCard());
    // One step is 150 * 0.6 + 20 = 110, so the card at index 2 stands at 220.
    EXPECT_DOUBLE_EQ(page->unitList()[2]->x(), 2 * (150 * 0.6 + 20));
    // An icon without a picture would have empty bounds, and the overlap check below would then
    // pass without proving anything.
    ASSERT_TRUE(page->skillIcon->bitmapData());
    const rt::Rect skill = page->skillIcon->getBounds(nullptr);
    for (const auto& slot : page->equipSlots)
        EXPECT_TRUE(skill.intersection(slot->getBounds(nullptr)).isEmpty()) << "the skill icon lies under " << slot->name();
}

TEST_F(AllocateUnitPageTest, SliderPreviewsAndAllocateBuysTheShortfall) {
    heroes[0]->setUnitID(11);
    heroes[0]->setUnitCount(40);
    // The hero holds 40 and the store 5, so asking for 50 leaves 50 - 40 - 5 = 5 soldiers to buy.
    stock(11, 5);
    auto page = open();
    click(card(*page, "firstUnit"));
    EXPECT_EQ(page->mcSlider->max(), heroes[0]->leadership());
    // The slider starts at the hero's present count because the chosen card is the troop the hero
    // already carries.
    EXPECT_EQ(page->mcSlider->current(), 40);
    EXPECT_EQ(page->txSliderCount->text(), "40/100");
    page->mcSlider->setCurrent(50);
    // Moving the slider is enough to change the labels. The new values are shown in green before
    // anything is sent.
    EXPECT_EQ(page->txInfantry->text(), "50");
    EXPECT_EQ(page->txInfantry->defaultTextFormat().color, 0x00FF00u);
    EXPECT_EQ(page->txFight->defaultTextFormat().color, 0x00FF00u);
    click(page->pbAllocate);
    // The five missing soldiers cost 50 gold and 25 food, which is 10 gold and 5 food each.
    EXPECT_EQ(confirmText(), "花费5金币购买士兵\n金币：50\n食物：25");
    EXPECT_TRUE(sent().empty());
    clickConfirmOK();
    // The packet is 13 bytes long: 26 and 13 as 16-bit words, low byte first, then one byte for
    // hero 1, four for unit 11 and four for the count of 50.
    EXPECT_EQ(sent(), peibing(1, 11, 50));  // the total, not the difference
    EXPECT_TRUE(floatTexts().empty());

    // Short of gold, then of food: the shop is offered and nothing is sent.
    for (auto [gold, food, text] : {std::tuple{49, 1000, "金币不足。"}, std::tuple{1000, 24, "食物不足。"}}) {
        // The price is 50 gold and 25 food, so 49 gold and 24 food each fall short by one while
        // the other resource is plentiful.
        testsupport::role::setGoldCoins(gold);
        testsupport::role::setFood(food);
        runFor(600);
        click(page->pbAllocate);
        // This OK accepts the purchase, which brings up a second confirmation naming what is
        // missing. The OK after it leads to the shop.
        clickConfirmOK();
        EXPECT_EQ(confirmText(), text);
        clickConfirmOK();
        EXPECT_EQ(sent(), testsupport::gamePacket(143)) << "only the shop's query of the claimable VIP gift level";
        auto layer = managers::StageManager::uiLayer();
        EXPECT_EQ(layer->currentOpenedWin(), layer->shopWin());
        // The shop is now the current window, so the book is opened again and the tab, card and
        // slider are set afresh for the next pass.
        layer->open(book, false);
        book->changeTab(HeroBook::TAB_UNIT);
        click(card(*page, "firstUnit"));
        page->mcSlider->setCurrent(50);
    }
}

TEST_F(AllocateUnitPageTest, EnoughInStoreIsSentAtOnce) {
    heroes[0]->setUnitID(31);  // carries troop B
    heroes[0]->setUnitCount(40);
    // The 40 soldiers of the other troop do not count towards the new one, so all 50 must come
    // from the store, and 60 covers them.
    stock(11, 60);
    auto page = open();
    click(card(*page, "firstUnit"));
    EXPECT_EQ(page->mcSlider->current(), 0);
    page->mcSlider->setCurrent(50);
    // Choosing infantry replaces the archers in the preview, so their label falls to 0 although
    // the hero still holds 40.
    EXPECT_EQ(page->txArcher->text(), "0");
    click(page->pbAllocate);
    EXPECT_FALSE(confirmShown());
    EXPECT_EQ(sent(), peibing(1, 11, 50));
    EXPECT_EQ(floatTexts(), std::vector<std::string>{"士兵分配成功。"});

    // The hero's own troop and count: only the tip.
    heroes[0]->setUnitID(11);
    heroes[0]->setUnitCount(50);
    runFor(600);
    click(page->pbAllocate);
    EXPECT_TRUE(sent().empty());
    // floatTexts() keeps growing, so 2 means one new tip since the success message, whereas sent()
    // reports just what went out since it was last read.
    EXPECT_EQ(floatTexts().size(), 2u);

    // Not connected: nothing claims success.
    page->mcSlider->setCurrent(30);
    // The slider was moved to 30 first, because at 50 the click would match the hero's own troop
    // and count and add that tip.
    sm().disconnect();
    runFor(600);
    click(page->pbAllocate);
    EXPECT_EQ(floatTexts().size(), 2u);
}

TEST_F(AllocateUnitPageTest, StepButtonsCancelAndRefusals) {
    auto page = open();
    click(page->pbCancelAllocate);  // no soldiers: nothing
    EXPECT_TRUE(sent().empty());
    click(page->pbAllocate);  // no card: nothing at all
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(floatTexts().empty());
    click(card(*page, "firstUnit"));
    // The slider is already at 0, and a step to the left must not take it below that.
    click(page->leftBar);
    EXPECT_EQ(page->mcSlider->current(), 0);
    runFor(600);
    click(page->rightBar);
    EXPECT_EQ(page->mcSlider->current(), 1);

    heroes[0]->setUnitID(11);
    // The soldiers are given after the page was opened, so Cancel has to read the hero at the time
    // of the click.
    heroes[0]->setUnitCount(7);
    runFor(600);
    click(page->pbCancelAllocate);
    // Cancelling uses the same packet as allocating, with the hero's present unit id and a total
    // of 0.
    EXPECT_EQ(sent(), peibing(1, 11, 0));
    // A card is chosen and the slider stands at 1, so the status is what makes Allocate refuse.
    heroes[0]->status = enums::HeroStatusEnum::STAY_IN_WALL;
    runFor(600);
    click(page->pbAllocate);
    EXPECT_EQ(floatTexts().back(), "英雄不在空闲状态。");
    EXPECT_TRUE(sent().empty());
}

TEST_F(AllocateUnitPageTest, TutorialControls) {
    testsupport::role::setGuideStep(19);
    heroes[0]->setUnitID(11);
    heroes[0]->setUnitCount(3);
    // A store of 100 covers the 20 asked for below, so no purchase confirmation gets in the way.
    stock(11, 100);
    auto page = open();
    // Buttons do nothing until the tutorial wires them.
    click(page->pbChange);
    EXPECT_EQ(page->selectedHero(), heroes[0]);
    // Hero 2 exists: at step 19 the page moves to it and answers the second card.
    EXPECT_EQ(page->getControlsByID(GuideControlsEnum::ALLOCATEUNITPAGE_SELECT_UNIT), card(*page, "secondUnit"));
    // Asking for a control has side effects: this request moved the page from hero 1 to hero 2, so
    // the order of the requests below matters.
    EXPECT_EQ(page->selectedHero(), heroes[1]);
    // Town hall level 1: only troop type 1 can be chosen.
    click(card(*page, "unit2"));
    EXPECT_FALSE(page->selectedCard());
    click(card(*page, "firstUnit"));
    EXPECT_EQ(page->selectedCard(), card(*page, "firstUnit"));
    EXPECT_EQ(page->getControlsByID(GuideControlsEnum::ALLOCATEUNITPAGE_SLIDER), page->mcSlider);
    page->mcSlider->setCurrent(20);
    EXPECT_EQ(page->getControlsByID(GuideControlsEnum::ALLOCATEUNITPAGE_OK_BUTTON), page->pbAllocate);
    // Asking for the OK button also hides the slider, so its value has to be set before that
    // request.
    EXPECT_FALSE(page->mcSlider->visible());
    click(page->pbAllocate);
    EXPECT_EQ(sent(), peibing(2, 11, 20));
    runFor(600);
    click(page->pbAllocate);  // wired once
    // The tap that sent the packet used up the wiring, so a second one does nothing even after the
    // cooldown.
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(page->getControlsByID(GuideControlsEnum::ALLOCATEUNITPAGE_SELECT_HERO), page->pbChange);
    EXPECT_EQ(page->getControlsByID(99), nullptr);
}

}  // namespace
