#pragma once
// Lays styled runs out in lines and draws them into 32-bit ARGB pixels (0xAARRGGBB, straight alpha).
//
// Coordinates are those of a text field: the text area starts at the 2-pixel gutter (GUTTER) inside
// the field's edge, plus the paragraph's left margin (and its indent on a paragraph's first line).
// Breaks: '\n' always ends a line; with word wrap a line breaks after a space, before or after any
// CJK character, and inside a word only when the word alone is wider than the line.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/HtmlText.h"
#include "platform/text/TextFormat.h"

namespace rt {

struct PixelView {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int stride = 0;  // in pixels
};

struct TextLayoutSegment {
    std::u32string text;
    ResolvedTextFormat format;
    double x = 0;  // from the line's start
    double width = 0;
};

struct TextLayoutLine {
    std::vector<TextLayoutSegment> segments;
    ResolvedTextFormat paragraph;  // align, margins, indent and leading of the line's paragraph
    bool firstOfParagraph = true;
    double x = 0, y = 0;  // in field coordinates, set by TextLayout::position
    double width = 0;     // of the glyphs, trailing spaces excluded
    double ascent = 0, descent = 0;
};

struct TextLayoutResult {
    std::vector<TextLayoutLine> lines;
    double textWidth = 0;   // widest line (margins excluded)
    double textHeight = 0;  // lines with the leading between them
};

class TextLayout {
public:
    static constexpr int GUTTER = 2;

    // Lays out `runs`. `fieldWidth` is the width of the field; it limits lines only when `wordWrap`.
    static TextLayoutResult layout(const std::vector<TextRun>& runs, double fieldWidth, bool wordWrap);
    // Places each line in a field of `fieldWidth` by its paragraph's alignment and margins.
    static void position(TextLayoutResult& r, double fieldWidth);
    // Draws the glyphs, with (originX, originY) the field's top-left in `dst`; clipped to `clip`
    // (in dst pixels) and to dst.
    static void draw(const TextLayoutResult& r, PixelView dst, int originX, int originY, int clipX, int clipY, int clipW,
                     int clipH);
    // Width in pixels of `text` on one line in `format` (no gutter, no margins).
    static double measure(const std::u32string& text, const ResolvedTextFormat& format);

    static std::u32string toUtf32(const std::string& utf8);
    static std::string toUtf8(const std::u32string& s);
    static bool isCjk(char32_t c);
    // Drops the rendered glyphs (called when fonts are closed).
    static void clearGlyphCache();
    // The rendered glyphs held, and their masks' bytes (memory reports).
    static size_t glyphCacheCount();
    static size_t glyphCacheBytes();
};

}  // namespace rt
