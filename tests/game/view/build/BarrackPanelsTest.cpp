// The barracks' info panel and upgrade preview on the building window, headless through the
// stage's hit test: cards against the top barracks, the tutorial's choice, the slider with its
// costs and the full population, training at the top barracks, and the preview's figures.
#include <gtest/gtest.h>

#include "com/mirastel/components/button/PushButton.h"
#include "com/mirastel/components/slider/Slider.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "model/unit/UnitDataCache.h"
#include "protocol/RequestCommand.h"
#include "protocol/city/BarrackDetailMessage.h"
#include "protocol/hero/HeroDetailMessage.h"
#include "support/CityFixture.h"
#include "support/RoleState.h"
#include "view/build/BarrackDetailInfo.h"
#include "view/build/BarrackUpgradeDetail.h"
#include "view/build/BuildWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/unit/UnitBaseCard.h"
#include "view/unit/UnitDetailCard.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/VSwipePane.h"

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using testsupport::record;
namespace role = testsupport::role;

namespace {

// Fixture for the panel and the preview. The role has room for 80 more soldiers and a town hall
// stands at position 39; each test adds the barracks it needs.
class BarrackPanelsTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // The free places, 100 - 20 = 80, become the slider's upper end in the tests that leave
        // these values alone.
        role::setMaxPopulation(100);
        role::setPopulation(20);
        feed(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 4));
        layer = showCity();
        tips = managers::StageManager::tipLayer();
    }
    void feed(protocol::city::BuildingPtr b) { model::city::CityDataCache::getInstance()->updateBuildingInfo(std::move(b)); }
    // A barracks record with its training state, as the server sends it.
    void barracks(int32_t position, int32_t level) {
        // Feeding a position that already has a record replaces it, so the tests also use this
        // helper to change a level or to send a plain update.
        auto b = record(position, BuildingEnum::BARRACK, BuildingStatusEnum::IDLE, level);
        b->barrackInfo = std::make_shared<protocol::city::BarrackDetailMessage>();
        b->barrackInfo->position = position;
        feed(b);
    }
    // The building is chosen before the window opens. The result is null if the page shows a panel
    // of another type.
    std::shared_ptr<view::build::BarrackDetailInfo> openBarrack(int32_t position) {
        layer->buildWin()->infoPage()->showBuildingInfo(position);
        layer->open(layer->buildWin(), false);
        return std::dynamic_pointer_cast<view::build::BarrackDetailInfo>(layer->buildWin()->infoPage()->detailInfo());
    }
    // A text without a colour of its own counts as 0, which matches neither the red nor the green
    // the tests look for.
    static uint32_t colourOf(const rt::TextField& t) { return t.defaultTextFormat().color.value_or(0); }

    std::shared_ptr<view::layers::UILayer> layer;
    std::shared_ptr<view::layers::TipLayer> tips;
};

TEST_F(BarrackPanelsTest, TheTopBarracksDecidesTheCardsAndWhereTrainingTakesPlace) {
    barracks(3, 3);
    barracks(9, 7);
    auto panel = openBarrack(3);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->cards().size(), 9u);
    // The panel was opened on the level 3 barracks at position 3, yet the level 7 one at position
    // 9 decides what can be trained.
    EXPECT_EQ(panel->topBarrack()->position, 9);
    // Level 7 trains five of the nine categories.
    for (size_t i = 0; i < 9; ++i) {
        // The entry and the unit card inside it keep separate flags, and both have to agree.
        EXPECT_EQ(panel->cards()[i]->enabled(), i < 5) << i;
        EXPECT_EQ(panel->cards()[i]->card->enabled(), i < 5) << i;
    }
    // The population is the shown barracks' row's (level 3: 300).
    EXPECT_EQ(panel->populationImage()->bitmapData()->width(),
              com::mirastel::utils::BitmapNumeric::generate("300")->width());

    click(panel->cards()[2]);
    ASSERT_EQ(panel->selectedCard(), panel->cards()[2]);
    EXPECT_EQ(panel->mcSlider()->max(), 80);
    // Three steps up and one down leave a count of 2, which shows that both bars move the slider
    // by single soldiers.
    for (int i = 0; i < 3; ++i) click(panel->rightBar());
    click(panel->leftBar());
    EXPECT_EQ(panel->txSliderCount()->text(), "2/80");
    click(panel->pbOK());
    auto s = sent();
    ASSERT_EQ(s.size(), 1u);
    // The body checked next has ten bytes: one for the position, four for the unit, four for the
    // count and one flag. Numbers go lowest byte first, so unit 300, which is 0x012C, starts with
    // 2C 01.
    EXPECT_EQ(s[0].command, protocol::RequestCommand::CMD_C2S_ZHAOMU_BING);
    // Position 9, unit 300 (category 3, level 0), two soldiers, no auto-buy.
    EXPECT_EQ(s[0].body, (testsupport::Bytes{0x09, 0x2C, 0x01, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00}));

    // A barracks update drops the highlight but OK still trains the unit chosen before.
    barracks(3, 3);
    EXPECT_FALSE(panel->selectedCard());
    // The panel's selection and the highlight on each card are separate states, so both are
    // checked.
    for (const auto& card : panel->cards()) EXPECT_FALSE(card->selected());
    click(panel->pbOK());
    s = sent();
    ASSERT_EQ(s.size(), 1u);
    // The second byte is the lowest of the unit id, and 0x2C is again that of unit 300.
    EXPECT_EQ(s[0].body[1], 0x2C);
}

TEST_F(BarrackPanelsTest, CostsTurnRedOnlyPastTheStock) {
    barracks(3, 3);
    auto unit = model::unit::UnitDataCache::getInstance()->getUnitDetailByCategory(1);
    // The prices are written into the cached unit record before the panel opens, so the figures
    // below do not depend on the game's own tables.
    unit->trainCostFood = 30;
    unit->trainCostCoin = 50;
    role::setFood(300);
    role::setGoldCoins(1000);
    auto panel = openBarrack(3);
    EXPECT_EQ(panel->txResourceFood()->text(), "0");
    click(panel->cards()[0]);
    // With 300 food and 1000 gold in stock, 12 soldiers at 30 food cost 360 and turn the food red,
    // while their 600 gold stays green. Ten cost exactly 300, which must still be green: only a
    // cost above the stock counts as too high.
    struct Case {
        int count;
        const char *food, *gold;
        uint32_t foodColour, goldColour;
    } cases[] = {{12, "360", "600", 0xFF0000, 0x00FF00},
                 {10, "300", "500", 0x00FF00, 0x00FF00},
                 {0, "0", "0", 0x00FF00, 0x00FF00}};
    for (const Case& c : cases) {
        panel->mcSlider()->setCurrent(c.count);
        EXPECT_EQ(panel->txResourceFood()->text(), c.food) << c.count;
        EXPECT_EQ(panel->txResourceGoldCoins()->text(), c.gold);
        EXPECT_EQ(colourOf(*panel->txResourceFood()), c.foodColour) << c.count;
        EXPECT_EQ(colourOf(*panel->txResourceGoldCoins()), c.goldColour);
    }
    // Nothing in stock: a count of 0 stays green.
    role::setFood(0);
    EXPECT_EQ(colourOf(*panel->txResourceFood()), 0x00FF00u);
}

TEST_F(BarrackPanelsTest, AFullPopulationLeavesNothingToTrain) {
    // Replaces the fixture's 20, so the free places are 100 - 100 = 0.
    role::setPopulation(100);
    barracks(3, 3);
    auto panel = openBarrack(3);
    click(panel->cards()[0]);
    EXPECT_EQ(panel->mcSlider()->max(), 0);
    // The slider has no room to move, so the step up leaves the count at 0. By then exactly one
    // tip must be floating, with the text for a full population.
    click(panel->rightBar());
    EXPECT_EQ(panel->txSliderCount()->text(), "0/0");
    ASSERT_EQ(tips->floatTips().size(), 1u);
    EXPECT_EQ(tips->floatTips()[0]->text(),
              managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::POPULATION_FULL).value_or("?"));
    // A count of 0 must not reach the server, even with a card chosen.
    click(panel->pbOK());
    EXPECT_TRUE(sent().empty());
}

TEST_F(BarrackPanelsTest, DuringTheTutorialOnlyUnitsOfTheBarracksLevelsTypeAreChosen) {
    // The guide step has to be in place before the panel opens, because it changes both the hint
    // and which cards accept a click.
    role::setGuideStep(20);
    barracks(3, 1);
    // Hero 2 waits to be recruited: the second card is hinted without being chosen.
    protocol::hero::HeroDetailMessage h;
    h.id = 2;
    // The hero is stored under key 0 but has id 2. The two checks below make sure that the look-up
    // goes by id and not by key.
    model::hero::HeroDataCache::getInstance()->updateHeroList({{0, h}});
    auto* cache = model::hero::HeroDataCache::getInstance();
    ASSERT_TRUE(cache->getHeroByID(2));
    EXPECT_FALSE(cache->getHeroByID(3));
    auto panel = openBarrack(3);
    // A hint lights the card without making it the panel's choice, so the highlight alone does not
    // mean that a unit is selected.
    EXPECT_TRUE(panel->cards()[1]->selected());
    EXPECT_FALSE(panel->selectedCard());
    barracks(3, 3);
    panel = openBarrack(3);
    // The card is open at this level, which proves that the tutorial refuses the click below and
    // not a locked card.
    ASSERT_TRUE(panel->cards()[2]->enabled());
    // A level-3 barracks is shown: the type-2 unit is not its level.
    click(panel->cards()[2]);
    EXPECT_FALSE(panel->selectedCard());
    // The shown barracks is now level 2 while the top one is level 3. The third card is open
    // thanks to the top level, but the type is matched against the shown level: the first card is
    // refused and the third accepted.
    barracks(3, 2);
    barracks(9, 3);
    panel = openBarrack(3);
    click(panel->cards()[0]);
    EXPECT_FALSE(panel->selectedCard());
    click(panel->cards()[2]);
    EXPECT_EQ(panel->selectedCard(), panel->cards()[2]);
    // A real choice also removes the hint from the second card.
    EXPECT_FALSE(panel->cards()[1]->selected());
}

TEST_F(BarrackPanelsTest, ThePreviewShowsPopulationGainAndTheFirstNewCategory) {
    auto preview = std::dynamic_pointer_cast<view::build::BarrackUpgradeDetail>(BuildingEnum::getUpgradeDetailByID(BuildingEnum::BARRACK));
    ASSERT_TRUE(preview);
    // Level 2 lists categories 1 and 2; level 3 adds category 3 at level 1.
    preview->setBuilding(record(3, BuildingEnum::BARRACK, BuildingStatusEnum::IDLE, 2));
    ASSERT_TRUE(preview->card()->unit());
    // The step to the next level is compared by category, and the first one that the current level
    // lacks goes on the card.
    EXPECT_EQ(preview->card()->unit()->category, 3);
    EXPECT_EQ(preview->card()->unit()->level, 1);
    for (const auto& image : preview->images()) EXPECT_TRUE(image->bitmapData());
    // No new category: no card.
    preview->setBuilding(record(3, BuildingEnum::BARRACK, BuildingStatusEnum::IDLE, 3));
    EXPECT_FALSE(preview->card()->unit());
    // The same preview is used again, so the pictures drawn for level 3 have to be cleared when
    // level 60 gives no figures to show.
    preview->setBuilding(record(3, BuildingEnum::BARRACK, BuildingStatusEnum::IDLE, 60));
    for (const auto& image : preview->images()) EXPECT_FALSE(image->bitmapData());
}

}  // namespace
