/*
 * Checks which parts of a stage ChangeTracker reports for redrawing after a change, and that
 * SoftwareRenderer then draws no more than that. The fixture builds a small display tree and
 * drains the marks of its first drawing, so a later marks() call returns just what changed since
 * the call before it. Tests therefore go in steps: settle the tree with marks(), make one change,
 * collect again and compare the rectangles with the object's area before and after. Other tests
 * cover changes that leave the picture alone, the skipping of unchanged subtrees, and changes to
 * the stage itself.
 */
#include "platform/display/ChangeTracker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/text/TextField.h"
#include "support/TestEnv.h"

using namespace rt;
using raster::IRect;

namespace {

// The shape is drawn from its own (0, 0) and placed with x and y, so a move changes the position
// and not the drawing. The fill is left open on purpose of use: a later drawRect or drawCircle on
// the same shape is still filled without another beginFill.
ShapePtr box(double x, double y, double w, double h, uint32_t colour) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

// Rounds outwards to whole pixels, so a partly covered pixel counts as covered: x 40.5 with width
// 20 gives 40 to 61. The right and bottom edges are exclusive.
IRect pixelsOf(const Rect& r) {
    if (r.isEmpty()) return {};
    return IRect{int(std::floor(r.x)), int(std::floor(r.y)), int(std::ceil(r.right())), int(std::ceil(r.bottom()))};
}

// An empty rectangle adds nothing, so a union can start from a default IRect without pulling the
// result towards (0, 0).
IRect unite(const IRect& a, const IRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return IRect{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// An empty inner rectangle is inside anything. The checks below rely on this when an object is
// hidden or removed and has no area afterwards.
bool inside(const IRect& inner, const IRect& outer) {
    return inner.empty() || (inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1);
}

// A stage with the object under test at (40, 40) and a bystander far from it, both already drawn
// once, so that the next collect() gives what a change marked.
class ChangeTrackerTest : public testsupport::RuntimeTest {
protected:
    // The order of adding is the drawing order: target is child 0 of holder and neighbour child 1.
    // The closing marks() discards the rectangles of the first appearance, which would otherwise
    // show up in the first check of every test.
    void SetUp() override {
        RuntimeTest::SetUp();
        stage->addChild(holder);
        holder->addChild(target);
        holder->addChild(neighbour);
        stage->addChild(bystander);
        marks();
    }
    // Collecting also makes the current state the new base for comparison, so a second call with
    // no change between gives an empty list.
    std::vector<IRect> marks() {
        std::vector<IRect> out;
        tracker.collect(*stage, out);
        return out;
    }
    // An object that is hidden or off the stage covers no pixels, whatever its bounds say.
    IRect area(const DisplayObject& o) { return o.stage() && o.visible() ? pixelsOf(o.getBounds(nullptr)) : IRect{}; }

    StagePtr stage = Stage::create(400, 300);
    std::shared_ptr<Sprite> holder = std::make_shared<Sprite>();
    ShapePtr target = box(40, 40, 20, 20, 0xFF0000);
    ShapePtr neighbour = box(50, 50, 20, 20, 0x00FF00);  // overlaps the target, drawn above it
    ShapePtr bystander = box(300, 220, 30, 30, 0x0000FF);
    ChangeTracker tracker;
};

struct Case {
    const char* name;
    std::function<void(DisplayObject&)> change;
    int reach = 0;  // how far a filter lets the change reach beyond the bounds
    // A change of the drawing order redraws where the object and the neighbour it passes overlap,
    // through either's area.
    bool reorders = false;
};

// Each case is held to two limits: every mark lies within the old and new areas plus a margin, and
// the marks together reach over both areas. The first catches redrawing too much, the second
// leaving stale pixels behind.
TEST_F(ChangeTrackerTest, EachKindOfChangeMarksItsOldAndNewBoundsOnly) {
    auto clip = std::make_shared<MovieClip>();
    // The frames differ in size, so going to frame 2 changes the clip's area as well as its
    // pixels: from 10 x 10 to 16 x 12.
    std::vector<MovieFrame> frames(2);
    frames[0].bitmap = BitmapData::create(10, 10, true, 0xFF336699);
    frames[1].bitmap = BitmapData::create(16, 12, true, 0xFF996633);
    clip->setFrames(std::move(frames));
    auto pixels = BitmapData::create(12, 12, true, 0xFFFFFFFF);
    auto bitmap = std::make_shared<Bitmap>(pixels);
    auto text = TextField::create();
    text->setText("42");
    text->setWidth(30);
    text->setHeight(16);
    // Cases run in this order on shared objects. The circle drawn by the graphics case is not
    // taken back by the undo step, so it stands last among the cases on target; a case added after
    // it would start from a larger shape.
    const std::vector<std::pair<DisplayObjectPtr, Case>> cases = {
        {target, {"x", [](DisplayObject& o) { o.setX(90); }}},
        {target, {"scale", [](DisplayObject& o) { o.setScaleX(1.5); }}},
        {target, {"rotation", [](DisplayObject& o) { o.setRotation(30); }}},
        {target, {"alpha", [](DisplayObject& o) { o.setAlpha(0.5); }}},
        {target, {"visible", [](DisplayObject& o) { o.setVisible(false); }}},
        {target, {"colour", [](DisplayObject& o) { o.setColorTransform(ColorTransform{0.5, 1, 1, 1, 0, 0, 0, 0}); }}},
        {target, {"filters", [](DisplayObject& o) { o.setFilters({GlowFilter{}}); }, 9}},
        {target, {"mask", [](DisplayObject& o) { o.setMask(box(45, 45, 5, 5, 0)); }}},
        {target, {"scroll", [](DisplayObject& o) { o.setScrollRect(Rect{5, 5, 10, 10}); }}},
        {target, {"removed", [this](DisplayObject&) { holder->removeChild(target); }}},
        {target, {"to the top", [this](DisplayObject&) { holder->setChildIndex(target.get(), 1); }, 0, true}},
        {target, {"graphics", [this](DisplayObject&) { target->graphics().drawCircle(30, 0, 8); }}},
        {clip, {"frame", [](DisplayObject& o) { static_cast<MovieClip&>(o).gotoAndStop(2); }}},
        {bitmap, {"pixels", [pixels](DisplayObject&) { pixels->setPixel32(3, 3, 0xFF000000); }}},
        {bitmap, {"bitmap data", [](DisplayObject& o) { static_cast<Bitmap&>(o).setBitmapData(BitmapData::create(20, 6)); }}},
        {text, {"text", [](DisplayObject& o) { static_cast<TextField&>(o).setText("1000"); }}},
        {text, {"format", [](DisplayObject& o) {
             TextFormat f;
             f.color = 0xFF0000;
             static_cast<TextField&>(o).setTextFormat(f);
         }}},
    };
    for (const auto& [object, c] : cases) {
        SCOPED_TRACE(c.name);
        // Objects other than target join the tree only for their own case. Their arrival is itself
        // a change, so it is collected here and kept out of the result.
        if (object != target) {
            if (object->parent() != holder.get()) holder->addChildAt(object, 0);
            object->setX(40);
            object->setY(40);
            marks();
        }
        // Must be measured before the change runs, since the old place can't be read from the
        // object afterwards.
        IRect before = area(*object);
        c.change(*object);
        IRect after = area(*object);
        std::vector<IRect> got = marks();
        ASSERT_FALSE(got.empty());
        // For the x case the areas are 40..60 and 90..110 across, so marks may span 38..112. The
        // filter case adds its reach of 9 to the margin of 2.
        IRect allowed = unite(before, after).expanded(2 + c.reach);
        if (c.reorders) allowed = unite(allowed, area(*neighbour).expanded(2));
        for (const IRect& r : got) {
            EXPECT_TRUE(inside(r, allowed)) << r.x0 << "," << r.y0 << " " << r.x1 << "," << r.y1;
            EXPECT_TRUE(r.intersect(area(*bystander)).empty());
        }
        // Marks may come in several pieces, so coverage is checked on the box around them all.
        IRect all;
        for (const IRect& r : got) all = unite(all, r);
        if (c.reorders) {
            // Only the overlap has to be redrawn when the order changes. Here that is (50, 50) to
            // (60, 60), where target covers neighbour after the move.
            EXPECT_TRUE(inside(before.intersect(area(*neighbour)), all));
        } else {
            EXPECT_TRUE(inside(before, all));
            EXPECT_TRUE(inside(after, all));
        }
        // Undo for the next case.
        if (object == target) {
            // Puts target back under neighbour, both after the removal case, where it has no
            // parent, and after the case that raised it.
            holder->addChildAt(target, 0);
            target->setMatrix(Matrix::translation(40, 40));
            target->setAlpha(1);
            target->setVisible(true);
            target->setColorTransform({});
            target->setFilters({});
            target->setMask(nullptr);
            target->setScrollRect(std::nullopt);
        } else {
            holder->removeChild(object);
        }
        // Drains the marks made by the undo, or the next case would be blamed for them.
        marks();
    }
}

TEST_F(ChangeTrackerTest, WhatLeavesThePictureAsItIsMarksNothing) {
    auto pixels = BitmapData::create(8, 8, true, 0xFF123456);
    auto bitmap = std::make_shared<Bitmap>(pixels);
    auto text = TextField::create();
    text->setText("same");
    stage->addChild(bitmap);
    stage->addChild(text);
    // The blur is set beforehand so that the case below assigns an equal but separate filter list,
    // which has to be compared by value.
    target->setFilters({BlurFilter{}});
    marks();
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"listener", [&] { target->addEventListener(Event::ENTER_FRAME, this, "tick", [](Event&) {}); }},
        {"name", [&] { target->setName("other"); }},
        {"x to itself", [&] { target->setX(target->x()); }},
        {"scale to itself", [&] { target->setScaleY(1); }},
        {"filters to themselves", [&] { target->setFilters({BlurFilter{}}); }},
        {"same bitmap data", [&] { bitmap->setBitmapData(pixels); }},
        {"pixel to its colour", [&] { pixels->setPixel32(1, 1, 0xFF123456); }},
        {"text to itself", [&] { text->setText("same"); }},
        {"moved and moved back", [&] {
             // Only the state at the time of collecting counts: x goes 40, 200, 40 between two
             // collects, so there is nothing to redraw.
             target->setX(200);
             target->setX(40);
         }},
        {"mouse and button flags", [&] {
             holder->setMouseChildren(false);
             holder->setButtonMode(true);
         }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        change();
        EXPECT_TRUE(marks().empty());
    }
}

TEST_F(ChangeTrackerTest, AStillFrameDrawsNothingAndKeepsThePicture) {
    SoftwareRenderer renderer;
    renderer.render(*stage);
    ASSERT_EQ(renderer.drawnPixels(), 400 * 300);  // the first frame is whole
    // An equal version after the second render shows that the framebuffer was not touched at all.
    const uint64_t version = renderer.framebuffer().version();
    renderer.render(*stage);
    EXPECT_TRUE(renderer.drawnRects().empty());
    EXPECT_EQ(renderer.drawCount(), 0u);
    EXPECT_EQ(renderer.framebuffer().version(), version);
    EXPECT_EQ(renderer.framebuffer().getPixel32(45, 45), 0xFFFF0000u);

    // The old area 300..330 and the new one 310..340 overlap and come out as one rectangle.
    // Together they are 40 x 30 = 1200 pixels, below the limit of 45 * 35 = 1575. Pixel 335 is
    // newly covered, and 301 must fall back to the background.
    bystander->setX(310);
    renderer.render(*stage);
    ASSERT_EQ(renderer.drawnRects().size(), 1u);
    EXPECT_LT(renderer.drawnPixels(), 45 * 35);
    EXPECT_EQ(renderer.framebuffer().getPixel32(335, 230), 0xFF0000FFu);
    EXPECT_EQ(renderer.framebuffer().getPixel32(301, 230), 0xFF000000u);
}

TEST_F(ChangeTrackerTest, AnUnchangedSubtreeIsTakenWholeWithoutAVisit) {
    auto crowd = std::make_shared<Sprite>();
    // Lays out 15 rows of 20 boxes, 6 pixels apart, so the crowd spans (100, 100) to (219, 189).
    for (int i = 0; i < 300; ++i) crowd->addChild(box(100 + i % 20 * 6, 100 + i / 20 * 6, 5, 5, 0x808080u + i));
    stage->addChildAt(crowd, 0);
    marks();
    ASSERT_GT(tracker.walkedCount(), 300u);
    const size_t pieces = tracker.pieceCount();

    // A change beside the crowd: the crowd and the holder are not looked into.
    bystander->setX(310);
    EXPECT_FALSE(marks().empty());
    // walkedCount() tells of the latest collect alone: over 300 for the first sight of the crowd,
    // under 10 now. The piece count stays equal because the skipped subtree keeps its pieces.
    EXPECT_LT(tracker.walkedCount(), 10u);
    EXPECT_EQ(tracker.pieceCount(), pieces);
    EXPECT_TRUE(marks().empty());
    EXPECT_LT(tracker.walkedCount(), 10u);

    // Changes inside it, whichever way they come, are seen where they are.
    auto pixels = BitmapData::create(6, 6, true, 0xFF00FF00);
    auto picture = std::make_shared<Bitmap>(pixels);
    picture->setX(20), picture->setY(20);
    crowd->addChild(picture);
    marks();
    // The second case needs the first: child 7 has gained a larger rectangle by then, so assigning
    // its graphics changes child 8. The swapped children 0 and 1 stand side by side without
    // overlapping, and the swap is still expected to give a mark.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"a drawing", [&] { std::static_pointer_cast<Shape>(crowd->getChildAt(7))->graphics().drawRect(0, 0, 9, 9); }},
        {"a drawing assigned", [&] {
             std::static_pointer_cast<Shape>(crowd->getChildAt(8))->graphics() =
                 std::static_pointer_cast<Shape>(crowd->getChildAt(7))->graphics();
         }},
        {"pixels", [&] { pixels->fillRect(Rect{0, 0, 3, 3}, 0xFFFF0000); }},
        {"a colour", [&] { crowd->getChildAt(30)->setColorTransform(ColorTransform{0, 1, 1, 1, 0, 0, 0, 0}); }},
        {"the order", [&] { crowd->swapChildrenAt(0, 1); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        change();
        EXPECT_FALSE(marks().empty());
        // The change must be reported once and then be settled.
        EXPECT_TRUE(marks().empty());
    }
    // Moving the crowd itself moves every piece of it.
    crowd->setX(3);
    IRect all;
    for (const IRect& r : marks()) all = unite(all, r);
    // With x at 3 the boxes end at 222 and 189, and the expected corner asks the marks to reach
    // one pixel further.
    EXPECT_TRUE(inside(IRect{103, 100, 223, 190}, all));
}

TEST_F(ChangeTrackerTest, StageColourAndSizeRedrawTheWholeStage) {
    stage->setColor(0x202020);
    EXPECT_EQ(marks(), (std::vector<IRect>{IRect{0, 0, 400, 300}}));
    stage->setSize(200, 100);
    // The rectangle follows the new size, not the larger old one.
    EXPECT_EQ(marks(), (std::vector<IRect>{IRect{0, 0, 200, 100}}));
    EXPECT_TRUE(marks().empty());
}

}  // namespace
