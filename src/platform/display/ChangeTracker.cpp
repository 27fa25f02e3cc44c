#include "platform/display/ChangeTracker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/Projection.h"
#include "platform/display/Stage.h"

namespace rt {
namespace {

using raster::IRect;

enum class Kind : uint8_t { Content, Layer, Projected };

struct Key {
    uint64_t serial = 0;
    uint64_t context = 0;  // 0 on the display list; a mask's pieces carry the masked object's
    Kind kind = Kind::Content;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& k) const {
        uint64_t h = k.serial * 0x9E3779B97F4A7C15ull;
        h ^= (k.context + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2));
        h ^= uint64_t(k.kind) << 1;
        return size_t(h ^ (h >> 29));
    }
};

// One drawn piece and everything that decides its pixels.
struct Piece {
    Piece() = default;
    // Fills what every piece has; the rest keeps its defaults (set field by field: a piece is
    // made for each drawn object of every frame).
    Piece(const Key& k, uint64_t g, const Matrix& w, const ColorTransform& c, const IRect& cl)
        : key(k), group(g), world(w), ct(c), clip(cl) {}

    Key key;
    uint64_t group = 0;  // the layer it is drawn into (0: the stage)
    Matrix world;
    Matrix bitmapMatrix;
    ColorTransform ct;
    IRect clip;
    uint64_t graphicsVersion = 0, bitmapVersion = 0, fillVersions = 0;
    bool hasGraphics = false, hasBitmap = false, masked = false;
    // Against the last frame's piece at the same place: 0 not that piece, 1 the same look and
    // area, 2 changed.
    uint8_t verdict = 0;
    // A layer's place and filters, a turned object's projection (most pieces have none).
    struct Extra {
        IRect layer;
        FilterList filters;
        Homography projection;
        bool operator==(const Extra& o) const {
            return layer == o.layer && filters == o.filters && projection.m == o.projection.m;
        }
    };
    std::shared_ptr<const Extra> extra;
    IRect raw;            // what it can cover, before clips
    IRect area;           // what it can cover on the stage

    bool sameLook(const Piece& o) const {
        return group == o.group && world == o.world && bitmapMatrix == o.bitmapMatrix && ct == o.ct &&
               clip == o.clip && graphicsVersion == o.graphicsVersion && bitmapVersion == o.bitmapVersion &&
               fillVersions == o.fillVersions && hasGraphics == o.hasGraphics && hasBitmap == o.hasBitmap &&
               masked == o.masked && (extra == o.extra || (extra && o.extra && *extra == *o.extra));
    }
};

// A layer the walk is inside: what the layer's filters add around a change, and the clip the
// layer is laid down with. A turned object's layer is seen through its projection: any change
// inside it stands for the whole area it covers (`image`).
struct Level {
    int reach;
    IRect clip;
    bool projected = false;
    IRect image;
};

constexpr double kFar = 1e9;

// floor and ceil of a number held within kFar (an integer), so that clamping first gives the
// same pixel; computed through the integer conversion, without a call.
int floorHeld(double v) {
    const double c = std::clamp(v, -kFar, kFar);
    const int i = int(c);
    return double(i) > c ? i - 1 : i;
}
int ceilHeld(double v) {
    const double c = std::clamp(v, -kFar, kFar);
    const int i = int(c);
    return double(i) < c ? i + 1 : i;
}

// Pixels a rectangle of the drawing space can touch, with one pixel to spare for rounding.
[[gnu::always_inline]] inline IRect cover(double x0, double y0, double x1, double y1) {
    if (!(x1 >= x0) || !(y1 >= y0)) return IRect{-int(kFar), -int(kFar), int(kFar), int(kFar)};  // NaN
    return IRect{floorHeld(x0) - 1, floorHeld(y0) - 1, ceilHeld(x1) + 1, ceilHeld(y1) + 1};
}

IRect coverRect(const Rect& r) { return cover(r.x, r.y, r.right(), r.bottom()); }

// coverRect(m.transformRect(r)), with the two corners that decide it when `m` does not turn.
[[gnu::always_inline]] inline IRect coverThrough(const Matrix& m, const Rect& r) {
    if (m.b != 0 || m.c != 0) return coverRect(m.transformRect(r));
    double x0 = m.a * r.x + m.tx, x1 = m.a * r.right() + m.tx;
    double y0 = m.d * r.y + m.ty, y1 = m.d * r.bottom() + m.ty;
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    return cover(x0, y0, x1, y1);
}

IRect graphicsCover(const Graphics& g, const Matrix& world) {
    double scale = std::sqrt(std::abs(world.a * world.d - world.b * world.c));
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    bool any = false, bad = false;
    auto add = [&](Point p, double grow) {
        Point d = world.transform(p);
        if (!std::isfinite(d.x) || !std::isfinite(d.y)) {
            bad = true;
            return;
        }
        any = true;
        x0 = std::min(x0, d.x - grow), y0 = std::min(y0, d.y - grow);
        x1 = std::max(x1, d.x + grow), y1 = std::max(y1, d.y + grow);
    };
    for (const Graphics::Item& it : g.items()) {
        if (it.fill)
            for (const auto& c : it.fill->contours)
                for (const Point& p : c) add(p, 0);
        if (it.stroke) {
            double t = it.stroke->style.thickness;
            double width = t == 0 ? 1.0 : std::max(1.0, t * scale);
            if (!std::isfinite(width)) bad = true;
            for (const Point& p : it.stroke->points) add(p, width / 2);
        }
    }
    if (bad) return cover(0, std::nan(""), 0, 0);
    if (!any) return IRect{};
    return cover(x0, y0, x1, y1);
}

uint64_t fillVersionsOf(const Graphics& g) {
    // Versions are unique and only grow, so with the drawing unchanged their sum changes whenever
    // one of its fill bitmaps does.
    uint64_t sum = 0;
    for (const Graphics::Item& it : g.items())
        if (it.fill && it.fill->style.bitmap) sum += it.fill->style.bitmap->version();
    return sum;
}

// Marks where a piece was and where it is: as one area when that costs little more.
void markMove(const IRect& was, const IRect& is, std::vector<IRect>& out) {
    const IRect both{std::min(was.x0, is.x0), std::min(was.y0, is.y0), std::max(was.x1, is.x1), std::max(was.y1, is.y1)};
    if (!was.intersect(is).empty() && both.area() <= was.area() + is.area()) {
        out.push_back(both);
        return;
    }
    if (!was.empty()) out.push_back(was);
    if (!is.empty()) out.push_back(is);
}

uint64_t mix(uint64_t a, uint64_t b) {
    uint64_t h = (a ^ 0xC2B2AE3D27D4EB4Full) * 0x9E3779B97F4A7C15ull + b;
    return h ^ (h >> 31);
}

// Length of a longest increasing subsequence of `v`; `keep[i]` tells whether v[i] is on it.
void longestIncreasing(const std::vector<uint32_t>& v, std::vector<char>& keep) {
    keep.assign(v.size(), 0);
    std::vector<uint32_t> tailIndex, parent(v.size(), UINT32_MAX);
    for (uint32_t i = 0; i < v.size(); ++i) {
        auto it = std::lower_bound(tailIndex.begin(), tailIndex.end(), v[i],
                                   [&](uint32_t idx, uint32_t value) { return v[idx] < value; });
        if (it != tailIndex.begin()) parent[i] = *(it - 1);
        if (it == tailIndex.end()) tailIndex.push_back(i);
        else *it = i;
    }
    for (uint32_t i = tailIndex.empty() ? UINT32_MAX : tailIndex.back(); i != UINT32_MAX; i = parent[i]) keep[i] = 1;
}

}  // namespace

// A subtree of the flat part of the tree (drawn straight onto the stage, outside any layer) as
// the last frame walked it: what it was walked with, and where its pieces and the spans of its
// own subtrees lie in that frame's lists.
struct Span {
    uint64_t serial = 0;
    Matrix parentWorld;
    ColorTransform parentCT;
    IRect clip;
    uint32_t pieceBegin = 0, pieceEnd = 0;
    uint32_t spanEnd = 0;
    // Nothing in it depends on anything outside it (no mask, no turn, no bitmap fill).
    bool selfContained = true;
};

constexpr uint32_t kFresh = UINT32_MAX;

struct ChangeTracker::State {
    bool primed = false;
    int width = 0, height = 0;
    uint32_t colour = 0;
    std::vector<Piece> prev, cur;
    std::unordered_map<Key, uint32_t, KeyHash> prevIndex, curIndex;
    bool prevIndexed = false;  // prevIndex holds prev's keys
    bool prevUnique = false;   // prev holds no key twice
    std::vector<Span> prevSpans, curSpans;
    std::unordered_map<uint64_t, uint32_t> prevSpanIndex;
    bool prevSpansIndexed = false;
    uint64_t seenUpTo = 0;  // the change epoch the last frame closed
    bool mostly = false;    // the last frame was given whole as mostly changed
    // Scratch of one collect().
    std::vector<Level> levels;
    uint64_t context = 0, group = 0;
    IRect stageRect;
    std::vector<char> matched, keep;
    std::vector<uint32_t> order, orderCur;
    bool curIndexed = false, curUnique = false;
    std::vector<uint32_t> from;  // per piece of cur: the piece of prev it was taken from, or kFresh
    uint32_t spanCursor = 0;
    size_t walked = 0;
    bool inPlace = true;          // every piece so far stands where the last frame's of its key stood
    std::vector<IRect> pending;   // what those that changed there cover, before and now
    bool canSkip = false;
    int impure = 0;
    // The areas of this frame's pieces added up, and of those that changed in place.
    int64_t pieceArea = 0, changedArea = 0;
    // Where the walk is on the flat part of the tree: child indices and serials from the stage
    // down, and the pieces before each of those objects.
    std::vector<int> path;
    std::vector<uint64_t> chain;
    std::vector<size_t> chainStart;
    std::optional<Cut> largest;  // the top object holding the largest changed piece
    int64_t largestArea = 0;
    std::vector<size_t> spanStack;     // per level of `chain`: its span in curSpans, or SIZE_MAX
    std::vector<size_t> largestSpans;  // spanStack and chainStart where `largest` was found
    std::vector<size_t> largestStarts;
    std::vector<Cut> watched;
    std::vector<char> watchedHolds;
    std::vector<std::vector<int>> watchedPaths;
    std::vector<size_t> watchedAt;
    size_t pendingUnder = SIZE_MAX;  // pending marks made before the first watched object
    std::vector<IRect> under;        // the marks of pieces before the first watched object

    enum class Mode { Normal, Mask };

    void indexPrev() {
        if (prevIndexed) return;
        prevIndex.clear();
        prevIndex.reserve(prev.size());
        for (uint32_t i = 0; i < prev.size(); ++i) prevIndex.emplace(prev[i].key, i);
        prevIndexed = true;
    }

    // The last frame's piece of this key, for the piece that will stand at `at`; pieces mostly
    // stand where they stood.
    const Piece* previous(const Key& k, size_t at) {
        if (at < prev.size() && prev[at].key == k) return &prev[at];
        indexPrev();
        auto it = prevIndex.find(k);
        return it == prevIndex.end() ? nullptr : &prev[it->second];
    }

    const Span* previousSpan(uint64_t serial) {
        if (spanCursor < prevSpans.size() && prevSpans[spanCursor].serial == serial) return &prevSpans[spanCursor];
        if (!prevSpansIndexed) {
            prevSpanIndex.clear();
            for (uint32_t i = 0; i < prevSpans.size(); ++i) prevSpanIndex.emplace(prevSpans[i].serial, i);
            prevSpansIndexed = true;
        }
        auto it = prevSpanIndex.find(serial);
        return it == prevSpanIndex.end() ? nullptr : &prevSpans[it->second];
    }

    bool onWatchedChain(uint64_t serial) const {
        for (const Cut& c : watched)
            for (uint64_t s : c.chain)
                if (s == serial) return true;
        return false;
    }

    // Takes the last frame's pieces and spans of a subtree that did not change.
    void reuse(const Span& span) {
        const uint32_t base = uint32_t(cur.size()), spanBase = uint32_t(curSpans.size());
        const uint32_t first = uint32_t(&span - prevSpans.data());
        if (base != span.pieceBegin) inPlace = false;
        for (uint32_t j = span.pieceBegin; j < span.pieceEnd; ++j) {
            pieceArea += prev[j].area.area();
            cur.push_back(prev[j]);
            cur.back().verdict = cur.size() - 1 == j ? 1 : 0;
            from.push_back(j);
        }
        for (uint32_t k = first; k < span.spanEnd; ++k) {
            Span s = prevSpans[k];
            s.pieceBegin = s.pieceBegin - span.pieceBegin + base;
            s.pieceEnd = s.pieceEnd - span.pieceBegin + base;
            s.spanEnd = s.spanEnd - first + spanBase;
            curSpans.push_back(s);
        }
        spanCursor = span.spanEnd;
    }

    IRect onStage(IRect r) const {
        for (auto it = levels.rbegin(); it != levels.rend() && !r.empty(); ++it)
            r = it->projected ? it->image.intersect(it->clip) : r.expanded(it->reach).intersect(it->clip);
        return r.intersect(stageRect);
    }

    // Keeps the piece last made in `cur` if it covers anything; `sameLook` tells, when known,
    // whether it looks as the last frame's piece at its place does.
    void keepLast(int sameLook) {
        Piece& p = cur.back();
        p.area = onStage(p.raw.intersect(p.clip));
        if (p.area.empty()) {
            cur.pop_back();
            return;
        }
        const size_t at = cur.size() - 1;
        const int64_t area = p.area.area();
        pieceArea += area;
        if (at < prev.size() && prev[at].key == p.key) {
            const Piece& before = prev[at];
            const bool same = before.area == p.area && (sameLook >= 0 ? sameLook == 1 : before.sameLook(p));
            p.verdict = same ? 1 : 2;
            if (!same) {
                changedArea += area;
                markMove(before.area, p.area, pending);
            }
        } else {
            inPlace = false;
        }
        if (p.verdict != 1 && area > largestArea && !chain.empty()) {
            largestArea = area;
            largest = Cut{chain, path, chainStart.back()};
            largestSpans = spanStack;
            largestStarts = chainStart;
        }
        from.push_back(kFresh);
    }

    void push(Piece&& p) {
        cur.push_back(std::move(p));
        keepLast(-1);
    }

    // Mirrors the renderer's walk (SoftwareRenderer's renderNode), in stage coordinates.
    void walk(const DisplayObject& o, const Matrix& parentWorld, const ColorTransform& parentCT, IRect clip, Mode mode,
              const Matrix* ownOverride) {
        ++walked;
        if (!o.visible()) return;
        if (mode == Mode::Normal && o.isMask()) return;
        Matrix world = ownOverride ? *ownOverride : o.contentToParent().then(parentWorld);
        ColorTransform ct = parentCT;
        if (mode == Mode::Normal) {
            ColorTransform own = o.colorTransform();
            own.alphaMultiplier *= o.alpha();
            ct = parentCT.concat(own);
            if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0) return;
        }
        const IRect clipIn = clip;
        if (const auto& sr = o.scrollRect()) clip = clip.intersect(IRect::of(world.transformRect(*sr)));
        if (clip.empty()) return;
        // A mask stands elsewhere in the tree; a turn depends on the stage's projection.
        const bool selfImpure = o.mask() || o.isTurned();
        if (selfImpure) ++impure;
        const bool top = mode == Mode::Normal && levels.empty() && !ownOverride;
        const DisplayObjectContainer* container = o.asContainer();
        if (!top) {
            dispatch(o, container, world, ct, clip, mode);
            return;
        }
        // On the flat part of the tree: a place where the drawing can be cut, and a subtree that
        // can be taken whole from the last frame.
        chain.push_back(o.serial());
        chainStart.push_back(cur.size());
        for (size_t i = 0; i < watched.size(); ++i)
            if (!watchedHolds[i] && chain == watched[i].chain) {
                watchedHolds[i] = 1;
                watchedPaths[i] = path;
                watchedAt[i] = cur.size();
                if (i == 0) pendingUnder = pending.size();
            }
        spanStack.push_back(SIZE_MAX);
        if (container && canSkip) {
            const Span* before = previousSpan(o.serial());
            if (before && before->selfContained && !selfImpure && o.treeStamp() <= seenUpTo && before->parentWorld == parentWorld &&
                before->parentCT == parentCT && before->clip == clipIn && !onWatchedChain(o.serial())) {
                reuse(*before);
                chain.pop_back();
                chainStart.pop_back();
                spanStack.pop_back();
                return;
            }
            if (before) spanCursor = uint32_t(before - prevSpans.data()) + 1;
        }
        size_t spanAt = SIZE_MAX;
        const int impureBefore = impure;
        if (container) {
            spanAt = curSpans.size();
            Span span;
            span.serial = o.serial();
            span.parentWorld = parentWorld;
            span.parentCT = parentCT;
            span.clip = clipIn;
            span.pieceBegin = uint32_t(cur.size());
            curSpans.push_back(span);
            spanStack.back() = spanAt;
        }
        dispatch(o, container, world, ct, clip, mode);
        if (spanAt != SIZE_MAX) {
            Span& span = curSpans[spanAt];
            span.pieceEnd = uint32_t(cur.size());
            span.spanEnd = uint32_t(curSpans.size());
            span.selfContained = impure == impureBefore && !selfImpure;
        }
        chain.pop_back();
        chainStart.pop_back();
        spanStack.pop_back();
    }

    // The object holding the largest change, lifted to the outermost of its containers (below the
    // stage) whose every piece changed with it: the object that changes as a whole, such as a
    // container whose colour changes.
    void liftLargest() {
        if (!largest) return;
        for (size_t level = largest->path.size(); level-- > 1;) {
            const size_t at = largestSpans[level];
            if (at == SIZE_MAX) break;
            const Span& span = curSpans[at];
            bool whole = span.pieceEnd > span.pieceBegin;
            for (uint32_t k = span.pieceBegin; k < span.pieceEnd && whole; ++k) whole = cur[k].verdict == 2;
            if (!whole) break;
            largest->chain.resize(level + 1);
            largest->path.resize(level);
            largest->pieces = largestStarts[level];
        }
    }

    // `c`: the object as a container, or null.
    void dispatch(const DisplayObject& o, const DisplayObjectContainer* c, const Matrix& world, const ColorTransform& ct,
                  const IRect& clip, Mode mode) {
        if (mode == Mode::Normal && o.isTurned())
            projected(o, c, world, ct, clip);
        else if (mode != Mode::Mask && (!o.filters().empty() || o.mask()))
            layered(o, c, world, ct, clip);
        else
            plain(o, c, world, ct, clip);
    }

    void plain(const DisplayObject& o, const DisplayObjectContainer* c, const Matrix& world, const ColorTransform& ct,
               const IRect& clip) {
        const Graphics* g = o.contentGraphics();
        const BitmapData* b = o.contentBitmap();
        if (g && g->empty()) g = nullptr;
        if (g || b) {
            Piece& p = cur.emplace_back(Key{o.serial(), context, Kind::Content}, group, world, ct, clip);
            p.hasGraphics = g != nullptr;
            p.hasBitmap = b != nullptr;
            if (g) {
                p.graphicsVersion = g->version(), p.fillVersions = fillVersionsOf(*g);
                if (p.fillVersions) ++impure;  // its fill bitmaps may change without it
            }
            if (b) p.bitmapVersion = b->version(), p.bitmapMatrix = o.contentBitmapMatrix();
            const size_t at = cur.size() - 1;
            const Piece* before = previous(p.key, at);
            const bool same = before && before->sameLook(p);
            if (same) {
                p.raw = before->raw;
            } else {
                IRect r = g ? graphicsCover(*g, world) : IRect{};
                if (b && !b->disposed() && b->width() > 0) {
                    IRect br = coverThrough(p.bitmapMatrix.then(world), b->rect());
                    r = r.empty() ? br : IRect{std::min(r.x0, br.x0), std::min(r.y0, br.y0), std::max(r.x1, br.x1),
                                               std::max(r.y1, br.y1)};
                }
                p.raw = r;
            }
            keepLast(before == (at < prev.size() ? &prev[at] : nullptr) ? int(same) : -1);
        }
        if (c) {
            const bool top = levels.empty();
            const auto& children = c->children();
            for (size_t i = 0; i < children.size(); ++i) {
                if (top) path.push_back(int(i));
                walk(*children[i], world, ct, clip, Mode::Normal, nullptr);
                if (top) path.pop_back();
            }
        }
    }

    void layered(const DisplayObject& o, const DisplayObjectContainer* c, const Matrix& world, const ColorTransform& ct,
                 const IRect& clip) {
        // The layer's place, computed as the renderer computes it.
        int sl = 0, st = 0, sr = 0, sb = 0, reach = 0;
        for (const auto& f : o.filters()) {
            int l, tp, r, b;
            raster::filterSpread(f, l, tp, r, b);
            sl += l, st += tp, sr += r, sb += b;
            reach += raster::filterReach(f);
        }
        Rect bounds = o.localBoundsIn(world, true);
        if (bounds.isEmpty()) return;
        const IRect around = IRect::around(bounds);
        if (around.empty()) return;  // no number, or wholly beyond the held range
        IRect reachOfClip{clip.x0 - sr, clip.y0 - sb, clip.x1 + sl, clip.y1 + st};
        IRect full = IRect{around.x0 - sl, around.y0 - st, around.x1 + sr, around.y1 + sb}
                         .intersect(IRect{reachOfClip.x0 - sl, reachOfClip.y0 - st, reachOfClip.x1 + sr,
                                          reachOfClip.y1 + sb});
        int fw = full.x1 - full.x0, fh = full.y1 - full.y0;
        if (full.empty() || fw > BitmapData::MAX_SIDE || fh > BitmapData::MAX_SIDE ||
            int64_t(fw) * fh > BitmapData::MAX_PIXELS)
            return;  // drawn as nothing
        Piece p;
        p.key = Key{o.serial(), context, Kind::Layer};
        p.group = group;
        p.world = world;
        p.ct = ct;
        p.clip = clip;
        p.masked = o.mask() != nullptr;
        p.extra = std::make_shared<const Piece::Extra>(Piece::Extra{full, o.filters(), Homography{}});
        p.raw = full;
        push(std::move(p));

        const uint64_t outerGroup = group;
        group = mix(context, o.serial());
        levels.push_back(Level{reach, clip, false, IRect{}});
        plain(o, c, world, ColorTransform{}, full);
        levels.back().reach = 0;  // the mask cuts the layer after its filters
        if (o.mask()) {
            const uint64_t outerContext = context;
            context = mix(context, o.serial());
            Matrix maskWorld = o.maskWorld().then(o.concatenatedMatrix().inverted()).then(world);
            walk(*o.mask(), Matrix{}, ColorTransform{}, full, Mode::Mask, &maskWorld);
            context = outerContext;
        }
        levels.pop_back();
        group = outerGroup;
    }

    void projected(const DisplayObject& o, const DisplayObjectContainer* c, const Matrix& world,
                   const ColorTransform& ct, const IRect& clip) {
        // The area the renderer's projected layer can cover.
        const Projection::View view = Projection::viewOf(o);
        const Homography h = Projection::of(o, world, view);
        const auto image = Projection::imageBounds(h, o.localBoundsIn(Matrix{}, true));
        // The flat layer it is drawn into first: where that starts and how large it is changes
        // where the projection samples it (by rounding), even when no drawn part of it changed,
        // as when an unseen child moves and the bounds grow.
        const Rect flat = o.localBoundsIn(world, true);
        const IRect layer = flat.isEmpty() ? IRect{} : IRect::around(flat);
        Piece p;
        p.key = Key{o.serial(), context, Kind::Projected};
        p.group = group;
        p.world = world;
        p.ct = ct;
        p.clip = clip;
        p.extra = std::make_shared<const Piece::Extra>(Piece::Extra{layer, FilterList{}, h});
        p.raw = image ? coverRect(*image) : clip;
        const IRect area = p.raw;
        push(std::move(p));

        const uint64_t outerGroup = group;
        group = mix(context, o.serial());
        levels.push_back(Level{0, clip, true, area});
        // Inside, what changes counts wherever it lies flat: it stands for the whole image.
        const IRect anywhere{-int(kFar), -int(kFar), int(kFar), int(kFar)};
        if (!o.filters().empty() || o.mask())
            layered(o, c, world, ColorTransform{}, anywhere);
        else
            plain(o, c, world, ColorTransform{}, anywhere);
        levels.pop_back();
        group = outerGroup;
    }

    void diff(std::vector<IRect>& out) {
        // Under the first watched object: a piece before it now (`i`) or before it then (`j`).
        const size_t underNow = watched.empty() || !watchedHolds[0] ? SIZE_MAX : watchedAt[0];
        const size_t underThen = watched.empty() ? SIZE_MAX : watched[0].pieces;
        auto mark = [&](const IRect& r, size_t i = SIZE_MAX, size_t j = SIZE_MAX) {
            if (r.empty()) return;
            out.push_back(r);
            if ((i != SIZE_MAX && i < underNow) || (j != SIZE_MAX && j < underThen)) under.push_back(r);
        };
        // The usual frame: the same pieces in the same order as the last one, some of them changed
        // (marked as the walk met them).
        if (inPlace && prevUnique && cur.size() == prev.size()) {
            curUnique = true;
            under.assign(pending.begin(), pending.begin() + std::min(pendingUnder, pending.size()));
            // Most of what is drawn changed: each changed piece lies wholly in what is drawn
            // again, so drawing only the changed areas would save little of a whole redraw and
            // cost the areas' bookkeeping.
            mostly = changedArea > 0 && double(changedArea) >= kMostlyChanged * double(pieceArea);
            if (mostly)
                out.push_back(stageRect);
            else
                out.insert(out.end(), pending.begin(), pending.end());
            return;
        }
        curIndex.clear();
        bool duplicate = false;
        for (uint32_t i = 0; i < cur.size(); ++i) duplicate |= !curIndex.emplace(cur[i].key, i).second;
        curIndexed = true;
        curUnique = !duplicate;
        if (duplicate) {
            // An object drawn twice in one frame (a mask shared in a way the keys cannot tell apart):
            // no safe way to pair its pieces.
            mark(stageRect, 0, 0);
            return;
        }
        matched.assign(prev.size(), 0);
        order.clear();
        orderCur.clear();
        indexPrev();
        for (uint32_t i = 0; i < cur.size(); ++i) {
            const Piece& c = cur[i];
            if (from[i] != kFresh) {
                matched[from[i]] = 1;
                order.push_back(from[i]);
                orderCur.push_back(i);
                continue;
            }
            auto it = prevIndex.find(c.key);
            if (it == prevIndex.end()) {
                mark(c.area, i);
                continue;
            }
            const Piece& p = prev[it->second];
            matched[it->second] = 1;
            if (!c.sameLook(p) || !(c.area == p.area)) {
                mark(p.area, i, it->second);
                mark(c.area, i, it->second);
            } else {
                order.push_back(it->second);
                orderCur.push_back(i);
            }
        }
        for (uint32_t j = 0; j < prev.size(); ++j)
            if (!matched[j]) mark(prev[j].area, SIZE_MAX, j);
        // Unchanged pieces keep their pixels only if their drawing order among each other holds:
        // those off a longest run in the old order moved past others.
        longestIncreasing(order, keep);
        for (size_t k = 0; k < order.size(); ++k)
            if (!keep[k]) mark(cur[orderCur[k]].area, orderCur[k], order[k]);
    }
};

ChangeTracker::ChangeTracker() : state_(std::make_unique<State>()) {}
ChangeTracker::~ChangeTracker() = default;

void ChangeTracker::reset() {
    State& s = *state_;
    s.primed = false;
    s.mostly = false;
    s.prev.clear();
    s.prevIndex.clear();
    s.prevIndexed = false;
    s.prevUnique = false;
    s.prevSpans.clear();
    s.prevSpanIndex.clear();
    s.prevSpansIndexed = false;
    s.watched.clear();
    s.watchedHolds.clear();
    s.largest.reset();
}

void ChangeTracker::watch(std::vector<Cut> cuts) {
    state_->watched = std::move(cuts);
    state_->watchedHolds.assign(state_->watched.size(), 0);
    state_->watchedPaths.resize(state_->watched.size());
    state_->watchedAt.assign(state_->watched.size(), 0);
}

size_t ChangeTracker::watchedPieces(size_t i) const {
    const State& s = *state_;
    return i < s.watchedHolds.size() && s.watchedHolds[i] ? s.watchedAt[i] : 0;
}

const std::vector<IRect>& ChangeTracker::changedUnderWatched() const { return state_->under; }

const std::optional<ChangeTracker::Cut>& ChangeTracker::largestChange() const { return state_->largest; }

const std::vector<int>* ChangeTracker::watchedPath(size_t i) const {
    const State& s = *state_;
    return i < s.watchedHolds.size() && s.watchedHolds[i] ? &s.watchedPaths[i] : nullptr;
}

bool ChangeTracker::mostlyChanged() const { return state_->mostly; }

uint64_t ChangeTracker::closedEpoch() const { return state_->seenUpTo; }

size_t ChangeTracker::pieceCount() const { return state_->prev.size(); }

size_t ChangeTracker::walkedCount() const { return state_->walked; }

void ChangeTracker::collect(const Stage& stage, std::vector<IRect>& out) {
    State& s = *state_;
    s.stageRect = IRect{0, 0, stage.stageWidth(), stage.stageHeight()};
    const bool resized = !s.primed || s.width != stage.stageWidth() || s.height != stage.stageHeight();
    const bool whole = resized || s.colour != (stage.color() & 0xFFFFFF);
    // Changes from now on are newer than this frame.
    const uint64_t epoch = DisplayObject::closeChangeEpoch();
    s.cur.clear();
    s.curSpans.clear();
    s.from.clear();
    s.levels.clear();
    s.path.clear();
    s.chain.clear();
    s.context = s.group = 0;
    s.spanCursor = 0;
    s.walked = 0;
    s.inPlace = true;
    s.pending.clear();
    s.impure = 0;
    s.pieceArea = s.changedArea = 0;
    s.mostly = false;
    s.canSkip = !resized;
    s.largest.reset();
    s.largestArea = 0;
    s.chainStart.clear();
    s.under.clear();
    s.pendingUnder = SIZE_MAX;
    s.watchedHolds.assign(s.watched.size(), 0);
    s.curIndexed = s.curUnique = false;
    s.spanStack.clear();
    s.walk(stage, Matrix{}, ColorTransform{}, s.stageRect, State::Mode::Normal, nullptr);
    s.liftLargest();
    if (whole) {
        out.push_back(s.stageRect);
        s.under.assign(1, s.stageRect);
        s.curIndex.clear();
        bool duplicate = false;
        for (uint32_t i = 0; i < s.cur.size(); ++i) duplicate |= !s.curIndex.emplace(s.cur[i].key, i).second;
        s.curIndexed = true;
        s.curUnique = !duplicate;
    } else {
        s.diff(out);
    }
    s.seenUpTo = epoch;
    if (!s.curIndexed) s.curIndex.clear();
    s.prevIndexed = s.curIndexed;
    s.prevUnique = s.curUnique;
    std::swap(s.prevSpans, s.curSpans);
    s.prevSpanIndex.clear();
    s.prevSpansIndexed = false;
    s.primed = true;
    s.width = stage.stageWidth();
    s.height = stage.stageHeight();
    s.colour = stage.color() & 0xFFFFFF;
    std::swap(s.prev, s.cur);
    std::swap(s.prevIndex, s.curIndex);
}

}  // namespace rt
