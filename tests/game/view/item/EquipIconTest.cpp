// The item icon: which layers show for equipment, stones, goods and no item, and the star's
// twinkle on the frame loop.
#include <gtest/gtest.h>

#include "managers/HeartbeatManager.h"
#include "platform/display/Stage.h"
#include "support/HeroFixture.h"
#include "view/item/EquipIcon.h"

using view::item::EquipIcon;

namespace {

// Checks the icon through its child layers instead of its pixels: one test feeds a single icon a
// row of items and looks at which bitmaps are filled, the other runs frames by hand and follows
// the star. The layer test needs the asset root set, the star test a stage and the heartbeat
// manager, so each prepares its own.
class EquipIconTest : public testsupport::HeroDataTest {
protected:
    // Each item has level 10, so where a number is drawn it reads "Lv10". The picture is named
    // after the id, so ids used here need a picture among the assets.
    static std::shared_ptr<model::config::item::EquipTypeVo> row(int32_t id, int32_t type, int32_t quality) {
        auto r = std::make_shared<model::config::item::EquipTypeVo>();
        r->id = id;
        r->type = type;
        r->quality = quality;
        r->level = 10;
        r->icon = std::to_string(id);
        return r;
    }
    // The bitmap layers from the bottom: background, picture, border, number.
    static std::vector<bool> shown(const EquipIcon& icon) {
        std::vector<bool> out;
        // The cast is unchecked: the first four children must be bitmaps in this order. The star
        // does not disturb them because it is added on top.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<const rt::Bitmap&>(*icon.getChildAt(i)).bitmapData() != nullptr);
        return out;
    }
};

TEST_F(EquipIconTest, LayersByKindOfItem) {
    // A quality with no colour of its own (7) loses background and border but keeps the picture.
    // Id 0 counts as no item, even with a valid type and quality. Only the weapon and the boots
    // get a number.
    const struct {
        const char* what;
        std::shared_ptr<model::config::item::EquipTypeVo> item;
        std::vector<bool> layers;
    } rows[] = {
        {"blue weapon", row(101, 0, 2), {true, true, true, true}},
        {"boots", row(104, 3, 0), {true, true, true, true}},
        {"stone", row(501, 4, 0), {true, true, true, false}},
        {"hero card", row(2004, 8, 3), {true, true, true, false}},
        {"quality outside the five", row(1001, 5, 7), {false, true, true, false}},
        {"id 0", row(0, 0, 1), {false, false, false, false}},
        {"no item", nullptr, {false, false, false, false}},
    };
    app().storage().setAppRoot(VELMARCH_ASSETS);
    // One icon serves all rows, so a layer left over from the row before would fail: the stone,
    // for example, must lose the number drawn for the boots.
    EquipIcon icon;
    for (const auto& r : rows) {
        icon.setEquip(r.item);
        EXPECT_EQ(shown(icon), r.layers) << r.what;
    }
    // "Lv10" at scale 0.8 on the icon's left edge, its bottom 5 px below the picture's bottom.
    icon.setEquip(row(101, 0, 2));
    auto& number = static_cast<const rt::Bitmap&>(*icon.getChildAt(3));
    const double pictureBottom = static_cast<const rt::Bitmap&>(*icon.getChildAt(1)).bitmapData()->height();
    EXPECT_EQ(number.x(), 0);
    // The number's height counts at its 0.8 scale. With a picture 60 high and a number 20 high, y
    // would be 65 - 16 = 49.
    EXPECT_DOUBLE_EQ(number.y() + number.bitmapData()->height() * 0.8, pictureBottom + 5);
    EXPECT_DOUBLE_EQ(number.scaleX(), 0.8);
}

TEST_F(EquipIconTest, StarGrowsShrinksAndMovesUntilStopped) {
    auto stage = rt::Stage::create(1136, 640);
    // The twinkle runs on the manager's frame loop, so this comes before setBlink.
    managers::HeartbeatManager::init(stage.get());
    auto icon = std::make_shared<EquipIcon>();
    stage->addChild(icon);
    icon->setBlink(true);
    ASSERT_TRUE(icon->star());
    EXPECT_EQ(icon->getChildAt(icon->numChildren() - 1), icon->star()) << "the star is on top";
    EXPECT_DOUBLE_EQ(icon->star()->scaleX(), 0.3);
    const double firstX = icon->star()->x(), firstY = icon->star()->y();
    EXPECT_GE(firstX, 0);
    EXPECT_LE(firstX, 48);

    // Forty frames are enough for the star to grow past full size, shrink below its start and
    // appear elsewhere.
    double largest = 0;
    bool shrankBelow = false, moved = false;
    for (int frame = 0; frame < 40; ++frame) {
        frameAfter(managers::HeartbeatManager::frameTime());
        const double s = icon->star()->scaleX();
        largest = std::max(largest, s);
        if (s < 0.3) shrankBelow = true;
        // A move counts only once the star has shrunk below its starting scale, so the check sees
        // the jump between two twinkles.
        if (shrankBelow && (icon->star()->x() != firstX || icon->star()->y() != firstY)) moved = true;
    }
    EXPECT_GT(largest, 1.0);
    EXPECT_LT(largest, 1.2);
    EXPECT_TRUE(shrankBelow);
    EXPECT_TRUE(moved) << "the star reappears at another spot";
    EXPECT_NE(icon->star()->rotation(), 0);

    // Holds the star beyond setBlink(false), which makes the icon let go of it, so its parent can
    // still be read.
    auto star = icon->star();
    icon->setBlink(false);
    EXPECT_FALSE(icon->star());
    EXPECT_EQ(star->parent(), nullptr);
    // The key contains the icon's raw pointer, so the call must not stay registered once the
    // blinking stops.
    EXPECT_FALSE(managers::HeartbeatManager::hasFrameCall(rt::CallbackKey{icon.get(), "EquipIcon.onFrame"}));
    managers::HeartbeatManager::resetForTests();  // lets go of the stage before it goes
}

}  // namespace
