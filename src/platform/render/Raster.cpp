/*
 * Draws in software on 32-bit ARGB pixels with straight alpha: bitmaps under affine or projective
 * matrices, scanline polygon fills, stroke outlines, hit tests and filters. A pixel belongs to a
 * shape when its centre does, and ranges are half-open, so shapes that share an edge meet without
 * a gap or a doubled pixel. A draw first cuts its area to the clip, the limit and the surface,
 * then blends source-over, a row at a time where it can. A Surface places a bitmap at an offset in
 * a larger space, which lets a picture be drawn in pieces. Scratch rows, columns and colour tables
 * are kept per thread between draws.
 */
#include "platform/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/display/BitmapData.h"

namespace rt::raster {

namespace {
// Serves for both ends of a range: edges 2.5 and 5.5 give 2 and 5, so pixels 2, 3 and 4 are
// covered, and a neighbour starting at 5.5 takes pixel 5.
int centreStart(double v) {
    // First pixel whose centre (i + 0.5) is >= v.
    double c = std::ceil(v - 0.5);
    // Casting a double outside the range of int is undefined, so large values are held at a
    // billion, which also leaves room for adding offsets.
    if (c < -1e9) return -1000000000;
    if (c > 1e9) return 1000000000;
    return static_cast<int>(c);
}
}  // namespace

IRect IRect::of(const Rect& r) {
    // Written as negations so that a NaN size gives the empty rectangle, like zero and negative
    // ones. A thin rectangle can also come out empty: 0.6 to 1.4 holds no pixel centre and gives 1
    // to 1.
    if (!(r.width > 0) || !(r.height > 0)) return IRect{};
    return IRect{centreStart(r.x), centreStart(r.y), centreStart(r.right()), centreStart(r.bottom())};
}

// Covers each pixel the rectangle touches, not just those whose centre it holds: 0.6 to 1.4 gives
// 0 to 2 here.
IRect IRect::around(const Rect& r) {
    const double x0 = std::floor(r.x), y0 = std::floor(r.y), x1 = std::ceil(r.right()), y1 = std::ceil(r.bottom());
    // Has to come before the clamp, which would let NaN through to the cast.
    if (std::isnan(x0) || std::isnan(y0) || std::isnan(x1) || std::isnan(y1)) return IRect{};
    auto held = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
    return IRect{held(x0), held(y0), held(x1), held(y1)};
}

IRect IRect::full(const BitmapData& b) { return IRect{0, 0, b.width(), b.height()}; }

IRect Surface::rect() const { return IRect{ox, oy, ox + bmp.width(), oy + bmp.height()}; }

namespace {
// Source-over, inlined into the pixel loops.
inline uint32_t over(uint32_t dst, uint32_t src) {
    uint32_t sa = src >> 24;
    if (sa == 0) return dst;
    if (sa == 255) return src;
    uint32_t da = dst >> 24;
    if (da == 0) return src;
    if (da == 255) {
        // Over an opaque pixel the result stays opaque and the weights sum to 255, so one rounded
        // division per channel is enough. Colour 200 at alpha 128 over 100 gives (25600 + 12700 +
        // 127) / 255 = 150.
        uint32_t inv = 255 - sa, out = 0xFF000000u;
        for (int sh = 0; sh <= 16; sh += 8) {
            uint32_t s = (src >> sh) & 0xFF, d = (dst >> sh) & 0xFF;
            out |= ((s * sa + d * inv + 127) / 255) << sh;
        }
        return out;
    }
    // Both weights are scaled by 255, so `total` is 255 times the resulting alpha, and each colour
    // is divided by it to stay unpremultiplied. Alpha 128 over 128 gives 32640 + 16256 = 48896, so
    // 192. The total cannot be zero, as a clear source returned earlier, and the products stay
    // below 2^24.
    uint32_t ws = sa * 255, wd = da * (255 - sa), total = ws + wd;
    uint32_t out = ((total + 127) / 255) << 24;
    for (int sh = 0; sh <= 16; sh += 8) {
        uint32_t s = (src >> sh) & 0xFF, d = (dst >> sh) & 0xFF;
        out |= ((s * ws + d * wd + total / 2) / total) << sh;
    }
    return out;
}

// A colour transform as four tables, one per channel: the same values as ColorTransform::apply,
// looked up instead of computed for each pixel of a large draw.
struct ChannelTables {
    uint8_t r[256], g[256], b[256], a[256];
    // Filling the tables takes 1024 channel computations, so it pays only for draws with many
    // pixels.
    explicit ChannelTables(const ColorTransform& ct) {
        for (int c = 0; c < 256; ++c) {
            r[c] = ColorTransform::channel(c, ct.redMultiplier, ct.redOffset);
            g[c] = ColorTransform::channel(c, ct.greenMultiplier, ct.greenOffset);
            b[c] = ColorTransform::channel(c, ct.blueMultiplier, ct.blueOffset);
            a[c] = ColorTransform::channel(c, ct.alphaMultiplier, ct.alphaOffset);
        }
    }
    uint32_t operator()(uint32_t p) const {
        return (uint32_t(a[p >> 24]) << 24) | (uint32_t(r[(p >> 16) & 0xFF]) << 16) | (uint32_t(g[(p >> 8) & 0xFF]) << 8) |
               b[p & 0xFF];
    }
    // Colours `n` pixels. Where a clear pixel stays clear its colour does not matter (a clear
    // pixel blends as nothing), so it is left clear without a look-up.
    void row(uint32_t* out, const uint32_t* in, int n) const {
        // A positive alpha offset can make a clear pixel visible; then a[0] is not zero and each
        // pixel has to be looked up.
        if (a[0] == 0) {
            for (int x = 0; x < n; ++x) out[x] = (in[x] >> 24) ? (*this)(in[x]) : 0;
        } else {
            for (int x = 0; x < n; ++x) out[x] = (*this)(in[x]);
        }
    }
};
}  // namespace

uint32_t blend(uint32_t dst, uint32_t src) { return over(dst, src); }

namespace {
// Scratch for a row of source pixels.
uint32_t* rowBuffer(int n) {
    // One buffer per thread, which grows and never shrinks. The next call hands out the same
    // memory and may move it, so a caller must finish with its row before asking again.
    static thread_local std::vector<uint32_t> row;
    if (row.size() < size_t(n)) row.resize(size_t(n));
    return row.data();
}
}  // namespace

void blendRow(uint32_t* dst, const uint32_t* src, int n) {
    int x = 0;
#if defined(__SSE2__)
    // Over an opaque destination one formula gives every source alpha's result:
    // (s * a + d * (255 - a) + 127) / 255 per channel, the division as (v + (v >> 8)) >> 8 of
    // v = s * a + d * (255 - a) + 128, which is the same for every value it meets. Four pixels at
    // a time; where the destination is not opaque, pixel by pixel.
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(int(0xFF000000u));
    // The 16-bit lanes are enough: the largest sum is 255 * 255 + 128 = 65153, and adding its high
    // byte gives 65407. Colour 200 at alpha 128 over 100 gives v = 38428, then (38428 + 150) >> 8
    // = 150, as over() does.
    const __m128i full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
    const auto channels = [&](__m128i s, __m128i d) {
        // Copies the fourth lane of each widened pixel, its alpha, into all four lanes, so that
        // one multiplication weights the whole pixel.
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        __m128i v = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a))), half);
        return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
    };
    // Rows can start at any pixel, hence the unaligned loads and stores.
    for (; x + 4 <= n; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        // Four clear pixels leave the row as it is; four opaque ones replace it.
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, opaque), zero));
        if (clear == 0xFFFF) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, opaque), opaque)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        // The shortcut formula holds only for opaque destinations, so one that is not sends its
        // group of four through over().
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(d, opaque), opaque)) != 0xFFFF) {
            for (int k = x; k < x + 4; ++k) dst[k] = over(dst[k], src[k]);
            continue;
        }
        const __m128i lo = channels(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = channels(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        // The alpha lane was mixed like a colour (128 over 255 comes out as 191), so it is forced
        // back to 255.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    }
#endif
    // Finishes the last pixels that do not fill a group of four, or the whole row when built
    // without SSE2.
    for (; x < n; ++x) {
        const uint32_t c = src[x], a = c >> 24;
        if (a == 255) dst[x] = c;
        else if (a) dst[x] = over(dst[x], c);
    }
}

uint32_t applyCT(uint32_t p, const ColorTransform& ct) {
    uint8_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    ct.apply(r, g, b, a);
    return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
}

void drawBitmap(BitmapData& target, const BitmapData& src, const Matrix& m, const ColorTransform& ct,
                const IRect& clip) {
    IRect c = clip.intersect(IRect::full(target));
    // The clip is passed as the limit too, so sampling and writing both begin within the cut
    // rectangle.
    drawBitmap(Surface{target}, src, m, ct, c, c);
}

// Takes one of three routes: copied rows for a whole-pixel shift, precomputed columns for scaling
// without turning, and stepping through the source for the rest. `clip` belongs to the whole draw
// and `limit` to the piece being written. Pieces drawn with the same `clip` and different limits
// pick the same texels as one full draw.
void drawBitmap(const Surface& surface, const BitmapData& src, const Matrix& m, const ColorTransform& ct,
                const IRect& clip, const IRect& limit) {
    BitmapData& target = surface.bmp;
    if (src.disposed() || target.disposed() || src.width() == 0) return;
    // `span` fixes where each row starts sampling; only `area` is written.
    IRect span = IRect::of(m.transformRect(src.rect())).intersect(clip);
    IRect area = span.intersect(limit).intersect(surface.rect());
    if (area.empty()) return;
    const bool plain = ct.isIdentity();
    // Past a few hundred pixels, the colour transform is looked up.
    // The tables of the last colour transform are kept: the pieces of one object mostly share it.
    static thread_local std::optional<ChannelTables> lastTables;
    static thread_local ColorTransform lastCT;
    const ChannelTables* tables = nullptr;
    if (!plain && area.area() >= 512) {
        // The transform is stored together with its tables; if the two fell out of step, a later
        // draw would take the colours of another object.
        if (!lastTables || !(lastCT == ct)) lastTables.emplace(ct), lastCT = ct;
        tables = &*lastTables;
    }
    // The slower path serves small draws, for which no tables are made.
    auto coloured = [&](uint32_t c) { return tables ? (*tables)(c) : applyCT(c, ct); };
    const int sw = src.width(), sh = src.height(), tw = target.width();
    const uint32_t* sp = src.data();
    uint32_t* tp = target.data();
    const int sx0 = surface.ox, sy0 = surface.oy;  // the surface's first pixel in the space
    // A pure translation samples whole-pixel offsets (nearest texel of each pixel centre:
    // floor(x + 0.5 - tx) = x + floor(0.5 - tx)): straight row blits.
    if (m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && std::abs(m.tx) < 1e9 && std::abs(m.ty) < 1e9) {
        int ox = -static_cast<int>(std::floor(0.5 - m.tx)), oy = -static_cast<int>(std::floor(0.5 - m.ty));
        // Cutting to the shifted source here means that the row loop needs no bounds test per
        // pixel.
        area = area.intersect(IRect{ox, oy, ox + sw, oy + sh});
        if (area.empty()) return;
        for (int y = area.y0; y < area.y1; ++y) {
            const uint32_t* s = sp + size_t(y - oy) * sw + (area.x0 - ox);
            uint32_t* d = tp + size_t(y - sy0) * tw + (area.x0 - sx0);
            int n = area.x1 - area.x0;
            if (plain) {
                blendRow(d, s, n);
            } else {
                // The source must stay as it is, so the coloured pixels go to a scratch row and
                // are blended from there.
                uint32_t* row = rowBuffer(n);
                if (tables) tables->row(row, s, n);
                else for (int x = 0; x < n; ++x) row[x] = applyCT(s[x], ct);
                blendRow(d, row, n);
            }
        }
        return;
    }
    Matrix inv = m.inverted();
    // A zero determinant flattens the image to a line or a point: nothing is drawn and the inverse
    // goes unused.
    if (m.a * m.d - m.b * m.c == 0) return;
    // Each row starts at the span's first pixel and steps by the inverse's first column, so a
    // partial draw samples as the whole one does. A texel index that is no number is off the
    // source like one out of range.
    if (inv.b == 0 && inv.c == 0) {
        // Scaled without turning: a row's source column at each pixel is the same on every row
        // (the row only adds zero to it), and its source row the same along the row. The columns
        // are stepped once for the whole draw.
        static thread_local std::vector<int> columns;
        columns.resize(size_t(area.x1 - area.x0));
        {
            double px = span.x0 + 0.5, py = area.y0 + 0.5;
            double u = inv.a * px + inv.c * py + inv.tx;
            // Added step by step instead of multiplied out: repeated addition gathers rounding
            // error, and a shortcut could land on the other side of a texel edge and show a seam
            // between pieces.
            for (int x = span.x0; x < area.x0; ++x) u += inv.a;
            for (int x = area.x0; x < area.x1; ++x, u += inv.a) {
                double fu = std::floor(u);
                // The range is tested on the double, so NaN and huge values never reach the cast;
                // -1 marks a column off the source. At double size inv.a is 0.5, and with no shift
                // pixel 3 has u = 1.75, so column 1.
                columns[size_t(x - area.x0)] = fu >= 0 && fu < sw ? int(fu) : -1;
            }
        }
        // Shifted so that it is indexed by the space's x; only x from area.x0 up to area.x1 is
        // valid. `row` and `d` below are shifted in the same way.
        const int* col = columns.data() - area.x0;
        for (int y = area.y0; y < area.y1; ++y) {
            double py = y + 0.5, px = span.x0 + 0.5;
            double fv = std::floor(inv.b * px + inv.d * py + inv.ty);
            if (!(fv >= 0 && fv < sh)) continue;
            const uint32_t* s = sp + size_t(fv) * sw;
            uint32_t* d = tp + size_t(y - sy0) * tw - sx0;
            // The row's texels (none, a clear pixel, off the source), then blended at once.
            uint32_t* row = rowBuffer(area.x1 - area.x0) - area.x0;
            if (plain || (tables && tables->a[0] == 0)) {
                for (int x = area.x0; x < area.x1; ++x) row[x] = col[x] >= 0 ? s[col[x]] : 0;
                // Coloured afterwards: off the source and clear texels alike stay clear.
                if (!plain) tables->row(row + area.x0, row + area.x0, area.x1 - area.x0);
            } else {
                // Reached without tables, or when the transform makes clear texels visible.
                // Colouring the finished row would then tint pixels off the source too, so only
                // real texels are coloured and the others stay zero.
                for (int x = area.x0; x < area.x1; ++x) row[x] = col[x] >= 0 ? coloured(s[col[x]]) : 0;
            }
            blendRow(d + area.x0, row + area.x0, area.x1 - area.x0);
        }
        return;
    }
    for (int y = area.y0; y < area.y1; ++y) {
        double py = y + 0.5, px = span.x0 + 0.5;
        double u = inv.a * px + inv.c * py + inv.tx;
        double v = inv.b * px + inv.d * py + inv.ty;
        // Step to the first written pixel the way a whole row does, so the samples are the same.
        for (int x = span.x0; x < area.x0; ++x) u += inv.a, v += inv.b;
        uint32_t* d = tp + size_t(y - sy0) * tw;
        for (int x = area.x0; x < area.x1; ++x, u += inv.a, v += inv.b) {
            double fu = std::floor(u), fv = std::floor(v);
            // The negated test also rejects NaN, and it runs on doubles before either value is
            // cast to an index.
            if (!(fu >= 0 && fv >= 0 && fu < sw && fv < sh)) continue;
            uint32_t c = sp[size_t(fv) * sw + size_t(fu)];
            if (!plain) c = coloured(c);
            d[x - sx0] = over(d[x - sx0], c);
        }
    }
}

// Maps each pixel centre back through the inverse matrix and divides by w to find its texel.
// Nothing is carried from pixel to pixel, so cutting the draw with another `limit` does not change
// the samples.
void drawBitmapProjected(const Surface& surface, const BitmapData& src, const Homography& m, const ColorTransform& ct,
                         const IRect& areaIn, const IRect& limit, double minWeight) {
    BitmapData& target = surface.bmp;
    if (src.disposed() || target.disposed() || src.width() == 0) return;
    const IRect area = areaIn.intersect(limit).intersect(surface.rect());
    if (area.empty()) return;
    // A matrix without an inverse draws nothing.
    const auto inv = m.inverted();
    if (!inv) return;
    const auto& n = inv->m;
    const bool plain = ct.isIdentity();
    const int sw = src.width(), sh = src.height(), tw = target.width();
    const uint32_t* sp = src.data();
    uint32_t* tp = target.data();
    for (int y = area.y0; y < area.y1; ++y) {
        const double py = y + 0.5;
        uint32_t* d = tp + size_t(y - surface.oy) * tw;
        for (int x = area.x0; x < area.x1; ++x) {
            const double px = x + 0.5;
            const double w = n[6] * px + n[7] * py + n[8];
            // Near w = 0 the source point runs off to infinity, so the pixel is skipped before the
            // division; NaN fails the test too.
            if (!(std::abs(w) > 1e-12)) continue;
            const double u = (n[0] * px + n[1] * py + n[2]) / w, v = (n[3] * px + n[4] * py + n[5]) / w;
            if (!(u >= 0 && v >= 0 && u < sw && v < sh)) continue;  // NaN too
            // Asks the forward matrix about the source point, unlike `w` above, which comes from
            // the inverse. Pixels whose weight does not exceed minWeight keep their old colour.
            if (!(m.weight(Point{u, v}) > minWeight)) continue;
            // Both coordinates are known to be at least zero here, so the cast rounds down as
            // floor would.
            uint32_t c = sp[size_t(v) * sw + size_t(u)];
            if (!plain) c = applyCT(c, ct);
            d[x - surface.ox] = blend(d[x - surface.ox], c);
        }
    }
}

void fillPolygons(BitmapData& target, const std::vector<std::vector<Point>>& contours, FillRule rule,
                  const IRect& clip, const std::function<uint32_t(int, int)>& shade) {
    fillPolygons(Surface{target}, contours, rule, clip, shade);
}

namespace {
// Paints one colour over spans: over an opaque pixel, a half-transparent colour gives each
// channel from a table (the values source-over gives), made at the first such pixel.
class SolidPaint {
public:
    explicit SolidPaint(uint32_t colour) : colour_(colour), alpha_(colour >> 24) {}
    void operator()(uint32_t* row, int xa, int xb, int) {
        if (alpha_ == 0) return;
        // An opaque colour needs no blending and overwrites the span.
        if (alpha_ == 255) {
            std::fill(row + xa, row + xb, colour_);
            return;
        }
        // A row of the colour blended over the span, a piece at a time.
        if (colours_.empty()) colours_.assign(256, colour_);
        // A span of 600 pixels goes in pieces of 256, 256 and 88, so the row of colour never has
        // to grow with the span.
        for (int x = xa; x < xb; x += 256) blendRow(row + x, colours_.data(), std::min(256, xb - x));
    }

private:
    uint32_t colour_, alpha_;
    // Filled at the first half-transparent span and reused for later rows; clear and opaque
    // colours never allocate it.
    std::vector<uint32_t> colours_;
};

// `paint(row, xa, xb, y)` paints the pixels [xa, xb) of row y (`row` indexed by the space's x).
template <class Paint>
void scanFill(const Surface& surface, const std::vector<std::vector<Point>>& contours, FillRule rule,
              const IRect& clipIn, Paint&& paint) {
    // Gathers the sloping edges once, then for each row finds where they cross its centre line,
    // sorts the crossings by x and paints between neighbours wherever the winding is not zero.
    BitmapData& target = surface.bmp;
    if (target.disposed()) return;
    // Starting values that are the wrong way round: if no contour has a point they stay so, and
    // the fill ends below.
    double minY = 1e300, maxY = -1e300;
    for (auto& c : contours)
        for (auto& p : c) {
            // One point that is not finite cancels the whole fill, as a NaN crossing would break
            // the ordering that the sort relies on.
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    if (minY > maxY) return;
    IRect clip = clipIn.intersect(surface.rect());
    int y0 = std::max(clip.y0, centreStart(minY)), y1 = std::min(clip.y1, centreStart(maxY));
    if (y0 >= y1) return;
    struct Cross {
        double x;
        int dir;
    };
    // The edges that cross rows, in the order of the contours (the crossings of a row are sorted
    // from that order), found once for all rows.
    struct Edge {
        Point a, b;
        double lo, hi;
        int dir;
    };
    std::vector<Edge> edges;
    for (auto& c : contours) {
        const size_t n = c.size();
        if (n < 2) continue;
        for (size_t i = 0; i < n; ++i) {
            const Point& a = c[i];
            // The last point joins the first, so contours need not repeat their starting point.
            const Point& b = c[i + 1 == n ? 0 : i + 1];
            // A level edge never passes through a row's centre line, and it would divide by zero
            // when the crossing is computed.
            if (a.y == b.y) continue;
            const bool down = a.y < b.y;
            // The end points keep their order, while lo and hi are sorted for the row test; dir
            // records whether the edge runs down (1) or up (-1).
            edges.push_back(Edge{a, b, down ? a.y : b.y, down ? b.y : a.y, down ? 1 : -1});
        }
    }
    std::vector<Cross> xs;
    uint32_t* tp = target.data();
    for (int y = y0; y < y1; ++y) {
        double py = y + 0.5;
        xs.clear();
        for (const Edge& e : edges) {
            // The upper end counts and the lower does not, so a vertex right on the centre line is
            // counted once. Of edges spanning 0 to 2.5 and 2.5 to 5, only the second crosses at
            // 2.5.
            if (py < e.lo || py >= e.hi) continue;
            double t = (py - e.a.y) / (e.b.y - e.a.y);
            xs.push_back(Cross{e.a.x + t * (e.b.x - e.a.x), e.dir});
        }
        if (xs.size() < 2) continue;
        std::sort(xs.begin(), xs.end(), [](const Cross& l, const Cross& r) { return l.x < r.x; });
        int winding = 0;
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            // Even-odd flips between 0 and 1, while the other rule adds directions. Two
            // overlapping shapes of the same direction give 1, 2, 1, 0 when added, which paints
            // the overlap; even-odd gives 1, 0, 1, 0 and leaves it open.
            winding = rule == FillRule::EvenOdd ? (winding ^ 1) : winding + xs[i].dir;
            if (winding == 0) continue;
            // Neighbouring spans round their shared crossing alike, so no pixel in a row is
            // painted twice, which would show with half-transparent colours.
            int xa = std::max(clip.x0, centreStart(xs[i].x)), xb = std::min(clip.x1, centreStart(xs[i + 1].x));
            if (xa < xb) paint(tp + size_t(y - surface.oy) * target.width() - surface.ox, xa, xb, y);
        }
    }
}

}  // namespace

void fillPolygons(const Surface& surface, const std::vector<std::vector<Point>>& contours, FillRule rule,
                  const IRect& clip, const std::function<uint32_t(int, int)>& shade) {
    // The callback runs once per covered pixel, with coordinates of the shared space and not of
    // the bitmap.
    scanFill(surface, contours, rule, clip, [&shade](uint32_t* row, int xa, int xb, int y) {
        for (int x = xa; x < xb; ++x) row[x] = over(row[x], shade(x, y));
    });
}

void fillPolygons(const Surface& surface, const std::vector<std::vector<Point>>& contours, FillRule rule,
                  const IRect& clip, uint32_t colour) {
    // One paint object serves the whole fill, so its colour row is made at most once.
    scanFill(surface, contours, rule, clip, SolidPaint(colour));
}

namespace {
// Shoelace sum: the square (0,0), (1,0), (1,1), (0,1) gives 1, and the same points in reverse
// order give -1.
double signedArea(const std::vector<Point>& c) {
    double s = 0;
    for (size_t i = 0, n = c.size(); i < n; ++i) {
        const Point& a = c[i];
        const Point& b = c[(i + 1) % n];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}
// Gives the pieces of a stroke one direction, so that where they overlap their windings add up
// instead of cancelling.
void orient(std::vector<Point>& c) {
    if (signedArea(c) < 0) std::reverse(c.begin(), c.end());
}
}  // namespace

// Returns separate, overlapping pieces: a quad for each segment and, on thicker lines, a polygon
// around each point. They are to be filled by winding, since even-odd would leave holes where
// pieces overlap.
std::vector<std::vector<Point>> strokeOutline(const std::vector<Point>& pts, double width) {
    std::vector<std::vector<Point>> out;
    // Lines thinner than one pixel are widened to one.
    double hw = std::max(width, 1.0) / 2;
    int capSegments = hw < 1.5 ? 4 : 12;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Point a = pts[i], b = pts[i + 1];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Repeated points have no direction and would divide by zero; on thicker lines the point
        // still gets its round piece below.
        if (len == 0) continue;
        // The segment's normal, scaled to half the width. From (0,0) to (10,0) at width 2 it is
        // (0,1), and the quad runs from y = -1 to y = 1.
        double nx = -dy / len * hw, ny = dx / len * hw;
        std::vector<Point> q{{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
        orient(q);
        out.push_back(std::move(q));
    }
    // Lines up to 1.5 wide go without round pieces. Width 2 gets four-sided ones and width 4
    // twelve-sided ones.
    if (hw > 0.75) {
        // Round joins and caps.
        for (const Point& p : pts) {
            std::vector<Point> c;
            for (int k = 0; k < capSegments; ++k) {
                double t = 2 * std::numbers::pi * k / capSegments;
                c.push_back(Point{p.x + hw * std::cos(t), p.y + hw * std::sin(t)});
            }
            orient(c);
            out.push_back(std::move(c));
        }
    }
    return out;
}

// Counts the edges crossed by a ray going right from the point, over all contours together. This
// is even-odd whatever rule the shape was filled with, so a point inside two overlapping contours
// counts as outside.
bool pointInPolygons(const std::vector<std::vector<Point>>& contours, Point p) {
    bool inside = false;
    for (auto& c : contours) {
        // `j` trails `i` by one and starts at the last point, which closes the contour. An empty
        // contour never enters the loop.
        for (size_t i = 0, n = c.size(), j = n - 1; i < n; j = i++) {
            const Point& a = c[i];
            const Point& b = c[j];
            // The first test holds only if the ends lie on different sides of the ray, so the
            // division never meets a level edge.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
    }
    return inside;
}

// Measures to the closest point of each segment and compares squares, which saves the root. Fewer
// than two points make no segment, so the answer is false.
bool pointNearPolyline(const std::vector<Point>& pts, Point p, double halfWidth) {
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Point a = pts[i], b = pts[i + 1];
        double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
        // Clamping holds the closest point on the segment: for (0,0) to (10,0) and the point
        // (12,0), t falls from 1.2 to 1 and the distance is 2. A segment of no length counts as
        // its first point.
        double t = l2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
        double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
        if (ex * ex + ey * ey <= halfWidth * halfWidth) return true;
    }
    return false;
}

// --- filters -----------------------------------------------------------------------------------

namespace {

// Half the blur size, rounded down: 5 gives 2, a window of 5 pixels. The result is at most 127,
// and infinite or NaN sizes mean no blur.
int radiusOf(double blur) {
    if (!std::isfinite(blur)) return 0;
    return static_cast<int>(std::clamp(blur, 0.0, 255.0) / 2);
}
int passesOf(int quality) { return std::clamp(quality, 1, 3); }

// Box blur of one channel plane (values 0..255 scaled by 256 for precision), edges transparent.
void boxBlur(std::vector<int32_t>& plane, int w, int h, int rx, int ry, int passes) {
    // Holds one finished row or column, because the running sum still needs the old values behind
    // it.
    std::vector<int32_t> tmp(std::max(w, h));
    for (int p = 0; p < passes; ++p) {
        if (rx > 0) {
            int win = 2 * rx + 1;
            for (int y = 0; y < h; ++y) {
                int32_t* row = &plane[size_t(y) * w];
                int64_t sum = 0;
                for (int x = -rx; x <= rx; ++x)
                    if (x >= 0 && x < w) sum += row[x];
                for (int x = 0; x < w; ++x) {
                    // Divides by the full window even at the border, so pixels beyond it count as
                    // zero. With rx = 1 a row of 300, 0, 0 becomes 100, 100, 0. The sum then drops
                    // one pixel and takes in one, so the cost per pixel does not grow with the
                    // radius.
                    tmp[x] = static_cast<int32_t>(sum / win);
                    int out = x - rx, in = x + rx + 1;
                    if (out >= 0) sum -= row[out];
                    if (in < w) sum += row[in];
                }
                std::copy_n(tmp.begin(), w, row);
            }
        }
        if (ry > 0) {
            int win = 2 * ry + 1;
            // The same running sum down each column, working on what the horizontal step left.
            for (int x = 0; x < w; ++x) {
                int64_t sum = 0;
                for (int y = -ry; y <= ry; ++y)
                    if (y >= 0 && y < h) sum += plane[size_t(y) * w + x];
                for (int y = 0; y < h; ++y) {
                    tmp[y] = static_cast<int32_t>(sum / win);
                    int out = y - ry, in = y + ry + 1;
                    if (out >= 0) sum -= plane[size_t(out) * w + x];
                    if (in < h) sum += plane[size_t(in) * w + x];
                }
                for (int y = 0; y < h; ++y) plane[size_t(y) * w + x] = tmp[y];
            }
        }
    }
}

void blurFilter(BitmapData& bmp, const BlurFilter& f) {
    int w = bmp.width(), h = bmp.height(), rx = radiusOf(f.blurX), ry = radiusOf(f.blurY);
    if (rx == 0 && ry == 0) return;
    size_t n = size_t(w) * h;
    std::vector<int32_t> planes[4];
    for (auto& p : planes) p.resize(n);
    uint32_t* px = bmp.data();
    for (size_t i = 0; i < n; ++i) {
        int32_t a = px[i] >> 24;
        // Alpha is scaled by 256 and colours by their alpha, so clear pixels add no colour to
        // their neighbours.
        planes[0][i] = a * 256;
        for (int c = 1; c < 4; ++c) planes[c][i] = int32_t((px[i] >> (8 * (3 - c))) & 0xFF) * a;  // premultiplied
    }
    for (auto& p : planes) boxBlur(p, w, h, rx, ry, passesOf(f.quality));
    for (size_t i = 0; i < n; ++i) {
        int32_t a = planes[0][i] / 256;
        uint32_t out = uint32_t(std::clamp(a, 0, 255)) << 24;
        // Dividing by the blurred alpha undoes the weighting. Opaque 255 spread over three pixels
        // leaves 21675 in the colour plane and alpha 85, and 21675 / 85 is 255 again: the edge
        // fades without darkening. The clamp catches quotients that rounding lifts past 255.
        if (a > 0)
            for (int c = 1; c < 4; ++c)
                out |= uint32_t(std::clamp(planes[c][i] / std::max(planes[0][i] / 256, 1), 0, 255)) << (8 * (3 - c));
        px[i] = out;
    }
}

// Outer or inner glow / shadow of the alpha channel, offset by (dx, dy).
void glowLike(BitmapData& bmp, uint32_t color, double alpha, double blurX, double blurY, double strength, int quality,
              bool inner, bool knockout, bool hideObject, int dx, int dy) {
    int w = bmp.width(), h = bmp.height();
    size_t n = size_t(w) * h;
    uint32_t* px = bmp.data();
    std::vector<int32_t> plane(n, inner ? 255 * 256 : 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Reads from the opposite direction of the shift: with dx = 3, pixel 10 takes the
            // alpha of pixel 7, which moves the shadow right. Outside the bitmap the alpha is
            // zero; an inner glow inverts the mask, as it spreads in from the clear parts.
            int sx = x - dx, sy = y - dy;
            int32_t a = (sx >= 0 && sy >= 0 && sx < w && sy < h) ? int32_t(px[size_t(sy) * w + sx] >> 24) : 0;
            plane[size_t(y) * w + x] = (inner ? 255 - a : a) * 256;
        }
    boxBlur(plane, w, h, radiusOf(blurX), radiusOf(blurY), passesOf(quality));
    // Strength may lift the blurred mask well above its own value; the cap at 255 comes per pixel
    // below. With k = 2 a mask of 100 becomes 200 and one of 150 becomes 255.
    double k = std::clamp(std::isfinite(strength) ? strength : 1.0, 0.0, 255.0) *
               std::clamp(std::isfinite(alpha) ? alpha : 1.0, 0.0, 1.0);
    uint32_t rgb = color & 0xFFFFFF;
    for (size_t i = 0; i < n; ++i) {
        uint32_t src = px[i];
        uint32_t sa = src >> 24;
        double g = std::min(255.0, plane[i] / 256.0 * k);
        // Scaled by the object's own alpha, so an inner glow does not spill outside it.
        if (inner) g = g * sa / 255.0;
        uint32_t glow = (uint32_t(std::lround(g)) << 24) | rgb;
        uint32_t out;
        if (inner) {
            out = knockout ? glow : blend(src, glow);
        } else if (knockout) {
            // Cuts the object out of its glow: where it is opaque nothing remains, and a
            // half-clear edge keeps part of the glow.
            uint32_t ga = uint32_t(std::lround(g * (255 - sa) / 255.0));
            out = (ga << 24) | rgb;
        } else {
            // hideObject is looked at only here; without it the object is drawn over its glow.
            out = hideObject ? glow : blend(glow, src);
        }
        // Drops the glow colour left behind in pixels with no alpha, so clear ones are plain zero.
        if ((out >> 24) == 0) out = 0;
        px[i] = out;
    }
}

void colorMatrix(BitmapData& bmp, const ColorMatrixFilter& f) {
    const auto& m = f.matrix;
    uint32_t* px = bmp.data();
    for (size_t i = 0, n = size_t(bmp.width()) * bmp.height(); i < n; ++i) {
        double a = px[i] >> 24, r = (px[i] >> 16) & 0xFF, g = (px[i] >> 8) & 0xFF, b = px[i] & 0xFF;
        double v[4];
        for (int row = 0; row < 4; ++row) {
            // Each row holds factors for red, green, blue and alpha, then an offset on the 0 to
            // 255 scale. The four rows give red, green, blue and alpha in that order, all from the
            // old pixel, so v[3] becomes the top byte.
            const double* k = &m[row * 5];
            v[row] = std::clamp(k[0] * r + k[1] * g + k[2] * b + k[3] * a + k[4], 0.0, 255.0);
        }
        px[i] = (uint32_t(std::lround(v[3])) << 24) | (uint32_t(std::lround(v[0])) << 16) |
                (uint32_t(std::lround(v[1])) << 8) | uint32_t(std::lround(v[2]));
    }
}

}  // namespace

// Works in place and keeps the bitmap's size, so blur or shadow reaching past the edge is lost.
// The bitmap needs that margin beforehand; filterSpread tells how much.
void applyFilter(BitmapData& bmp, const BitmapFilter& filter) {
    if (bmp.disposed()) return;
    if (auto* f = std::get_if<BlurFilter>(&filter)) {
        blurFilter(bmp, *f);
    } else if (auto* g = std::get_if<GlowFilter>(&filter)) {
        glowLike(bmp, g->color, g->alpha, g->blurX, g->blurY, g->strength, g->quality, g->inner, g->knockout, false, 0, 0);
    } else if (auto* d = std::get_if<DropShadowFilter>(&filter)) {
        // The angle is in degrees and the shift is rounded to whole pixels: 45 degrees at distance
        // 4 gives 3 and 3. filterSpread and filterReach repeat this rounding and these limits, so
        // the three have to change together.
        double ang = (std::isfinite(d->angle) ? d->angle : 0) * std::numbers::pi / 180;
        double dist = std::isfinite(d->distance) ? std::clamp(d->distance, -1000.0, 1000.0) : 0;
        glowLike(bmp, d->color, d->alpha, d->blurX, d->blurY, d->strength, d->quality, d->inner, d->knockout,
                 d->hideObject, int(std::lround(std::cos(ang) * dist)), int(std::lround(std::sin(ang) * dist)));
    } else if (auto* c = std::get_if<ColorMatrixFilter>(&filter)) {
        colorMatrix(bmp, *c);
    }
    bmp.touch();
}

void filterSpread(const BitmapFilter& filter, int& l, int& t, int& r, int& b) {
    // Zero margins stand for inner effects, which stay within the object, and for the colour
    // matrix.
    l = t = r = b = 0;
    if (auto* f = std::get_if<BlurFilter>(&filter)) {
        // Each pass carries colour one radius further: a blur of 10 at quality 2 reaches 5 * 2 =
        // 10 pixels.
        l = r = radiusOf(f->blurX) * passesOf(f->quality);
        t = b = radiusOf(f->blurY) * passesOf(f->quality);
    } else if (auto* g = std::get_if<GlowFilter>(&filter)) {
        if (g->inner) return;
        l = r = radiusOf(g->blurX) * passesOf(g->quality);
        t = b = radiusOf(g->blurY) * passesOf(g->quality);
    } else if (auto* d = std::get_if<DropShadowFilter>(&filter)) {
        if (d->inner) return;
        double ang = (std::isfinite(d->angle) ? d->angle : 0) * std::numbers::pi / 180;
        double dist = std::isfinite(d->distance) ? std::clamp(d->distance, -1000.0, 1000.0) : 0;
        int dx = int(std::lround(std::cos(ang) * dist)), dy = int(std::lround(std::sin(ang) * dist));
        int sx = radiusOf(d->blurX) * passesOf(d->quality), sy = radiusOf(d->blurY) * passesOf(d->quality);
        // The shift widens only the side it points to: with blur reach 4 and dx = 3, the left
        // margin is 4 and the right one 7.
        l = sx + std::max(0, -dx), r = sx + std::max(0, dx);
        t = sy + std::max(0, -dy), b = sy + std::max(0, dy);
    }
}

// Tells how far away a source pixel can still affect a result. Unlike filterSpread it counts inner
// glows and inner shadows, which add no margin but still read their neighbours.
int filterReach(const BitmapFilter& filter) {
    if (auto* f = std::get_if<BlurFilter>(&filter))
        return std::max(radiusOf(f->blurX), radiusOf(f->blurY)) * passesOf(f->quality);
    if (auto* g = std::get_if<GlowFilter>(&filter))
        return std::max(radiusOf(g->blurX), radiusOf(g->blurY)) * passesOf(g->quality);
    if (auto* d = std::get_if<DropShadowFilter>(&filter)) {
        int l, t, r, b;
        filterSpread(filter, l, t, r, b);
        double ang = (std::isfinite(d->angle) ? d->angle : 0) * std::numbers::pi / 180;
        double dist = std::isfinite(d->distance) ? std::clamp(d->distance, -1000.0, 1000.0) : 0;
        int dx = int(std::lround(std::cos(ang) * dist)), dy = int(std::lround(std::sin(ang) * dist));
        int blur = std::max(radiusOf(d->blurX), radiusOf(d->blurY)) * passesOf(d->quality);
        // One distance for all directions, so it adds both shifts to the larger blur: blur 4 with
        // a shift of 3 and -2 gives 9.
        return std::max({l, t, r, b, blur + std::abs(dx) + std::abs(dy)});
    }
    return 0;  // a colour matrix works pixel by pixel
}

}  // namespace rt::raster
