/*
 * Checks the push button from its skin up to its behaviour: frames and label colours under the
 * pointer, clicks, disabling, selection, text styles and cooldown. Most tests put a button on the
 * stage, send it pointer input through the fixture and read back the frame, label or click count.
 * Several conditions can close the button to input at once, and the tests fix how they combine.
 * The last two cover a subclass with its own label and the base component's sizing.
 */
#include "com/mirastel/components/button/PushButton.h"

#include <gtest/gtest.h>

#include "com/mirastel/components/button/CommonFuncButton.h"
#include "com/mirastel/components/button/PushButtonStyle.h"
#include "com/mirastel/components/core/UIComponent.h"
#include "platform/audio/Audio.h"
#include "platform/skin/SkinLibrary.h"
#include "support/UiFixture.h"

namespace {

using com::mirastel::components::button::CommonFuncButton;
using com::mirastel::components::button::PushButton;
using com::mirastel::components::button::PushButtonStyle;
using com::mirastel::components::core::create;

// This skin has a disabled frame of its own, while the three-frame one makes the button fall back
// to a grey copy.
constexpr const char* FOUR_FRAMES = "com.mirastel.ui.common.PushButtonSkin";
constexpr const char* THREE_FRAMES = "com.mirastel.ui.common.TabButtonSkin";

class PushButtonTest : public testsupport::UiTest {
protected:
    // The button has to be on the stage to be hit. Pointer positions are in stage space, so 160,
    // 124 is 60, 24 inside the button.
    std::shared_ptr<PushButton> button(const char* skin = FOUR_FRAMES) {
        auto b = create<PushButton>(skin);
        b->setX(100);
        b->setY(100);
        stage->addChild(b);
        return b;
    }
    // A label without a colour reads as 0, the same as black.
    static uint32_t labelColor(const PushButton& b) { return b.labelField()->getTextFormat(0).color.value_or(0); }
};

TEST_F(PushButtonTest, SkinBindsItsLabelAndFrames) {
    // The error list belongs to the library and not to one button, so it is emptied first to count
    // only what this skin reports.
    rt::SkinLibrary::clearErrors();
    auto b = button();
    EXPECT_TRUE(rt::SkinLibrary::errors().empty());
    EXPECT_EQ(b->totalFrames(), 4);
    EXPECT_EQ(b->currentFrame(), PushButton::UP_STATUS_FRAME);
    ASSERT_TRUE(b->labelField());
    EXPECT_EQ(b->labelField(), b->txLabel);
    b->setLabel("确定");
    EXPECT_EQ(b->label(), "确定");
    // With a label field, no label reads back as an empty string; a skin without the field reads
    // back as no value at all.
    b->setLabel(std::nullopt);
    EXPECT_EQ(b->label(), "");
    auto bare = create<PushButton>("com.mirastel.ui.common.CommonFuncButtonSkin");
    EXPECT_EQ(bare->label(), std::nullopt);
    bare->setLabel("x");  // without a label field nothing happens
    EXPECT_EQ(bare->label(), std::nullopt);
}

TEST_F(PushButtonTest, PointerDrivesTheFramesAndThePressTargetsTheButton) {
    auto b = button();
    b->setLabel("确定");
    b->setHighLightTextColor(0xFFE1A0);
    EXPECT_EQ(input->hitTest(160, 124).get(), b.get());  // over the label field too
    moveTo(160, 124);
    EXPECT_EQ(b->currentFrame(), PushButton::OVER_STATUS_FRAME);
    // The highlight colour applies in the over state and has to go again on release, where the
    // label is back at 0xFFF4D0.
    EXPECT_EQ(labelColor(*b), 0xFFE1A0u);
    press(160, 124);
    EXPECT_EQ(b->currentFrame(), PushButton::DOWN_STATUS_FRAME);
    release(160, 124);
    EXPECT_EQ(b->currentFrame(), PushButton::UP_STATUS_FRAME);  // up again although still over it
    EXPECT_EQ(labelColor(*b), 0xFFF4D0u);
    moveTo(160, 124);
    moveTo(600, 500);
    EXPECT_EQ(b->currentFrame(), PushButton::UP_STATUS_FRAME);
}

TEST_F(PushButtonTest, AClickIsDeliveredAndPlaysNoSoundOfItsOwn) {
    // The recorder has to be in place before the click, or a sound played by the button would go
    // unnoticed.
    auto audio = rt::audio::Audio::useRecording();
    auto b = button();
    int clicks = 0;
    b->addEventListener(rt::MouseEvent::CLICK, this, "c", [&](rt::Event& e) {
        ++clicks;
        // The event must name the button itself as its target, not a part of the skin under the
        // pointer.
        EXPECT_EQ(e.target(), b.get());
    });
    click(150, 120);
    // Lets one more frame pass, so that a sound started late would be recorded too.
    frameAfter(33);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(audio->plays().empty());
}

TEST_F(PushButtonTest, DisablingShowsFrameFourOrAGreyCopy) {
    auto four = button(FOUR_FRAMES);
    four->setEnabled(false);
    EXPECT_EQ(four->currentFrame(), PushButton::DISABLE_STATUS_FRAME);
    EXPECT_FALSE(four->grayCopy());
    EXPECT_FALSE(four->mouseEnabled());

    auto three = button(THREE_FRAMES);
    rt::Point offset{5, 20};
    three->setStyle(PushButtonStyle::DISABLE_TEXT_OFFSET, offset);
    EXPECT_EQ(three->labelField()->y(), 10);  // DISABLE keys wait for the next disabling
    three->setEnabled(false);
    // Without a fourth frame the button stays on the up frame, and the grey copy is the top child
    // that covers it.
    EXPECT_EQ(three->currentFrame(), PushButton::UP_STATUS_FRAME);
    ASSERT_TRUE(three->grayCopy());
    EXPECT_EQ(three->getChildAt(three->numChildren() - 1), three->grayCopy());
    EXPECT_EQ(three->labelField()->y(), 20);
    // The test keeps its own pointer to the pixels, so it can still ask whether they were disposed
    // once the copy is gone.
    auto data = three->grayCopy()->bitmapData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->width(), 115);  // the skin and the label moved to x 5
    uint32_t p = data->getPixel32(2, 2);
    EXPECT_EQ((p >> 16) & 0xFF, (p >> 8) & 0xFF);  // grey: equal channels
    EXPECT_EQ((p >> 8) & 0xFF, p & 0xFF);
    three->setEnabled(true);
    EXPECT_FALSE(three->grayCopy());
    EXPECT_TRUE(data->disposed());
    // Enabling undoes the offset as well: the label goes from 20 back to 10.
    EXPECT_EQ(three->labelField()->y(), 10);
    EXPECT_TRUE(three->mouseEnabled());
}

TEST_F(PushButtonTest, SelectedShowsDownWithoutInput) {
    auto b = button();
    b->setHighLightTextColor(0xFFE1A0);
    b->setSelected(false);  // the current value changes nothing
    EXPECT_EQ(b->currentFrame(), 1);
    b->setSelected(true);
    EXPECT_EQ(b->currentFrame(), PushButton::DOWN_STATUS_FRAME);
    EXPECT_EQ(labelColor(*b), 0xFFE1A0u);
    // A selected button takes no pointer input, so the hit test must find something else; clearing
    // the selection brings the button back.
    EXPECT_NE(input->hitTest(150, 120).get(), b.get());
    b->setSelected(false);
    EXPECT_EQ(b->currentFrame(), 1);
    EXPECT_EQ(input->hitTest(150, 120).get(), b.get());
}

TEST_F(PushButtonTest, StylesApplyOnlyToTheFrameShownAndBlackIsNeverApplied) {
    auto b = button();
    rt::TextFormat over("黑体", 24, 0x00FF00);
    b->setStyle(PushButtonStyle::OVER_TEXTFORMAT, over);
    // The up frame is showing, so the over format is only stored and the size stays 18 until the
    // pointer arrives.
    EXPECT_EQ(b->labelField()->defaultTextFormat().size, 18);
    b->setHighLightTextColor(0);
    moveTo(150, 120);
    EXPECT_EQ(b->labelField()->defaultTextFormat().size, 24);
    EXPECT_EQ(labelColor(*b), 0x00FF00u);  // the format's colour stays: a highlight of 0 is not applied
    // The over frame is already showing, so this offset moves the label at once.
    b->setStyle(PushButtonStyle::OVER_TEXT_OFFSET, rt::Point{3, 4});
    EXPECT_EQ(b->labelField()->x(), 3);
}

TEST_F(PushButtonTest, CooldownBlocksInputUntilItEndsOrIsCleared) {
    auto b = button();
    b->setCooldownTime(500);
    ASSERT_TRUE(b->cooldownEffect());
    int clicks = 0;
    b->addEventListener(rt::MouseEvent::CLICK, this, "c", [&](rt::Event&) { ++clicks; });
    // Setting the time starts nothing. The first click is delivered and then starts the cooldown,
    // which swallows the second.
    click(150, 120);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->currentFrame(), 1);
    EXPECT_TRUE(b->isCooling());
    click(150, 120);
    EXPECT_EQ(clicks, 1);
    // A little more than the 500 ms, so the cooldown has surely ended.
    runFor(520);
    EXPECT_FALSE(b->isCooling());
    click(150, 120);
    EXPECT_EQ(clicks, 2);
    // The click just before began another cooldown. A time of 0 has to drop it at once and open
    // the button without waiting.
    b->setCooldownTime(0);
    EXPECT_FALSE(b->cooldownEffect());
    EXPECT_TRUE(b->mouseEnabled());
    click(150, 120);
    EXPECT_EQ(clicks, 3);
}

TEST_F(PushButtonTest, ACooldownEndingOnADisabledButtonKeepsItClosed) {
    auto b = button();
    b->setCooldownTime(300);
    click(150, 120);
    b->setEnabled(false);
    // The cooldown runs out while the button is disabled. Neither its end nor its removal may open
    // the button; only setEnabled(true) does.
    runFor(400);
    EXPECT_FALSE(b->mouseEnabled());
    b->setCooldownTime(0);
    EXPECT_FALSE(b->mouseEnabled());
    b->setEnabled(true);
    EXPECT_TRUE(b->mouseEnabled());
}

TEST_F(PushButtonTest, CommonFuncButtonMakesItsOwnLabel) {
    auto b = create<CommonFuncButton>(THREE_FRAMES);
    stage->addChild(b);
    ASSERT_TRUE(b->labelField());
    EXPECT_NE(b->labelField(), b->txLabel);  // the skin's field is not used
    // The expected heights are the font size plus 4: 14 gives 18 here, and 20 gives 24 below.
    EXPECT_EQ(b->labelField()->fieldWidth(), 65);
    EXPECT_EQ(b->labelField()->fieldHeight(), 18);
    EXPECT_EQ(b->labelField()->y(), 40);
    EXPECT_EQ(b->labelField()->defaultTextFormat().size, 14);
    rt::TextFormat up("黑体", 20, 0xFFFFFF);
    b->setStyle(PushButtonStyle::UP_TEXTFORMAT, up);
    EXPECT_EQ(b->labelField()->fieldHeight(), 24);
    b->setLabel("主城");
    press(10, 10);
    // Only the up format was replaced, so pressing shows the down format's own size of 18, and
    // release returns to 20.
    EXPECT_EQ(b->labelField()->defaultTextFormat().size, 18);
    release(10, 10);
    EXPECT_EQ(b->labelField()->defaultTextFormat().size, 20);
}

TEST_F(PushButtonTest, ComponentWidthIsCutToWholePixels) {
    // Records the sizes it is given instead of applying them, which shows exactly what setWidth
    // passes on.
    struct Probe : com::mirastel::components::core::UIComponent {
        std::vector<std::pair<int, int>> sizes;
        bool initRan = false;
        void setSize(int w, int h) override { sizes.emplace_back(w, h); }
        void initView() override { initRan = true; }
    };
    auto c = create<Probe>();
    // A virtual call made from a base constructor would not reach this override, so create has to
    // call it on the finished object.
    EXPECT_TRUE(c->initRan);  // the override runs after construction
    c->graphics().beginFill(0);
    // Gives the component a height of 20, which setWidth must hand on unchanged beside the new
    // width.
    c->graphics().drawRect(0, 0, 50, 20);
    c->setWidth(300.7);
    ASSERT_EQ(c->sizes.size(), 1u);
    EXPECT_EQ(c->sizes[0], (std::pair<int, int>{300, 20}));
}

}  // namespace
