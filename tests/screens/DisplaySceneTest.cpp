// The display tree's own scene: bitmaps scaled, rotated and mirrored, alpha, a mask, a glow and a
// grey colour-matrix filter, compared pixel by pixel with its golden image.
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/Golden.h"
#include "support/TestEnv.h"

using namespace rt;

namespace {

// A 16 x 12 test card: four coloured quadrants and a white diagonal, so that mirroring and
// rotation are visible.
BitmapDataPtr card() {
    auto b = BitmapData::create(16, 12, true, 0);
    const uint32_t q[4] = {0xFFE04030, 0xFF30A0E0, 0xFF40C050, 0xFFF0D020};
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) b->setPixel32(x, y, q[(y >= 6) * 2 + (x >= 8)]);
    for (int i = 0; i < 12; ++i) b->setPixel32(i, i, 0xFFFFFFFF);
    return b;
}

BitmapPtr place(const BitmapDataPtr& d, double x, double y) {
    auto b = std::make_shared<Bitmap>(d);
    b->setX(x);
    b->setY(y);
    return b;
}

class DisplaySceneTest : public testsupport::RuntimeTest {};

TEST_F(DisplaySceneTest, TransformsAlphaMaskAndFilters) {
    auto stage = Stage::create(160, 100);
    stage->setColor(0x202830);
    auto c = card();
    stage->addChild(place(c, 4, 4));
    auto scaled = place(c, 24, 4);
    scaled->setScaleX(2);
    scaled->setScaleY(1.5);
    stage->addChild(scaled);
    auto rotated = place(c, 80, 4);
    rotated->setRotation(30);
    stage->addChild(rotated);
    auto mirrored = place(c, 120, 4);
    mirrored->setScaleX(-1);  // drawn at 104..120
    stage->addChild(mirrored);
    auto flipped = place(c, 124, 4);
    flipped->setScaleY(-2);
    flipped->setY(28);
    stage->addChild(flipped);

    auto faded = place(c, 4, 40);
    faded->setScaleX(2);
    faded->setScaleY(2);
    faded->setAlpha(0.5);
    stage->addChild(faded);

    // A circle mask over a scaled card.
    auto masked = std::make_shared<Sprite>();
    auto big = place(c, 0, 0);
    big->setScaleX(2.5);
    big->setScaleY(2.5);
    masked->addChild(big);
    masked->setX(44);
    masked->setY(40);
    auto circle = std::make_shared<Shape>();
    circle->graphics().beginFill(0xFFFFFF);
    circle->graphics().drawCircle(64, 55, 14);
    stage->addChild(circle);
    masked->setMask(circle);
    stage->addChild(masked);

    auto glowing = place(c, 92, 50);
    glowing->setFilters({GlowFilter{0xFFFF00, 1, 6, 6, 2, 1, false, false}});
    stage->addChild(glowing);

    ColorMatrixFilter grey;
    grey.matrix = {0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0,
                   0.3086, 0.6094, 0.082, 0, 0, 0,      0,      0,     1, 0};
    auto greyed = place(c, 120, 50);
    greyed->setScaleX(2);
    greyed->setScaleY(2);
    greyed->setFilters({grey});
    stage->addChild(greyed);

    // A vector badge with a line and a rounded rectangle.
    auto badge = std::make_shared<Shape>();
    badge->graphics().lineStyle(2, 0xFFFFFF);
    badge->graphics().beginFill(0x8040C0, 0.8);
    badge->graphics().drawRoundRect(4, 82, 60, 14, 8);
    badge->graphics().endFill();
    badge->graphics().moveTo(70, 90);
    badge->graphics().curveTo(90, 76, 110, 90);
    stage->addChild(badge);

    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "display_scene"));
}

}  // namespace
