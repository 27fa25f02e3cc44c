/*
 * Draws small display trees on a 6 by 4 pixel stage and compares the resulting pixels with exact
 * values: fill coverage, alpha and colour offsets, masks, scroll rects, and objects that are huge
 * or have nothing to draw. The tests build shapes with rect, attach them to the fixture's stage
 * and read back through frame or mapOf. Both render again on every call, so a change to the tree
 * shows up at the next read. The last test needs no stage: it holds blendRow to the result of
 * blend, pixel by pixel.
 */
#include "platform/render/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/render/Png.h"
#include "platform/render/Screenshot.h"
#include "support/TestEnv.h"

using namespace rt;

namespace {

class SoftwareRendererTest : public testsupport::RuntimeTest {
protected:
    const BitmapData& frame() {
        r.render(*stage);
        return r.framebuffer();
    }
    // Rows of the frame as '#' (matches `on`) and '.'.
    std::vector<std::string> mapOf(uint32_t on) {
        const BitmapData& f = frame();
        std::vector<std::string> rows;
        for (int y = 0; y < f.height(); ++y) {
            std::string s;
            // The match is exact on all four channels, so a pixel that is only partly blended
            // towards `on` counts as '.'.
            for (int x = 0; x < f.width(); ++x) s += f.getPixel32(x, y) == on ? '#' : '.';
            rows.push_back(s);
        }
        return rows;
    }
    // Six wide and four high, which is why the expected maps hold four strings of six characters.
    std::shared_ptr<Stage> stage = Stage::create(6, 4);
    SoftwareRenderer r;
};

// The position goes into the drawing itself, not into the shape's x and y, so a later setX or
// setScaleX acts on top of it. The colour carries no alpha byte; opacity is the separate last
// argument.
ShapePtr rect(double x, double y, double w, double h, uint32_t color, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

TEST_F(SoftwareRendererTest, FillsCoverPixelCentres) {
    stage->setColor(0x000000);
    // Covers x 1 to 4 and y 1 to 3, so the centres 1.5, 2.5 and 3.5 are inside in rows 1 and 2.
    stage->addChild(rect(1, 1, 3, 2, 0xFFFFFF));
    stage->addChild(rect(4.6, 0, 1, 1, 0xFFFFFF));  // centre 5.5 inside, 4.5 outside
    EXPECT_EQ(mapOf(0xFFFFFFFF), (std::vector<std::string>{".....#", ".###..", ".###..", "......"}));
}

TEST_F(SoftwareRendererTest, AlphaAndColourTransformCompose) {
    auto s = rect(0, 0, 6, 4, 0xFF0000);
    s->setAlpha(0.5);  // alpha 255 * 0.5 truncates to 127: 127 of red over black
    stage->addChild(s);
    EXPECT_EQ(frame().getPixel32(0, 0), 0xFF7F0000u);
    auto parent = std::make_shared<Sprite>();
    auto child = rect(0, 0, 6, 4, 0x808080);
    ColorTransform ct;
    // The offset is set on the parent but has to reach the child's pixels: green 0x80 + 255 is
    // capped at 0xFF, while red and blue stay 0x80.
    ct.greenOffset = 255;
    parent->setColorTransform(ct);
    parent->addChild(child);
    stage->removeChildren();
    stage->addChild(parent);
    EXPECT_EQ(frame().getPixel32(3, 3), 0xFF80FF80u);
}

TEST_F(SoftwareRendererTest, ZeroAlphaFillDrawsNothing) {
    stage->addChild(rect(0, 0, 6, 4, 0xFFFFFF, 0));
    EXPECT_EQ(frame().getPixel32(2, 2), 0xFF000000u);
}

TEST_F(SoftwareRendererTest, MaskAndScrollRectClip) {
    auto content = rect(0, 0, 6, 4, 0xFFFFFF);
    auto holder = std::make_shared<Sprite>();
    holder->addChild(content);
    // The mask is filled with black, yet white content shows through it: its coverage counts, not
    // its colour.
    auto m = rect(0, 0, 2, 2, 0);
    stage->addChild(m);
    holder->setMask(m);
    stage->addChild(holder);
    EXPECT_EQ(mapOf(0xFFFFFFFF), (std::vector<std::string>{"##....", "##....", "......", "......"}));
    // The mask itself is not drawn (it is black on black anyway: make it visible to check).
    holder->setMask(nullptr);
    // Without its mask the holder would paint the whole stage white and hide the scroll rect
    // result, so the stage is emptied first.
    stage->removeChildren();
    auto pane = std::make_shared<Sprite>();
    pane->addChild(rect(10, 0, 1, 4, 0xFFFFFF));
    // The child's column at x 10 lands at 10 - 9 = 1 inside the pane, then at 2 on the stage once
    // the pane's x of 1 is added. Rows 1 and 2 of the child stay visible and land on stage rows 1
    // and 2.
    pane->setScrollRect(Rect{9, 1, 3, 2});  // shows x 9..12, y 1..3 at the pane's origin
    pane->setX(1);
    pane->setY(1);
    stage->addChild(pane);
    EXPECT_EQ(mapOf(0xFFFFFFFF), (std::vector<std::string>{"......", "..#...", "..#...", "......"}));
}

TEST_F(SoftwareRendererTest, MaskObjectIsNotDrawn) {
    // White this time, so that pixel (0, 0) would give it away if the mask were drawn.
    auto m = rect(0, 0, 2, 2, 0xFFFFFF);
    stage->addChild(m);
    auto masked = rect(4, 0, 2, 2, 0x00FF00);
    masked->setMask(m);
    stage->addChild(masked);
    EXPECT_EQ(frame().getPixel32(0, 0), 0xFF000000u);
    EXPECT_EQ(frame().getPixel32(4, 0), 0xFF000000u);  // outside the mask
}

// A mask lets through what its shapes cover, whatever mask it has itself: bounds and pixels agree
// on that, and two shapes that mask each other are both masks, drawn nowhere, with no endless walk.
TEST_F(SoftwareRendererTest, AMasksOwnMaskIsNotApplied) {
    auto content = rect(0, 0, 6, 4, 0xFFFFFF);
    // If n also clipped m, a single pixel would be left; the expected four full columns show that
    // m's whole area is used.
    auto m = rect(0, 0, 4, 4, 0), n = rect(0, 0, 1, 1, 0);
    stage->addChild(m), stage->addChild(n), stage->addChild(content);
    content->setMask(m);
    m->setMask(n);
    EXPECT_EQ(content->getBounds(nullptr), (Rect{0, 0, 4, 4}));
    EXPECT_EQ(mapOf(0xFFFFFFFF), (std::vector<std::string>{"####..", "####..", "####..", "####.."}));

    stage->removeChildren();
    // The shapes span x 0 to 4 and 2 to 6, so each one clipped by the other leaves x 2 to 4, the
    // bounds expected for both.
    auto a = rect(0, 0, 4, 4, 0xFFFFFF), b = rect(2, 0, 4, 4, 0xFFFFFF);
    stage->addChild(a), stage->addChild(b);
    a->setMask(b);
    b->setMask(a);
    EXPECT_EQ(a->getBounds(nullptr), (Rect{2, 0, 2, 4}));
    EXPECT_EQ(b->getBounds(nullptr), (Rect{2, 0, 2, 4}));
    EXPECT_EQ(mapOf(0xFFFFFFFF), (std::vector<std::string>(4, "......")));
    a->setMask(nullptr);  // they hold each other
}

TEST_F(SoftwareRendererTest, MovieClipMaskFollowsItsFrame) {
    auto mc = std::make_shared<MovieClip>();
    // One frame covers column 0 and the other column 5, so the top row alone tells which frame is
    // acting as the mask.
    auto f1 = rect(0, 0, 1, 4, 0), f2 = rect(5, 0, 1, 4, 0);
    mc->addFrame(MovieFrame{{f1}, nullptr, {}, "left"});
    mc->addFrame(MovieFrame{{f2}, nullptr, {}, "right"});
    stage->addChild(mc);
    auto content = rect(0, 0, 6, 4, 0xFFFFFF);
    content->setMask(mc);
    stage->addChild(content);
    EXPECT_EQ(mapOf(0xFFFFFFFF)[0], "#.....");
    // Only the clip's frame changes; the mask is not set again, so the renderer must look up the
    // current frame's shapes when it draws.
    mc->gotoAndStop("right");
    EXPECT_EQ(mapOf(0xFFFFFFFF)[0], ".....#");
}

TEST_F(SoftwareRendererTest, HugeOrDegenerateObjectsDoNotCrash) {
    // Reaches from -1e7 to 1e7 on both axes, so it covers the whole stage and the pixel read at
    // the end must be white.
    auto s = rect(-1e7, -1e7, 2e7, 2e7, 0xFFFFFF);
    s->setFilters({GlowFilter{}});  // a layer far larger than allowed: cut to the screen
    stage->addChild(s);
    auto z = rect(0, 0, 1, 1, 0xFF0000);
    // Zero width also means a transform that has no inverse, which drawing code must cope with.
    z->setScaleX(0);
    stage->addChild(z);
    // Two bitmaps with nothing to show: one never had data, the other has data that was disposed
    // before being attached.
    auto b = std::make_shared<Bitmap>(nullptr);
    stage->addChild(b);
    auto disposed = BitmapData::create(2, 2);
    disposed->dispose();
    stage->addChild(std::make_shared<Bitmap>(disposed));
    EXPECT_EQ(frame().getPixel32(3, 3), 0xFFFFFFFFu);
}

TEST_F(SoftwareRendererTest, PngRoundTripAndScreenshot) {
    auto s = rect(0, 0, 3, 2, 0x123456);
    stage->addChild(s);
    std::string path = std::string(VELMARCH_BINARY_DIR) + "/render_roundtrip.png";
    std::string err;
    ASSERT_TRUE(renderToPng(*stage, path, &err)) << err;
    auto back = png::read(path, &err);
    ASSERT_TRUE(back) << err;
    EXPECT_EQ(back->width(), 6);
    // (1, 1) lies inside the 3 by 2 rectangle and (4, 3) outside it, so both the fill and the
    // opaque black background must survive the file.
    EXPECT_EQ(back->getPixel32(1, 1), 0xFF123456u);
    EXPECT_EQ(back->getPixel32(4, 3), 0xFF000000u);
    EXPECT_FALSE(png::read(path + ".missing"));
    // Begins with the PNG signature but goes on with plain text instead of chunks, so a check of
    // the signature alone would not reject it.
    const char junk[] = "\x89PNG\r\n\x1a\n garbage";
    EXPECT_FALSE(png::decode(junk, sizeof junk));
    EXPECT_FALSE(png::decode(nullptr, 0));
    std::filesystem::remove(path);
}

}  // namespace

namespace {

// A row blended at once gives each pixel's own blend: over opaque and see-through destinations,
// for every source alpha, at every length and offset a row can have.
TEST(RasterBlendRowTest, GivesThePixelByPixelBlend) {
    std::vector<uint32_t> src, dst;
    // A fixed seed gives the same pixels on every run, so a failure can be repeated. The unsigned
    // arithmetic wraps by definition.
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (uint32_t a = 0; a < 256; ++a)
        for (int i = 0; i < 24; ++i) {
            src.push_back((a << 24) | (next() & 0xFFFFFF));
            const uint32_t r = next();
            // Mostly opaque destinations, as in a frame; some see-through, as in a layer.
            dst.push_back(i % 5 == 4 ? r : (r | 0xFF000000u));
        }
    // The short rows start near the front, where source alpha is 0 or 1. Only the last length, 256
    // * 24 = 6144 pixels, passes through all alpha values, and it fits at offset 0 alone.
    for (int length : {0, 1, 3, 4, 5, 7, 8, 26, int(src.size())})
        for (int offset : {0, 1, 2, 3}) {
            if (offset + length > int(src.size())) continue;
            // blendRow writes over its destination, so each round starts from a new copy and dst
            // keeps the original values for the comparison.
            std::vector<uint32_t> got = dst;
            rt::raster::blendRow(got.data() + offset, src.data() + offset, length);
            for (int x = 0; x < int(src.size()); ++x) {
                // Pixels before and after the row must keep their old value, which catches a write
                // past either end.
                const bool inRow = x >= offset && x < offset + length;
                ASSERT_EQ(got[size_t(x)], inRow ? rt::raster::blend(dst[size_t(x)], src[size_t(x)]) : dst[size_t(x)])
                    << "length " << length << ", offset " << offset << ", pixel " << x;
            }
        }
}

}  // namespace
