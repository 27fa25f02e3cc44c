// Objects turned about their horizontal axis, drawn by the software renderer and hit through the
// projection's inverse. The expected places come from the eye's view of the turned points in
// space, worked out here on their own: the eye stands in front of the projection centre at the
// focal length of a 55-degree view across the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/input/InputManager.h"
#include "platform/render/SoftwareRenderer.h"
#include "support/TestEnv.h"

using namespace rt;

namespace {

constexpr uint32_t RED = 0xFFFF0000, BLUE = 0xFF0000FF, BACK = 0xFF000000;

class ProjectionTest : public testsupport::RuntimeTest {
protected:
    // A 100 x 40 card at (50, 60): red on top (0..20), blue below; it turns about its bottom edge.
    void SetUp() override {
        RuntimeTest::SetUp();
        card->setX(50);
        card->setY(60);
        card->setRotationXAxis(40);
        top = half(0, 0xFF0000);
        bottom = half(20, 0x0000FF);
        stage->addChild(card);
    }
    SpritePtr half(double y, uint32_t colour) {
        auto s = std::make_shared<Sprite>();
        s->graphics().beginFill(colour);
        s->graphics().drawRect(0, y, 100, 20);
        card->addChild(s);
        return s;
    }
    // Where the eye sees the card's point (u, v) when the card is turned by `degrees`.
    Point seen(double u, double v, double degrees, Point centre = {100, 0}) const {
        const double a = degrees * std::numbers::pi / 180;
        const double f = 100 / std::tan(27.5 * std::numbers::pi / 180);  // half the width over tan(fov / 2)
        const double x = 50 + u, y = 60 + 40 + (v - 40) * std::cos(a), depth = (v - 40) * std::sin(a);
        const double s = f / (f + depth);
        return {centre.x + (x - centre.x) * s, centre.y + (y - centre.y) * s};
    }
    uint32_t pixel(double x, double y) {
        renderer.render(*stage);
        return renderer.framebuffer().getPixel32(int(std::floor(x)), int(std::floor(y)));
    }
    const DisplayObject* hit(double x, double y) { return InputManager::hitTest(*stage, x, y).get(); }

    StagePtr stage = Stage::create(200, 150);
    SpritePtr card = std::make_shared<Sprite>();
    SpritePtr top, bottom;
    SoftwareRenderer renderer;
};

TEST_F(ProjectionTest, ATurnedCardIsDrawnAsItsPerspectiveImage) {
    card->setRotationX(-60);  // the top leans away
    const Point topLeft = seen(0, 0, -60), middle = seen(50, 20, -60), bottomLeft = seen(0, 40, -60);
    ASSERT_LT(topLeft.y, 68);  // the card's top now stands near y 67.8
    // Perspective puts the colours' border above the middle of the image (an even squeeze would not).
    ASSERT_LT(middle.y, (topLeft.y + bottomLeft.y) / 2 - 1);
    struct Probe {
        double x, y;
        uint32_t colour;
    };
    const Probe probes[] = {
        {100.5, topLeft.y - 1, BACK},     // above the image, inside the flat card
        {100.5, topLeft.y + 1, RED},
        {100.5, middle.y - 0.6, RED},
        {100.5, middle.y + 0.6, BLUE},    // where an even squeeze would still be red
        {topLeft.x - 1.5, topLeft.y + 2, BACK},  // beside the narrowed top
        {topLeft.x + 1.5, topLeft.y + 2, RED},
        {bottomLeft.x + 0.5, bottomLeft.y - 0.5, BLUE},
    };
    for (const Probe& p : probes) EXPECT_EQ(pixel(p.x, p.y), p.colour) << p.x << ", " << p.y;

    // Leaning towards the eye, the top grows past the flat card's sides.
    card->setRotationX(60);
    const Point near = seen(0, 0, 60);
    ASSERT_LT(near.x + 6, 49);
    EXPECT_EQ(pixel(near.x + 6, near.y + 0.6), RED);
    EXPECT_EQ(pixel(near.x - 1.5, near.y + 0.6), BACK);
    // Unturned, the flat card.
    card->setRotationX(0);
    EXPECT_EQ(pixel(50.5, 60.5), RED);
    EXPECT_EQ(pixel(49.5, 60.5), BACK);
}

TEST_F(ProjectionTest, TheCardFollowsTheStagesProjectionCentre) {
    card->setRotationX(-60);
    stage->setProjectionCenter(Point{0, 0});
    const Point topLeft = seen(0, 0, -60, {0, 0});
    ASSERT_LT(topLeft.x, 45);
    EXPECT_EQ(pixel(topLeft.x + 1, topLeft.y + 1.5), RED);
    stage->setProjectionCenter(std::nullopt);
    EXPECT_EQ(stage->projectionCenter(), (Point{100, 0}));
    EXPECT_EQ(pixel(topLeft.x + 1, topLeft.y + 1.5), BACK);
}

TEST_F(ProjectionTest, PressesHitWhatIsSeenThroughTheInverse) {
    card->setRotationX(-60);
    const Point topLeft = seen(0, 0, -60), middle = seen(50, 20, -60);
    struct Probe {
        double x, y;
        const DisplayObject* target;
    };
    const Probe probes[] = {
        {100.5, topLeft.y - 1, stage.get()},  // the flat card is there, the image is not
        {100.5, topLeft.y + 1, top.get()},
        {100.5, middle.y - 0.6, top.get()},
        {100.5, middle.y + 0.6, bottom.get()},
        {topLeft.x - 1.5, topLeft.y + 2, stage.get()},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(hit(p.x, p.y), p.target) << p.x << ", " << p.y;
        EXPECT_EQ(card->hitTestPoint(p.x, p.y, true), p.target != stage.get()) << p.x << ", " << p.y;
    }
    // Edge-on nothing is seen of the card's face below the eye's line, and nothing is hit.
    card->setRotationX(90);
    EXPECT_EQ(hit(100.5, 99), stage.get());
}

}  // namespace
