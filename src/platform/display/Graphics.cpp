/*
 * Records drawing calls as a list of finished fills and strokes, plus at most one open fill and
 * one open stroke that both grow from a shared pen position. Flushing moves an open part to the
 * finished list. Each recorded change raises the version and marks the owner changed, and the
 * version tells items() when to rebuild the cached list that drawing bounds and hit tests read.
 */
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/DisplayObject.h"
#include "platform/render/Raster.h"

namespace rt {
namespace {

// Segments for an arc of `radius` spanning `angle` radians: about one per 4 pixels of length.
int segmentsFor(double radius, double angle) {
    // A quarter circle of radius 10 is about 15.7 long, giving 4 segments. A full circle of radius
    // 100 would need 158 and is held at 64.
    double len = std::abs(radius * angle);
    return std::clamp(static_cast<int>(std::ceil(len / 4.0)), 2, 64);
}

void appendArc(std::vector<Point>& out, double cx, double cy, double rx, double ry, double from, double to) {
    int n = segmentsFor(std::max(rx, ry), to - from);
    // Emits n + 1 points, both ends included, so a full turn repeats its first point.
    for (int i = 0; i <= n; ++i) {
        double t = from + (to - from) * i / n;
        out.push_back(Point{cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
}

bool finite(double v) { return std::isfinite(v); }

}  // namespace

// The cache is not copied: the new object starts with a cache version that does not match, so its
// first items() call builds the list.
Graphics::Graphics(const Graphics& o)
    : done_(o.done_), fill_(o.fill_), contour_(o.contour_), line_(o.line_), polyline_(o.polyline_), pen_(o.pen_),
      version_(o.version_) {}

Graphics& Graphics::operator=(const Graphics& o) {
    if (this == &o) return *this;
    done_ = o.done_;
    fill_ = o.fill_;
    contour_ = o.contour_;
    line_ = o.line_;
    polyline_ = o.polyline_;
    pen_ = o.pen_;
    // Past both versions: the drawing differs from what either had before.
    version_ = std::max(version_, o.version_);
    // Versions 5 and 9 give 10, so neither this object's cache nor one keyed on the old version
    // can be mistaken for current.
    changed();
    return *this;
}

void Graphics::changed() {
    ++version_;
    if (owner_) owner_->markChanged();
}

// Also drops the line style and resets the pen, so lines need a new lineStyle() call. The version
// goes on rising rather than restarting, which keeps old cache keys stale.
void Graphics::clear() {
    done_.clear();
    fill_.reset();
    contour_.clear();
    line_.reset();
    polyline_.clear();
    pen_ = {};
    changed();
}

void Graphics::flushStroke() {
    // Fewer than two points make no line and are dropped. The style stays set, so later segments
    // start a new polyline with it.
    if (line_ && polyline_.size() >= 2) {
        Item it;
        it.stroke = GraphicsStroke{*line_, polyline_};
        done_.push_back(std::move(it));
    }
    polyline_.clear();
}

void Graphics::flushFill() {
    if (!fill_) return;
    // Fewer than three points enclose no area, so such a contour is discarded.
    if (contour_.size() >= 3) fill_->contours.push_back(contour_);
    contour_.clear();
    if (!fill_->contours.empty()) {
        // The fill goes under the lines drawn along with it.
        flushStroke();
        Item it;
        it.fill = std::move(*fill_);
        auto pos = done_.end();
        done_.insert(pos, std::move(it));
    }
    // With no fill open, a repeated endFill() adds no second item.
    fill_.reset();
}

void Graphics::beginFill(uint32_t color, double alpha) {
    flushFill();
    FillStyle st;
    // Keeps the low 24 bits: 0xFF112233 becomes 0x112233. An alpha that is not finite counts as 1,
    // and others are clamped, so 2 becomes 1.
    st.color = color & 0xFFFFFF;
    st.alpha = std::clamp(finite(alpha) ? alpha : 1.0, 0.0, 1.0);
    fill_ = GraphicsFill{st, {}};
    contour_.clear();
    changed();
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix, bool repeat, bool smooth) {
    flushFill();
    // Needed before the early return: a null bitmap begins no new fill, but the flush may just
    // have ended the previous one.
    changed();
    if (!bitmap) return;
    FillStyle st;
    st.bitmap = std::move(bitmap);
    st.matrix = matrix;
    st.repeat = repeat;
    st.smooth = smooth;
    fill_ = GraphicsFill{st, {}};
    contour_.clear();
    changed();
}

void Graphics::endFill() {
    flushFill();
    changed();
}

void Graphics::lineStyle(double thickness, uint32_t color, double alpha) {
    // Must come before the style changes, because the flushed stroke takes its style from line_.
    // Infinite thickness turns lines off just as NaN does.
    flushStroke();
    if (!finite(thickness)) {
        line_.reset();
    } else {
        line_ = LineStyle{std::clamp(thickness, 0.0, 255.0), color & 0xFFFFFF,
                          std::clamp(finite(alpha) ? alpha : 1.0, 0.0, 1.0)};
        polyline_.push_back(pen_);
    }
    changed();
}

void Graphics::penTo(Point p) {
    if (fill_) {
        // An empty path is seeded with the old pen position, so pen_ may be updated only after
        // both paths. With the pen at (0,0), a line to (10,0) records both points.
        if (contour_.empty()) contour_.push_back(pen_);
        contour_.push_back(p);
    }
    if (line_) {
        if (polyline_.empty()) polyline_.push_back(pen_);
        polyline_.push_back(p);
    }
    pen_ = p;
    changed();
}

void Graphics::moveTo(double x, double y) {
    if (!finite(x) || !finite(y)) return;
    // The fill stays open across a move, so one fill can hold several contours, such as a shape
    // and its hole. The stroke is cut so that the jump draws no line.
    if (fill_ && contour_.size() >= 3) fill_->contours.push_back(contour_);
    contour_.clear();
    flushStroke();
    pen_ = Point{x, y};
    if (line_) polyline_.push_back(pen_);
    changed();
}

void Graphics::lineTo(double x, double y) {
    if (!finite(x) || !finite(y)) return;
    penTo(Point{x, y});
}

void Graphics::curveTo(double cx, double cy, double ax, double ay) {
    if (!finite(cx) || !finite(cy) || !finite(ax) || !finite(ay)) return;
    // Copied because penTo() moves the pen at every step, while the formula needs the starting
    // point throughout.
    Point p0 = pen_;
    // The path through the control point is never shorter than the curve. From (0,0) by (10,0) to
    // (10,10) it is 20, so 5 segments, the first ending at (3.6, 0.4).
    double len = std::hypot(cx - p0.x, cy - p0.y) + std::hypot(ax - cx, ay - cy);
    int n = std::clamp(static_cast<int>(std::ceil(len / 4.0)), 2, 64);
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n, u = 1 - t;
        penTo(Point{u * u * p0.x + 2 * u * t * cx + t * t * ax, u * u * p0.y + 2 * u * t * cy + t * t * ay});
    }
}

void Graphics::addClosedContour(std::vector<Point> pts) {
    if (pts.size() < 2) return;
    // A closed figure: its own contour of the fill and, with a line style, its own outline.
    if (fill_) {
        // Saves what was drawn so far as its own contour, so the figure does not join onto it.
        if (contour_.size() >= 3) fill_->contours.push_back(contour_);
        contour_.clear();
        fill_->contours.push_back(pts);
    }
    if (line_) {
        flushStroke();
        polyline_ = pts;
        // A polyline does not close itself, so the first point is repeated; fill contours close
        // implicitly and need no repeat.
        polyline_.push_back(pts.front());
        flushStroke();
    }
    pen_ = pts.front();
    changed();
}

void Graphics::drawRect(double x, double y, double w, double h) {
    if (!finite(x) || !finite(y) || !finite(w) || !finite(h)) return;
    addClosedContour({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    // Has to precede the finite check below, which does not look at eh.
    if (!finite(eh)) eh = ew;
    if (!finite(x) || !finite(y) || !finite(w) || !finite(h) || !finite(ew)) return;
    // Radii stop at half the side so that corners cannot overlap: a width of 20 with ew 50 gives
    // rx 10. A zero radius falls back to a plain rectangle.
    double rx = std::clamp(ew / 2, 0.0, std::abs(w) / 2), ry = std::clamp(eh / 2, 0.0, std::abs(h) / 2);
    if (rx <= 0 || ry <= 0) return drawRect(x, y, w, h);
    constexpr double pi = std::numbers::pi;
    std::vector<Point> pts;
    // The four arcs run in one direction around the figure, and the straight sides come from
    // joining the end of one arc to the start of the next.
    appendArc(pts, x + w - rx, y + ry, rx, ry, -pi / 2, 0);
    appendArc(pts, x + w - rx, y + h - ry, rx, ry, 0, pi / 2);
    appendArc(pts, x + rx, y + h - ry, rx, ry, pi / 2, pi);
    appendArc(pts, x + rx, y + ry, rx, ry, pi, 3 * pi / 2);
    addClosedContour(std::move(pts));
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    if (!finite(x) || !finite(y) || !finite(w) || !finite(h)) return;
    std::vector<Point> pts;
    appendArc(pts, x + w / 2, y + h / 2, w / 2, h / 2, 0, 2 * std::numbers::pi);
    pts.pop_back();  // the last point repeats the first
    addClosedContour(std::move(pts));
}

void Graphics::drawCircle(double x, double y, double r) { drawEllipse(x - r, y - r, 2 * r, 2 * r); }

const std::vector<Graphics::Item>& Graphics::items() const {
    // The returned reference stays valid, but its contents are replaced by the first call after a
    // change.
    if (cacheVersion_ != version_) {
        cache_ = collect();
        cacheVersion_ = version_;
    }
    return cache_;
}

std::vector<Graphics::Item> Graphics::collect() const {
    std::vector<Item> out = done_;
    if (fill_) {
        // Works on copies, so reading the items neither ends the open fill nor cuts the open
        // stroke.
        GraphicsFill f = *fill_;
        if (contour_.size() >= 3) f.contours.push_back(contour_);
        if (!f.contours.empty()) {
            Item it;
            it.fill = std::move(f);
            out.push_back(std::move(it));
        }
    }
    if (line_ && polyline_.size() >= 2) {
        Item it;
        it.stroke = GraphicsStroke{*line_, polyline_};
        out.push_back(std::move(it));
    }
    return out;
}

bool Graphics::empty() const { return items().empty(); }

Rect Graphics::bounds(bool withStrokes) const {
    // The first point sets the box; starting from zeros would stretch it to the origin.
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    auto add = [&](Point p, double pad) {
        if (!any) {
            l = p.x - pad, t = p.y - pad, r = p.x + pad, b = p.y + pad;
            any = true;
        } else {
            l = std::min(l, p.x - pad), t = std::min(t, p.y - pad);
            r = std::max(r, p.x + pad), b = std::max(b, p.y + pad);
        }
    };
    for (const Item& it : items()) {
        if (it.fill)
            for (auto& c : it.fill->contours)
                for (auto& p : c) add(p, 0);
        if (it.stroke) {
            // Half the line width, counting a hairline as one pixel: thickness 4 pads by 2,
            // thickness 0 by 0.5. hitTest() uses the same reach.
            double pad = withStrokes ? std::max(it.stroke->style.thickness, 1.0) / 2 : 0;
            for (auto& p : it.stroke->points) add(p, pad);
        }
    }
    if (!any) return {};
    return Rect{l, t, r - l, b - t};
}

bool Graphics::hitTest(Point p) const {
    for (const Item& it : items()) {
        if (it.fill && raster::pointInPolygons(it.fill->contours, p)) return true;
        if (it.stroke && raster::pointNearPolyline(it.stroke->points, p, std::max(it.stroke->style.thickness, 1.0) / 2))
            return true;
    }
    return false;
}

}  // namespace rt
