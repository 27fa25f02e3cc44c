#include "platform/render/DirtyRegion.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace rt {
namespace {

using raster::IRect;

IRect unite(const IRect& a, const IRect& b) {
    return IRect{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Pixels a merge draws beyond the two rectangles themselves (overlap counted once is ignored:
// it only makes a merge look dearer than it is).
int64_t waste(const IRect& a, const IRect& b) { return unite(a, b).area() - a.area() - b.area(); }

// Merging is worth it below this many extra pixels: a separate pass walks the tree again.
constexpr int64_t kCheapMerge = 64 * 64;

}  // namespace

std::vector<IRect> DirtyRegion::simplify(const std::vector<IRect>& changed, const IRect& whole) {
    std::vector<IRect> rects;
    rects.reserve(changed.size());
    for (const IRect& r : changed) {
        IRect c = r.intersect(whole);
        if (!c.empty()) rects.push_back(c);
    }
    if (rects.empty()) return rects;
    if (rects.size() > MAX_MERGED_INPUT) {
        IRect box = rects.front();
        for (const IRect& r : rects) box = unite(box, r);
        rects.assign(1, box);
    }
    // Merge what overlaps or lies close, until nothing does.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                if (!rects[i].intersect(rects[j]).empty() || waste(rects[i], rects[j]) <= kCheapMerge) {
                    rects[i] = unite(rects[i], rects[j]);
                    rects.erase(rects.begin() + std::ptrdiff_t(j));
                    merged = true;
                    break;
                }
            }
    }
    // Then the cheapest merges until few enough are left.
    while (rects.size() > MAX_RECTS) {
        size_t bi = 0, bj = 1;
        int64_t best = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                if (int64_t w = waste(rects[i], rects[j]); w < best) best = w, bi = i, bj = j;
        rects[bi] = unite(rects[bi], rects[bj]);
        rects.erase(rects.begin() + std::ptrdiff_t(bj));
    }
    int64_t total = 0;
    for (const IRect& r : rects) total += r.area();
    if (double(total) >= MAX_SHARE * double(whole.area())) rects.assign(1, whole);
    return rects;
}

}  // namespace rt
