#include "platform/render/DirtyRegion.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <tuple>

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

bool mergeable(const IRect& a, const IRect& b) { return !a.intersect(b).empty() || waste(a, b) <= kCheapMerge; }

bool before(const IRect& a, const IRect& b) {
    return std::tie(a.y0, a.x0, a.y1, a.x1) < std::tie(b.y0, b.x0, b.y1, b.x1);
}

// The tiles the rectangles touch (cut to `whole`), as rectangles: the runs of covered tiles of
// each tile row, a run stacked onto the same run of the row above.
std::vector<IRect> coveredTiles(const std::vector<IRect>& rects, const IRect& whole) {
    const int64_t w = whole.x1 - whole.x0, h = whole.y1 - whole.y0;
    int64_t tile = DirtyRegion::TILE;
    while (((w + tile - 1) / tile) * ((h + tile - 1) / tile) > DirtyRegion::MAX_TILES) tile *= 2;
    const int64_t cols = (w + tile - 1) / tile, rows = (h + tile - 1) / tile, stride = cols + 1;
    // Corner marks summed up into the number of rectangles over each tile.
    std::vector<int32_t> count(size_t(stride * (rows + 1)), 0);
    for (const IRect& changed : rects) {
        const IRect r = changed.intersect(whole);
        if (r.empty()) continue;
        const int64_t tx0 = (r.x0 - whole.x0) / tile, ty0 = (r.y0 - whole.y0) / tile;
        const int64_t tx1 = (r.x1 - whole.x0 + tile - 1) / tile, ty1 = (r.y1 - whole.y0 + tile - 1) / tile;
        ++count[size_t(ty0 * stride + tx0)];
        --count[size_t(ty0 * stride + tx1)];
        --count[size_t(ty1 * stride + tx0)];
        ++count[size_t(ty1 * stride + tx1)];
    }
    for (int64_t y = 0; y <= rows; ++y)
        for (int64_t x = 0; x <= cols; ++x) {
            int32_t& c = count[size_t(y * stride + x)];
            if (x > 0) c += count[size_t(y * stride + x - 1)];
            if (y > 0) c += count[size_t((y - 1) * stride + x)];
            if (x > 0 && y > 0) c -= count[size_t((y - 1) * stride + x - 1)];
        }
    auto pixelX = [&](int64_t tx) { return int(std::min<int64_t>(whole.x1, whole.x0 + tx * tile)); };
    auto pixelY = [&](int64_t ty) { return int(std::min<int64_t>(whole.y1, whole.y0 + ty * tile)); };
    struct Run {
        int64_t a, b;
        size_t out;  // the rectangle it belongs to
    };
    std::vector<IRect> out;
    std::vector<Run> above, here;
    for (int64_t y = 0; y < rows; ++y) {
        here.clear();
        size_t k = 0;  // runs of the row above, in order, that may match
        for (int64_t x = 0; x < cols;) {
            if (count[size_t(y * stride + x)] <= 0) {
                ++x;
                continue;
            }
            const int64_t a = x;
            while (x < cols && count[size_t(y * stride + x)] > 0) ++x;
            while (k < above.size() && above[k].a < a) ++k;
            if (k < above.size() && above[k].a == a && above[k].b == x) {
                out[above[k].out].y1 = pixelY(y + 1);
                here.push_back(Run{a, x, above[k].out});
            } else {
                out.push_back(IRect{pixelX(a), pixelY(y), pixelX(x), pixelY(y + 1)});
                here.push_back(Run{a, x, out.size() - 1});
            }
        }
        std::swap(above, here);
    }
    return out;
}

// Unites pairs of rectangles that `together` accepts until no pair is left.
template <typename Pred>
void uniteWhile(std::vector<IRect>& rects, Pred together) {
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size();) {
                if (!together(rects[i], rects[j])) {
                    ++j;
                    continue;
                }
                rects[i] = unite(rects[i], rects[j]);
                rects[j] = rects.back();
                rects.pop_back();
                merged = true;
                j = i + 1;  // the grown rectangle may reach ones it was checked against
            }
    }
}

// Merges what overlaps or lies close, until nothing does.
void mergeNear(std::vector<IRect>& rects) { uniteWhile(rects, mergeable); }

// The cheapest merges until at most `most` rectangles are left. Each rectangle keeps its cheapest
// partner, so a merge costs a look at each of the others instead of at every pair.
void mergeCheapest(std::vector<IRect>& rects, size_t most) {
    const size_t n = rects.size();
    if (n <= most) return;
    constexpr size_t kNone = std::numeric_limits<size_t>::max();
    std::vector<char> alive(n, 1);
    std::vector<int64_t> cost(n);
    std::vector<size_t> partner(n);
    auto findPartner = [&](size_t i) {
        cost[i] = std::numeric_limits<int64_t>::max();
        partner[i] = kNone;
        for (size_t j = 0; j < n; ++j)
            if (j != i && alive[j])
                if (const int64_t w = waste(rects[i], rects[j]); w < cost[i]) cost[i] = w, partner[i] = j;
    };
    for (size_t i = 0; i < n; ++i) findPartner(i);
    for (size_t left = n; left > most; --left) {
        size_t bi = kNone;
        for (size_t i = 0; i < n; ++i)
            if (alive[i] && partner[i] != kNone && (bi == kNone || cost[i] < cost[bi])) bi = i;
        const size_t bj = partner[bi];
        rects[bi] = unite(rects[bi], rects[bj]);
        alive[bj] = 0;
        findPartner(bi);
        for (size_t k = 0; k < n; ++k) {
            if (!alive[k] || k == bi) continue;
            if (partner[k] == bi || partner[k] == bj) findPartner(k);  // its partner grew or went
            else if (const int64_t w = waste(rects[k], rects[bi]); w < cost[k]) cost[k] = w, partner[k] = bi;
        }
    }
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i)
        if (alive[i]) rects[kept++] = rects[i];
    rects.resize(kept);
}

// Merges what overlaps until nothing does: the renderer draws all the rectangles in one walk of
// the tree, so a pixel must lie in one of them only.
void mergeOverlapping(std::vector<IRect>& rects) {
    uniteWhile(rects, [](const IRect& a, const IRect& b) { return !a.intersect(b).empty(); });
}

int64_t totalArea(const std::vector<IRect>& rects) {
    int64_t total = 0;
    for (const IRect& r : rects) total += r.area();
    return total;
}

// Merges rectangles into at most MAX_RECTS that do not overlap; most of the picture becomes all of it.
std::vector<IRect> finish(std::vector<IRect> rects, const IRect& whole) {
    mergeNear(rects);
    mergeCheapest(rects, DirtyRegion::MAX_RECTS);
    mergeOverlapping(rects);
    if (double(totalArea(rects)) >= DirtyRegion::MAX_SHARE * double(whole.area())) rects.assign(1, whole);
    std::sort(rects.begin(), rects.end(), before);
    return rects;
}

}  // namespace

std::vector<IRect> DirtyRegion::simplify(const std::vector<IRect>& changed, const IRect& whole) {
    if (whole.empty()) return {};
    const auto most = [&](const std::vector<IRect>& disjoint) {
        return double(totalArea(disjoint)) >= MAX_SHARE * double(whole.area());
    };
    // Past a few times the exact input the tiles take the changes as they come, repeats and all,
    // without a sorted copy.
    if (changed.size() > 4 * MAX_EXACT_INPUT) {
        std::vector<IRect> tiles = coveredTiles(changed, whole);
        // The tiles do not overlap: when most of the picture changed, it is drawn whole at once.
        if (most(tiles)) return std::vector<IRect>(1, whole);
        return finish(std::move(tiles), whole);
    }
    std::vector<IRect> rects;
    rects.reserve(changed.size());
    for (const IRect& r : changed) {
        IRect c = r.intersect(whole);
        if (!c.empty()) rects.push_back(c);
    }
    if (rects.empty()) return rects;
    // A change is often reported twice (where a piece was and where it is, the same place).
    std::sort(rects.begin(), rects.end(), before);
    rects.erase(std::unique(rects.begin(), rects.end()), rects.end());
    if (rects.size() > MAX_EXACT_INPUT) {
        rects = coveredTiles(rects, whole);
        if (most(rects)) return std::vector<IRect>(1, whole);
    }
    return finish(std::move(rects), whole);
}

}  // namespace rt
