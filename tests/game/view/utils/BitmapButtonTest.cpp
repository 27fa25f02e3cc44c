/*
 * Checks how a bitmap button picks its picture and places its label for each mouse state, and how
 * a menu built of such buttons behaves. The button tests take a ready button from the fixture or
 * build a bare one, put it on the stage, send it mouse input and then read its status name, label
 * and children; the cooldown tests also let time run. The menu tests use a small subclass that
 * records the calls of the base class's hooks, so stacking, actions and closing can be read from
 * its fields.
 */
#include "view/utils/BitmapButton.h"

#include <gtest/gtest.h>

#include "model/global/GameConst.h"
#include "support/UiFixture.h"
#include "view/utils/Menu.h"
#include "exception/InheritError.h"

namespace {

using com::mirastel::components::core::create;
using model::global::GameConst;
using view::utils::BitmapButton;

// The dialogs' pattern: green up and over, the pressed image; at (100, 100), 160 x 56.
class BitmapButtonTest : public testsupport::UiTest {
protected:
    std::shared_ptr<BitmapButton> button(bool withLabel = true) {
        auto b = create<BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
        b->setOverStatus(GameConst::COMMON_GREEN_BUTTON);
        b->setDownStatus(GameConst::COMMON_GREEN_BUTTON_DOWN);
        if (withLabel) {
            b->setTextSize(16);
            b->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
            b->setLabel("确定");
        }
        b->setX(100);
        b->setY(100);
        stage->addChild(b);
        return b;
    }
};

// Stage point (180, 128) is the button's middle: 100 + 80 and 100 + 28. The pressed label is
// scaled to 0.9 and moved so that it stays centred: a text 40 wide goes from x = 60 to 80 - 18 =
// 62.
TEST_F(BitmapButtonTest, LabelIsCentredAndShrinksWhilePressed) {
    auto b = button();
    EXPECT_EQ(b->center(), (rt::Point{80, 28}));
    auto& l = *b->labelBitmap();
    EXPECT_EQ(b->textSize(), 16);
    const double tw = l.textWidth(), th = l.textHeight();
    EXPECT_DOUBLE_EQ(l.x(), 80 - tw / 2);
    EXPECT_DOUBLE_EQ(l.y(), 28 - th / 2);
    EXPECT_EQ(input->hitTest(180, 128).get(), b.get());
    press(180, 128);
    EXPECT_EQ(b->currentStatus(), GameConst::COMMON_GREEN_BUTTON_DOWN);
    EXPECT_DOUBLE_EQ(l.scaleX(), 0.9);
    EXPECT_DOUBLE_EQ(l.x(), 80 - tw * 0.5 * 0.9);
    release(180, 128);
    EXPECT_EQ(b->currentStatus(), GameConst::COMMON_GREEN_BUTTON);
    EXPECT_DOUBLE_EQ(l.scaleX(), 1);
}

// The mouse goes down beside the button and is then moved onto it, so the roll-over has to take
// the held mouse button into account, not just the pointer.
TEST_F(BitmapButtonTest, RollOverWithTheButtonHeldShowsPressed) {
    auto b = button();
    press(600, 500);
    moveTo(180, 128);
    EXPECT_EQ(b->currentStatus(), GameConst::COMMON_GREEN_BUTTON_DOWN);
    release(180, 128);
    moveTo(600, 500);
    b->setOverStatus("com.mirastel.ui.common.CommonBlueButton");  // takes effect at the next roll-over
    EXPECT_EQ(b->currentStatus(), GameConst::COMMON_GREEN_BUTTON);
    moveTo(180, 128);
    EXPECT_EQ(b->currentStatus(), "com.mirastel.ui.common.CommonBlueButton");
}

// The bare button stands at the stage origin, hence the point (20, 20). A name that finds no
// bitmap is still reported as the status, while a state without a name reports nullopt; the
// picture is empty in both cases.
TEST_F(BitmapButtonTest, UnsetOrUnknownStateShowsNoImageAndKeepsTheLabel) {
    auto b = create<BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
    b->setLabel("x");
    stage->addChild(b);
    b->setDownStatus("no.such.Bitmap");
    press(20, 20);
    EXPECT_EQ(b->currentStatus(), "no.such.Bitmap");
    EXPECT_FALSE(b->backgroundBitmap()->bitmapData());
    EXPECT_EQ(b->label(), "x");
    release(20, 20);
    EXPECT_TRUE(b->backgroundBitmap()->bitmapData());
    moveTo(600, 500);
    moveTo(20, 20);  // no over name
    EXPECT_EQ(b->currentStatus(), std::nullopt);
    EXPECT_FALSE(b->backgroundBitmap()->bitmapData());
}

// Only the up name is given, so the pressed state has no picture of its own; the press and release
// must still add up to one click.
TEST_F(BitmapButtonTest, AButtonWithoutPressedImageStillGetsItsClick) {
    auto b = create<BitmapButton>(GameConst::COMMON_GREEN_BUTTON);  // no label, no other names
    stage->addChild(b);
    int clicks = 0;
    b->addEventListener(rt::MouseEvent::CLICK, this, "c", [&](rt::Event&) { ++clicks; });
    click(20, 20);
    EXPECT_EQ(clicks, 1);
}

TEST_F(BitmapButtonTest, LabelIsMadeOnlyForARealText) {
    auto b = button(false);
    b->setLabel("");
    b->setLabel(std::nullopt);
    EXPECT_FALSE(b->labelBitmap());
    EXPECT_EQ(b->label(), std::nullopt);
    // Without a label bitmap the text size reads 0, and setting size 0 or no filters must not
    // create one.
    EXPECT_EQ(b->textSize(), 0);
    b->setTextSize(0);
    b->setTextFilters(std::nullopt);
    EXPECT_FALSE(b->labelBitmap());
    b->setLabel("领取");
    ASSERT_TRUE(b->labelBitmap());
    // The 0 set above leaves the default in force: the first real text gets size 40 in white.
    EXPECT_EQ(b->textSize(), 40);
    EXPECT_EQ(b->labelBitmap()->color(), 0xFFFFFFu);
    b->setLabel("");
    EXPECT_EQ(b->label(), "");
}

TEST_F(BitmapButtonTest, DisablingUsesTheDisabledImageOrAGreyCopy) {
    auto b = button();
    b->setEnabled(false);
    // No disabled name is set yet, so the button covers itself with a grey copy, which must be the
    // topmost child to be seen. Enabling takes the copy away again.
    ASSERT_TRUE(b->grayCopy());
    EXPECT_EQ(b->getChildAt(b->numChildren() - 1), b->grayCopy());
    EXPECT_NE(input->hitTest(180, 128).get(), b.get());
    b->setEnabled(true);
    EXPECT_FALSE(b->grayCopy());
    b->setDisableStatus(GameConst::COMMON_GREEN_BUTTON_DOWN);
    b->setEnabled(false);
    EXPECT_FALSE(b->grayCopy());
    EXPECT_EQ(b->currentStatus(), GameConst::COMMON_GREEN_BUTTON_DOWN);
    EXPECT_DOUBLE_EQ(b->labelBitmap()->scaleX(), 0.9);  // looks pressed, label included
    b->setEnabled(true);
    b->setSelected(true);
    EXPECT_EQ(b->currentStatus(), GameConst::COMMON_GREEN_BUTTON_DOWN);
    // Selecting shows the pressed picture and also stops mouse input, although the button is
    // enabled.
    EXPECT_FALSE(b->mouseEnabled());
}

TEST_F(BitmapButtonTest, CooldownBlocksClicksForItsTime) {
    auto b = button();
    int clicks = 0;
    b->addEventListener(rt::MouseEvent::CLICK, this, "c", [&](rt::Event&) { ++clicks; });
    b->setCooldownTime(500);
    click(180, 128);
    click(180, 128);
    EXPECT_EQ(clicks, 1);
    runFor(250);
    // Only 250 of the 500 ms have passed. Setting the time to 0 ends the running cooldown at once,
    // so the next click counts.
    b->setCooldownTime(0);
    EXPECT_FALSE(b->cooldownEffect());
    click(180, 128);
    EXPECT_EQ(clicks, 2);
}

// A button drawn larger than its picture (the account window's, at 1.5 times) darkens only itself
// while it cools down: the sweep stays inside the button as it is seen.
TEST_F(BitmapButtonTest, TheCooldownSweepOfAScaledButtonStaysOnTheButton) {
    auto b = button();
    b->setScaleX(1.5);
    b->setScaleY(1.5);
    b->setCooldownTime(2000);
    // The bounds include the scale: 160 x 56 at 1.5 times is 240 x 84. They serve both to aim the
    // click at the middle and as the limit for the sweep.
    const rt::Rect seen = b->getBounds(nullptr);
    click(seen.x + seen.width / 2, seen.y + seen.height / 2);
    // A quarter of the 2000 ms, so the sweep is still there to be measured.
    runFor(500);
    ASSERT_TRUE(b->cooldownEffect());
    const rt::Rect sweep = b->cooldownEffect()->getBounds(nullptr);
    EXPECT_LE(sweep.width, seen.width + 0.5);
    EXPECT_LE(sweep.height, seen.height + 0.5);
    EXPECT_GE(sweep.x, seen.x - 0.5);
    EXPECT_GE(sweep.y, seen.y - 0.5);
}

// A menu of two bitmap buttons.
class TestMenu : public view::utils::Menu {
public:
    TestMenu() {
        space = 61;
        padding = 10;
    }
    void fill(const std::vector<int>& ids) {
        clear();
        for (int id : ids) addItem(id);
    }
    std::vector<int> done;
    int sized = 0;

protected:
    std::shared_ptr<BitmapButton> createItem(int id) override {
        // A negative id stands for an item that cannot be made; the menu has to skip the null it
        // gets back.
        if (id < 0) return nullptr;
        return create<BitmapButton>(GameConst::COMMON_BLUE_BUTTON);
    }
    void updateSize() override { ++sized; }
    void doFunc(int id) override { done.push_back(id); }
};

class MenuTest : public testsupport::UiTest {};

TEST_F(MenuTest, ButtonsStackAndAPressRunsTheActionThenCloses) {
    auto m = std::make_shared<TestMenu>();
    m->fill({1, 2, 3});
    EXPECT_EQ(m->items()[2]->x(), 10);
    // The third button stands at 10 + 2 x 61 = 132.
    EXPECT_EQ(m->items()[2]->y(), 132);
    EXPECT_EQ(m->sized, 3);
    m->fill({-1});
    EXPECT_TRUE(m->items().empty());
    // The size hook runs once per button added: three times for the first fill, not for the
    // skipped item, and not for clearing.
    EXPECT_EQ(m->sized, 3);
    m->fill({3, 7});
    EXPECT_EQ(m->items()[0]->y(), 10);
    stage->addChild(m);
    // The second button starts at 10 + 61 = 71. The action runs on the press itself, before any
    // release.
    press(30, 71 + 20);  // the second button
    EXPECT_EQ(m->done, (std::vector<int>{7}));
    EXPECT_FALSE(m->parent());
    release(30, 91);
    click(30, 20);  // closed: a press changes nothing
    EXPECT_EQ(m->done.size(), 1u);
    stage->addChild(m);
    press(900, 600);  // anywhere else closes without an action
    EXPECT_FALSE(m->parent());
    EXPECT_EQ(m->done.size(), 1u);
}

TEST_F(MenuTest, CreateItemMustBeOverridden) {
    struct Bare : view::utils::Menu {
        void add() { addItem(1); }
    } bare;
    // The base class's createItem throws, and addItem lets the exception through to the caller. If
    // nothing is thrown, FAIL records it and leaves the test.
    try {
        bare.add();
        FAIL();
    } catch (const exception::InheritError& e) {
        EXPECT_STREQ(e.what(), "function must be override");
    }
}

}  // namespace
