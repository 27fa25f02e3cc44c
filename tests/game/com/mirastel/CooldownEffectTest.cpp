/*
 * Checks the dark sector that sweeps over a cooling control, and the grey picture baked for a
 * disabled one. The cooldown tests start an effect, advance the runtime's clock with frameAfter,
 * and then compare the drawn quarters and the recorded events. Each step adds to the time already
 * passed, so the order and size of the steps matter. The last test stands apart and uses only the
 * filter generator.
 */
#include "com/mirastel/effect/CooldownEffect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "com/mirastel/utils/Common.h"
#include "com/mirastel/utils/FilterGenerator.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "support/TestEnv.h"

namespace {

using com::mirastel::effect::CooldownEffect;

// Holds a 100 by 60 effect and a string that gains an S for each start and an E for each end, so
// one comparison checks both the number and the order of events.
class CooldownEffectTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        fx = std::make_shared<CooldownEffect>(100, 60);
        fx->addEventListener(CooldownEffect::COOLDOWN_START, this, "s", [this](rt::Event&) { events += "S"; });
        fx->addEventListener(CooldownEffect::COOLDOWN_END, this, "e", [this](rt::Event&) { events += "E"; });
    }
    // Whether the drawn sector darkens each quarter's middle (top-left, top-right, bottom-left,
    // bottom-right). The invisible background fill is hit but paints nothing.
    static std::string quarters(const CooldownEffect& e) {
        rt::BitmapData out(100, 60, true, 0);
        out.draw(e);
        std::string s;
        // A quarter counts as dark when the pixel at its middle has any alpha, whatever its
        // colour. The four points lie well away from the edges between quarters.
        for (auto p : {rt::Point{25, 15}, {75, 15}, {25, 45}, {75, 45}}) s += (out.getPixel32(int(p.x), int(p.y)) >> 24) ? '#' : '.';
        return s;
    }
    std::string quarters() { return quarters(*fx); }
    std::shared_ptr<CooldownEffect> fx;
    std::string events;
};

TEST_F(CooldownEffectTest, SizeOfARectangularOverlay) {
    // Half the sides are 50 and 30; multiplied by the square root of two they give 70.71 and
    // 42.43. With false as the third argument the plain halves are expected.
    EXPECT_NEAR(fx->a, 70.71, 0.01);
    EXPECT_NEAR(fx->b, 42.43, 0.01);
    EXPECT_EQ(fx->basePos, (rt::Point{50, 30}));
    EXPECT_FALSE(fx->mouseEnabled());
    EXPECT_FALSE(fx->mouseChildren());
    CooldownEffect square(40);
    EXPECT_EQ(square.rect, (rt::Rect{0, 0, 40, 40}));
    CooldownEffect ellipse(100, 60, false);
    EXPECT_DOUBLE_EQ(ellipse.a, 50);
    EXPECT_DOUBLE_EQ(ellipse.b, 30);
}

TEST_F(CooldownEffectTest, TheSectorSweepsAwayClockwise) {
    fx->start(1000);
    EXPECT_EQ(events, "S");
    frameAfter(0);
    EXPECT_EQ(quarters(), "####");
    rt::BitmapData out(100, 60, true, 0);
    out.draw(*fx);
    // 0x99 is 153, which is 0.6 x 255.
    EXPECT_EQ(out.getPixel32(1, 1), 0x99000000u);  // corners are covered too, black at 0.6
    EXPECT_EQ(out.getPixel32(98, 58), 0x99000000u);
    frameAfter(250);
    // A quarter of the time clears the top right; at half time the bottom right is clear as well.
    EXPECT_EQ(quarters(), "#.##");
    frameAfter(250);
    EXPECT_EQ(quarters(), "#.#.");
    // The steps now add up to 999 ms, so the effect is still running; the next millisecond reaches
    // 1000 and ends it.
    frameAfter(499);
    EXPECT_TRUE(fx->isCooling);
    frameAfter(1);
    EXPECT_FALSE(fx->isCooling);
    EXPECT_EQ(events, "SE");
    EXPECT_EQ(quarters(), "....");
}

TEST_F(CooldownEffectTest, AntiModeGrowsClockwise) {
    CooldownEffect anti(100, 60, true, true);
    anti.start(1000);
    frameAfter(250);
    // The reverse of the normal mode: after a quarter of the time only the top right is dark.
    EXPECT_EQ(quarters(anti), ".#..");
}

TEST_F(CooldownEffectTest, DelayShowsTheFullSectorFirst) {
    fx->start(1000, 200);
    frameAfter(150);
    EXPECT_EQ(quarters(), "####");
    // 700 ms have passed in all; less the 200 ms delay that is 500 of 1000, so half the sector is
    // gone.
    frameAfter(50 + 500);
    EXPECT_EQ(quarters(), "#.#.");
}

TEST_F(CooldownEffectTest, ShorterStartsAreIgnoredLongerOnesRestart) {
    fx->start(1500);
    frameAfter(500);  // 1000 ms left
    fx->start(300);
    EXPECT_EQ(events, "S");
    EXPECT_EQ(fx->duration, 1500);
    // 2000 is longer than what is left, so the running cooldown reports its end before the new
    // start: E, then S.
    fx->start(2000);
    EXPECT_EQ(events, "SES");
    EXPECT_EQ(fx->duration, 2000);
    fx->start(100, 0, true);  // forced: no end reported
    EXPECT_EQ(events, "SESS");
    EXPECT_EQ(fx->duration, 100);
}

TEST_F(CooldownEffectTest, StopKeepsTheDrawingResetClearsIt) {
    fx->start(1000);
    frameAfter(100);
    fx->stop();
    EXPECT_EQ(events, "SE");
    // The stopped picture must not move on. At 100 of 1000 ms the sweep had not yet reached the
    // middle of the top right quarter, hence four dark quarters.
    frameAfter(100);
    EXPECT_EQ(quarters(), "####");
    fx->reset();
    EXPECT_EQ(quarters(), "....");
}

TEST_F(CooldownEffectTest, GreyFilterWeightsAndBakedCopyPlacement) {
    using com::mirastel::utils::Common;
    auto button = std::make_shared<rt::Sprite>();
    button->graphics().beginFill(0xFF0000, 1);
    button->graphics().drawRect(-5, -5, 55, 70);
    button->graphics().endFill();
    button->graphics().beginFill(0xFFFFFF, 1);
    button->graphics().drawRect(50, -5, 55, 70);
    button->graphics().endFill();
    auto copy = std::make_shared<rt::Bitmap>();
    com::mirastel::utils::FilterGenerator::generate(button.get(), copy.get(), {Common::GRAY_FILTER});
    ASSERT_TRUE(copy->bitmapData());
    // The two rectangles span x from -5 to 105 and y from -5 to 65, so the picture is 110 by 70
    // and the copy is placed at -5, -5 to cover the source exactly.
    EXPECT_EQ(copy->bitmapData()->width(), 110);
    EXPECT_EQ(copy->bitmapData()->height(), 70);
    EXPECT_DOUBLE_EQ(copy->x(), -5);
    EXPECT_DOUBLE_EQ(copy->y(), -5);
    // The filter goes into the baked picture only and must not stay on the source.
    EXPECT_TRUE(button->filters().empty());
    uint32_t red = copy->bitmapData()->getPixel32(10, 10);
    int grey = static_cast<int>(0.3086 * 255);
    for (int shift : {0, 8, 16}) EXPECT_NEAR(static_cast<int>((red >> shift) & 0xFF), grey, 1);
    EXPECT_EQ(red >> 24, 255u);
    // White has to stay white, which weights adding up to clearly less than one would not allow.
    EXPECT_EQ(copy->bitmapData()->getPixel32(80, 10), 0xFFFFFFFFu);
    // Absent source or target: nothing happens.
    com::mirastel::utils::FilterGenerator::generate(nullptr, copy.get(), {});
    com::mirastel::utils::FilterGenerator::generate(button.get(), nullptr, {});
    // An empty source leaves the target without pixels.
    auto empty = std::make_shared<rt::Sprite>();
    com::mirastel::utils::FilterGenerator::generate(empty.get(), copy.get(), {Common::GRAY_FILTER});
    EXPECT_EQ(copy->bitmapData(), nullptr);
}

}  // namespace
