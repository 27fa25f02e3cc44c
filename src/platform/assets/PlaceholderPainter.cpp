/*
 * Paints a picture for a name in a given style. paint() derives a base colour from the name, makes
 * a transparent bitmap and passes a Canvas on it to the function for the style's kind. That
 * function layers shapes from back to front, mostly in shades of the base colour, with sizes taken
 * from the bitmap's own and often held between limits. Canvas draws over what is already there, so
 * the order of the calls decides what is seen. No clock or random source is used: the variety
 * comes from a hash of the name, so painting again with the same inputs repeats the colours and
 * shapes.
 */
#include "platform/assets/PlaceholderPainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/text/TextLayout.h"

namespace rt {
namespace {

// Levels from 0 to 255, kept as doubles so that shading a shade does not round at each step. A
// value may leave the range in between; packRgb() rounds and clamps it.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb rgbOf(uint32_t c) { return {double((c >> 16) & 0xFF), double((c >> 8) & 0xFF), double(c & 0xFF)}; }
uint32_t packRgb(Rgb c) {
    auto ch = [](double v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}
// Darker (f < 1) or lighter towards white (f > 1 mixes in f - 1 of white).
Rgb shade(Rgb c, double f) {
    if (f <= 1) return {c.r * f, c.g * f, c.b * f};
    // A channel of 100 with f = 1.3 becomes 100 + 155 * 0.3 = 146.5. From f = 2 on the result is
    // plain white.
    double t = std::min(f - 1, 1.0);
    return {c.r + (255 - c.r) * t, c.g + (255 - c.g) * t, c.b + (255 - c.b) * t};
}
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
// Moves the colour 80 % of the way to its own brightness, so a trace of the hue stays: pure red
// has brightness 76.5 and becomes about (112, 61, 61).
Rgb grey(Rgb c) {
    double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return mix(c, {l, l, l}, 0.8);
}

// 32-bit FNV-1a, which relies on unsigned multiplication wrapping round. The cast gives bytes of
// 0x80 and above the same value whether char is signed or not, so a name keeps its colour on every
// platform.
uint32_t hashOf(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

const Rgb GOLD = rgbOf(0xD8B050);
const Rgb INK = rgbOf(0x101218);

// A straight-alpha canvas with anti-aliased shapes drawn over what is there.
struct Canvas {
    // A reference, so the bitmap must outlive the canvas. w must be the bitmap's real width,
    // because it is also used as the length of a row when pixels are addressed.
    BitmapData& bmp;
    int w, h;

    void blend(int x, int y, Rgb c, double a) {
        // Pixels outside the canvas are dropped, so a shape may hang over the edge. Zero alpha
        // must leave here as well: on a transparent pixel oa would be 0, and it is a divisor
        // below.
        if (x < 0 || y < 0 || x >= w || y >= h || a <= 0) return;
        a = std::min(a, 1.0);
        uint32_t& d = bmp.data()[static_cast<size_t>(y) * w + x];
        double da = double(d >> 24) / 255;
        double oa = a + da * (1 - a);
        Rgb dc = rgbOf(d);
        // Each colour is weighted by its alpha and the sum divided by the combined alpha. White at
        // 0.5 over opaque black gives 127.5 at full alpha; over a transparent pixel it stays pure
        // white at alpha 0.5, with no dark fringe.
        Rgb o{(c.r * a + dc.r * da * (1 - a)) / oa, (c.g * a + dc.g * da * (1 - a)) / oa,
              (c.b * a + dc.b * da * (1 - a)) / oa};
        d = (static_cast<uint32_t>(std::lround(oa * 255)) << 24) | packRgb(o);
    }

    // A rounded rectangle [x0, x1) x [y0, y1), its colour running from `top` to `bottom`. With
    // `ring` > 0 only the band of that width along its edge is drawn (the inside is drawn over next).
    void roundRect(double x0, double y0, double x1, double y1, double r, Rgb top, Rgb bottom, double alpha = 1,
                   double ring = 0) {
        if (x1 <= x0 || y1 <= y0) return;
        // Holds the radius between 0 and half the shorter side, so callers can pass r - 1 or r - t
        // without checking the result.
        r = std::max(0.0, std::min(r, std::min(x1 - x0, y1 - y0) / 2));
        int xa = std::max(0, int(std::floor(x0))), xb = std::min(w, int(std::ceil(x1)));
        for (int y = std::max(0, int(std::floor(y0))); y < std::min(h, int(std::ceil(y1))); ++y) {
            double py = y + 0.5;
            Rgb c = mix(top, bottom, std::clamp((py - y0) / (y1 - y0), 0.0, 1.0));
            // Packed once per row for the fully covered pixels, which are stored directly instead
            // of going through blend().
            uint32_t solid = 0xFF000000u | packRgb(c);
            uint32_t* row = bmp.data() + static_cast<size_t>(y) * w;
            double ey = std::min(py - y0, y1 - py);
            for (int x = xa; x < xb; ++x) {
                double px = x + 0.5;
                // Distance from the pixel's centre to the nearer side, as ey is for top and
                // bottom. With whole-number sides the outermost pixel has 0.5, so its coverage is
                // 1 and the side is sharp; a centre only 0.25 inside gets 0.75.
                double ex = std::min(px - x0, x1 - px);
                // Adding r keeps the rounded corners out of the skipped part. For a shape from 0
                // to 100 with ring 2 and r 6, the skip starts at x = 8 and sets x to 91, and the
                // loop goes on at 92.
                if (ring > 0 && ex >= ring + r && ey >= ring + r) {
                    x = std::max(x, int(x1 - ring - r) - 1);  // skip the inside of the row
                    continue;
                }
                double cov;
                if (ex < r && ey < r) {
                    // Inside the corner square the coverage follows the distance to the arc's
                    // centre, which lies r in from both sides.
                    double d = std::hypot(r - ex, r - ey);
                    cov = std::clamp(r - d + 0.5, 0.0, 1.0);
                } else {
                    cov = std::clamp(std::min(ex, ey) + 0.5, 0.0, 1.0);
                }
                if (cov >= 1 && alpha >= 1)
                    row[x] = solid;
                else
                    blend(x, y, c, cov * alpha);
            }
        }
    }
    void roundRect(double x0, double y0, double x1, double y1, double r, Rgb c, double alpha = 1, double ring = 0) {
        roundRect(x0, y0, x1, y1, r, c, c, alpha, ring);
    }

    void circle(double cx, double cy, double r, Rgb top, Rgb bottom) {
        for (int y = std::max(0, int(cy - r - 1)); y < std::min(h, int(cy + r + 2)); ++y)
            for (int x = std::max(0, int(cx - r - 1)); x < std::min(w, int(cx + r + 2)); ++x) {
                // Measured from the pixel's centre; coverage falls from 1 to 0 over the one pixel
                // around the rim.
                double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                Rgb c = mix(top, bottom, std::clamp((y + 0.5 - (cy - r)) / (2 * r), 0.0, 1.0));
                blend(x, y, c, std::clamp(r - d + 0.5, 0.0, 1.0));
            }
    }

    // A polygon, 4 x 4 samples per pixel, even-odd. Each sample row finds where the edges cross it
    // once; a sample is inside when an odd number of crossings lie to its right.
    void polygon(const std::vector<std::pair<double, double>>& pts, Rgb c, double alpha = 1) {
        // Starting the minima at the far edges and the maxima at 0 gives a polygon wholly outside
        // the canvas an empty box, which returns below.
        double minX = w, minY = h, maxX = 0, maxY = 0;
        for (auto [x, y] : pts) minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        const int x0 = std::max(0, int(minX)), x1 = std::min(w, int(std::ceil(maxX)));
        const int y0 = std::max(0, int(minY)), y1 = std::min(h, int(std::ceil(maxY)));
        if (x0 >= x1 || y0 >= y1) return;
        std::vector<int> covered(static_cast<size_t>(x1 - x0));
        std::vector<double> crossings;
        for (int y = y0; y < y1; ++y) {
            std::fill(covered.begin(), covered.end(), 0);
            for (int sy = 0; sy < 4; ++sy) {
                const double sampleY = y + (sy + 0.5) / 4;
                crossings.clear();
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    auto [xi, yi] = pts[i];
                    auto [xj, yj] = pts[j];
                    // An end exactly on the sample row counts as not below it, so a corner shared
                    // by two edges is not counted twice where the outline passes through. A
                    // horizontal edge fails the test, which keeps yj - yi from being 0 in the
                    // division.
                    if ((yi > sampleY) != (yj > sampleY)) crossings.push_back((xj - xi) * (sampleY - yi) / (yj - yi) + xi);
                }
                if (crossings.empty()) continue;
                // Sorted so that one walk from left to right serves the whole sample row; passed
                // then moves forward and never has to be reset within it.
                std::sort(crossings.begin(), crossings.end());
                size_t passed = 0;  // crossings at or left of the sample
                for (int x = x0; x < x1; ++x)
                    for (int sx = 0; sx < 4; ++sx) {
                        const double sampleX = x + (sx + 0.5) / 4;
                        while (passed < crossings.size() && !(sampleX < crossings[passed])) ++passed;
                        // With crossings at 2 and 7, a sample at 5 has one to its right and counts
                        // as inside, while samples at 1 and 8 have two and none.
                        covered[static_cast<size_t>(x - x0)] += static_cast<int>((crossings.size() - passed) & 1);
                    }
            }
            // covered holds 0 to 16 samples: a pixel with 12 of them inside is blended at three
            // quarters of alpha.
            for (int x = x0; x < x1; ++x) blend(x, y, c, alpha * covered[static_cast<size_t>(x - x0)] / 16);
        }
    }

    // A mask's alpha scaled into a size x size square at (x0, y0), 4 x 4 samples per pixel.
    void mask(const BitmapData& m, int x0, int y0, int size, Rgb c, double alpha = 1) {
        if (size <= 0 || m.width() <= 0 || m.height() <= 0) return;
        for (int j = 0; j < size; ++j)
            for (int i = 0; i < size; ++i) {
                int sum = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx) {
                        // Sample centres are mapped in proportion, so a mask that is not square is
                        // stretched to the square. The half keeps the last sample below m.width():
                        // for size 16 and a mask 64 wide it is 63.5, thus column 63.
                        int mx = int((i * 4 + sx + 0.5) * m.width() / (size * 4.0));
                        int my = int((j * 4 + sy + 0.5) * m.height() / (size * 4.0));
                        // Just the alpha of the mask counts; the colour comes from c.
                        sum += int(m.getPixel32(mx, my) >> 24);
                    }
                blend(x0 + i, y0 + j, c, alpha * sum / (16.0 * 255));
            }
    }

    // One line of text with its top-left at (x, y), or centred in the canvas when x < 0.
    void text(const std::string& s, double x, double y, int size, Rgb c, bool bold, Rgb* outline = nullptr) {
        ResolvedTextFormat f;
        f.font = "黑体";
        f.size = size;
        f.bold = bold;
        auto draw = [&](Rgb col, int dx, int dy) {
            f.color = packRgb(col);
            auto layout = TextLayout::layout({TextRun{s, f}}, w, false);
            TextLayout::position(layout, w);
            // x and y are tested separately, so a negative y centres the line in height just as a
            // negative x does across.
            double ox = x < 0 ? (w - layout.textWidth) / 2 - TextLayout::GUTTER : x;
            double oy = y < 0 ? (h - layout.textHeight) / 2 - TextLayout::GUTTER : y;
            TextLayout::draw(layout, PixelView{bmp.data(), w, h, w}, int(std::lround(ox)) + dx, int(std::lround(oy)) + dy,
                             0, 0, w, h);
        };
        // The outline is the same line drawn four times, one pixel to each side, so the text
        // itself has to be drawn last.
        if (outline)
            for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) draw(*outline, dx, dy);
        draw(c, 0, 0);
    }
};

// "a.b.Name" gives "Name" and a name without a dot is returned whole. A name that ends in a dot
// gives an empty string, which digit() checks for.
std::string lastSegment(const std::string& name) {
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

void panel(Canvas& cv, Rgb c) {
    int w = cv.w, h = cv.h;
    // Border width and corner radius follow the shorter side within limits: a 400 x 200 panel gets
    // t = 5, and r = 12 instead of 12.5.
    double t = std::clamp(std::min(w, h) / 40.0, 2.0, 6.0);
    double r = std::clamp(std::min(w, h) / 16.0, 3.0, 12.0);
    // This layer and the next pass a ring width because the body drawn after them covers the
    // inside. The second ring reaches in under the edge of the body, so no gap shows between them.
    cv.roundRect(0, 0, w, h, r, shade(c, 0.3), 1, 2);
    cv.roundRect(1, 1, w - 1, h - 1, r - 1, shade(c, 0.62), shade(c, 0.5), 1, t + 1);
    cv.roundRect(t, t, w - t, h - t, r - t / 2, shade(c, 1.06), shade(c, 0.82));
    // A faint light line just inside the border.
    cv.roundRect(t, t, w - t, t + 1, 0, shade(c, 1.3), 0.6);
    // Smaller panels get no title band. At 200 high the band is 200 / 14, about 14.3 pixels,
    // closed off by a dark line and a faint light one.
    if (h >= 60 && w >= 60) {
        double band = std::clamp(h / 14.0, 12.0, 30.0);
        cv.roundRect(t, t, w - t, t + band, std::max(0.0, r - t / 2), shade(c, 1.32), shade(c, 1.16));
        cv.roundRect(t, t + band, w - t, t + band + 1, 0, shade(c, 0.45));
        cv.roundRect(t, t + band + 1, w - t, t + band + 2, 0, shade(c, 1.2), 0.5);
    }
}

void button(Canvas& cv, Rgb c, PlaceholderState state, const BitmapData* icon) {
    int w = cv.w, h = cv.h;
    double r = std::clamp(h / 5.0, 3.0, 12.0);
    // Over and Disabled change the base colour, so the layers drawn below follow by themselves.
    // Down and Selected change the layers instead.
    if (state == PlaceholderState::Over) c = shade(c, 1.12);
    if (state == PlaceholderState::Disabled) c = grey(c);
    bool down = state == PlaceholderState::Down;
    cv.roundRect(0, 0, w, h, r, shade(c, 0.35));
    if (down) {
        // Pressed: the gradient runs from dark to light, the reverse of the raised face.
        cv.roundRect(1, 1, w - 1, h - 1, r - 1, shade(c, 0.62), shade(c, 0.9));
        cv.roundRect(2, 2, w - 2, 4, 0, shade(c, 0.4), 0.6);  // the shadow of the pressed edge
    } else {
        cv.roundRect(1, 1, w - 1, h - 1, r - 1, shade(c, 1.38), shade(c, 0.92));
        // Bevel: a light upper half and a dark lip at the bottom.
        cv.roundRect(2, 2, w - 2, h * 0.46, r - 2, shade(c, 1.5), shade(c, 1.2), 0.45);
        cv.roundRect(2, h - 4, w - 2, h - 1.5, 1, shade(c, 0.55), 0.8);
    }
    if (state == PlaceholderState::Selected) {
        cv.roundRect(0, 0, w, 2, 0, GOLD);
        cv.roundRect(0, h - 2, w, h, 0, GOLD);
    }
    if (icon) {
        // The icon is sized by the height alone: a 100 x 30 button gets one of 18 pixels at (41,
        // 6), or one pixel lower while pressed.
        int s = int(h * 0.62);
        int x = (w - s) / 2, y = (h - s) / 2 + (down ? 1 : 0);
        cv.mask(*icon, x, y + 1, s, shade(c, 0.35), 0.6);  // a soft shadow under the mark
        cv.mask(*icon, x, y, s, shade(c, 1.75));
    }
}

void item(Canvas& cv, Rgb c, PlaceholderState state, const BitmapData* icon) {
    int w = cv.w, h = cv.h;
    double r = std::clamp(h / 6.0, 3.0, 10.0);
    bool selected = state == PlaceholderState::Selected;
    if (selected || state == PlaceholderState::Over) c = shade(c, 1.22);
    if (state == PlaceholderState::Disabled) c = grey(c);
    cv.roundRect(0, 0, w, h, r, selected ? GOLD : shade(c, 0.4));
    // The shape beneath shows as a frame of this width: three pixels of gold when selected,
    // otherwise one dark pixel.
    double t = selected ? 3 : 1;
    cv.roundRect(t, t, w - t, h - t, r - t, shade(c, 1.1), shade(c, 0.78));
    // The slot on the left where a row shows its picture, when it has one.
    if (icon && h >= 24 && w >= 3 * h) {
        // A 200 x 48 row has m = 6 and s = 36, so the slot runs from (6, 6) to (42, 42) and holds
        // a 27 pixel mark at (10, 10).
        double m = std::max(4.0, h / 8.0), s = h - 2 * m;
        cv.roundRect(m, m, m + s, m + s, 4, shade(c, 0.4));
        cv.roundRect(m + 1, m + 1, m + s - 1, m + s - 1, 3, shade(c, 0.55), shade(c, 0.7));
        cv.mask(*icon, int(m + s * 0.12), int(m + s * 0.12), int(s * 0.76), shade(c, 1.45));
    }
}

void roundIcon(Canvas& cv, Rgb c, const std::string& name, const BitmapData* icon) {
    // The half pixel taken off r leaves room for the soft rim inside the bitmap.
    double d = std::min(cv.w, cv.h), cx = cv.w / 2.0, cy = cv.h / 2.0, r = d / 2 - 0.5;
    double t = std::max(1.5, d / 14);
    cv.circle(cx, cy, r, shade(c, 0.55), shade(c, 0.3));
    cv.circle(cx, cy, r - t, shade(c, 0.42), shade(c, 0.22));
    Rgb fg = shade(c, 1.3);
    if (icon) {
        int s = int(std::lround((r - t) * 2 * 0.74));
        cv.mask(*icon, int(std::lround(cx - s / 2.0)), int(std::lround(cy - s / 2.0)), s, fg);
    } else {
        std::string seg = lastSegment(name);
        // Without an icon the disc shows the first letter or digit of the last segment in upper
        // case, or stays blank if there is none. isalnum() is undefined for negative values, hence
        // the cast.
        auto it = std::find_if(seg.begin(), seg.end(), [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)); });
        if (it != seg.end())
            cv.text(std::string(1, char(std::toupper(static_cast<unsigned char>(*it)))), -1, -1,
                    std::max(6, int(r * 1.1)), fg, true);
    }
}

void portrait(Canvas& cv, Rgb c, const BitmapData* icon) {
    int w = cv.w, h = cv.h;
    double t = std::clamp(std::min(w, h) / 16.0, 2.0, 5.0);
    cv.roundRect(0, 0, w, h, t + 1, shade(GOLD, 0.45));
    cv.roundRect(1, 1, w - 1, h - 1, t, shade(GOLD, 1.15), shade(GOLD, 0.75));
    cv.roundRect(t, t, w - t, h - t, 2, shade(c, 0.7), shade(c, 0.35));
    if (icon) {
        int s = int(std::min(w, h) - 2 * t) * 0.86;
        // Centred across but standing on the lower border: at 64 x 64, t is 4 and s is 48, which
        // puts the mark at (8, 12).
        cv.mask(*icon, int((w - s) / 2), int(h - t - s), s, shade(c, 1.35));
    }
}

void building(Canvas& cv, Rgb c, const BitmapData* icon) {
    double w = cv.w, h = cv.h;
    double fh = std::min(h, w / 2);  // the footprint, a diamond at the bottom
    double base = h - fh / 2;
    cv.polygon({{w / 2, h - fh}, {w, base}, {w / 2, h}, {0, base}}, shade(c, 0.35), 0.55);
    // A block on the footprint: two walls and a roof, lit from the left.
    double in = 0.16, L = w * in, R = w * (1 - in), fy = h - fh * in, by = h - fh * (1 - in);
    // The upper limit equals base, so the side corners of the roof do not rise above the canvas.
    // At 100 x 120, fh is 50, base 95, fy 112 and by 78; top becomes 62.5, and the roof spans 15.5
    // to 49.5 in height.
    double top = std::max(0.0, std::min((h - fh) * 0.75 + fh * 0.2, h - fh * 0.5));
    Rgb edge = shade(c, 0.3);
    // Draws the three visible faces, with grow pushing their outer corners outwards. Drawing the
    // box first slightly larger in one dark colour and then at its true size leaves the outline.
    auto box = [&](double grow, Rgb left, Rgb right, Rgb roof) {
        double g = grow;
        cv.polygon({{L - g, base}, {w / 2, fy + g}, {w / 2, fy - top}, {L - g, base - top - g}}, left);
        cv.polygon({{w / 2, fy + g}, {R + g, base}, {R + g, base - top - g}, {w / 2, fy - top}}, right);
        cv.polygon({{w / 2, by - top - g}, {R + g, base - top}, {w / 2, fy - top + g}, {L - g, base - top}}, roof);
    };
    box(1.2, edge, edge, edge);  // the outline
    box(0, shade(c, 0.95), shade(c, 0.7), shade(c, 1.28));
    if (icon) {
        double s = std::min(R - L, fy - by) * 0.42;
        // base - top lies halfway between the front and back corners of the roof, so the mark sits
        // in its middle.
        cv.mask(*icon, int(w / 2 - s / 2), int((base - top) - s / 2), int(s), shade(c, 0.45));
    }
}

void tile(Canvas& cv, Rgb c) {
    double w = cv.w, h = cv.h;
    cv.polygon({{w / 2, 0}, {w, h / 2}, {w / 2, h}, {0, h / 2}}, shade(c, 0.6));
    // The inset is 4 % of each side, so the dark rim keeps the diamond's proportions: a 128 x 64
    // tile has 5.12 pixels left and right, 2.56 above and below.
    double ix = w * 0.04, iy = h * 0.04;
    cv.polygon({{w / 2, iy}, {w - ix, h / 2}, {w / 2, h - iy}, {ix, h / 2}}, c);
    // The upper half once more, slightly lighter, laid over the flat colour.
    cv.polygon({{w / 2, iy}, {w - ix, h / 2}, {w / 2, h / 2 + iy}, {ix, h / 2}}, shade(c, 1.1), 0.6);
}

// A trough is darker at the top than at the bottom, so it looks hollow, and may carry an icon. The
// other form runs from light to dark with a gloss on its upper part, and ignores the icon.
void bar(Canvas& cv, Rgb c, bool trough, const BitmapData* icon) {
    int w = cv.w, h = cv.h;
    double r = std::min(h / 2.0, 10.0);
    if (trough) {
        cv.roundRect(0, 0, w, h, r, shade(c, 0.5));
        cv.roundRect(1, 1, w - 1, h - 1, r - 1, shade(c, 0.6), shade(c, 1.0));
        if (icon) {
            int s = int(h * 0.7);
            cv.mask(*icon, (w - s) / 2, (h - s) / 2, s, shade(c, 2.0), 0.9);
        }
        return;
    }
    cv.roundRect(0, 0, w, h, r, shade(c, 0.5));
    cv.roundRect(1, 1, w - 1, h - 1, r - 1, shade(c, 1.35), shade(c, 0.85));
    cv.roundRect(2, 2, w - 2, std::max(3.0, h * 0.42), r - 2, shade(c, 1.6), 0.5);
}

void digit(Canvas& cv, Rgb c, const std::string& name) {
    std::string seg = lastSegment(name);
    if (seg.empty()) return;
    Rgb ink = shade(c, 0.3);
    // The last character of the last segment is what gets drawn: "font.Numeric7" shows a 7, at 80
    // % of the height but no smaller than 6.
    cv.text(std::string(1, seg.back()), -1, -1, std::max(6, int(cv.h * 0.8)), c, true, &ink);
}

}  // namespace

uint32_t PlaceholderPainter::baseColor(const std::string& name, const PlaceholderStyle& style) {
    static const uint32_t words[] = {0,        0x2F6BC8, 0x2F8436, 0x80868E, 0xB83A2E,
                                     0xD8A22A, 0x8A48B0, 0xC2601C, 0xD8D6CC};
    uint32_t h = hashOf(name);
    uint32_t base;
    if (style.color != PlaceholderColor::None) {
        // The enum's value is the index, so the table must keep the order of PlaceholderColor and
        // grow with it.
        base = words[static_cast<int>(style.color)];
    } else {
        static const uint32_t icons[] = {0x2F6BC8, 0x3C9A3C, 0xB83A2E, 0xD8A22A, 0x8A48B0, 0xD9752A};
        static const uint32_t tiles[] = {0x5E8C3A, 0x7A8F3E, 0x8C7A4E, 0x6E9A50};
        switch (style.kind) {
            case PlaceholderKind::Panel: base = 0x3D4660; break;
            case PlaceholderKind::Button: base = words[1]; break;
            case PlaceholderKind::Item: base = 0x5A4630; break;
            // The top byte of the hash picks the colour, and the variations below use lower bits,
            // so names with the same pick can still differ in shade.
            case PlaceholderKind::Icon: base = icons[(h >> 24) % 6]; break;
            case PlaceholderKind::Portrait: base = 0x4A5878; break;
            case PlaceholderKind::Building: base = 0xA8865A; break;
            case PlaceholderKind::Tile: base = tiles[(h >> 24) % 4]; break;
            case PlaceholderKind::Bar: base = style.trough ? 0x3A3C44 : 0xD8A22A; break;
            case PlaceholderKind::Digit: base = 0xF0C850; break;
            default: base = 0x3D4660;
        }
    }
    // A little variety by name: brightness within +-6 %, each channel within +-5 levels.
    Rgb c = shade(rgbOf(base), 0.94 + double(h & 0xFF) / 255 * 0.12);
    if (c.r > 255 || c.g > 255 || c.b > 255) c = rgbOf(base);
    // Each channel has its own four hash bits, and 0 to 15 becomes -5 to +5: 9 gives 9 * 10 / 15 -
    // 5 = 1. A channel may drop below 0 here; packRgb() brings it back.
    c.r += double((h >> 8) & 0xF) * 10 / 15 - 5;
    c.g += double((h >> 12) & 0xF) * 10 / 15 - 5;
    c.b += double((h >> 16) & 0xF) * 10 / 15 - 5;
    return packRgb(c);
}

BitmapDataPtr PlaceholderPainter::paint(const std::string& name, int width, int height, const PlaceholderStyle& style,
                                        const BitmapData* icon, bool showName) {
    // Starts fully transparent, so what the shapes leave uncovered, such as the area around a disc
    // or diamond, stays see-through.
    auto bmp = BitmapData::create(width, height, true, 0x00000000u);
    Canvas cv{*bmp, width, height};
    Rgb c = rgbOf(baseColor(name, style));
    switch (style.kind) {
        case PlaceholderKind::Panel: panel(cv, c); break;
        case PlaceholderKind::Button: button(cv, c, style.state, icon); break;
        case PlaceholderKind::Item: item(cv, c, style.state, icon); break;
        case PlaceholderKind::Icon: roundIcon(cv, c, name, icon); break;
        case PlaceholderKind::Portrait: portrait(cv, c, icon); break;
        case PlaceholderKind::Building: building(cv, c, icon); break;
        case PlaceholderKind::Tile: tile(cv, c); break;
        case PlaceholderKind::Bar: bar(cv, c, style.trough, icon); break;
        case PlaceholderKind::Digit: digit(cv, c, name); break;
    }
    // panel() takes no icon, so its emblem is added here, over the finished body.
    if (style.kind == PlaceholderKind::Panel && icon) {
        // An emblem faintly in the middle of the body.
        int s = std::min(width, height) / 3;
        cv.mask(*icon, (width - s) / 2, (height - s) / 2, s, shade(c, 1.3), 0.35);
    }
    if (showName) {
        // text() takes a pointer to a colour that is not const, hence the copy of INK.
        Rgb ink = INK;
        // Drawn last so that no shape covers it; the size is a quarter of the height, held between
        // 8 and 12.
        cv.text(lastSegment(name), 3, 1, std::clamp(height / 4, 8, 12), rgbOf(0xFFFFFF), false, &ink);
    }
    bmp->touch();
    return bmp;
}

}  // namespace rt
