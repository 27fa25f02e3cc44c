#include "platform/render/DirtyRegion.h"

#include <gtest/gtest.h>

using rt::DirtyRegion;
using rt::raster::IRect;

namespace {

const IRect kWhole{0, 0, 1000, 1000};

TEST(DirtyRegionTest, MergesWhatOverlapsOrLiesCloseAndKeepsTheRestApart) {
    struct Case {
        const char* name;
        std::vector<IRect> in;
        std::vector<IRect> out;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"cut to the picture, empty ones dropped", {{-10, -10, 20, 20}, {5, 5, 5, 9}, {990, 0, 1200, 10}},
         {{0, 0, 20, 20}, {990, 0, 1000, 10}}},
        {"overlapping", {{0, 0, 50, 50}, {40, 40, 90, 90}}, {{0, 0, 90, 90}}},
        {"close", {{0, 0, 50, 50}, {52, 0, 100, 50}}, {{0, 0, 100, 50}}},
        {"far apart", {{0, 0, 50, 50}, {500, 500, 550, 550}}, {{0, 0, 50, 50}, {500, 500, 550, 550}}},
        {"a merge that meets a third", {{0, 0, 100, 10}, {0, 90, 100, 100}, {0, 0, 10, 100}}, {{0, 0, 100, 100}}},
        {"half of the picture or more", {{0, 0, 1000, 250}, {0, 600, 1000, 850}}, {kWhole}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DirtyRegion::simplify(c.in, kWhole), c.out);
    }
}

TEST(DirtyRegionTest, ManyRectanglesBecomeFewThatCoverThemAll) {
    std::vector<IRect> in;
    for (int i = 0; i < 30; ++i) in.push_back(IRect{(i % 6) * 160, (i / 6) * 190, (i % 6) * 160 + 20, (i / 6) * 190 + 20});
    std::vector<IRect> out = DirtyRegion::simplify(in, kWhole);
    ASSERT_LE(out.size(), DirtyRegion::MAX_RECTS);
    for (const IRect& r : in) {
        bool covered = false;
        for (const IRect& o : out) covered |= o.intersect(r) == r;
        EXPECT_TRUE(covered) << r.x0 << "," << r.y0;
    }
}

// Every changed pixel lies in a rectangle of the result, and the result stays near the changes.
void expectCovered(const std::vector<IRect>& in, const std::vector<IRect>& out) {
    for (const IRect& r : in) {
        const IRect c = r.intersect(kWhole);
        if (c.empty()) continue;
        for (int y = c.y0; y < c.y1; ++y)
            for (int x = c.x0; x < c.x1; ++x) {
                bool covered = false;
                for (const IRect& o : out) covered |= x >= o.x0 && x < o.x1 && y >= o.y0 && y < o.y1;
                ASSERT_TRUE(covered) << x << "," << y;
            }
    }
}

int64_t areaOf(const std::vector<IRect>& rects) {
    int64_t n = 0;
    for (const IRect& r : rects) n += r.area();
    return n;
}

TEST(DirtyRegionTest, ChangesInTwoFarCornersStayTwoSmallAreasHoweverManyTheyAre) {
    // A moving glow reports each of its pieces twice (where it was, where it is); with many pieces
    // in two places the picture between them is not drawn.
    for (size_t pieces : {size_t(10), size_t(40), DirtyRegion::MAX_EXACT_INPUT, 4 * DirtyRegion::MAX_EXACT_INPUT}) {
        SCOPED_TRACE(pieces);
        std::vector<IRect> in;
        for (size_t i = 0; i < pieces; ++i) {
            const int corner = int(i % 2) * 800, x = corner + int(i * 13 % 110), y = corner + int(i * 7 % 90);
            const IRect r{x, y, x + 9, y + 11};
            in.push_back(r);
            in.push_back(r);
        }
        const std::vector<IRect> out = DirtyRegion::simplify(in, kWhole);
        expectCovered(in, out);
        EXPECT_LE(out.size(), DirtyRegion::MAX_RECTS);
        EXPECT_LT(areaOf(out), 2 * 160 * 160);
    }
}

TEST(DirtyRegionTest, ScatteredChangesAreCoveredWithoutTheWholePicture) {
    // Thousands of one-pixel changes on a loose grid, some repeated and some off the picture.
    std::vector<IRect> in;
    for (int i = 0; i < 3000; ++i) {
        const int x = (i * 37) % 1000, y = ((i * 53) % 200) * 5;
        in.push_back(IRect{x, y, x + 1, y + 1});
        if (i % 7 == 0) in.push_back(IRect{x, y, x + 1, y + 1});
        if (i % 11 == 0) in.push_back(IRect{x - 2000, y, x - 1990, y + 3});
    }
    const std::vector<IRect> out = DirtyRegion::simplify(in, kWhole);
    expectCovered(in, out);
    EXPECT_LE(out.size(), DirtyRegion::MAX_RECTS);
    for (const IRect& r : out) EXPECT_EQ(r.intersect(kWhole), r);
    // Spread over the picture, the changes cover more than half of it: drawn whole.
    EXPECT_EQ(out, (std::vector<IRect>{kWhole}));
    // In a band of the picture they stay in that band.
    in.clear();
    for (int i = 0; i < 3000; ++i) in.push_back(IRect{(i * 37) % 1000, 400 + i % 40, (i * 37) % 1000 + 1, 401 + i % 40});
    const std::vector<IRect> band = DirtyRegion::simplify(in, kWhole);
    expectCovered(in, band);
    for (const IRect& r : band) EXPECT_TRUE(r.y0 >= 400 - DirtyRegion::TILE && r.y1 <= 440 + DirtyRegion::TILE);
}

}  // namespace
