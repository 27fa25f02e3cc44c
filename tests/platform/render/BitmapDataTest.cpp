#include "platform/display/BitmapData.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/render/Raster.h"

using namespace rt;

namespace {

TEST(BitmapDataTest, RefusesBadSizes) {
    for (auto [w, h] : {std::pair{0, 1}, {1, 0}, {-3, 4}, {8192, 1}, {1, 8192}, {8191, 8191}})
        EXPECT_THROW(BitmapData(w, h), std::invalid_argument) << w << "x" << h;
    EXPECT_NO_THROW(BitmapData(8191, 2048));
}

TEST(BitmapDataTest, PixelsOutsideAreIgnoredAndOpaqueKeepsAlpha) {
    BitmapData b(2, 2, true, 0x11223344);
    EXPECT_EQ(b.getPixel32(1, 1), 0x11223344u);
    EXPECT_EQ(b.getPixel32(2, 0), 0u);
    EXPECT_EQ(b.getPixel32(-1, 0), 0u);
    b.setPixel32(5, 5, 0xFFFFFFFF);  // no effect, no crash
    b.setPixel(0, 0, 0xABCDEF);
    EXPECT_EQ(b.getPixel32(0, 0), 0x11ABCDEFu);
    BitmapData o(1, 1, false, 0x00123456);
    EXPECT_EQ(o.getPixel32(0, 0), 0xFF123456u);
    o.setPixel32(0, 0, 0x00000001);
    EXPECT_EQ(o.getPixel32(0, 0), 0xFF000001u);
}

TEST(BitmapDataTest, FillRectAndCopyPixelsClipAtEdges) {
    BitmapData b(4, 4, true, 0);
    b.fillRect(Rect{-2, -2, 4, 4}, 0xFFFF0000);  // covers 0..1 x 0..1
    EXPECT_EQ(b.getPixel32(1, 1), 0xFFFF0000u);
    EXPECT_EQ(b.getPixel32(2, 2), 0u);
    BitmapData d(3, 3, true, 0);
    d.copyPixels(b, Rect{0, 0, 4, 4}, Point{1, 1});  // cut at d's edge
    EXPECT_EQ(d.getPixel32(1, 1), 0xFFFF0000u);
    EXPECT_EQ(d.getPixel32(2, 2), 0xFFFF0000u);
    EXPECT_EQ(d.getPixel32(0, 0), 0u);
    // Overlapping copy within one bitmap.
    BitmapData row(4, 1, true, 0);
    for (int x = 0; x < 4; ++x) row.setPixel32(x, 0, 0xFF000000u | x);
    row.copyPixels(row, Rect{0, 0, 3, 1}, Point{1, 0});
    EXPECT_EQ(row.getPixel32(1, 0), 0xFF000000u);
    EXPECT_EQ(row.getPixel32(3, 0), 0xFF000002u);
    // Source rectangle far outside: nothing.
    row.copyPixels(b, Rect{100, 100, 5, 5}, Point{0, 0});
    EXPECT_EQ(row.getPixel32(0, 0), 0xFF000000u);
}

TEST(BitmapDataTest, MergeAlphaBlendsStraightAlpha) {
    // Hand-computed: half red (alpha 0x80) over opaque blue.
    BitmapData src(1, 1, true, 0x80FF0000), dst(1, 1, true, 0xFF0000FF);
    dst.copyPixels(src, src.rect(), Point{0, 0}, true);
    EXPECT_EQ(dst.getPixel32(0, 0), 0xFF80007Fu);
    // Half red over fully transparent: the source unchanged.
    BitmapData clear(1, 1, true, 0);
    clear.copyPixels(src, src.rect(), Point{0, 0}, true);
    EXPECT_EQ(clear.getPixel32(0, 0), 0x80FF0000u);
    // Without mergeAlpha the pixel is replaced.
    BitmapData rep(1, 1, true, 0xFF0000FF);
    rep.copyPixels(src, src.rect(), Point{0, 0});
    EXPECT_EQ(rep.getPixel32(0, 0), 0x80FF0000u);
}

TEST(BitmapDataTest, ColorTransformWithOffsets) {
    BitmapData b(1, 1, true, 0xFF102030);
    ColorTransform ct;
    ct.redMultiplier = 0.5;
    ct.redOffset = 10;      // 0x10 * 0.5 + 10 = 18
    ct.blueOffset = 300;    // clamped to 255
    ct.alphaMultiplier = 0.5;  // 127
    b.colorTransform(b.rect(), ct);
    EXPECT_EQ(b.getPixel32(0, 0), 0x7F1220FFu);
}

TEST(BitmapDataTest, DrawBitmapScaledAndMirroredNearest) {
    auto src = BitmapData::create(2, 1, true, 0);
    src->setPixel32(0, 0, 0xFFFF0000);
    src->setPixel32(1, 0, 0xFF00FF00);
    BitmapData d(4, 2, true, 0);
    d.draw(*src, Matrix::scaling(2, 2));
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(d.getPixel32(0, y), 0xFFFF0000u);
        EXPECT_EQ(d.getPixel32(1, y), 0xFFFF0000u);
        EXPECT_EQ(d.getPixel32(2, y), 0xFF00FF00u);
        EXPECT_EQ(d.getPixel32(3, y), 0xFF00FF00u);
    }
    BitmapData m(2, 1, true, 0);
    m.draw(*src, Matrix{-1, 0, 0, 1, 2, 0});  // mirrored into place
    EXPECT_EQ(m.getPixel32(0, 0), 0xFF00FF00u);
    EXPECT_EQ(m.getPixel32(1, 0), 0xFFFF0000u);
    // A singular matrix draws nothing.
    BitmapData z(2, 1, true, 0);
    z.draw(*src, Matrix{0, 0, 0, 0, 0, 0});
    EXPECT_EQ(z.getPixel32(0, 0), 0u);
}

TEST(BitmapDataTest, DrawDisplayObjectLeavesOutItsOwnTransform) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0x0000FF);
    s->graphics().drawRect(0, 0, 2, 2);
    s->setX(50);
    s->setAlpha(0.1);
    auto child = std::make_shared<Bitmap>(BitmapData::create(1, 1, true, 0xFFFFFFFF));
    child->setX(2);
    s->addChild(child);
    BitmapData d(4, 3, true, 0);
    d.draw(*s, Matrix::translation(1, 1));
    EXPECT_EQ(d.getPixel32(0, 0), 0u);
    EXPECT_EQ(d.getPixel32(1, 1), 0xFF0000FFu);
    EXPECT_EQ(d.getPixel32(2, 2), 0xFF0000FFu);
    EXPECT_EQ(d.getPixel32(3, 1), 0xFFFFFFFFu);
    EXPECT_EQ(d.getPixel32(3, 2), 0u);
}

TEST(BitmapDataTest, GreyMatrixAndGlowByHand) {
    ColorMatrixFilter grey;
    grey.matrix = {0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0,
                   0.3086, 0.6094, 0.082, 0, 0, 0,      0,      0,     1, 0};
    BitmapData red(1, 1, true, 0xFFFF0000);
    red.applyFilter(red, red.rect(), Point{0, 0}, grey);
    EXPECT_EQ(red.getPixel32(0, 0), 0xFF4F4F4Fu);  // 0.3086 * 255 = 78.7 -> 79
    BitmapData white(1, 1, true, 0x80FFFFFF);
    white.applyFilter(white, white.rect(), Point{0, 0}, grey);
    EXPECT_EQ(white.getPixel32(0, 0), 0x80FFFFFFu);

    // One opaque pixel, glow of box width 3: each neighbour gets 255 / 9 = 28 of green.
    BitmapData dot(5, 5, true, 0);
    dot.setPixel32(2, 2, 0xFFFF0000);
    GlowFilter glow;
    glow.color = 0x00FF00;
    glow.blurX = glow.blurY = 3;
    glow.strength = 1;
    BitmapData out(5, 5, true, 0);
    out.applyFilter(dot, dot.rect(), Point{0, 0}, glow);
    EXPECT_EQ(out.getPixel32(2, 2), 0xFFFF0000u);
    EXPECT_EQ(out.getPixel32(1, 1), 0x1C00FF00u);
    EXPECT_EQ(out.getPixel32(2, 3), 0x1C00FF00u);
    EXPECT_EQ(out.getPixel32(0, 0), 0u);
    EXPECT_EQ(BitmapData::generateFilterRect(Rect{0, 0, 5, 5}, glow), (Rect{-1, -1, 7, 7}));
}

TEST(BitmapDataTest, DisposedBitmapIgnoresEverything) {
    BitmapData b(3, 3, true, 0xFFFFFFFF);
    b.dispose();
    EXPECT_EQ(b.width(), 0);
    EXPECT_EQ(b.getPixel32(0, 0), 0u);
    b.setPixel32(0, 0, 1);
    b.fillRect(Rect{0, 0, 3, 3}, 1);
    BitmapData other(2, 2, true, 0xFF00FF00);
    other.copyPixels(b, Rect{0, 0, 3, 3}, Point{0, 0});
    EXPECT_EQ(other.getPixel32(0, 0), 0xFF00FF00u);
    EXPECT_EQ(b.clone(), nullptr);
}

}  // namespace

namespace {

// A large colour-transformed blit (past the size where the transform is looked up in tables),
// straight and scaled twice, against each pixel worked out by hand: the texel through the
// transform, blended over the background. Clear texels stay clear unless the transform gives
// them alpha; then they show in the transform's colour like any other.
TEST(BitmapDataTest, ColourTransformedBlitsGiveEachTexelThroughTheTransform) {
    BitmapData src(32, 24, true, 0);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x)
            if ((x + y) % 3) src.setPixel32(x, y, (uint32_t((x * 8) & 0xFF) << 24) | uint32_t(x * 7 << 16 | y * 9 << 8 | 0x33));
    ColorTransform brighter;
    brighter.redMultiplier = brighter.greenMultiplier = brighter.blueMultiplier = 0.7;
    brighter.redOffset = brighter.greenOffset = brighter.blueOffset = 76.5;
    ColorTransform showsClear = brighter;
    showsClear.alphaOffset = 90;
    for (const ColorTransform& ct : {brighter, showsClear})
        for (int scale : {1, 2}) {
            BitmapData dst(70, 50, false, 0xFF204060u);
            raster::drawBitmap(dst, src, Matrix{double(scale), 0, 0, double(scale), 3, 2}, ct, raster::IRect::full(dst));
            for (int y = 0; y < dst.height(); ++y)
                for (int x = 0; x < dst.width(); ++x) {
                    const int u = (x - 3) / scale, v = (y - 2) / scale;
                    uint32_t want = 0xFF204060u;
                    if (x >= 3 && y >= 2 && u < 32 && v < 24)
                        want = raster::blend(want, raster::applyCT(src.getPixel32(u, v), ct));
                    ASSERT_EQ(dst.getPixel32(x, y), want)
                        << "scale " << scale << ", alpha offset " << ct.alphaOffset << ", pixel " << x << "," << y;
                }
        }
}

}  // namespace
