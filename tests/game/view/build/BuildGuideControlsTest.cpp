// The tutorial's controls inside the building window's panels, found through the info page as the
// guide overlay finds them: the tavern's cards and visit buttons, the barracks' cards, slider and
// OK, scrolling the lists to the top and locking them during a step.
#include <gtest/gtest.h>

#include "com/mirastel/components/slider/Slider.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/GuideControlsEnum.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "protocol/hero/HeroDetailMessage.h"
#include "support/CityFixture.h"
#include "support/RoleState.h"
#include "view/build/BarrackDetailInfo.h"
#include "view/build/BuildWin.h"
#include "view/build/TavernDetailInfo.h"
#include "view/build/UpgradeDetailWin.h"
#include "view/hero/HeroCard.h"
#include "view/layers/UILayer.h"
#include "view/unit/UnitDetailCard.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/VSwipePane.h"

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using enums::GuideControlsEnum;
using testsupport::record;

namespace {

class BuildGuideControlsTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        testsupport::role::setGuideStep(20);
        feed(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 4));
        feed(record(1, BuildingEnum::TAVERN, BuildingStatusEnum::IDLE, 2));
        feed(record(3, BuildingEnum::BARRACK, BuildingStatusEnum::IDLE, 3));
        layer = showCity();
        page = layer->buildWin()->infoPage();
    }
    void feed(protocol::city::BuildingPtr b) { model::city::CityDataCache::getInstance()->updateBuildingInfo(std::move(b)); }
    void openOn(int32_t position) {
        page->showBuildingInfo(position);
        if (!layer->buildWin()->stage()) layer->open(layer->buildWin(), false);
    }
    static void hero(int32_t id, bool recruit) {
        protocol::hero::HeroDetailMessage h;
        h.id = id;
        h.recruit = recruit;
        model::hero::HeroDataCache::getInstance()->updateHeroList({{id - 1, h}});
    }

    std::shared_ptr<view::layers::UILayer> layer;
    std::shared_ptr<view::build::BuildInfoPage> page;
};

TEST_F(BuildGuideControlsTest, TheTavernHandsOutTheCardOfTheNextHeroAndItsVisitButtons) {
    openOn(1);
    auto tavern = std::dynamic_pointer_cast<view::build::TavernDetailInfo>(page->detailInfo());
    ASSERT_TRUE(tavern);
    // Hero 1 not held: the first card.
    EXPECT_EQ(page->getControlsByID(GuideControlsEnum::TAVERN_SELECT_HERO), tavern->cards()[0]);
    hero(1, false);
    EXPECT_EQ(page->getControlsByID(GuideControlsEnum::TAVERN_SELECT_HERO), tavern->cards()[0]);
    // Hero 1 recruited: the second card, and the upgrade button's tutorial handler goes.
    page->getControlsByID(GuideControlsEnum::TOWNHALL_UPDATE);
    hero(1, true);
    EXPECT_EQ(page->getControlsByID(GuideControlsEnum::TAVERN_SELECT_HERO), tavern->cards()[1]);
    click(page->pbUpgrade());
    EXPECT_FALSE(layer->upgradeDetailWin()->parent());
    EXPECT_EQ(page->getControlsByID(GuideControlsEnum::TAVERN_VISIT_HERO_BUTTON), tavern->pbVisit());
    EXPECT_EQ(page->getControlsByID(GuideControlsEnum::TAVERN_TEN_VISIT), tavern->pbTenVisit());
    EXPECT_FALSE(page->getControlsByID(GuideControlsEnum::BARRACK_SELECT_UNIT));
    page->setScrollEnabled(false);
    EXPECT_FALSE(tavern->heroList()->scrollEnabled());
    page->setScrollEnabled(true);
    EXPECT_TRUE(tavern->heroList()->scrollEnabled());
}

TEST_F(BuildGuideControlsTest, TheBarracksHandsOutItsCardSliderAndOK) {
    openOn(3);
    auto barrack = std::dynamic_pointer_cast<view::build::BarrackDetailInfo>(page->detailInfo());
    ASSERT_TRUE(barrack);
    EXPECT_EQ(page->getControlsByID(GuideControlsEnum::BARRACK_SELECT_UNIT), barrack->cards()[0]);
    hero(2, false);
    auto second = page->getControlsByID(GuideControlsEnum::BARRACK_SELECT_UNIT);
    EXPECT_EQ(second, barrack->cards()[1]);
    EXPECT_EQ(page->getControlsByID(GuideControlsEnum::BARRACK_SLIDER_BUTTON), barrack->mcSlider());
    EXPECT_EQ(page->getControlsByID(GuideControlsEnum::BARRACK_TRAIN_UNIT_BUTTON), barrack->pbOK());
    EXPECT_FALSE(barrack->mcSlider()->visible());
    EXPECT_FALSE(page->getControlsByID(GuideControlsEnum::TAVERN_SELECT_HERO));

    // A step into the list scrolls it to the top and locks it until the step ends.
    const auto& list = barrack->unitList();
    list->setPosition(200);
    ASSERT_GT(list->position(), 0);
    page->setScrollEnabled(false);
    page->scrollToControls(second);
    EXPECT_EQ(list->position(), 0);
    EXPECT_FALSE(list->scrollEnabled());
    page->setScrollEnabled(true);
    EXPECT_TRUE(list->scrollEnabled());

    // Coming back shows the slider again.
    layer->close(layer->buildWin());
    openOn(3);
    EXPECT_TRUE(barrack->mcSlider()->visible());
    // Another panel: nothing to find, nothing to scroll.
    openOn(39);
    EXPECT_FALSE(page->getControlsByID(GuideControlsEnum::BARRACK_SELECT_UNIT));
    page->scrollToControls(second);
    page->setScrollEnabled(false);
}

}  // namespace
