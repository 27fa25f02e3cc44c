#pragma once
// Turns the changed rectangles of a frame into the few rectangles a renderer redraws: cut to the
// picture, overlapping or nearby ones merged, at most MAX_RECTS of them; past MAX_SHARE of the
// picture, the whole picture (one pass is cheaper than many that cover most of it).
#include <vector>

#include "platform/render/Raster.h"

namespace rt {

class DirtyRegion {
public:
    static constexpr size_t MAX_RECTS = 8;
    // More changed rectangles than this are merged into their bounding box at once.
    static constexpr size_t MAX_MERGED_INPUT = 64;
    static constexpr double MAX_SHARE = 0.5;

    static std::vector<raster::IRect> simplify(const std::vector<raster::IRect>& changed, const raster::IRect& whole);
};

}  // namespace rt
