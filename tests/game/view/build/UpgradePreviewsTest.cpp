// The next-level previews of the resource buildings, the wall and the port: each figure as the
// digits it should show, gains in the gain tint, zero gains drawn or hidden, and the top level.
#include <gtest/gtest.h>

#include <algorithm>

#include "com/mirastel/utils/BitmapNumeric.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "managers/ConfigDataCache.h"
#include "support/CityFixture.h"
#include "view/build/BuildingPanels.h"
#include "view/build/GainFigures.h"
#include "view/build/GoldMineUpgradeDetail.h"
#include "view/build/KitchenUpgradeDetail.h"
#include "view/build/PortUpgradeDetail.h"
#include "view/build/QuarryUpgradeDetail.h"
#include "view/build/WallUpgradeDetail.h"

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using testsupport::record;

namespace {

// The image shows exactly the digits of `text`.
::testing::AssertionResult shows(const std::shared_ptr<rt::Bitmap>& image, const std::string& text) {
    // The expected picture is drawn by BitmapNumeric from the text, so the comparison is of
    // pixels. A sign or digit out of place fails even when the width happens to agree.
    auto want = com::mirastel::utils::BitmapNumeric::generate(text);
    const auto& got = image->bitmapData();
    if (!got) return ::testing::AssertionFailure() << "empty, wanted " << text;
    // The sizes are compared first because std::equal takes its length from `got` alone. With a
    // smaller `want` it would read past the end of that buffer, and the short-circuit of ||
    // prevents this.
    if (got->width() != want->width() || got->height() != want->height() ||
        !std::equal(got->data(), got->data() + got->width() * got->height(), want->data()))
        return ::testing::AssertionFailure() << "not " << text;
    return ::testing::AssertionSuccess();
}

// The tint is recognised by its red and green multipliers, compared exactly with GAIN_TINT.
bool tinted(const std::shared_ptr<rt::Bitmap>& image) {
    return image->colorTransform().greenMultiplier == view::build::GainFigures::GAIN_TINT.greenMultiplier &&
           image->colorTransform().redMultiplier == view::build::GainFigures::GAIN_TINT.redMultiplier;
}

class UpgradePreviewsTest : public testsupport::CityTest {
protected:
    managers::ConfigDataCache& config() { return *managers::ConfigDataCache::getInstance(); }
};

TEST_F(UpgradePreviewsTest, ResourcePreviewsShowStorageHourlyOutputAndExperience) {
    // The quarry's next level produces no more than this one: its gain reads "+0".
    auto q2 = config().getQuarryByLevel(2);
    auto q3 = config().getQuarryByLevel(3);
    // This writes through the pointer into the row held by the config cache, which the preview
    // reads too. It has to happen before setBuilding draws the quarry.
    q3->stoneIncrement = q2->stoneIncrement;
    auto g3 = config().getGoldMineByLevel(3);
    auto g4 = config().getGoldMineByLevel(4);
    auto k1 = config().getKitchenByLevel(1);
    auto k2 = config().getKitchenByLevel(2);

    struct Case {
        std::shared_ptr<view::build::BaseUpgradeDetail> preview;
        int32_t id, level;
        // The order follows images(): stored amount, its gain, hourly output, its gain, experience
        // gain.
        std::vector<std::string> figures;
    };
    auto text = [](int64_t v) { return std::to_string(v); };
    // The sign is put before any value that is not negative, so a gain of 0 becomes "+0", as the
    // quarry case expects.
    auto plus = [](int64_t v) { return "+" + std::to_string(v); };
    // The increments are multiplied by 60 to get the hourly figure. An increment of 5 reads "300",
    // and a next level of 7 adds "+120", which is (7 - 5) * 60.
    const std::vector<Case> cases = {
        {std::make_shared<view::build::GoldMineUpgradeDetail>(), BuildingEnum::GOLD_MINE, 3,
         {text(g3->goldCoinsProtect), plus(g4->goldCoinsProtect - g3->goldCoinsProtect), text(g3->coinIncrement * 60),
          plus((g4->coinIncrement - g3->coinIncrement) * 60), plus(g4->kingExp - g3->kingExp)}},
        {std::make_shared<view::build::QuarryUpgradeDetail>(), BuildingEnum::QUARRY, 2,
         {text(q2->stoneProtect), plus(q3->stoneProtect - q2->stoneProtect), text(q2->stoneIncrement * 60), "+0",
          plus(q3->kingExp - q2->kingExp)}},
        {std::make_shared<view::build::KitchenUpgradeDetail>(), BuildingEnum::KITCHEN, 1,
         {text(k1->foodProtect), plus(k2->foodProtect - k1->foodProtect), text(k1->foodIncrement * 60),
          plus((k2->foodIncrement - k1->foodIncrement) * 60), plus(k2->kingExp - k1->kingExp)}},
    };
    for (const auto& c : cases) {
        c.preview->setBuilding(record(1, c.id, BuildingStatusEnum::IDLE, c.level));
        // This is a reference into the preview, so the loop further down looks at the same images
        // after setBuilding has run again.
        const auto& images = c.preview->images();
        // A differing count stops the test here, before the loop indexes c.figures with positions
        // it may not have.
        ASSERT_EQ(images.size(), c.figures.size());
        for (size_t i = 0; i < images.size(); ++i) {
            EXPECT_TRUE(shows(images[i], c.figures[i])) << c.id << " figure " << i;
            // Gains sit at the odd places 1 and 3 and at the last place, 4. Places 0 and 2 hold
            // the current values and must stay without the tint.
            EXPECT_EQ(tinted(images[i]), i % 2 == 1 || i == 4) << c.id << " figure " << i;
        }
        // The gain starts at the right edge of the number it belongs to, so its x depends on how
        // many digits that number has.
        EXPECT_EQ(images[1]->x(), images[0]->x() + images[0]->bitmapData()->width());
        EXPECT_FALSE(c.preview->mouseEnabled());
        EXPECT_FALSE(c.preview->mouseChildren());
        // The top level, and no building, draw nothing.
        for (auto b : {record(1, c.id, BuildingStatusEnum::IDLE, 10), protocol::city::BuildingPtr{}}) {
            // The preview has already drawn a level with figures, so empty images here prove that
            // old bitmaps are cleared and not just left unset.
            c.preview->setBuilding(b);
            for (const auto& image : images) EXPECT_FALSE(image->bitmapData()) << c.id;
        }
    }
}

TEST_F(UpgradePreviewsTest, PortPreviewHidesAZeroHeroesGain) {
    view::build::PortUpgradeDetail preview;
    const auto p1 = config().getPortByLevel(1), p2 = config().getPortByLevel(2), p3 = config().getPortByLevel(3);
    // The two assertions check the config rows this test relies on: equal hero limits at levels 1
    // and 2, a different one at level 3. If the data changes, the test stops here and does not
    // blame the preview.
    ASSERT_EQ(p1->maxHeros, p2->maxHeros);
    ASSERT_NE(p2->maxHeros, p3->maxHeros);
    preview.setBuilding(record(37, BuildingEnum::PORT, BuildingStatusEnum::IDLE, 1));
    EXPECT_TRUE(shows(preview.images()[0], std::to_string(p1->maxHeros)));
    // A zero gain leaves the port's image without a bitmap, unlike the quarry, which draws "+0".
    EXPECT_FALSE(preview.images()[1]->bitmapData());
    EXPECT_TRUE(shows(preview.images()[2], "+" + std::to_string(p2->kingExp - p1->kingExp)));
    preview.setBuilding(record(37, BuildingEnum::PORT, BuildingStatusEnum::IDLE, 2));
    // The image that was empty at level 1 is filled again on the same preview, so hiding a gain
    // must not be permanent.
    EXPECT_TRUE(shows(preview.images()[1], "+" + std::to_string(p3->maxHeros - p2->maxHeros)));
    EXPECT_TRUE(tinted(preview.images()[1]));
}

TEST_F(UpgradePreviewsTest, WallPreviewShowsTheNextLevelOnly) {
    // 3601 seconds are one hour and one second. The leftover second is raised to a full minute,
    // which gives 1 hour 1 minute.
    EXPECT_EQ(view::build::WallUpgradeDetail::warningText(3601), "1小时1分钟");
    EXPECT_EQ(view::build::WallUpgradeDetail::bonusLine(5, 12), "+5%攻击 +12%防御");
    view::build::WallUpgradeDetail preview;
    const auto w2 = config().getWallByLevel(2), w3 = config().getWallByLevel(3);
    preview.setBuilding(record(38, BuildingEnum::WALL, BuildingStatusEnum::IDLE, 2));
    // The two texts carry the full values of level 3, while the experience figure below is the
    // difference between levels 3 and 2.
    EXPECT_EQ(preview.txDefense()->text(), view::build::WallUpgradeDetail::bonusLine(w3->attackBonus, w3->defenseBonus));
    EXPECT_EQ(preview.txTime()->text(), view::build::WallUpgradeDetail::warningText(w3->earlyWarningTime));
    EXPECT_TRUE(shows(preview.images()[0], "+" + std::to_string(w3->kingExp - w2->kingExp)));
    preview.setBuilding(record(38, BuildingEnum::WALL, BuildingStatusEnum::IDLE, 10));
    EXPECT_FALSE(preview.images()[0]->bitmapData());
}

TEST_F(UpgradePreviewsTest, EveryRegisteredTypeHandsOutANewPreviewPerCall) {
    // The lookup by id hands out what is registered here, so this call has to come before the
    // loop.
    view::build::BuildingPanels::registerAll();
    for (int32_t id : {BuildingEnum::TOWN_HALL, BuildingEnum::WALL, BuildingEnum::PORT, BuildingEnum::GOLD_MINE,
                       BuildingEnum::QUARRY, BuildingEnum::KITCHEN}) {
        auto a = BuildingEnum::getUpgradeDetailByID(id);
        ASSERT_TRUE(a) << id;
        // `a` still holds the first preview while the second is made. The two addresses can
        // therefore be equal only if the same object was handed out twice.
        EXPECT_NE(BuildingEnum::getUpgradeDetailByID(id), a) << id;
    }
    EXPECT_FALSE(BuildingEnum::getUpgradeDetailByID(0));
}

}  // namespace
