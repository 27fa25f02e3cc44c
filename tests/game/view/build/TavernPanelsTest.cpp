// The tavern's info panel and upgrade preview on the building window, headless through the
// stage's hit test: the cards against the recruit limit and the hero cache, selection and price,
// the tutorial's rules, the bag and money checks of the three visits, the requests and results.
#include <gtest/gtest.h>

#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "model/hero/HeroDataEvent.h"
#include "model/item/ItemDataCache.h"
#include "protocol/RequestCommand.h"
#include "protocol/hero/HeroDetailMessage.h"
#include "support/CityFixture.h"
#include "support/RoleState.h"
#include "view/build/BuildWin.h"
#include "view/build/TavernDetailInfo.h"
#include "view/build/TavernUpgradeDetail.h"
#include "view/hero/HeroCard.h"
#include "view/hero/HeroDetailWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/VSwipePane.h"

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using enums::InternalLanguageEnum;
using testsupport::record;
namespace role = testsupport::role;

namespace {

// An id without a string reads as empty here, so an expectation built on it compares against an
// empty text.
std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

// The hero fields that the tests vary; heroes() gives each record the same status of 1.
struct Held {
    int32_t id;
    bool recruit;
    int32_t visitTime;
};

// Each test works through the real click path: it fills the caches, opens the building window,
// clicks, and then reads the outcome from the tip layer or from the requests that went out. The
// layer and tips pointers are valid only once SetUp has run.
class TavernPanelsTest : public testsupport::CityTest {
protected:
    // The role values and the town hall are in place before showCity() builds the view. The 20 bag
    // slots are the limit that the bag cases count against, and the 5000 diamonds get visits past
    // the money check until a test lowers them.
    void SetUp() override {
        CityTest::SetUp();
        role::setBagCount(20);
        role::setDiamond(5000);
        feed(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 4));
        layer = showCity();
        tips = managers::StageManager::tipLayer();
    }
    void feed(protocol::city::BuildingPtr b) { model::city::CityDataCache::getInstance()->updateBuildingInfo(std::move(b)); }
    // Keys follow the order of the list, not the hero ids: {{1, ...}, {4, ...}} puts hero 1 under
    // 0 and hero 4 under 1. A second call in the same test plays a later update from the server.
    void heroes(std::initializer_list<Held> list) {
        std::map<int32_t, protocol::hero::HeroDetailMessage> m;
        int32_t slot = 0;
        for (const Held& h : list) {
            protocol::hero::HeroDetailMessage r;
            r.id = h.id;
            r.recruit = h.recruit;
            r.visitTime = h.visitTime;
            r.status = 1;
            m[slot++] = r;
        }
        model::hero::HeroDataCache::getInstance()->updateHeroList(m);
    }
    // Fills the first slots with item 101 and leaves id 0 in the rest. The list has 40 entries,
    // more than the 20 slots of the bag, so a case can also hold more than fits. Raising the
    // number by one between two calls makes an item arrive.
    void bag(int32_t occupied) {
        std::map<int32_t, protocol::item::EquipMessage> list;
        for (int32_t i = 0; i < 40; ++i) {
            protocol::item::EquipMessage m;
            m.id = i < occupied ? 101 : 0;
            list[i] = m;
        }
        model::item::ItemDataCache::getInstance()->updateItemList(list);
    }
    // The tavern is always fed at position 1, so a second call changes the level of the same
    // building. The result is null when the page holds another kind of panel, which the first test
    // asserts against.
    std::shared_ptr<view::build::TavernDetailInfo> openTavern(int32_t level) {
        feed(record(1, BuildingEnum::TAVERN, BuildingStatusEnum::IDLE, level));
        layer->buildWin()->infoPage()->showBuildingInfo(1);
        layer->open(layer->buildWin(), false);
        return std::dynamic_pointer_cast<view::build::TavernDetailInfo>(layer->buildWin()->infoPage()->detailInfo());
    }
    // A window counts as shown only while it has a parent. The pointer is tested first, as there
    // may be no confirm window yet.
    bool confirmShown() const { return tips->confirmWin() && tips->confirmWin()->parent(); }
    // Needs a question to have been raised before, because the window is used without a null
    // check.
    void yes() { click(tips->confirmWin()->pbOK); }
    // Returns the whole list, so comparing it with one expected text also fails on an extra or
    // repeated tip.
    std::vector<std::string> floatTexts() const {
        std::vector<std::string> out;
        for (const auto& t : tips->floatTips()) out.push_back(t->text());
        return out;
    }

    std::shared_ptr<view::layers::UILayer> layer;
    std::shared_ptr<view::layers::TipLayer> tips;
};

TEST_F(TavernPanelsTest, CardsFollowTheRecruitLimitAndTheHeroCache) {
    heroes({{1, true, 100}, {2, false, 40}, {5, false, 10}});
    // Level 3 lets four heroes be visited; level 4's row says 0 and takes level 3's; level 6 takes 5's.
    for (auto [level, limit] : {std::pair{3, 4}, std::pair{4, 4}, std::pair{6, 6}}) {
        auto panel = openTavern(level);
        ASSERT_TRUE(panel) << level;
        EXPECT_EQ(view::build::TavernDetailInfo::recruitLimit(level), limit);
        // The checks below index up to card 5, so a shorter list has to stop the test here.
        ASSERT_EQ(panel->cards().size(), 6u);
        EXPECT_EQ(panel->heroList()->itemList()->size(), 2u);
        EXPECT_EQ(panel->cards()[0]->name(), "firstHero");
        EXPECT_EQ(panel->cards()[1]->name(), "secondHero");
        // With a limit of 4, cards 1 to 3 are enabled and 4 and 5 locked; with 6, all five are
        // enabled. Card 0 is left out, its hero being recruited already.
        for (int32_t i = 1; i < 6; ++i) EXPECT_EQ(panel->cards()[i]->enabled(), i < limit) << level << " card " << i;
        EXPECT_TRUE(panel->cards()[1]->progressBar());
        // Hero 5 is in the cache at every level, yet its card gets a bar only once the limit
        // reaches it: none at 4, one at 6.
        EXPECT_EQ(panel->cards()[4]->progressBar() != nullptr, limit > 4) << level;
        EXPECT_TRUE(panel->countImage()->bitmapData());
    }
    EXPECT_EQ(view::build::TavernDetailInfo::recruitLimit(0), 0);
}

// From 10000 on, the price is divided by ten thousand and zeros at the end are dropped: 15000
// gives 1.5 and 10000 gives 1 without a decimal point. Zeros inside stay, so 120001 gives 12.0001.
TEST_F(TavernPanelsTest, PricesAboveNineThousandNineHundredNinetyNineReadInTenThousands) {
    struct Case {
        int32_t gold;
        const char* shown;
    } cases[] = {{9999, "9999"}, {10000, "1万"}, {12345, "1.2345万"}, {15000, "1.5万"}, {120001, "12.0001万"}, {0, "0"}};
    for (const Case& c : cases) EXPECT_EQ(view::build::TavernDetailInfo::priceText(c.gold), c.shown) << c.gold;
}

TEST_F(TavernPanelsTest, SelectingShowsThePriceAndOffersVisitsOnlyForAVisitableHero) {
    heroes({{1, true, 100}, {4, false, 0}});
    auto panel = openTavern(3);
    EXPECT_FALSE(panel->pbVisit()->visible());
    // Index 3 is hero 4, the last card open at tavern level 3, where the limit is four.
    click(panel->cards()[3]);
    EXPECT_EQ(panel->selectedCard(), panel->cards()[3]);
    EXPECT_TRUE(panel->cards()[3]->selected());
    EXPECT_EQ(panel->txNeedGold()->text(), "4000");
    EXPECT_TRUE(panel->pbVisit()->visible() && panel->pbRecruit()->visible() && panel->pbTenVisit()->visible());
    // A locked card and a recruited one can be selected after the tutorial; the visits hide.
    for (size_t i : {5u, 0u}) {
        // Card 5 lies beyond the limit and card 0 is the recruited hero 1. The order matters for
        // the detail check after the loop: card 0 comes last, so the window must show hero 1.
        click(panel->cards()[i]);
        EXPECT_EQ(panel->selectedCard(), panel->cards()[i]);
        EXPECT_FALSE(panel->cards()[3]->selected());
        EXPECT_FALSE(panel->pbVisit()->visible() || panel->pbRecruit()->visible() || panel->pbTenVisit()->visible());
        EXPECT_TRUE(panel->pbDetail()->visible());
    }
    click(panel->pbDetail());
    // The detail window is the UI layer's own object, put on display through the tip layer.
    EXPECT_EQ(tips->otherTipWin(), layer->heroDetailWin());
    EXPECT_EQ(layer->heroDetailWin()->hero()->id, 1);
    // The ten-visit button of a panel made after the tutorial is worded for the ten visits.
    EXPECT_EQ(panel->pbTenVisit()->label(), text(InternalLanguageEnum::DISMISS));
    // The name of this id suggests a dismissal, so this pins that its string is not that word.
    EXPECT_NE(text(InternalLanguageEnum::DISMISS), "解雇");
}

TEST_F(TavernPanelsTest, DuringTheTutorialOnlyTheHeroOfTheTavernsLevelIsSelected) {
    // The step has to be set before the panel is made, because the label of the ten-visit button
    // is picked at creation.
    role::setGuideStep(20);
    heroes({{2, false, 0}});
    auto panel = openTavern(2);
    click(panel->cards()[0]);
    EXPECT_FALSE(panel->selectedCard());
    // Tavern level 2 allows hero 2 alone, which is index 1; the click on index 0 before it left
    // the selection empty.
    click(panel->cards()[1]);
    EXPECT_EQ(panel->selectedCard(), panel->cards()[1]);
    // With the tutorial running and room in the bag, both buttons are silent: no question, no
    // detail window.
    click(panel->pbRecruit());
    click(panel->pbDetail());
    EXPECT_FALSE(confirmShown());
    EXPECT_FALSE(tips->otherTipWin() && tips->otherTipWin()->parent());
    // The label chosen at creation stays after the tutorial.
    EXPECT_EQ(panel->pbTenVisit()->label(), text(InternalLanguageEnum::FIRSR_TEN_VISIT));
    // Step 35 is past the tutorial. The check below still reads the panel made at step 20, which
    // keeps its first wording.
    role::setGuideStep(35);
    openTavern(3);
    EXPECT_EQ(panel->pbTenVisit()->label(), text(InternalLanguageEnum::FIRSR_TEN_VISIT));
    // A full bag is told also before the tutorial's end.
    role::setGuideStep(20);
    bag(20);
    // The same button did nothing at this step while the bag had room, so the tip shows that the
    // bag is checked before the tutorial rule.
    click(panel->pbRecruit());
    EXPECT_EQ(floatTexts(), std::vector<std::string>{text(InternalLanguageEnum::BAG_IS_FULL)});
    EXPECT_FALSE(confirmShown());
}

TEST_F(TavernPanelsTest, TheBagMustHoldOneFreeSlotPerVisitAndTenForTheTenVisit) {
    heroes({{4, false, 0}});
    auto panel = openTavern(3);
    click(panel->cards()[3]);
    struct Case {
        int32_t occupied;
        bool visit, recruit, ten;
    } cases[] = {{19, true, true, false}, {10, true, true, true}, {20, false, false, false}, {25, false, false, false}};
    // Of 20 slots, 19 taken leaves one, enough for a single visit but not for ten; 10 taken leaves
    // exactly ten, which is enough. With 20 nothing is free, and 25 is over the limit and must be
    // refused as well.
    for (const Case& c : cases) {
        bag(c.occupied);
        const std::pair<std::shared_ptr<view::utils::BitmapButton>, bool> buttons[] = {
            {panel->pbVisit(), c.visit}, {panel->pbRecruit(), c.recruit}, {panel->pbTenVisit(), c.ten}};
        for (const auto& [button, proceeds] : buttons) {
            // Gives float tips of the previous button time to go; the exact list expected below
            // would otherwise still contain them.
            runFor(3000);
            click(button);
            EXPECT_EQ(confirmShown(), proceeds) << c.occupied << " " << button->name();
            EXPECT_EQ(floatTexts(), proceeds ? std::vector<std::string>{} : std::vector<std::string>{text(InternalLanguageEnum::BAG_IS_FULL)});
            // Cancelling clears the question for the next button and must send nothing, as the
            // check after the loops confirms.
            if (confirmShown()) click(tips->confirmWin()->pbCancel);
        }
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(TavernPanelsTest, EachVisitSendsItsRequestAfterTheMoneyCheck) {
    heroes({{1, false, 0}, {2, false, 0}, {4, false, 0}});
    bag(0);
    auto panel = openTavern(5);
    click(panel->cards()[3]);
    // The first byte is the hero's id. The second is 0 only for the common visit, and the third is
    // 1 only for the ten visit.
    const std::pair<std::shared_ptr<view::utils::BitmapButton>, testsupport::Bytes> visits[] = {
        {panel->pbVisit(), {0x04, 0x00, 0x00}}, {panel->pbRecruit(), {0x04, 0x01, 0x00}}, {panel->pbTenVisit(), {0x04, 0x01, 0x01}}};
    for (const auto& [button, body] : visits) {
        click(button);
        ASSERT_TRUE(confirmShown()) << button->name();
        yes();
        // Each round expects exactly one request, so sent() has to hand over only what went out
        // since the last call.
        auto s = sent();
        ASSERT_EQ(s.size(), 1u) << button->name();
        EXPECT_EQ(s[0].command, protocol::RequestCommand::CMS_C2S_VISIT_HERO);
        EXPECT_EQ(s[0].body, body);
        // No success window before the server has answered.
        EXPECT_FALSE(tips->tipWin() && tips->tipWin()->parent());
    }
    // Short of gold or diamonds, the yes offers the shop and sends nothing.
    role::setGoldCoins(100);
    // 100 gold is below hero 4's price of 4000, and 150 diamonds cover neither the recruit visit
    // nor the ten visit.
    role::setDiamond(150);
    const std::pair<std::shared_ptr<view::utils::BitmapButton>, int32_t> short_[] = {
        {panel->pbVisit(), InternalLanguageEnum::NOT_ENOUGH_MONEY},
        {panel->pbRecruit(), InternalLanguageEnum::AUTOBUY_DIAMOND},
        {panel->pbTenVisit(), InternalLanguageEnum::AUTOBUY_DIAMOND}};
    for (const auto& [button, offer] : short_) {
        click(button);
        yes();
        // The yes has closed the visit question, so a confirm window still on display is the
        // shop's offer. The content check tells the two apart.
        ASSERT_TRUE(confirmShown());
        EXPECT_EQ(tips->confirmWin()->content(), text(offer));
        click(tips->confirmWin()->pbCancel);
    }
    EXPECT_TRUE(sent().empty());

    // Hero 2: no common visit; its ten visit asks its own question and needs no diamonds.
    click(panel->cards()[1]);
    click(panel->pbVisit());
    EXPECT_FALSE(confirmShown());
    click(panel->pbTenVisit());
    ASSERT_TRUE(confirmShown());
    EXPECT_EQ(tips->confirmWin()->content(), text(InternalLanguageEnum::SECOND_TEN_TYPE_VISIT));
    // The diamonds are still at 150, too few for hero 4's ten visit, yet this request goes out.
    yes();
    auto s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].body, (testsupport::Bytes{0x02, 0x01, 0x01}));
    // Hero 1: no ten visit at all, not even the bag check.
    bag(20);
    click(panel->cards()[0]);
    click(panel->pbTenVisit());
    EXPECT_FALSE(confirmShown());
    // The bag is full, so a bag check would have left a tip; an empty list shows that the click
    // ended before it.
    EXPECT_TRUE(tips->floatTips().empty());
}

TEST_F(TavernPanelsTest, AnAddedItemReplacesTheQuestionByTheReward) {
    heroes({{4, false, 0}});
    bag(0);
    auto panel = openTavern(5);
    click(panel->cards()[3]);
    click(panel->pbVisit());
    yes();
    ASSERT_EQ(sent().size(), 1u);
    // An unrelated question open when the item arrives goes away.
    tips->showConfirmWin("?", {});
    // Slot 0 goes from id 0 to an item, which plays the server's answer to the visit. The bag(0)
    // at the start is what makes this count as an addition.
    bag(1);
    EXPECT_FALSE(confirmShown());
    ASSERT_TRUE(tips->tipWin() && tips->tipWin()->parent());
    EXPECT_EQ(tips->tipWin()->content(), text(InternalLanguageEnum::VISIT_SUCCESS) + text(InternalLanguageEnum::YOU_GET_REWARD));
    // The listener went with the event: a later item shows nothing more.
    tips->removeTipWin();
    // Slot 1 fills as well, so this is a real addition and not a repeat of the same list.
    bag(2);
    EXPECT_FALSE(tips->tipWin() && tips->tipWin()->parent());
}

TEST_F(TavernPanelsTest, ATenVisitsRewardWaitsForItsAnswerAlsoOffTheScreen) {
    heroes({{4, false, 0}});
    bag(0);
    auto panel = openTavern(5);
    click(panel->cards()[3]);
    click(panel->pbTenVisit());
    yes();
    ASSERT_EQ(sent().size(), 1u);
    // Closing the window takes the panel off the stage while the answer is still due, so the wait
    // must not end with the panel's removal.
    layer->close(layer->buildWin());
    model::hero::HeroDataEvent done(model::hero::HeroDataEvent::HEOR_TEN_VISIT_SUCCESS);
    // The ten visit is reported by the hero cache's event. The bag is not touched here, unlike in
    // the single visit's test.
    model::hero::HeroDataCache::getInstance()->dispatchEvent(done);
    ASSERT_TRUE(tips->tipWin() && tips->tipWin()->parent());
    EXPECT_EQ(tips->tipWin()->content(),
              text(InternalLanguageEnum::TEN_RECRUIT_SUCCESS) + text(InternalLanguageEnum::YOU_GET_REWARD));
    // Once only.
    tips->removeTipWin();
    model::hero::HeroDataCache::getInstance()->dispatchEvent(done);
    EXPECT_FALSE(tips->tipWin() && tips->tipWin()->parent());
}

TEST_F(TavernPanelsTest, ARecruitedHeroIsToldAndTheCardsRedrawn) {
    heroes({{4, false, 60}});
    auto panel = openTavern(5);
    click(panel->cards()[3]);
    ASSERT_TRUE(panel->pbVisit()->visible());
    // Only the recruit flag turning from false to true matters here: no visit button was clicked,
    // and the tip comes all the same.
    heroes({{4, true, 100}});
    EXPECT_EQ(floatTexts(), std::vector<std::string>{text(InternalLanguageEnum::TEN_RECRUIT_SUCCESS)});
    EXPECT_EQ(tips->floatTips().back()->color(), 0x00FF00u);
    // The buttons were visible for the selected hero before the update, so they have to hide
    // without another click on the card.
    EXPECT_FALSE(panel->pbVisit()->visible());
}

TEST_F(TavernPanelsTest, ThePreviewShowsTheNextLevelsHeroAndTheExperienceGain) {
    auto preview = BuildingEnum::getUpgradeDetailByID(BuildingEnum::TAVERN);
    auto tavern = std::dynamic_pointer_cast<view::build::TavernUpgradeDetail>(preview);
    ASSERT_TRUE(tavern);
    tavern->setBuilding(record(1, BuildingEnum::TAVERN, BuildingStatusEnum::IDLE, 2));
    ASSERT_TRUE(tavern->card()->hero());
    // Level 2 previews level 3, whose limit of four heroes ends at hero 4.
    EXPECT_EQ(tavern->card()->hero()->id, 4);
    EXPECT_TRUE(tavern->images()[0]->bitmapData());
    // The top level previews nothing.
    tavern->setBuilding(record(1, BuildingEnum::TAVERN, BuildingStatusEnum::IDLE, 10));
    // The same preview object has just shown a hero, so this also checks that the old card and
    // figure are cleared.
    EXPECT_FALSE(tavern->card()->hero());
    EXPECT_FALSE(tavern->images()[0]->bitmapData());
}

}  // namespace
