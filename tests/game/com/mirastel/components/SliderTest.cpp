/*
 * Checks a slider that turns pointer positions into whole values from 0 to a maximum. A press or
 * drag is measured from the filler's left edge, scaled by its full width, cut to a whole number
 * and clamped; pointer and fill are then placed from the stored value. The maximum starts at 0, so
 * tests that need movement set it first.
 */
#include "com/mirastel/components/slider/Slider.h"

#include <gtest/gtest.h>

#include "platform/skin/SkinLibrary.h"
#include "support/UiFixture.h"

namespace {

using com::mirastel::components::core::create;
using com::mirastel::components::slider::Slider;

// The common skin: track 220 wide, filler 200 inside it from x 10; the slider at (100, 100).
class SliderTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        rt::SkinLibrary::clearErrors();
        slider = create<Slider>();
        EXPECT_TRUE(rt::SkinLibrary::errors().empty());
        slider->setX(100);
        slider->setY(100);
        stage->addChild(slider);
        // Added after creation, so the count covers only changes made by the tests.
        slider->addEventListener(rt::Event::CHANGE, this, "change", [this](rt::Event&) { ++changes; });
    }
    std::shared_ptr<Slider> slider;
    int changes = 0;
};

TEST_F(SliderTest, SkinGivesPaddingAndFullWidth) {
    // The track's 220 less 10 on either side leaves the 200 of the filler.
    EXPECT_DOUBLE_EQ(slider->sliderPadding(), 10);
    EXPECT_DOUBLE_EQ(slider->fillWidth(), 200);
    EXPECT_DOUBLE_EQ(slider->mcPointer->x(), 10);
    EXPECT_DOUBLE_EQ(slider->fillRectangle().width, 0);
}

TEST_F(SliderTest, PressTruncatesThenClamps) {
    slider->setMax(50);
    struct Case {
        double x;
        int value;
    };
    // At x 113 the value is (113 - 10) / 200 x 50 = 25.75, cut to 25. At 215 it comes to 51 and is
    // clamped to 50, and at 5 it is negative and becomes 0.
    for (auto c : {Case{110, 25}, Case{113, 25}, Case{5, 0}, Case{215, 50}, Case{60, 12}}) {
        press(100 + c.x, 115);
        release(100 + c.x, 115);
        EXPECT_EQ(slider->current(), c.value) << c.x;
    }
    // The pointer is placed from the stored 12, not from the press at 60, so it lands at 58.
    EXPECT_DOUBLE_EQ(slider->mcPointer->x(), 10 + 200 * 12 / 50.0);
    EXPECT_DOUBLE_EQ(slider->fillRectangle().width, 48);
}

TEST_F(SliderTest, DragFollowsTheStageAndStopsAtTheEnds) {
    slider->setMax(10);
    press(200, 115);
    EXPECT_TRUE(slider->dragging());
    // Far outside the slider, also in height: the drag listens to the stage and only x counts.
    moveTo(900, 400);
    EXPECT_EQ(slider->current(), 10);
    moveTo(0, 0);
    EXPECT_EQ(slider->current(), 0);
    release(0, 0);
    EXPECT_FALSE(slider->dragging());
    // With the button up this move must be ignored; while dragging, it would give 7.
    moveTo(250, 115);
    EXPECT_EQ(slider->current(), 0);
}

TEST_F(SliderTest, RemovalMidDragStopsFollowing) {
    slider->setMax(10);
    press(200, 115);
    stage->removeChild(slider);
    EXPECT_FALSE(slider->dragging());
    // If the slider still followed the stage, this move would change the value from 4.
    moveTo(300, 115);
    EXPECT_EQ(slider->current(), 4);  // (100 - 10) / 200 x 10 = 4.5
}

TEST_F(SliderTest, ValueLimitsAndChangeEvents) {
    press(200, 115);  // max 0: nothing moves, no event
    release(200, 115);
    EXPECT_EQ(slider->current(), 0);
    EXPECT_EQ(changes, 0);
    slider->setMax(20);
    slider->setCurrent(10);
    EXPECT_EQ(changes, 1);
    slider->setMax(5);  // lowers current without an event
    EXPECT_EQ(slider->current(), 5);
    EXPECT_EQ(changes, 1);
    slider->setCurrent(7);  // stores 5 again: no change
    EXPECT_EQ(changes, 1);
    // Clamped to 0, which differs from the stored 5, so this one does report a change.
    slider->setCurrent(-3);
    EXPECT_EQ(slider->current(), 0);
    EXPECT_EQ(changes, 2);
    slider->setMax(-4);
    EXPECT_EQ(slider->max(), 0);
}

TEST_F(SliderTest, WidthStretchesTrackAndFiller) {
    slider->setMax(10);
    slider->setCurrent(5);
    slider->setWidth(300);
    EXPECT_DOUBLE_EQ(slider->mcTrack->width(), 300);
    // The padding of 10 stays fixed on both sides and only the filler grows: 300 - 20 = 280.
    EXPECT_DOUBLE_EQ(slider->fillWidth(), 280);
    EXPECT_DOUBLE_EQ(slider->mcFiller->x(), 10);
    EXPECT_DOUBLE_EQ(slider->scaleX(), 1);
    EXPECT_EQ(slider->current(), 5);
    slider->setCurrent(10);
    // The full value puts the pointer at 10 + 280, using the new width.
    EXPECT_DOUBLE_EQ(slider->mcPointer->x(), 290);
}

}  // namespace
