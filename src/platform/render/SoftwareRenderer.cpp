#include "platform/render/SoftwareRenderer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/Projection.h"
#include "platform/render/DirtyRegion.h"
#include "platform/render/Raster.h"

namespace rt {
namespace {

using raster::IRect;

// What a whole frame's walk counts of the drawn objects that changed since the last frame (by
// their change stamps alone), weighted by the area they can cover.
struct Census {
    uint64_t since = 0;  // the change epoch the last frame closed
    int64_t all = 0, changed = 0;
};

// Where a draw goes: a surface of the drawing space, and the parts of the space drawn now (a
// frame that redraws only what changed passes the changed areas; the rest of the picture is left
// as it is). The parts do not overlap, so one walk of the tree draws each of them once; `limit`
// is the box around them all.
struct Target {
    raster::Surface surf;
    size_t* draws;
    IRect limit;
    const IRect* parts = nullptr;  // null: `limit` is the one part
    size_t partCount = 0;
    Census* census = nullptr;      // counted on the flat part of the tree only
};

// Counts one drawn object of weight `a`.
void countDrawn(const DisplayObject& o, int64_t a, Census& c, bool ownOnly) {
    if (a <= 0) return;
    c.all += a;
    bool changed = o.treeStamp() > c.since;
    // A container's stamp also tells of changes among its children: its own drawing counts as
    // changed only when none of them changed.
    if (changed && ownOnly)
        if (const DisplayObjectContainer* ct = o.asContainer())
            for (const auto& child : ct->children())
                if (child->treeStamp() > c.since) {
                    changed = false;
                    break;
                }
    if (changed) c.changed += a;
}

// Calls `f(part)` for each part drawn now that meets `reach()` (asked only when there are parts;
// with one, the draw itself keeps to it).
template <class R, class F>
void eachPart(const Target& t, R&& reach, F&& f) {
    if (!t.parts) {
        f(t.limit);
        return;
    }
    const IRect r = reach();
    for (size_t i = 0; i < t.partCount; ++i)
        if (!r.intersect(t.parts[i]).empty()) f(t.parts[i]);
}

// The pixels whose centres points can cover, with one to spare.
IRect boxOf(const std::vector<std::vector<Point>>& contours) {
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const auto& c : contours)
        for (const Point& p : c) {
            if (!(std::isfinite(p.x) && std::isfinite(p.y))) return IRect{INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    if (!(x1 >= x0)) return IRect{};
    auto px = [](double v) { return int(std::clamp(v, -1e9, 1e9)); };
    return IRect{px(std::floor(x0)) - 1, px(std::floor(y0)) - 1, px(std::ceil(x1)) + 1, px(std::ceil(y1)) + 1};
}

uint32_t solid(uint32_t rgb, double alpha, const ColorTransform& ct) {
    uint32_t a = static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    return raster::applyCT((a << 24) | (rgb & 0xFFFFFF), ct);
}

void drawGraphics(const Graphics& g, const Matrix& world, const ColorTransform& ct, Target& t, const IRect& clipIn) {
    // A fill or line covers pixels by their centres alone, so cutting its clip to the limit changes
    // nothing inside the limit.
    const IRect clip = clipIn.intersect(t.limit);
    if (clip.empty()) return;
    double scale = std::sqrt(std::abs(world.a * world.d - world.b * world.c));
    for (const Graphics::Item& it : g.items()) {
        if (it.fill) {
            const FillStyle& st = it.fill->style;
            std::vector<std::vector<Point>> dev;
            dev.reserve(it.fill->contours.size());
            for (auto& c : it.fill->contours) {
                std::vector<Point> d;
                d.reserve(c.size());
                for (auto& p : c) d.push_back(world.transform(p));
                dev.push_back(std::move(d));
            }
            if (st.bitmap) {
                const BitmapData& bmp = *st.bitmap;
                if (bmp.disposed() || bmp.width() == 0) continue;
                Matrix inv = st.matrix.then(world).inverted();
                bool repeat = st.repeat;
                int w = bmp.width(), h = bmp.height();
                const auto shade = [&](int x, int y) -> uint32_t {
                    Point p = inv.transform(Point{x + 0.5, y + 0.5});
                    long u = long(std::floor(p.x)), v = long(std::floor(p.y));
                    if (repeat) {
                        u = ((u % w) + w) % w;
                        v = ((v % h) + h) % h;
                    } else {
                        u = std::clamp<long>(u, 0, w - 1);
                        v = std::clamp<long>(v, 0, h - 1);
                    }
                    uint32_t c = bmp.data()[size_t(v) * w + size_t(u)];
                    return ct.isIdentity() ? c : raster::applyCT(c, ct);
                };
                eachPart(t, [&] { return boxOf(dev).intersect(clip); }, [&](const IRect& part) {
                    raster::fillPolygons(t.surf, dev, raster::FillRule::EvenOdd, clip.intersect(part), shade);
                });
            } else {
                uint32_t c = solid(st.color, st.alpha, ct);
                if ((c >> 24) == 0) continue;  // zero alpha: hit-testable, not drawn
                eachPart(t, [&] { return boxOf(dev).intersect(clip); }, [&](const IRect& part) {
                    raster::fillPolygons(t.surf, dev, raster::FillRule::EvenOdd, clip.intersect(part), c);
                });
            }
            ++*t.draws;
        }
        if (it.stroke) {
            uint32_t c = solid(it.stroke->style.color, it.stroke->style.alpha, ct);
            if ((c >> 24) == 0) continue;
            std::vector<Point> dev;
            for (auto& p : it.stroke->points) dev.push_back(world.transform(p));
            double width = it.stroke->style.thickness == 0 ? 1.0 : std::max(1.0, it.stroke->style.thickness * scale);
            const auto outline = raster::strokeOutline(dev, width);
            eachPart(t, [&] { return boxOf(outline).intersect(clip); }, [&](const IRect& part) {
                raster::fillPolygons(t.surf, outline, raster::FillRule::NonZero, clip.intersect(part), c);
            });
            ++*t.draws;
        }
    }
}

// Normal: a node of the tree. Mask: drawn as a mask (no colour, drawn although it is a mask).
// Source: the object given to BitmapData::draw (drawn without its own transform, colour
// transform, alpha or visibility; its filters and mask still apply).
enum class Mode { Normal, Mask, Source };
void renderNode(const DisplayObject& o, const Matrix& parentWorld, const ColorTransform& parentCT, Target& t,
                IRect clip, Mode mode, const Matrix* ownOverride);

// The object's own drawing, under its children.
void renderOwn(const DisplayObject& o, const Matrix& world, const ColorTransform& ct, Target& t, const IRect& clip) {
    if (t.census) {
        // Weighted by the area the drawing has through its matrix, before clips: no bounds on
        // the stage, just a size.
        double size = 0;
        if (const Graphics* g = o.contentGraphics(); g && !g->empty()) {
            const Rect r = g->bounds(true);
            size += r.width * r.height;
        }
        const double det = std::abs(world.a * world.d - world.b * world.c);
        double bitmap = 0;
        if (const BitmapData* b = o.contentBitmap()) {
            const Matrix& bm = o.contentBitmapMatrix();
            bitmap = double(b->width()) * b->height() * std::abs(bm.a * bm.d - bm.b * bm.c);
        }
        countDrawn(o, int64_t(std::min((size + bitmap) * det, 1e15)), *t.census, true);
    }
    if (const Graphics* g = o.contentGraphics()) drawGraphics(*g, world, ct, t, clip);
    if (const BitmapData* b = o.contentBitmap()) {
        const Matrix m = o.contentBitmapMatrix().then(world);
        eachPart(t, [&] { return IRect::of(m.transformRect(b->rect())).intersect(clip); },
                 [&](const IRect& part) { raster::drawBitmap(t.surf, *b, m, ct, clip, part); });
        ++*t.draws;
    }
}

void renderPlain(const DisplayObject& o, const Matrix& world, const ColorTransform& ct, Target& t, const IRect& clip) {
    renderOwn(o, world, ct, t, clip);
    if (const DisplayObjectContainer* c = o.asContainer())
        for (const auto& child : c->children()) renderNode(*child, world, ct, t, clip, Mode::Normal, nullptr);
}

// Draws the object into a layer, runs its filters and its mask on the layer, and lays the layer
// over the target. The layer's place and size follow from the object's bounds and `clip` alone;
// when only part of the target is drawn, only the part of the layer that reaches it is made (the
// filters' reach around it included), in the same coordinates.
void renderLayeredIn(const DisplayObject& o, const Matrix& world, const ColorTransform& ct, Target& t, const IRect& clip);

void renderLayered(const DisplayObject& o, const Matrix& world, const ColorTransform& ct, Target& t, const IRect& clip) {
    if (!t.parts) {
        renderLayeredIn(o, world, ct, t, clip);
        return;
    }
    // Each part makes the piece of the layer that reaches it.
    for (size_t i = 0; i < t.partCount; ++i) {
        if (clip.intersect(t.parts[i]).empty()) continue;
        Target one{t.surf, t.draws, t.parts[i]};
        renderLayeredIn(o, world, ct, one, clip);
    }
}

void renderLayeredIn(const DisplayObject& o, const Matrix& world, const ColorTransform& ct, Target& t, const IRect& clip) {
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
    // Only what can reach the clip after the filters' spread is drawn.
    IRect reachOfClip{clip.x0 - sr, clip.y0 - sb, clip.x1 + sl, clip.y1 + st};
    IRect full = IRect{around.x0 - sl, around.y0 - st, around.x1 + sr, around.y1 + sb}
                     .intersect(IRect{reachOfClip.x0 - sl, reachOfClip.y0 - st, reachOfClip.x1 + sr, reachOfClip.y1 + sb});
    int fw = full.x1 - full.x0, fh = full.y1 - full.y0;
    if (full.empty() || fw > BitmapData::MAX_SIDE || fh > BitmapData::MAX_SIDE ||
        int64_t(fw) * fh > BitmapData::MAX_PIXELS)
        return;
    IRect wanted = clip.intersect(t.limit).intersect(t.surf.rect());
    if (wanted.empty()) return;
    int margin = 2 * (reach + std::max({sl, st, sr, sb})) + 1;
    IRect area = full.intersect(wanted.expanded(margin));
    if (area.empty()) return;
    int w = area.x1 - area.x0, h = area.y1 - area.y0;
    BitmapData layer(w, h, true, 0);
    // Layer coordinates are those of the whole layer, wherever the made part starts.
    Matrix toLayer = world.then(Matrix::translation(-full.x0, -full.y0));
    const IRect layerClip{0, 0, fw, fh};
    Target lt{raster::Surface{layer, area.x0 - full.x0, area.y0 - full.y0}, t.draws, layerClip};
    renderPlain(o, toLayer, ColorTransform{}, lt, layerClip);
    for (const auto& f : o.filters()) raster::applyFilter(layer, f);
    if (o.mask()) {
        BitmapData m(w, h, true, 0);
        Target mt{raster::Surface{m, lt.surf.ox, lt.surf.oy}, t.draws, layerClip};
        Matrix maskToLayer = o.maskWorld().then(o.concatenatedMatrix().inverted()).then(toLayer);
        renderNode(*o.mask(), Matrix{}, ColorTransform{}, mt, layerClip, Mode::Mask, &maskToLayer);
        uint32_t* lp = layer.data();
        const uint32_t* mp = m.data();
        for (size_t i = 0, n = size_t(w) * h; i < n; ++i)
            if ((mp[i] >> 24) == 0) lp[i] = 0;
    }
    raster::drawBitmap(t.surf, layer, Matrix::translation(area.x0, area.y0), ct, clip, t.limit);
    ++*t.draws;
}

// A turned object: drawn flat into a layer (its filters and mask included), then the layer is
// laid over the target through the projection.
void renderProjected(const DisplayObject& o, const Matrix& world, const ColorTransform& ct, Target& t, const IRect& clip) {
    const Rect bounds = o.localBoundsIn(world, true);
    if (bounds.isEmpty()) return;
    const IRect full = IRect::around(bounds);
    const int fw = full.x1 - full.x0, fh = full.y1 - full.y0;
    if (full.empty() || fw > BitmapData::MAX_SIDE || fh > BitmapData::MAX_SIDE || int64_t(fw) * fh > BitmapData::MAX_PIXELS)
        return;
    const Matrix concatenated = o.concatenatedMatrix();
    const Matrix rootToTarget = concatenated.inverted().then(world);
    if (concatenated.a * concatenated.d - concatenated.b * concatenated.c == 0) return;
    const Homography projected = Projection::of(o, world, Projection::viewIn(Projection::viewOf(o), rootToTarget));
    const Matrix toLayer = world.then(Matrix::translation(-full.x0, -full.y0));
    // Layer pixels -> target: back to the content space, then through the projection.
    const Homography layerToTarget = Homography::of(toLayer.inverted()).then(projected);
    const Rect local = o.localBoundsIn(Matrix{}, true);
    const auto image = Projection::imageBounds(projected, local);
    const IRect area = (image ? IRect::around(*image) : clip)
                           .intersect(clip)
                           .intersect(t.limit)
                           .intersect(t.surf.rect());
    if (area.empty()) return;
    BitmapData layer(fw, fh, true, 0);
    const IRect layerClip{0, 0, fw, fh};
    Target lt{raster::Surface{layer}, t.draws, layerClip};
    if (!o.filters().empty() || o.mask())
        renderLayered(o, toLayer, ColorTransform{}, lt, layerClip);
    else
        renderPlain(o, toLayer, ColorTransform{}, lt, layerClip);
    eachPart(t, [&] { return area; }, [&](const IRect& part) {
        raster::drawBitmapProjected(t.surf, layer, layerToTarget, ct, area, part, Projection::NEAREST);
    });
    ++*t.draws;
}

void renderNode(const DisplayObject& o, const Matrix& parentWorld, const ColorTransform& parentCT, Target& t,
                IRect clip, Mode mode, const Matrix* ownOverride) {
    if (mode != Mode::Source && !o.visible()) return;
    if (mode == Mode::Normal && o.isMask()) return;
    Matrix world = ownOverride ? *ownOverride : o.contentToParent().then(parentWorld);
    ColorTransform ct = parentCT;
    if (mode == Mode::Normal) {
        ColorTransform own = o.colorTransform();
        own.alphaMultiplier *= o.alpha();
        ct = parentCT.concat(own);
        if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0) return;
    }
    if (const auto& sr = o.scrollRect()) clip = clip.intersect(IRect::of(world.transformRect(*sr)));
    if (clip.intersect(t.limit).empty()) return;
    const bool turned = mode == Mode::Normal && o.isTurned();
    const bool layered = !turned && mode != Mode::Mask && (!o.filters().empty() || o.mask());
    if (t.census && (turned || layered)) {
        // A layer counts as one object; what changes inside it stamps it.
        const Rect bounds = o.localBoundsIn(world, true);
        if (!bounds.isEmpty()) countDrawn(o, IRect::around(bounds).intersect(clip).intersect(t.limit).area(), *t.census, false);
    }
    if (turned)
        renderProjected(o, world, ct, t, clip);
    else if (layered)
        renderLayered(o, world, ct, t, clip);
    else
        renderPlain(o, world, ct, t, clip);
}

// Whether `path` (child indices from `root`) leads through containers drawn straight onto the
// target (no layer: no filters, mask or turn) to an object.
bool flatPath(const DisplayObject& root, const std::vector<int>& path) {
    const DisplayObject* o = &root;
    for (int i : path) {
        const DisplayObjectContainer* c = o->asContainer();
        if (!c || o->isTurned() || !o->filters().empty() || o->mask() || i < 0 || i >= c->numChildren()) return false;
        o = c->children()[size_t(i)].get();
    }
    return true;
}

// Walks down `path` (a flat path, see flatPath) as renderNode would: with `before`, draws what
// comes before the object at its end in the drawing order; without, the object and what follows.
void renderAlong(const DisplayObject& o, const Matrix& parentWorld, const ColorTransform& parentCT, Target& t,
                 IRect clip, const int* path, size_t depth, bool before) {
    if (depth == 0) {
        if (!before) renderNode(o, parentWorld, parentCT, t, clip, Mode::Normal, nullptr);
        return;
    }
    if (!o.visible() || o.isMask()) return;
    const Matrix world = o.contentToParent().then(parentWorld);
    ColorTransform own = o.colorTransform();
    own.alphaMultiplier *= o.alpha();
    const ColorTransform ct = parentCT.concat(own);
    if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0) return;
    if (const auto& sr = o.scrollRect()) clip = clip.intersect(IRect::of(world.transformRect(*sr)));
    if (clip.intersect(t.limit).empty()) return;
    const auto& children = static_cast<const DisplayObjectContainer&>(o).children();
    const size_t at = size_t(path[0]);
    if (before) {
        renderOwn(o, world, ct, t, clip);
        for (size_t i = 0; i < at; ++i) renderNode(*children[i], world, ct, t, clip, Mode::Normal, nullptr);
        renderAlong(*children[at], world, ct, t, clip, path + 1, depth - 1, true);
    } else {
        renderAlong(*children[at], world, ct, t, clip, path + 1, depth - 1, false);
        for (size_t i = at + 1; i < children.size(); ++i)
            renderNode(*children[i], world, ct, t, clip, Mode::Normal, nullptr);
    }
}

// A still picture is made under the object holding the largest change of this many frames in a
// row (moved after this many more), when at least this many pieces lie under it.
constexpr int kStillFrames = 3, kStillFramesToGrow = 12;
constexpr size_t kStillPieces = 16;

}  // namespace

void SoftwareRenderer::dropStill() {
    still_.reset();
    stillCut_.reset();
}

// Draws into `still` what lies before the object at the end of `path`, in `rects` (disjoint),
// over the stage colour.
void SoftwareRenderer::drawStill(const Stage& stage, const std::vector<raster::IRect>& rects, const std::vector<int>& path) {
    if (rects.empty()) return;
    const uint32_t background = 0xFF000000u | (stage.color() & 0xFFFFFF);
    IRect box = rects.front();
    for (const IRect& r : rects) {
        still_->fillRect(Rect{double(r.x0), double(r.y0), double(r.x1 - r.x0), double(r.y1 - r.y0)}, background);
        box = IRect{std::min(box.x0, r.x0), std::min(box.y0, r.y0), std::max(box.x1, r.x1), std::max(box.y1, r.y1)};
    }
    size_t draws = 0;
    Target t{raster::Surface{*still_}, &draws, box, rects.size() > 1 ? rects.data() : nullptr, rects.size()};
    renderAlong(stage, Matrix{}, ColorTransform{}, t, IRect::full(*still_), path.data(), path.size(), true);
}

const std::vector<int>* SoftwareRenderer::updateStill(const Stage& stage, bool resized) {
    const IRect whole = IRect::full(*fb_);
    // The still picture holds while its object stands with as many pieces before it; what changed
    // before it is drawn again into the picture.
    const std::vector<int>* held = nullptr;
    if (stillCut_ && !resized) {
        held = tracker_.watchedPath(0);
        if (held && (tracker_.watchedPieces(0) != stillCut_->pieces || !flatPath(stage, *held))) held = nullptr;
    }
    std::vector<IRect> under;
    if (held) {
        under = DirtyRegion::simplify(tracker_.changedUnderWatched(), whole);
        // All of it changed: the picture would be drawn again whole and then copied.
        if (under.size() == 1 && under.front() == whole) held = nullptr;
    }
    if (!held) {
        dropStill();
    } else {
        stillCut_->path = *held;
        drawStill(stage, under, stillCut_->path);
    }
    // The object holding the largest change, the same for some frames in a row, with enough
    // under it: the picture is made (or moved) there.
    const auto& candidate = tracker_.largestChange();
    if (candidate && candidate->pieces >= kStillPieces) {
        if (lowest_ && lowest_->chain == candidate->chain) {
            ++stillFrames_;
        } else {
            lowest_ = candidate;
            stillFrames_ = 1;
        }
    } else {
        lowest_.reset();
        stillFrames_ = 0;
    }
    const bool due = stillCut_ ? stillFrames_ >= kStillFramesToGrow && lowest_->chain != stillCut_->chain
                               : stillFrames_ >= kStillFrames;
    // A frame drawn whole says nothing of what stays under the object.
    const bool drawnWhole = drawn_.size() == 1 && drawn_.front() == whole;
    if (lowest_ && due && !drawn_.empty() && !drawnWhole && flatPath(stage, candidate->path)) {
        if (!still_ || still_->width() != fb_->width() || still_->height() != fb_->height())
            still_ = std::make_unique<BitmapData>(fb_->width(), fb_->height(), true, 0);
        stillCut_ = candidate;
        drawStill(stage, std::vector<IRect>(1, whole), stillCut_->path);
        stillFrames_ = 0;
    }
    if (stillCut_) tracker_.watch({ChangeTracker::Cut{stillCut_->chain, {}, stillCut_->pieces}});
    else tracker_.watch({});
    return stillCut_ ? &stillCut_->path : nullptr;
}

size_t SoftwareRenderer::stillPieces() const { return still_ && stillCut_ ? stillCut_->pieces : 0; }

void SoftwareRenderer::render(const Stage& stage) {
    bool resized = !fb_ || fb_->width() != stage.stageWidth() || fb_->height() != stage.stageHeight();
    if (resized) fb_ = std::make_unique<BitmapData>(stage.stageWidth(), stage.stageHeight(), true, 0);
    const IRect whole = IRect::full(*fb_);
    drawn_.clear();
    drawCount_ = 0;
    // The path to the first object drawn over the still picture, when there is one.
    const std::vector<int>* cut = nullptr;
    Census census;
    if (fullRedraw_) {
        drawn_.push_back(whole);
    } else if (busy_) {
        // A run of busy frames: drawn whole without the tracker's pieces, counting by the change
        // stamps how much of the drawing changed. The still picture says nothing in this mode.
        dropStill();
        lowest_.reset();
        stillFrames_ = 0;
        census.since = busyEpoch_;
        busyEpoch_ = DisplayObject::closeChangeEpoch();
        drawn_.push_back(whole);
    } else {
        changes_.clear();
        tracker_.collect(stage, changes_);
        if (resized) changes_.assign(1, whole);
        drawn_ = DirtyRegion::simplify(changes_, whole);
        // The still picture holds while nothing under its place changed.
        cut = updateStill(stage, resized);
    }
    if (drawn_.empty()) return;
    const uint32_t background = 0xFF000000u | (stage.color() & 0xFFFFFF);
    IRect box = drawn_.front();
    for (const IRect& r : drawn_) {
        if (cut) {
            const int w = r.x1 - r.x0, stride = fb_->width();
            for (int y = r.y0; y < r.y1; ++y)
                std::copy_n(still_->data() + size_t(y) * stride + r.x0, w, fb_->data() + size_t(y) * stride + r.x0);
        } else {
            fb_->fillRect(Rect{double(r.x0), double(r.y0), double(r.x1 - r.x0), double(r.y1 - r.y0)}, background);
        }
        box = IRect{std::min(box.x0, r.x0), std::min(box.y0, r.y0), std::max(box.x1, r.x1), std::max(box.y1, r.y1)};
    }
    // One walk of the tree draws every part.
    Target t{raster::Surface{*fb_}, &drawCount_, box, drawn_.size() > 1 ? drawn_.data() : nullptr, drawn_.size()};
    if (busy_) t.census = &census;
    if (cut)
        renderAlong(stage, Matrix{}, ColorTransform{}, t, whole, cut->data(), cut->size(), false);
    else
        renderNode(stage, Matrix{}, ColorTransform{}, t, whole, Mode::Normal, nullptr);
    fb_->touch();
    if (fullRedraw_) return;
    if (!busy_) {
        // Most of the drawing changed: the next frame is drawn whole too, without the pieces.
        if (tracker_.mostlyChanged()) {
            busy_ = true;
            busyEpoch_ = tracker_.closedEpoch();
        }
        return;
    }
    if (census.changed > 0 && double(census.changed) >= ChangeTracker::kMostlyChanged * double(census.all)) return;
    // The run is over. The tracker's last frame is stale: it looks at this frame afresh (which was
    // drawn whole, whatever it gives), and the next frame is tracked as usual.
    busy_ = false;
    tracker_.watch({});
    tracker_.reset();
    changes_.clear();
    tracker_.collect(stage, changes_);
}

int64_t SoftwareRenderer::drawnPixels() const {
    int64_t n = 0;
    for (const IRect& r : drawn_) n += r.area();
    return n;
}

void SoftwareRenderer::setFullRedraw(bool full) {
    fullRedraw_ = full;
    busy_ = false;
    tracker_.reset();
    dropStill();
    lowest_.reset();
    stillFrames_ = 0;
}

const BitmapData& SoftwareRenderer::framebuffer() const {
    static const BitmapData empty(1, 1, true, 0);
    return fb_ ? *fb_ : empty;
}

void SoftwareRenderer::drawObject(BitmapData& target, const DisplayObject& obj, const Matrix& matrix,
                                  const ColorTransform& ct, std::optional<Rect> clipRect) {
    if (target.disposed()) return;
    IRect clip = IRect::full(target);
    if (clipRect) clip = clip.intersect(IRect::of(*clipRect));
    size_t draws = 0;
    Target t{raster::Surface{target}, &draws, clip};
    // The source's own transform is left out; its scroll window still applies.
    Matrix world = matrix;
    if (const auto& sr = obj.scrollRect()) world = Matrix::translation(-sr->x, -sr->y).then(matrix);
    renderNode(obj, Matrix{}, ct, t, clip, Mode::Source, &world);
}

}  // namespace rt
