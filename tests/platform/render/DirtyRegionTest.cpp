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
    in.assign(DirtyRegion::MAX_MERGED_INPUT + 1, IRect{0, 0, 10, 10});
    in.back() = IRect{300, 300, 310, 310};
    EXPECT_EQ(DirtyRegion::simplify(in, kWhole), (std::vector<IRect>{IRect{0, 0, 310, 310}}));
}

}  // namespace
