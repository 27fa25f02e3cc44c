#pragma once
// The rasteriser shared by the renderers, BitmapData and the benchmarks: straight-alpha
// source-over blending, nearest-texel bitmap blits through any affine matrix, even-odd and
// non-zero polygon fills at pixel centres, filters on whole bitmaps.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ColorTransform.h"
#include "platform/Filters.h"
#include "platform/Geometry.h"
#include "platform/Homography.h"

namespace rt {

class BitmapData;

namespace raster {

// An integer clip rectangle in target pixels [x0, x1) x [y0, y1).
struct IRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    IRect intersect(const IRect& o) const {
        IRect r{x0 > o.x0 ? x0 : o.x0, y0 > o.y0 ? y0 : o.y0, x1 < o.x1 ? x1 : o.x1, y1 < o.y1 ? y1 : o.y1};
        return r.empty() ? IRect{} : r;
    }
    static IRect of(const Rect& r);  // pixels whose centres lie inside
    // The pixels a rectangle touches (its edges rounded outwards), held within a billion pixels
    // of the origin so that sizes and spreads computed from them cannot overflow; no number
    // gives an empty rectangle.
    static IRect around(const Rect& r);
    static IRect full(const BitmapData& b);
    IRect expanded(int by) const { return IRect{x0 - by, y0 - by, x1 + by, y1 + by}; }
    int64_t area() const { return empty() ? 0 : int64_t(x1 - x0) * (y1 - y0); }
    bool operator==(const IRect&) const = default;
};

// A bitmap seen as a window of a larger drawing space: its pixel (0, 0) is the space's (ox, oy).
// Drawing computes in the space's coordinates, so drawing into a window gives the same pixels as
// the same part of a drawing into the whole space.
struct Surface {
    BitmapData& bmp;
    int ox = 0, oy = 0;
    IRect rect() const;
};

// Source-over of straight-alpha `src` on `dst`.
uint32_t blend(uint32_t dst, uint32_t src);
// blend() of each pixel of a row of `n` pixels of `src` onto `dst` (the rows do not overlap).
void blendRow(uint32_t* dst, const uint32_t* src, int n);
uint32_t applyCT(uint32_t argb, const ColorTransform& ct);

// Draws `src` through `m` (source pixels -> target pixels), coloured by `ct`.
void drawBitmap(BitmapData& target, const BitmapData& src, const Matrix& m, const ColorTransform& ct,
                const IRect& clip);
// The same into a surface, drawing only inside `limit`: `clip` alone decides where each row's
// sampling starts, so any `limit` gives the pixels of the whole drawing.
void drawBitmap(const Surface& target, const BitmapData& src, const Matrix& m, const ColorTransform& ct,
                const IRect& clip, const IRect& limit);
// Draws `src` through the projective map `m` (source pixels -> target pixels) into the pixels of
// `area` (inside `limit` and the surface), each pixel taking the nearest texel of the source
// point seen at its centre; source points whose weight under `m` is `minWeight` or less (behind
// the eye) are left out.
void drawBitmapProjected(const Surface& target, const BitmapData& src, const Homography& m, const ColorTransform& ct,
                         const IRect& area, const IRect& limit, double minWeight);
// Fills polygons (target coordinates). `shade(x, y)` gives the straight-alpha colour of a
// covered pixel.
enum class FillRule { EvenOdd, NonZero };
void fillPolygons(BitmapData& target, const std::vector<std::vector<Point>>& contours, FillRule rule,
                  const IRect& clip, const std::function<uint32_t(int, int)>& shade);
void fillPolygons(const Surface& target, const std::vector<std::vector<Point>>& contours, FillRule rule,
                  const IRect& clip, const std::function<uint32_t(int, int)>& shade);
// The same in one colour.
void fillPolygons(const Surface& target, const std::vector<std::vector<Point>>& contours, FillRule rule,
                  const IRect& clip, uint32_t colour);
// Outline polygons of a polyline of width `width` (round joins and caps), for fillPolygons
// with NonZero.
std::vector<std::vector<Point>> strokeOutline(const std::vector<Point>& pts, double width);
// Whether `p` lies inside (even-odd).
bool pointInPolygons(const std::vector<std::vector<Point>>& contours, Point p);
// Distance of `p` from the polyline is at most `halfWidth`.
bool pointNearPolyline(const std::vector<Point>& pts, Point p, double halfWidth);

// Filters applied in place to a whole bitmap (its content must leave room for the spread).
void applyFilter(BitmapData& bmp, const BitmapFilter& f);
// How far a filter's result reaches beyond the source, in pixels (left, top, right, bottom).
void filterSpread(const BitmapFilter& f, int& l, int& t, int& r, int& b);
// How far, in pixels, the filter's result at a pixel depends on the source around it (an inner
// glow reads its blur although it spreads nothing) or reaches beyond it.
int filterReach(const BitmapFilter& f);

}  // namespace raster
}  // namespace rt
