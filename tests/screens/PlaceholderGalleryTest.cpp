// Placeholder pictures of every kind, as the packaged tables style them, side by side on one stage:
// panels, buttons in their colours and states, item rows, icons with and without a game icon,
// portraits, a building, map tiles, bars and a digit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AssetLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "support/Golden.h"
#include "support/TestEnv.h"

namespace {

// Builds the same scene for both goldens: the fixture sets the asset root, gallery() turns a table
// of names and positions into a stage, and the tests differ in one setting. No frame is advanced
// between building the stage and comparing it.
class PlaceholderGalleryTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Done before gallery() asks for its first picture, because the goldens are meant to show
        // the styles of the packaged tables.
        app().storage().setAppRoot(VELMARCH_ASSETS);
    }
    // Places each picture at its (x, y); names without a listed size are drawn at `size`.
    std::shared_ptr<rt::Stage> gallery(const std::vector<std::pair<std::string, std::pair<int, int>>>& at) {
        // The size bounds what kGallery may hold: its rightmost entry starts at x = 680 and its
        // lowest at y = 430, which leaves 80 columns and 90 rows. An entry placed further out
        // needs a larger stage, and with it new goldens.
        auto stage = rt::Stage::create(760, 520);
        stage->setColor(0x1A1E26);
        for (auto& [name, pos] : at) {
            // A separate display object per entry, so that one name could be listed twice at
            // different positions.
            auto bmp = std::make_shared<rt::Bitmap>(rt::AssetLibrary::getBitmap(name));
            bmp->setX(pos.first);
            bmp->setY(pos.second);
            stage->addChild(bmp);
        }
        return stage;
    }
};

// Picture name, then the x and y of its placement. Neighbours are spaced by hand: the resource
// icons step 56 pixels (400, 456, 512, 568, 624) and the button rows 66 (10, 76, 142). List order
// is also the order of addChild, so an entry that overlaps an earlier one is drawn over it. Both
// tests use this table, so a change here affects two goldens.
const std::vector<std::pair<std::string, std::pair<int, int>>> kGallery = {
    {"com.mirastel.ui.common.WindowBackground", {10, 10}},
    {"com.mirastel.ui.common.CommonGreenButton", {430, 10}},
    {"com.mirastel.ui.common.CommonGreenButtonDown", {600, 10}},
    {"com.mirastel.ui.common.CommonRedButton", {430, 76}},
    {"com.mirastel.ui.common.CommonBlueButton", {600, 76}},
    {"com.mirastel.ui.common.CommonGrayButton", {430, 142}},
    {"com.mirastel.ui.common.ButtonDisabled", {600, 142}},
    {"com.mirastel.ui.common.TabUp", {430, 200}},
    {"com.mirastel.ui.common.TabDown", {550, 200}},
    {"com.mirastel.ui.login.ServerItemUp", {10, 280}},
    {"com.mirastel.ui.login.ServerItemSelected", {10, 342}},
    {"com.mirastel.ui.resource.ResourceIcon1", {400, 260}},
    {"com.mirastel.ui.resource.ResourceIcon2", {456, 260}},
    {"com.mirastel.ui.resource.ResourceIcon3", {512, 260}},
    {"com.mirastel.ui.resource.ResourceIcon4", {568, 260}},
    {"com.mirastel.ui.resource.ResourceIcon6", {624, 260}},
    {"com.mirastel.ui.equip.icon.1001", {400, 316}},
    {"com.mirastel.ui.equip.icon.1002", {456, 316}},
    {"com.mirastel.ui.icon.StarIcon", {516, 328}},
    {"com.mirastel.ui.icon.SunIcon", {548, 326}},
    {"com.mirastel.ui.common.SomethingIcon", {590, 310}},
    {"com.mirastel.ui.hero.head.7", {10, 410}},
    {"com.mirastel.ui.build.BuildingLandscape3", {90, 410}},
    {"com.mirastel.map.MapAsset0_2", {170, 430}},
    {"com.mirastel.map.MapAsset0_1", {240, 430}},
    {"com.mirastel.ui.progress.ProgressFill", {400, 390}},
    {"com.mirastel.ui.slider.SliderTrack", {400, 430}},
    {"com.mirastel.ui.slider.SliderPointer", {500, 424}},
    {"com.mirastel.ui.font.SilverNumer7", {680, 390}},
};

TEST_F(PlaceholderGalleryTest, EveryKindReadsAsWhatItIs) {
    auto stage = gallery(kGallery);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "placeholder_gallery"));
}

TEST_F(PlaceholderGalleryTest, NamesAreWrittenOnlyWhenTheSettingAsks) {
    // Has to come before gallery(), which makes the getBitmap calls; this way the setting is
    // already on when the first picture is requested. The case without names is held by the other
    // test's golden.
    app().settings().set(rt::AssetLibrary::PLACEHOLDER_NAMES, "true");
    auto stage = gallery(kGallery);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "placeholder_gallery_names"));
}

}  // namespace
