// The king banner in the city's head-up display, headless through the stage's hit test: the name
// cut by characters, the star slot and its text, the second-city rule on town-hall updates only,
// the background's rectangle opening the king window, and the pair of city buttons.
#include <gtest/gtest.h>

#include "enum/BuildingEnum.h"
#include "events/RoleDataEvent.h"
#include "model/city/CityDataCache.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "support/CityFixture.h"
#include "support/RoleState.h"
#include "view/city/CityMap.h"
#include "view/king/KingWin.h"
#include "view/king/RoleKingBanner.h"
#include "view/layers/UILayer.h"

using enums::BuildingEnum;
using testsupport::record;
namespace role = testsupport::role;

namespace {

class RoleKingBannerTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        openLevel = city().secondCityOpenLevel();
        ASSERT_GT(openLevel, 1);
        city().updateBuildingInfo(record(39, BuildingEnum::TOWN_HALL, 1, openLevel - 1));
        layer = showCity();
        banner = map->kingBanner;
        ASSERT_TRUE(banner && banner->stage());
    }
    model::city::CityDataCache& city() { return *model::city::CityDataCache::getInstance(); }
    void king(int32_t level, int32_t star) {
        role::setLevel(level);
        role::setStar(star);
        model::role::RoleDataCache::getInstance()->dispatchEvent(rt::Event(events::RoleDataEvent::BASE_INFO_UPDATE));
    }
    bool secondCityShown() const { return banner->pbSecondCity->parent() != nullptr; }
    bool placeholderShown() const { return banner->nullPlace->parent() != nullptr; }
    std::shared_ptr<view::layers::UILayer> layer;
    std::shared_ptr<view::king::RoleKingBanner> banner;
    int32_t openLevel = 0;
};

TEST_F(RoleKingBannerTest, TheWholeNameUpToSixCharactersThenSixAndTwoDots) {
    struct Case {
        const char* name;
        const char* shown;
    };
    for (const Case& c : {Case{"Abcdef", "Abcdef"}, Case{"Abcdefg", "Abcdef.."}, Case{"王国守望者们", "王国守望者们"},
                          Case{"王国守望者们好", "王国守望者们.."}, Case{"Ann_s1", "Ann_s1"}, Case{"Ann_s12", "Ann_s1.."}}) {
        model::login::LoginDataCache::getInstance()->updateRoleName(c.name);
        EXPECT_EQ(banner->txPlayerName->text(), c.shown) << c.name;
    }
}

TEST_F(RoleKingBannerTest, OneStarSlotFullWhenThereAreStarsAndTheCountAgainstTheRowsMaximum) {
    // Level 4 of the sample king table holds 2 stars at most.
    king(4, 0);
    EXPECT_EQ(banner->star->level(), 0);
    EXPECT_EQ(banner->star->maxLevel(), 1);
    EXPECT_EQ(banner->txStarLevel->text(), "0/2");
    EXPECT_TRUE(banner->kingLevel->bitmapData());
    king(4, 3);
    EXPECT_EQ(banner->star->level(), 1);
    EXPECT_EQ(banner->star->maxLevel(), 1);
    EXPECT_EQ(banner->txStarLevel->text(), "3/2");
    // Without a king row only the star slot empties.
    king(0, 3);
    EXPECT_EQ(banner->star->maxLevel(), 0);
    EXPECT_EQ(banner->txStarLevel->text(), "3/2");
}

TEST_F(RoleKingBannerTest, TheSecondCityOpensOnATownHallUpdateOnly) {
    EXPECT_FALSE(secondCityShown());
    EXPECT_TRUE(placeholderShown());
    // The town hall held by the cache reaches the level, but only another building is updated.
    city().townHall()->level = openLevel;
    city().updateBuildingInfo(record(3, BuildingEnum::TAVERN, 1, 2));
    EXPECT_FALSE(secondCityShown());
    EXPECT_TRUE(placeholderShown());
    city().updateBuildingInfo(record(39, BuildingEnum::TOWN_HALL, 1, openLevel));
    EXPECT_TRUE(secondCityShown());
    EXPECT_FALSE(placeholderShown());
    EXPECT_EQ(banner->pbSecondCity->parent(), banner->skin.get());
}

TEST_F(RoleKingBannerTest, ATapWithinTheBackgroundOpensTheKingWindowOnATransparentPixelToo) {
    const auto& picture = banner->background->bitmapData();
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->getPixel32(1, 1) >> 24, 0u) << "the corner of the round background is transparent";
    const rt::Rect area = banner->background->getBounds(nullptr);
    // Outside the rectangle, on the star count: nothing.
    click(banner->txStarLevel);
    EXPECT_FALSE(layer->currentOpenedWin());
    clickAt(area.x + 1, area.y + 1);
    EXPECT_EQ(layer->currentOpenedWin(), layer->kingWin());
    runFor(600);
    EXPECT_TRUE(layer->kingWin()->stage());
}

TEST_F(RoleKingBannerTest, TheCityButtonsSwitchAsAPair) {
    city().updateBuildingInfo(record(39, BuildingEnum::TOWN_HALL, 1, openLevel));
    ASSERT_TRUE(secondCityShown());
    EXPECT_TRUE(banner->pbMainCity->selected());
    // The shown city's button takes no taps.
    click(banner->pbMainCity);
    EXPECT_EQ(map->currentCity(), 0);
    click(banner->pbSecondCity);
    EXPECT_EQ(map->currentCity(), 1);
    EXPECT_TRUE(banner->pbSecondCity->selected());
    EXPECT_FALSE(banner->pbMainCity->selected());
    click(banner->pbSecondCity);
    EXPECT_EQ(map->currentCity(), 1);
    click(banner->pbMainCity);
    EXPECT_EQ(map->currentCity(), 0);
    EXPECT_TRUE(banner->pbMainCity->selected());
    EXPECT_FALSE(banner->pbSecondCity->selected());
    EXPECT_FALSE(layer->currentOpenedWin());
}

}  // namespace
