/*
 * Turns styled runs into positioned lines and paints them into a pixel buffer. layout() flattens
 * the runs into one list of characters, cuts it into paragraphs and lines, and sets widths,
 * heights and y; position() then fills in x, so it has to run before draw(). Measuring, line
 * breaking and drawing take their advances from the same glyph cache, which keeps measured and
 * painted text in step. That cache and its byte count are shared by the whole program and are
 * emptied together, when the ceiling is reached or when clearGlyphCache() is called.
 */
#include "platform/text/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/Encoding.h"
#include "platform/text/FontLibrary.h"

namespace rt {
namespace {

// A rendered glyph: an 8-bit coverage mask at the pen position, FontHeight rows high.
struct Glyph {
    int width = 0, height = 0;
    int advance = 0;
    int offsetX = 0;  // where the mask starts from the pen (negative left bearing)
    std::vector<uint8_t> mask;
};

// The font is identified by its address alone. Entries must be dropped when a font is closed, or a
// new font opened at the same address would be given the old one's glyphs.
struct GlyphKey {
    TTF_Font* font;
    char32_t cp;
    bool operator==(const GlyphKey&) const = default;
};
struct GlyphKeyHash {
    size_t operator()(const GlyphKey& k) const { return std::hash<const void*>()(k.font) ^ (k.cp * 2654435761u); }
};

// The rendered glyphs are a pool with a ceiling: when it is full it starts again empty (a glyph is
// rendered the same way every time, so what is drawn does not change).
constexpr size_t GLYPH_CACHE_MAX_BYTES = size_t{4} << 20;
// Running total of bytesOf() over the cached glyphs. It has to change wherever the cache does, or
// the ceiling is tested against a wrong figure.
size_t glyphBytes = 0;

// An estimate: the key, the glyph record and its mask are counted, but not the map's own nodes and
// buckets.
size_t bytesOf(const Glyph& g) { return sizeof(GlyphKey) + sizeof(Glyph) + g.mask.capacity(); }

std::unordered_map<GlyphKey, Glyph, GlyphKeyHash>& glyphCache() {
    // Never destroyed: the font cache clears it from its own destructor at exit.
    static auto* c = new std::unordered_map<GlyphKey, Glyph, GlyphKeyHash>();
    return *c;
}

TTF_Font* fontFor(const ResolvedTextFormat& f) { return FontLibrary::font(f.font, f.size, f.bold, f.italic, false); }

// A tab is measured and painted as one space; there are no tab stops.
char32_t drawable(char32_t c) {
    if (c == '\t') return ' ';
    return c;
}

// Finds the glyph or renders it on first use. The reference stays good when the map grows, but a
// later call that fills the cache clears it, so use the result before asking for another glyph.
const Glyph& glyph(TTF_Font* font, char32_t c) {
    auto& cache = glyphCache();
    GlyphKey key{font, c};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    Glyph g;
    char32_t d = drawable(c);
    int minx = 0, maxx, miny, maxy, adv;
    // If the metrics can't be read the glyph gets no advance and no offset, and the uninitialised
    // outputs are not used.
    if (TTF_GlyphMetrics32(font, d, &minx, &maxx, &miny, &maxy, &adv) != 0) adv = minx = 0;
    g.advance = adv;
    g.offsetX = std::min(0, minx);
    // Spaces, control characters and characters the font lacks get an empty mask. They are cached
    // all the same, and still move the pen by their advance.
    if (d != ' ' && d >= 0x20 && TTF_GlyphIsProvided32(font, d)) {
        SDL_Color white{255, 255, 255, 255};
        SDL_Surface* s = TTF_RenderGlyph32_Blended(font, d, white);
        if (s) {
            // Converting to ARGB8888 puts alpha in the top byte of each pixel, which is what the
            // shift by 24 below reads as coverage.
            SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            if (conv) {
                g.width = conv->w;
                g.height = conv->h;
                g.mask.resize(static_cast<size_t>(g.width) * g.height);
                SDL_LockSurface(conv);
                for (int y = 0; y < g.height; ++y) {
                    // The pitch is in bytes and may include padding, so the row address is worked
                    // out on a byte pointer before the cast to pixels.
                    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch);
                    for (int x = 0; x < g.width; ++x) g.mask[static_cast<size_t>(y) * g.width + x] = static_cast<uint8_t>(row[x] >> 24);
                }
                SDL_UnlockSurface(conv);
                SDL_FreeSurface(conv);
            }
        }
    }
    // Tested before the insert, so a glyph that doesn't fit empties the cache and becomes its
    // first new entry.
    if (glyphBytes + bytesOf(g) > GLYPH_CACHE_MAX_BYTES) {
        cache.clear();
        glyphBytes = 0;
    }
    // Counted before the move below, which takes the mask out of g and would leave its size out of
    // the total.
    glyphBytes += bytesOf(g);
    return cache.emplace(key, std::move(g)).first->second;
}

double advanceOf(TTF_Font* font, char32_t c) {
    if (!font || c == '\n') return 0;
    return glyph(font, c).advance;
}

// Source-over of one straight-alpha colour with coverage `a` (0..255) onto a straight-alpha pixel.
inline void blend(uint32_t& dst, uint32_t rgb, unsigned a) {
    if (a == 0) return;
    unsigned da = dst >> 24;
    // Full coverage hides the old pixel, and a fully transparent pixel has no colour to mix in;
    // either way the new colour is stored as it is.
    if (a == 255 || da == 0) {
        dst = (a << 24) | rgb;
        return;
    }
    // Integer source-over. Black with a = 128 over opaque white gives outA = 128 + 255 * 127 / 255
    // = 255 and channels of 32385 / 255 = 127, so 0xFF7F7F7F. outA can't be zero here because a is
    // at least 1.
    unsigned outA = a + da * (255 - a) / 255;
    auto ch = [&](int shift) {
        unsigned s = (rgb >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        return (s * a + d * da * (255 - a) / 255) / outA;
    };
    dst = (outA << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

// One character and the index of the run it came from. Paragraph and line limits are indexes into
// a list of these, so a line can cross runs freely.
struct Unit {
    size_t run;
    char32_t cp;
};

}  // namespace

void TextLayout::clearGlyphCache() {
    glyphCache().clear();
    glyphBytes = 0;
}

size_t TextLayout::glyphCacheCount() { return glyphCache().size(); }

size_t TextLayout::glyphCacheBytes() { return glyphBytes; }

// The ranges also take in kana, Hangul syllables, CJK punctuation and fullwidth forms, so a
// wrapped line may break beside those too.
bool TextLayout::isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

std::u32string TextLayout::toUtf32(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int n;
        if (c < 0x80) { cp = c; n = 1; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; n = 2; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; n = 3; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; n = 4; }
        else { out += U'\uFFFD'; ++i; continue; }
        if (i + n > s.size()) { out += U'\uFFFD'; break; }
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // A bad sequence costs one byte and gives one U+FFFD, and decoding resumes at the next
        // byte. E4 41 42 therefore becomes U+FFFD, 'A', 'B', while the valid E4 B8 AD becomes
        // U+4E2D.
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { out += U'\uFFFD'; ++i; continue; }
        out += cp;
        i += n;
    }
    return out;
}

std::string TextLayout::toUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t cp : s) encoding::appendUtf8(out, uint32_t(cp));
    return out;
}

// Adds up plain advances, without kerning. Trailing spaces count here, unlike in a laid-out line's
// width; a newline adds nothing, and without a font the result is 0.
double TextLayout::measure(const std::u32string& text, const ResolvedTextFormat& format) {
    TTF_Font* f = fontFor(format);
    double w = 0;
    for (char32_t c : text) w += advanceOf(f, c);
    return w;
}

TextLayoutResult TextLayout::layout(const std::vector<TextRun>& runs, double fieldWidth, bool wordWrap) {
    TextLayoutResult result;
    std::vector<Unit> units;
    std::vector<std::u32string> texts;
    for (size_t r = 0; r < runs.size(); ++r) {
        for (char32_t c : toUtf32(runs[r].text)) {
            // Other control characters are dropped, so "\r\n" makes one line break and not two.
            if (c < 0x20 && c != '\n' && c != '\t') continue;
            units.push_back(Unit{r, c});
        }
    }
    std::vector<TTF_Font*> fonts(runs.size());
    for (size_t r = 0; r < runs.size(); ++r) fonts[r] = fontFor(runs[r].format);
    ResolvedTextFormat base = runs.empty() ? ResolvedTextFormat{} : runs.front().format;

    // A line is as tall as its largest ascent plus its largest descent. SDL_ttf reports descent as
    // a negative number, hence the sign change. An empty line takes its height from the run passed
    // in, so blank lines keep their space.
    auto lineMetrics = [&](TextLayoutLine& line, size_t runForEmpty) {
        line.ascent = line.descent = 0;
        auto add = [&](const ResolvedTextFormat& f) {
            if (TTF_Font* font = fontFor(f)) {
                line.ascent = std::max<double>(line.ascent, TTF_FontAscent(font));
                line.descent = std::max<double>(line.descent, -TTF_FontDescent(font));
            }
        };
        if (line.segments.empty()) add(runs.empty() ? base : runs[runForEmpty].format);
        for (auto& s : line.segments) add(s.format);
    };

    // Builds a line from units [from, to) (trailing spaces kept in segments but not in width).
    auto emit = [&](size_t from, size_t to, bool firstOfParagraph, const ResolvedTextFormat& para, size_t runHint) {
        TextLayoutLine line;
        line.paragraph = para;
        line.firstOfParagraph = firstOfParagraph;
        double x = 0, widthNoTrail = 0;
        for (size_t i = from; i < to; ++i) {
            const Unit& u = units[i];
            if (u.cp == '\n') continue;
            // Neighbouring runs with equal formats share a segment; a new one starts where the
            // format changes, at the current pen position.
            if (line.segments.empty() || line.segments.back().format != runs[u.run].format) {
                line.segments.push_back(TextLayoutSegment{{}, runs[u.run].format, x, 0});
            }
            double adv = advanceOf(fonts[u.run], u.cp);
            line.segments.back().text += u.cp;
            line.segments.back().width += adv;
            x += adv;
            // Moves up only on visible characters, so spaces at the end are left out of the width
            // while spaces between words are counted.
            if (u.cp != ' ' && u.cp != '\t') widthNoTrail = x;
        }
        line.width = widthNoTrail;
        lineMetrics(line, to > from ? units[from].run : runHint);
        result.lines.push_back(std::move(line));
    };

    size_t i = 0;
    bool firstOfParagraph = true;
    size_t lastRun = 0;
    // The bound includes units.size() so that empty text still yields one line, and "a\n" yields
    // two: "a" and an empty line after it.
    while (i <= units.size()) {
        size_t paraStart = i;
        size_t paraEnd = paraStart;
        while (paraEnd < units.size() && units[paraEnd].cp != '\n') ++paraEnd;
        // The first character decides the paragraph's alignment, margins, indent and leading. For
        // a blank paragraph that is its '\n'; after a final '\n' it is the run of the last
        // paragraph that had a character.
        const ResolvedTextFormat& para = paraStart < units.size() ? runs[units[paraStart].run].format
                                                                  : (runs.empty() ? base : runs[lastRun].format);
        if (paraStart < units.size()) lastRun = units[paraStart].run;
        firstOfParagraph = true;
        size_t lineStart = paraStart;
        if (paraStart == paraEnd) {
            emit(paraStart, paraEnd, true, para, paraStart < units.size() ? units[paraStart].run : lastRun);
        }
        while (lineStart < paraEnd) {
            // A 100-pixel field with no margins and an indent of 10 leaves 86 pixels on the first
            // line and 96 on the lines after it.
            double avail = fieldWidth - 2 * GUTTER - para.leftMargin - para.rightMargin - (firstOfParagraph ? para.indent : 0);
            if (!wordWrap) {
                emit(lineStart, paraEnd, firstOfParagraph, para, 0);
                lineStart = paraEnd;
                break;
            }
            double x = 0;
            size_t lastBreak = lineStart;  // a line may end before this unit
            size_t k = lineStart;
            for (; k < paraEnd; ++k) {
                const Unit& u = units[k];
                bool space = u.cp == ' ' || u.cp == '\t';
                // Updated before the width test, so the character that overflows can itself be the
                // start of the next line.
                if (k > lineStart && (isCjk(u.cp) || (k > 0 && isCjk(units[k - 1].cp)) || (k > 0 && (units[k - 1].cp == ' ' || units[k - 1].cp == '\t'))))
                    lastBreak = k;
                double adv = advanceOf(fonts[u.run], u.cp);
                // Spaces may run past the edge without forcing a break. Requiring k > lineStart
                // puts at least one character on a line, without which a very narrow field would
                // loop forever.
                if (!space && x + adv > avail && k > lineStart) break;
                x += adv;
            }
            if (k >= paraEnd) {
                emit(lineStart, paraEnd, firstOfParagraph, para, 0);
                lineStart = paraEnd;
                break;
            }
            // With 10-pixel characters and 35 pixels available, "ab cd" overflows at 'c' (40). The
            // last break is also at 'c', so the line is "ab " with a width of 20, and "cd" goes on
            // the next.
            size_t end = lastBreak > lineStart ? lastBreak : k;  // a word wider than the line is cut
            emit(lineStart, end, firstOfParagraph, para, 0);
            firstOfParagraph = false;
            lineStart = end;
            while (lineStart < paraEnd && (units[lineStart].cp == ' ' || units[lineStart].cp == '\t')) ++lineStart;
        }
        if (paraEnd >= units.size()) break;
        i = paraEnd + 1;
    }

    double y = GUTTER;
    for (size_t n = 0; n < result.lines.size(); ++n) {
        auto& line = result.lines[n];
        line.y = y;
        double h = line.ascent + line.descent;
        // Leading goes below a line, taken from that line's own paragraph; the last line adds
        // none. The gutter is in y but not in textHeight.
        double lead = n + 1 < result.lines.size() ? line.paragraph.leading : 0;
        y += h + lead;
        result.textHeight += h + lead;
        result.textWidth = std::max(result.textWidth, line.width);
    }
    return result;
}

void TextLayout::position(TextLayoutResult& r, double fieldWidth) {
    for (auto& line : r.lines) {
        const auto& p = line.paragraph;
        double left = GUTTER + p.leftMargin + (line.firstOfParagraph ? p.indent : 0);
        double right = fieldWidth - GUTTER - p.rightMargin;
        // Clamped at zero so that a line wider than its space starts at the left edge whatever its
        // alignment. For a field of 100 without margins and a line of 31, free is 65: centred x is
        // 2 + 32 = 34, right-aligned x is 67.
        double free = std::max(0.0, right - left - line.width);
        switch (p.align) {
            case TextFormatAlign::Left: line.x = left; break;
            case TextFormatAlign::Center: line.x = left + std::floor(free / 2); break;
            case TextFormatAlign::Right: line.x = left + free; break;
        }
    }
}

void TextLayout::draw(const TextLayoutResult& r, PixelView dst, int originX, int originY, int clipX, int clipY, int clipW,
                      int clipH) {
    if (!dst.pixels) return;
    // The clip rectangle is cut to the buffer once here; the pixel tests below rely on it to stay
    // inside dst.
    int cx0 = std::max(0, clipX), cy0 = std::max(0, clipY);
    int cx1 = std::min(dst.width, clipX + clipW), cy1 = std::min(dst.height, clipY + clipH);
    if (cx0 >= cx1 || cy0 >= cy1) return;
    for (const auto& line : r.lines) {
        for (const auto& seg : line.segments) {
            TTF_Font* font = fontFor(seg.format);
            if (!font) continue;
            int ascent = TTF_FontAscent(font);
            double pen = originX + line.x + seg.x;
            // Lowers a smaller font by the difference in ascent so that mixed sizes share a
            // baseline: a font with ascent 12 on a line with ascent 20 starts 8 pixels down.
            int top = static_cast<int>(std::lround(originY + line.y + line.ascent - ascent));
            uint32_t rgb = seg.format.color & 0xFFFFFF;
            for (char32_t c : seg.text) {
                const Glyph& g = glyph(font, c);
                // The pen stays fractional and is rounded per glyph, so rounding errors don't add
                // up along the line.
                int gx = static_cast<int>(std::lround(pen)) + g.offsetX;
                for (int y = 0; y < g.height; ++y) {
                    int py = top + y;
                    if (py < cy0 || py >= cy1) continue;
                    uint32_t* row = dst.pixels + static_cast<size_t>(py) * dst.stride;
                    for (int x = 0; x < g.width; ++x) {
                        int px = gx + x;
                        if (px < cx0 || px >= cx1) continue;
                        blend(row[px], rgb, g.mask[static_cast<size_t>(y) * g.width + x]);
                    }
                }
                pen += g.advance;
            }
            if (seg.format.underline) {
                // Thickness and distance below the baseline grow with the size: 1 and 1 pixel at
                // size 12, 3 and 4 at size 48. The segment's width is used, so trailing spaces are
                // underlined too.
                int thick = std::max(1, seg.format.size / 16);
                int uy = static_cast<int>(std::lround(originY + line.y + line.ascent)) + std::max(1, seg.format.size / 12);
                int x0 = static_cast<int>(std::lround(originX + line.x + seg.x));
                int x1 = static_cast<int>(std::lround(originX + line.x + seg.x + seg.width));
                for (int y = uy; y < uy + thick; ++y) {
                    if (y < cy0 || y >= cy1) continue;
                    for (int x = std::max(x0, cx0); x < std::min(x1, cx1); ++x)
                        blend(dst.pixels[static_cast<size_t>(y) * dst.stride + x], rgb, 255);
                }
            }
        }
    }
}

}  // namespace rt
