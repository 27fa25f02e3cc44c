#pragma once
// Turns the changed rectangles of a frame into the few rectangles a renderer redraws: cut to the
// picture, repeated ones dropped, overlapping or nearby ones merged, at most MAX_RECTS of them;
// past MAX_SHARE of the picture, the whole picture (one pass is cheaper than many that cover most
// of it). Every changed pixel of the picture lies in a rectangle of the result.
//
// The work grows with the number of rectangles, not with their spread: past MAX_EXACT_INPUT
// distinct rectangles, they are first rounded out to tiles of the picture (at least TILE pixels a
// side, at most MAX_TILES tiles), so changes spread over the picture stay as many small areas
// instead of one box around them all.
#include <vector>

#include "platform/render/Raster.h"

namespace rt {

class DirtyRegion {
public:
    static constexpr size_t MAX_RECTS = 24;
    static constexpr size_t MAX_EXACT_INPUT = 256;
    static constexpr int TILE = 32;
    static constexpr int MAX_TILES = 1024;
    static constexpr double MAX_SHARE = 0.5;

    static std::vector<raster::IRect> simplify(const std::vector<raster::IRect>& changed, const raster::IRect& whole);
};

}  // namespace rt
