// The item-use animations on the fake clock: a flying item's two legs and its completion, a box's
// growth over the turning light, its opening, the resources half a second later and the main game
// layer's taps, which come back about 3.5 s after the start.
#include "view/item/StoneEffect.h"

#include <gtest/gtest.h>

#include <functional>

#include "enum/GoodsTypeEnum.h"
#include "managers/StageManager.h"
#include "support/HeroViewFixture.h"
#include "utils/GameResource.h"
#include "view/hero/HeroBook.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"

namespace {

using enums::GoodsTypeEnum;
using managers::StageManager;
using view::item::StoneEffect;

class StoneEffectTest : public testsupport::HeroViewTest {
protected:
    // The icon is loaded after the base set-up and serves as the source picture; what the tests
    // follow is the copy that StoneEffect makes of it.
    void SetUp() override {
        HeroViewTest::SetUp();
        icon = std::make_shared<rt::Bitmap>(::utils::GameResource::getBitmapResource(std::string("EffectBox")), true);
    }
    // Steps 33 ms frames until the condition holds. It is tested before each frame, so none runs
    // if it is already true, and 3 frames allow at most 99 ms. The closing call reports the state
    // after the last frame.
    bool framesUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) frameAfter(33);
        return done();
    }
    std::shared_ptr<rt::Bitmap> icon;
};

TEST_F(StoneEffectTest, AFlyingItemFliesOutGrowingThenInShrinkingAndCompletesOnce) {
    struct Case {
        double flyX, flyY;
    };
    // The second case puts the middle stop at 0, 0, which must count as a real place and not as a
    // missing one.
    for (const Case& c : {Case{280, 200}, Case{0, 0}}) {
        SCOPED_TRACE(c.flyX);
        icon->setX(325);
        icon->setY(230);
        std::vector<int> calls;
        // 667, 540 is where the flight ends and flyX, flyY is the stop between the two legs. The
        // trailing list is handed to the callback.
        StoneEffect::start(icon, nullptr, GoodsTypeEnum::STONE_START, 667, 540, c.flyX, c.flyY,
                           rt::Callback::of(this, "done", [&calls](const rt::Args& a) { calls.push_back(std::any_cast<int>(a.at(0))); }),
                           {7});
        // Holding the pointer keeps the copy readable after it has left the tip layer.
        const auto copy = StoneEffect::copy();
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->parent(), tips().get());
        EXPECT_DOUBLE_EQ(copy->x(), 325);
        EXPECT_DOUBLE_EQ(copy->width(), icon->width());
        // Brackets the first leg: unfinished at 1485 ms, finished by 1584 ms. The second is
        // bracketed the same way below, between 960 and 1059 ms after that.
        runFor(1485);
        EXPECT_LT(copy->scaleX(), 2);
        // The first leg ends within the next frames (a tween starts on the frame after it is made).
        ASSERT_TRUE(framesUntil([&] { return copy->scaleX() == 2; }, 3));
        EXPECT_DOUBLE_EQ(copy->x(), c.flyX);
        EXPECT_DOUBLE_EQ(copy->y(), c.flyY);
        EXPECT_DOUBLE_EQ(copy->scaleX(), 2);
        EXPECT_TRUE(calls.empty());
        runFor(960);
        EXPECT_TRUE(copy->parent());
        ASSERT_TRUE(framesUntil([&] { return !copy->parent(); }, 3));
        EXPECT_DOUBLE_EQ(copy->x(), 667);
        EXPECT_DOUBLE_EQ(copy->scaleX(), 0.5);
        EXPECT_DOUBLE_EQ(copy->alpha(), 0.3);
        EXPECT_EQ(calls, std::vector<int>{7});
        // One more second shows that the finished flight does not call back again.
        runFor(1000);
        EXPECT_EQ(calls, std::vector<int>{7});
    }
}

TEST_F(StoneEffectTest, ABoxOpensOverTheLightAndTheMainLayerTakesTapsAgainAfterAboutThreeAndAHalfSeconds) {
    const auto ui = StageManager::uiLayer();
    const auto book = ui->heroBook();
    // The book has to be open first, since the light and the opened box become its children.
    ui->open(book, false);
    bool done = false;
    StoneEffect::start(icon, nullptr, GoodsTypeEnum::BOX_STONE_START, 415, 306, 0, 0,
                       rt::Callback::of(this, "done", [&done] { done = true; }));
    const auto copy = StoneEffect::copy();
    ASSERT_TRUE(copy);
    // The small box starts 91 to the right of and 101.5 below the given 415, 306; the opened box
    // later takes x 415 itself.
    EXPECT_DOUBLE_EQ(copy->x(), 506);
    EXPECT_DOUBLE_EQ(copy->y(), 407.5);
    EXPECT_DOUBLE_EQ(copy->scaleX(), 0.3);
    const auto light = StoneEffect::light();
    ASSERT_TRUE(light);
    EXPECT_EQ(light->parent(), book.get());
    EXPECT_DOUBLE_EQ(light->x(), 545);
    EXPECT_DOUBLE_EQ(light->y(), 470);
    EXPECT_FALSE(ui->mouseEnabled());
    EXPECT_FALSE(ui->mouseChildren());
    runFor(330);
    EXPECT_GT(light->rotation(), 5) << "one degree a frame";

    // Now at 1530 ms: the growing copy has given way to the opened box, directly above the light.
    runFor(1200);
    EXPECT_FALSE(copy->parent());
    EXPECT_TRUE(done);
    const auto open = StoneEffect::openBox();
    ASSERT_TRUE(open);
    EXPECT_EQ(open->parent(), book.get());
    EXPECT_EQ(book->getChildIndex(open.get()), book->getChildIndex(light.get()) + 1);
    EXPECT_DOUBLE_EQ(open->x(), 415);

    // The resources join the main layer, not the book, so they are counted as its new children. At
    // 1930 ms there are none yet.
    const int before = ui->numChildren();
    runFor(400);
    EXPECT_EQ(ui->numChildren(), before) << "the resources wait until 2 s";
    runFor(1200);
    const int sparks = ui->numChildren() - before;
    EXPECT_GE(sparks, 5);
    EXPECT_LE(sparks, 9);
    EXPECT_FALSE(ui->mouseEnabled()) << "still closed at 3.1 s";

    runFor(500);
    EXPECT_FALSE(open->parent());
    EXPECT_FALSE(light->parent());
    EXPECT_TRUE(ui->mouseEnabled());
    EXPECT_TRUE(ui->mouseChildren());
    // The light is off the stage but still held here, so a turn left running would show in its
    // rotation.
    const double turned = light->rotation();
    runFor(200);
    EXPECT_DOUBLE_EQ(light->rotation(), turned) << "the light stopped";
}

TEST_F(StoneEffectTest, OtherKindsShowNothing) {
    for (int32_t kind : {0, 501, 1001, 1024}) {
        // These kinds must leave the layer's taps on, as no animation follows to restore them.
        StoneEffect::start(icon, nullptr, kind, 1, 1);
        EXPECT_FALSE(StoneEffect::copy()) << kind;
        EXPECT_TRUE(StageManager::uiLayer()->mouseEnabled());
    }
}

}  // namespace
