/*
 * Pins down how display objects behave as a tree and what the vector drawing recorder keeps. The
 * tree tests build small hierarchies of sprites and check child order, ownership, added and
 * removed events, coordinate conversion, bounds, tween properties, event phases and movie clip
 * frames. The graphics tests use a bare Graphics and check its recorded items through counts and
 * hit tests. Many tests carry state from one step to the next, so the order of statements within a
 * test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/TestEnv.h"

using namespace rt;

namespace {

class DisplayTreeTest : public testsupport::RuntimeTest {};

// Makes a Sprite, not a Shape, so that the result can also take children. The drawing starts at
// the local origin, with x and y as the only offset.
SpritePtr box(double x, double y, double w, double h, const std::string& name = "") {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    s->setName(name);
    return s;
}

// Rotation goes through sines and cosines, so converted points are compared with a small tolerance
// and not for equality.
void expectNear(Point p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

TEST_F(DisplayTreeTest, ChildOrderAndLookup) {
    // The children go through these orders: a b, then d a b, then a b d, then d b a, then b a d,
    // and b d once a has moved to the other sprite.
    auto c = std::make_shared<Sprite>();
    auto a = box(0, 0, 1, 1, "a"), b = box(0, 0, 1, 1, "b"), d = box(0, 0, 1, 1, "d");
    c->addChild(a);
    c->addChild(b);
    c->addChildAt(d, 0);
    EXPECT_EQ(c->getChildAt(0), d);
    EXPECT_EQ(c->getChildByName("b"), b);
    EXPECT_EQ(c->getChildByName("missing"), nullptr);
    c->setChildIndex(d.get(), 2);
    EXPECT_EQ(c->getChildIndex(d.get()), 2);
    c->swapChildren(a.get(), d.get());
    EXPECT_EQ(c->getChildAt(0), d);
    EXPECT_EQ(c->getChildAt(2), a);
    // Re-adding an existing child moves it to the top.
    c->addChild(d);
    EXPECT_EQ(c->getChildAt(2), d);
    EXPECT_EQ(c->numChildren(), 3);
    // A child added elsewhere leaves its old parent.
    auto other = std::make_shared<Sprite>();
    other->addChild(a);
    EXPECT_EQ(c->numChildren(), 2);
    EXPECT_EQ(a->parent(), other.get());
    EXPECT_TRUE(other->contains(a.get()));
    EXPECT_FALSE(c->contains(a.get()));
}

// Bad arguments give invalid_argument and bad positions out_of_range. The two checks at the end
// show that no failed call left a half-made change behind.
TEST_F(DisplayTreeTest, MisuseThrowsAndLeavesTreeIntact) {
    auto c = std::make_shared<Sprite>();
    auto a = box(0, 0, 1, 1);
    c->addChild(a);
    EXPECT_THROW(c->addChild(nullptr), std::invalid_argument);
    EXPECT_THROW(c->addChild(c), std::invalid_argument);
    EXPECT_THROW(a->addChild(c), std::invalid_argument);  // an ancestor
    // With one child the usable positions are 0 and 1, so 5 is past the end.
    EXPECT_THROW(c->addChildAt(box(0, 0, 1, 1), 5), std::out_of_range);
    EXPECT_THROW(c->removeChild(box(0, 0, 1, 1)), std::invalid_argument);
    EXPECT_THROW(c->getChildAt(-1), std::out_of_range);
    EXPECT_THROW(c->addChild(Stage::create()), std::invalid_argument);
    EXPECT_EQ(c->numChildren(), 1);
    EXPECT_EQ(a->parent(), c.get());
}

TEST_F(DisplayTreeTest, ParentLinkClearedWhenParentDies) {
    auto a = box(0, 0, 1, 1);
    {
        // The parent owns its children, but a child's link to its parent does not keep the parent
        // alive. When c dies at the end of this block, a lives on through the outer pointer and
        // must not keep a dangling link.
        auto c = std::make_shared<Sprite>();
        c->addChild(a);
    }
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(DisplayTreeTest, StageEventsReachWholeSubtreeInOrder) {
    auto stage = Stage::create();
    auto outer = box(0, 0, 1, 1, "outer"), inner = box(0, 0, 1, 1, "inner");
    // Joined before the listeners are attached, so inner's own added event is not in the log.
    // Afterwards inner hears only the stage events, since its parent never changes.
    outer->addChild(inner);
    std::vector<std::string> log;
    for (auto* o : {outer.get(), inner.get()}) {
        for (const char* type : {Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED, Event::REMOVED_FROM_STAGE})
            o->addEventListener(type, this, "log", [&log, o](Event& e) {
                // Logs an event only at the object it is aimed at, so one that bubbles from inner
                // through outer would not be counted twice.
                if (e.target() == o) log.push_back(o->name() + ":" + e.type());
            });
    }
    stage->addChild(outer);
    EXPECT_EQ(inner->stage(), stage.get());
    stage->removeChild(outer);
    EXPECT_EQ(inner->stage(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"outer:added", "outer:addedToStage", "inner:addedToStage", "outer:removed",
                                             "outer:removedFromStage", "inner:removedFromStage"}));
}

TEST_F(DisplayTreeTest, RemovingChildInsideItsRemovedListenerIsSafe) {
    auto c = std::make_shared<Sprite>();
    auto a = box(0, 0, 1, 1);
    c->addChild(a);
    // The listener drops the last outside reference; the child survives the dispatch.
    a->addEventListener(Event::REMOVED, this, "drop", [&](Event&) { a.reset(); });
    // Once c has dropped the child and the listener has reset a, no reference is left in this
    // test, so removeChildAt has to hold one of its own until the dispatch is over.
    c->removeChildAt(0);
    EXPECT_EQ(c->numChildren(), 0);
    EXPECT_EQ(a, nullptr);
}

TEST_F(DisplayTreeTest, TransformsAndPointConversion) {
    auto stage = Stage::create();
    auto parent = box(100, 50, 10, 10);
    parent->setScaleX(2);
    parent->setScaleY(2);
    auto child = box(10, 0, 10, 10);
    child->setRotation(90);
    parent->addChild(child);
    stage->addChild(parent);
    // Child's local (5, 0) -> rotated (0, 5) -> +10,0 -> (10, 5) -> scaled (20, 10) -> +100,50.
    expectNear(child->localToGlobal({5, 0}), 120, 60);
    // The inverse of the chain above: (120, 60) less (100, 50) is (20, 10), halved (10, 5), less
    // the child's 10 gives (0, 5), and turned back (5, 0).
    expectNear(child->globalToLocal({120, 60}), 5, 0);
    // Mirroring.
    auto m = box(0, 0, 10, 10);
    m->setScaleX(-1);
    expectNear(m->matrix().transform({3, 0}), -3, 0);
    // Width is a size and stays positive when the scale is negative.
    EXPECT_DOUBLE_EQ(m->width(), 10);
    // Rotation normalises into -180..180.
    m->setRotation(270);
    // 270 - 360 = -90.
    EXPECT_DOUBLE_EQ(m->rotation(), -90);
    // A matrix reads back as components.
    m->setMatrix(Matrix{0, 2, -3, 0, 5, 6});
    EXPECT_NEAR(m->scaleX(), 2, 1e-12);
    EXPECT_NEAR(m->scaleY(), 3, 1e-12);
    EXPECT_NEAR(m->rotation(), 90, 1e-12);
    EXPECT_EQ(m->x(), 5);
}

TEST_F(DisplayTreeTest, BoundsInAnySpace) {
    auto stage = Stage::create();
    auto parent = box(100, 100, 0, 0);
    // Leaves the parent without a drawing of its own, so its bounds come from the children alone.
    parent->graphics().clear();
    auto a = box(10, 20, 30, 40), b = box(-5, 0, 10, 10);
    parent->addChild(a);
    parent->addChild(b);
    stage->addChild(parent);
    // Box a covers 10..40 by 20..60 and b covers -5..5 by 0..10, so the union runs from -5 to 40
    // and from 0 to 60. In stage space it shifts by 100 both ways.
    EXPECT_EQ(parent->getBounds(parent.get()), (Rect{-5, 0, 45, 60}));
    EXPECT_EQ(parent->getBounds(stage.get()), (Rect{95, 100, 45, 60}));
    // b's origin is at x = -5 in the parent, so a's left edge at 10 reads as 15 from there.
    EXPECT_EQ(a->getBounds(b.get()), (Rect{15, 20, 30, 40}));
    EXPECT_DOUBLE_EQ(parent->width(), 45);
    // Lines widen getBounds, not getRect.
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(4, 0);
    s->graphics().moveTo(0, 0);
    s->graphics().lineTo(10, 0);
    // Half of the line width of 4 goes to each side, and the ends reach out by 2 as well: -2..12
    // by -2..2.
    EXPECT_EQ(s->getBounds(s.get()), (Rect{-2, -2, 14, 4}));
    EXPECT_EQ(s->getRect(s.get()).width, 10);
    // A scroll window and a mask cut the bounds.
    a->setScrollRect(Rect{0, 0, 5, 5});
    EXPECT_EQ(a->getBounds(parent.get()), (Rect{10, 20, 5, 5}));
    // A mask off the display list stands in the masked object's parent: b is at x = -5.
    auto m = box(0, 0, 2, 3);
    b->setMask(m);
    EXPECT_EQ(b->getBounds(b.get()), (Rect{5, 0, 2, 3}));
}

TEST_F(DisplayTreeTest, WidthScalesContent) {
    auto a = box(0, 0, 20, 10);
    // Setting a width works through the scale: 50 / 20 = 2.5.
    a->setWidth(50);
    EXPECT_DOUBLE_EQ(a->scaleX(), 2.5);
    a->setScaleX(-1);
    // The sign of the scale survives, so a mirrored object stays mirrored: 40 / 20 = 2 becomes -2.
    a->setWidth(40);
    EXPECT_DOUBLE_EQ(a->scaleX(), -2);
    auto empty = std::make_shared<Sprite>();
    // The content width is 0 here, so no scale could reach 30, and the old scale is kept.
    empty->setWidth(30);  // nothing to scale
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
}

TEST_F(DisplayTreeTest, TweenPropertiesRoundTrip) {
    auto a = box(0, 0, 20, 10);
    for (const char* p : {"x", "y", "scaleX", "scaleY", "rotation", "alpha", "width", "height", "visible"})
        EXPECT_TRUE(a->getTweenProperty(p).has_value()) << p;
    // An unknown name is reported through the return value, an empty optional or false, and
    // doesn't throw.
    EXPECT_FALSE(a->getTweenProperty("nope"));
    EXPECT_FALSE(a->setTweenProperty("nope", 1));
    a->setTweenProperty("alpha", 0.25);
    // Numbers stand in for the flag, with 0 meaning hidden.
    a->setTweenProperty("visible", 0);
    a->setTweenProperty("height", 30);
    EXPECT_DOUBLE_EQ(a->alpha(), 0.25);
    EXPECT_FALSE(a->visible());
    EXPECT_DOUBLE_EQ(a->scaleY(), 3);
    a->setTweenProperty("alpha", 7);  // clamped
    EXPECT_DOUBLE_EQ(a->alpha(), 1);
    a->setX(5);
    // The bounds include position and scale: x is 5, and the height of 10 is scaled by 3 to 30.
    // They are given even though the object is hidden by now.
    EXPECT_EQ(a->tweenBounds(), (Rect{5, 0, 20, 30}));
}

TEST_F(DisplayTreeTest, CaptureTargetBubbleOrderWithStop) {
    auto stage = Stage::create();
    auto p = box(0, 0, 1, 1, "p"), c = box(0, 0, 1, 1, "c");
    p->addChild(c);
    stage->addChild(p);
    std::vector<std::string> log;
    // Each log entry is the listener's name followed by the phase as a number: 1 capture, 2
    // target, 3 bubble. The name is copied into the listener because the parameter is gone by the
    // time an event arrives.
    auto add = [&](DisplayObject& o, const std::string& n, bool capture) {
        o.addEventListener("ping", this, n, [&log, n](Event& e) { log.push_back(n + std::to_string(int(e.eventPhase()))); },
                           capture);
    };
    add(*stage, "stage", true);
    add(*p, "p", true);
    add(*c, "c", false);
    // Same object, type and name as the capture listener on p, yet both are kept: the log shows p1
    // and p3.
    add(*p, "p", false);
    add(*stage, "stage", false);
    Event e("ping", true);
    c->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"stage1", "p1", "c2", "p3", "stage3"}));
    log.clear();
    // Stopping keeps the event from moving on to the stage, while p's other bubble listener is
    // still heard. This listener isn't a capture one, so the way down is unaffected.
    p->addEventListener("ping", this, "stop", [](Event& ev) { ev.stopPropagation(); });
    Event e2("ping", true);
    c->dispatchEvent(e2);
    EXPECT_EQ(log, (std::vector<std::string>{"stage1", "p1", "c2", "p3"}));
    // Non-bubbling: capture and target only.
    log.clear();
    Event e3("ping", false);
    c->dispatchEvent(e3);
    EXPECT_EQ(log, (std::vector<std::string>{"stage1", "p1", "c2"}));
}

TEST_F(DisplayTreeTest, BubblePathFixedBeforeListenersRun) {
    auto stage = Stage::create();
    auto p = box(0, 0, 1, 1), c = box(0, 0, 1, 1);
    p->addChild(c);
    stage->addChild(p);
    int parentHeard = 0;
    p->addEventListener("ping", this, "p", [&](Event&) { ++parentHeard; });
    // The target's listener takes itself off the tree; the parent still hears the bubble.
    c->addEventListener("ping", this, "c", [&](Event&) { p->removeChild(c); });
    Event e("ping", true);
    c->dispatchEvent(e);
    EXPECT_EQ(parentHeard, 1);
    EXPECT_EQ(c->parent(), nullptr);
}

TEST_F(DisplayTreeTest, MovieClipFramesAndLabels) {
    auto mc = std::make_shared<MovieClip>();
    EXPECT_EQ(mc->totalFrames(), 1);
    auto f1 = box(0, 0, 1, 1, "one"), f2 = box(0, 0, 1, 1, "two");
    mc->addFrame(MovieFrame{{f1}, nullptr, {}, "idle"});
    mc->addFrame(MovieFrame{{f2}, nullptr, {}, ""});
    auto bmp = BitmapData::create(4, 3);
    mc->addFrame(MovieFrame{{}, bmp, {2, 1}, "hit"});
    auto extra = box(0, 0, 1, 1, "code");
    mc->addChild(extra);  // added by code: survives frame changes
    EXPECT_EQ(mc->totalFrames(), 3);
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_TRUE(mc->getChildByName("one"));
    mc->gotoAndStop(2);
    EXPECT_FALSE(mc->getChildByName("one"));
    EXPECT_TRUE(mc->getChildByName("two"));
    // Frame 2 has no label of its own, so currentLabel() gives the last one before it, while
    // currentFrameLabel() looks at this frame only.
    EXPECT_EQ(mc->currentLabel(), "idle");
    EXPECT_EQ(mc->currentFrameLabel(), "");
    EXPECT_TRUE(mc->gotoAndStop("hit"));
    EXPECT_EQ(mc->currentFrame(), 3);
    // The bitmap lies at (2, 1) and reaches to (6, 4), and the box added by code covers the corner
    // at (0, 0), so the bounds are 6 x 4.
    EXPECT_EQ(mc->getBounds(mc.get()), (Rect{0, 0, 4, 3}).united(Rect{2, 1, 4, 3}));
    // An unknown label leaves the clip where it is, unlike a frame number past the end, which is
    // brought back to the last frame.
    EXPECT_FALSE(mc->gotoAndStop("nope"));
    EXPECT_EQ(mc->currentFrame(), 3);
    mc->gotoAndStop(99);  // clamped
    EXPECT_EQ(mc->currentFrame(), 3);
    EXPECT_TRUE(mc->getChildByName("code"));
    EXPECT_EQ(mc->getChildAt(mc->numChildren() - 1)->name(), "code");
}

TEST_F(DisplayTreeTest, PlayingClipAdvancesOnEnterFrameAndLoops) {
    auto mc = std::make_shared<MovieClip>();
    for (int i = 0; i < 3; ++i) mc->addFrame(MovieFrame{});
    // Moves to frame 2 at once and starts playing. The two frames that follow lead to 3 and then
    // round to 1.
    mc->gotoAndPlay(2);
    frameAfter(33);
    EXPECT_EQ(mc->currentFrame(), 3);
    frameAfter(33);
    EXPECT_EQ(mc->currentFrame(), 1);
    mc->stop();
    frameAfter(33);
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_FALSE(mc->isPlaying());
}

}  // namespace

namespace {

TEST(GraphicsTest, RecordsFillsAndStrokesInOrder) {
    Graphics g;
    EXPECT_TRUE(g.empty());
    g.beginFill(0x112233, 0.5);
    g.drawRect(0, 0, 10, 10);
    EXPECT_EQ(g.items().size(), 1u);  // an open fill counts as ended
    // Reading items() above must not have made the open fill permanent in a second copy: the total
    // below is 2, one fill and one stroke.
    g.endFill();
    g.lineStyle(2, 0xFF0000);
    g.moveTo(0, 20);
    g.lineTo(10, 20);
    g.lineStyle();  // lines off
    // With lines off this adds no point to the stroke before it, which keeps its two points.
    g.lineTo(20, 20);
    const auto& items = g.items();
    ASSERT_EQ(items.size(), 2u);
    ASSERT_TRUE(items[0].fill);
    EXPECT_EQ(items[0].fill->style.color, 0x112233u);
    ASSERT_TRUE(items[1].stroke);
    EXPECT_EQ(items[1].stroke->points.size(), 2u);
    EXPECT_TRUE(g.hitTest({5, 5}));
    // The line of width 2 at y = 20 covers 19 to 21, so 20.5 hits it.
    EXPECT_TRUE(g.hitTest({5, 20.5}));
    EXPECT_FALSE(g.hitTest({15, 20}));  // drawn without a line
    // Non-finite input is ignored.
    g.lineTo(std::nan(""), 3);
    g.drawRect(0, 0, INFINITY, 1);
    EXPECT_EQ(g.items().size(), 2u);
    g.clear();
    EXPECT_TRUE(g.empty());
    EXPECT_EQ(g.bounds(true), Rect{});
}

TEST(GraphicsTest, EvenOddHolesAndShapes) {
    Graphics g;
    g.beginFill(0);
    g.drawRect(0, 0, 10, 10);
    // Both rectangles belong to one fill, so a point within both is enclosed twice, an even count,
    // and lies outside the fill.
    g.drawRect(3, 3, 4, 4);  // a hole
    g.endFill();
    EXPECT_TRUE(g.hitTest({1, 1}));
    EXPECT_FALSE(g.hitTest({5, 5}));
    Graphics r;
    r.beginFill(0);
    r.drawRoundRect(0, 0, 20, 20, 10);
    EXPECT_FALSE(r.hitTest({0.5, 0.5}));  // cut corner
    EXPECT_TRUE(r.hitTest({10, 0.5}));
    Graphics c;
    c.beginFill(0);
    c.moveTo(0, 0);
    // A quadratic curve gets halfway to its control point: at the middle, y = 0.5 * 20 = 10. The
    // fill is closed along y = 0 without a line back.
    c.curveTo(10, 20, 20, 0);
    c.endFill();
    EXPECT_TRUE(c.hitTest({10, 5}));
    EXPECT_FALSE(c.hitTest({10, 11}));  // the curve peaks at y = 10
}

}  // namespace
