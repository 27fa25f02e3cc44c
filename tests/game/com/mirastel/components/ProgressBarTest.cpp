/*
 * Checks the progress bars: the text they show, how far the fill reaches by mask frame or by
 * clipping, the layout of the text, and the tween that moves the value. Text and fill are driven
 * by the current and maximum values. Changing a display rule alone redraws nothing, so the tests
 * set the rules first and then change a value to see their effect.
 */
#include "com/mirastel/components/progressBar/MaskHProgressBar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "com/mirastel/effect/ProgressEffect.h"
#include "platform/tween/Tweener.h"
#include "support/TempRoots.h"
#include "support/UiFixture.h"

namespace {

using com::mirastel::components::core::create;
using com::mirastel::components::progressBar::MaskHProgressBar;
using com::mirastel::components::progressBar::MaskProgressBar;
using com::mirastel::components::progressBar::ProgressBar;
using com::mirastel::effect::ProgressEffect;

// Eleven frames give one for empty and one for each full tenth of the maximum.
constexpr const char* MASKED = "com.mirastel.ui.common.ProgressBarSkin";  // a mask of 11 frames
constexpr const char* HORIZONTAL = "com.mirastel.ui.common.HProgressBarSkin";  // fill 200 x 24

class ProgressBarTest : public testsupport::UiTest {};

TEST_F(ProgressBarTest, TextRulesInOrderAndRedOverTheMaximum) {
    auto bar = create<MaskHProgressBar>(HORIZONTAL);
    EXPECT_EQ(bar->shownText(), "1/1");
    struct Case {
        bool showMax, asTime, seperate;
        int current, max;
        const char* text;
    };
    // The rules rank in this order: maximum, time, separator. Time shows what is left, so 0 of
    // 3600 is one hour and 4000 of 3600 stops at zero. Each case differs from the one before in
    // current or max; with both unchanged the new rules would not be drawn.
    for (auto c : {Case{true, true, true, 120, 100, "120/100"}, Case{false, true, true, 0, 3600, "01:00:00"},
                   Case{false, true, true, 4000, 3600, "00:00:00"}, Case{false, false, true, 3600, 9999, "3 600"},
                   Case{false, false, false, 3600, 9998, "3600"}, Case{false, false, true, -1500, 9997, "-1 500"}}) {
        bar->setShowMax(c.showMax);
        bar->setShowAsTime(c.asTime);
        bar->setSeperate(c.seperate);
        bar->setCurrent(c.current);
        bar->setMax(c.max);
        EXPECT_EQ(bar->shownText(), c.text);
        const bool red = c.current > c.max;
        EXPECT_EQ(bar->text()->colorTransform().greenMultiplier, red ? 0 : 1) << c.text;
    }
}

TEST_F(ProgressBarTest, RuleChangesWaitForTheNextValue) {
    auto bar = create<MaskHProgressBar>(HORIZONTAL);
    bar->setCurrent(20);
    bar->setShowMax(false);
    bar->setShowAsTime(true);
    EXPECT_EQ(bar->shownText(), "20/1");
    bar->setCurrent(20);  // the same value draws nothing
    EXPECT_EQ(bar->shownText(), "20/1");
    // A new maximum is a new value, so the waiting rules take effect: 80 - 20 leaves 60 seconds.
    bar->setMax(80);
    EXPECT_EQ(bar->shownText(), "00:01:00");
}

TEST_F(ProgressBarTest, MaskFrameFollowsTheRatio) {
    auto bar = create<MaskProgressBar>(MASKED);
    ASSERT_TRUE(bar->maskClip());
    EXPECT_EQ(bar->fill()->mask(), bar->maskClip());
    bar->setMax(100);
    struct Case {
        int current, frame;
    };
    // The frame is the whole tenths reached plus one: 89 of 100 gives 8 + 1 = 9, and 99 still
    // gives 10. Only a full bar reaches 11, and values outside the range stop at the first or last
    // frame.
    for (auto c : {Case{0, 1}, Case{50, 6}, Case{99, 10}, Case{89, 9}, Case{100, 11}, Case{250, 11}, Case{-5, 1}}) {
        bar->setCurrent(c.current);
        EXPECT_EQ(bar->maskClip()->currentFrame(), c.frame) << c.current;
    }
    // A maximum of 0 leaves no ratio to work out, and the bar has to show as empty.
    bar->setMax(0);
    EXPECT_EQ(bar->maskClip()->currentFrame(), 1);
}

TEST_F(ProgressBarTest, HorizontalBarNarrowsItsFillAndNeverStretches) {
    auto bar = create<MaskHProgressBar>(HORIZONTAL);
    bar->setWidth(150);
    // The width is taken over by the layout while the scale stays 1, so text and fill are not
    // distorted.
    EXPECT_DOUBLE_EQ(bar->width(), 150);
    EXPECT_DOUBLE_EQ(bar->scaleX(), 1);
    bar->setMax(10);
    bar->setCurrent(5);
    ASSERT_TRUE(bar->fill()->scrollRect());
    // Half of the fill's own 200 pixels, not half of the 150 set as the bar's width.
    EXPECT_DOUBLE_EQ(bar->fill()->scrollRect()->width, 100);
    bar->setTextAlign("left");
    bar->setPadding(20);
    EXPECT_DOUBLE_EQ(bar->text()->x(), 20);
    bar->setPadding(0);
    EXPECT_DOUBLE_EQ(bar->text()->x(), 0);
    bar->setTextAlign("right");
    EXPECT_DOUBLE_EQ(bar->text()->x(), 150 - bar->text()->width());
    bar->setTextAlign("center");
    // The free space is cut to a whole number before it is halved: 116.6 becomes 116, and x is 58.
    EXPECT_DOUBLE_EQ(bar->text()->x(), static_cast<int>(150 - bar->text()->width()) >> 1);
    EXPECT_FALSE(bar->mouseEnabled());
    EXPECT_FALSE(bar->mouseChildren());
}

TEST_F(ProgressBarTest, ShowCurrentRemovesAndRestoresTheText) {
    auto bar = create<MaskHProgressBar>(HORIZONTAL);
    bar->setShowCurrent(false);
    EXPECT_FALSE(bar->text());
    bar->setShowCurrent(true);
    ASSERT_TRUE(bar->text());
    EXPECT_EQ(bar->shownText(), "1/1");
    // The restored text must be the last child, or the other parts of the bar would be drawn over
    // it.
    EXPECT_EQ(bar->getChildAt(bar->numChildren() - 1), bar->text());
}

TEST_F(ProgressBarTest, ASkinWithoutAPictureIsAComponentError) {
    testsupport::TempRoots roots;
    std::filesystem::create_directories(roots.appRoot() / "skins");
    // The skin file exists and parses, but holds no picture, so the error comes from the
    // component's own check.
    std::ofstream(roots.appRoot() / "skins" / "EmptyBarSkin.json") << "{}";
    try {
        create<MaskProgressBar>("EmptyBarSkin");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "component error");
    }
}

TEST_F(ProgressBarTest, ProgressEffectStepsThroughWholeNumbers) {
    auto bar = create<MaskHProgressBar>(HORIZONTAL);
    bar->setMax(100);
    bar->setCurrent(0);
    // A missing bar is accepted, and a goal equal to the current value starts no tween.
    ProgressEffect::to(nullptr, 5);
    ProgressEffect::to(bar, 0);
    EXPECT_FALSE(rt::Tweener::isTweening(bar));
    ProgressEffect::to(bar, 100, 1);
    frameAfter(500);
    // At half time an ease-out of this kind has covered 1 - 0.5 x 0.5 = 0.75 of the way, so about
    // 75 is expected where a linear tween would give 50.
    EXPECT_GT(bar->current(), 50);  // quadratic ease-out runs ahead
    EXPECT_LT(bar->current(), 100);
    ProgressEffect::to(bar, 10, 0.5);  // replaces the running tween
    // Runs past the 0.5 seconds of the second tween. Had the first one survived, it would pull the
    // value back towards 100.
    runFor(600);
    EXPECT_EQ(bar->current(), 10);
    EXPECT_EQ(bar->shownText(), "10/100");
}

}  // namespace
