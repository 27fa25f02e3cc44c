/*
 * Breaks runs of formatted text into lines, places them and draws them into a pixel buffer,
 * checking each stage. layout() gives the lines with their sizes, position() then fills in where
 * each line starts, and draw() paints the result inside a clip. Expected widths come from
 * measure() with the same font, so the tests do not depend on exact glyph sizes. Font lookup and
 * the pool of rendered glyphs are checked too.
 */
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/text/FontLibrary.h"
#include "support/TestEnv.h"

namespace {

class TextLayoutTest : public testsupport::RuntimeTest {
protected:
    rt::ResolvedTextFormat fmt(int size = 20) {
        rt::ResolvedTextFormat f;
        f.font = "黑体";
        f.size = size;
        f.color = 0xFFFFFF;
        return f;
    }
    std::vector<rt::TextRun> runs(const std::string& s, int size = 20) { return {rt::TextRun{s, fmt(size)}}; }
    // Joins a line's segments, since a line may be made of several, and turns them into UTF-8 to
    // compare with a literal.
    static std::string lineText(const rt::TextLayoutLine& l) {
        std::u32string s;
        for (auto& seg : l.segments) s += seg.text;
        return rt::TextLayout::toUtf8(s);
    }
};

TEST_F(TextLayoutTest, EveryFaceNameResolvesToTheCjkFont) {
    EXPECT_EQ(rt::FontLibrary::resolvePath("黑体"), rt::FontLibrary::DEFAULT_FONT_FILE);
    EXPECT_EQ(rt::FontLibrary::resolvePath("NoSuchFace"), rt::FontLibrary::DEFAULT_FONT_FILE);
    ASSERT_NE(rt::FontLibrary::font("黑体", 20, false, false, false), nullptr);
    app().settings().set("font.path", "does/not/exist.ttf");
    // A configured font file that does not exist is passed over, and the default is used as
    // before.
    EXPECT_EQ(rt::FontLibrary::resolvePath("黑体"), rt::FontLibrary::DEFAULT_FONT_FILE);
}

TEST_F(TextLayoutTest, ChineseTextHasWidthAndOneLine) {
    auto r = rt::TextLayout::layout(runs("中文测试"), 1000, false);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_GT(r.textWidth, 60);
    EXPECT_GT(r.textHeight, 15);
    // CJK glyphs of one font are all one advance wide.
    EXPECT_DOUBLE_EQ(r.textWidth, 4 * rt::TextLayout::measure(U"中", fmt()));
}

TEST_F(TextLayoutTest, LineBreaksAlwaysEndALine) {
    auto r = rt::TextLayout::layout(runs("ab\n\ncd"), 1000, false);
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(lineText(r.lines[0]), "ab");
    EXPECT_EQ(lineText(r.lines[1]), "");
    EXPECT_GT(r.lines[1].ascent, 0);  // an empty line keeps its height
    EXPECT_GT(r.lines[2].y, r.lines[1].y);
}

TEST_F(TextLayoutTest, WordWrapBreaksAtSpacesAndCjkAnywhere) {
    double w = rt::TextLayout::measure(U"hello", fmt());
    // Room for "hello" but not "hello world".
    auto r = rt::TextLayout::layout(runs("hello world"), w + 4 + 8, true);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(lineText(r.lines[0]), "hello ");
    EXPECT_EQ(lineText(r.lines[1]), "world");

    double cjk = rt::TextLayout::measure(U"中", fmt());
    // Room for three characters, the gutter and one spare pixel. Seven characters therefore fall
    // into lines of 3, 3 and 1, with no spaces needed to break at.
    auto c = rt::TextLayout::layout(runs("一二三四五六七"), 3 * cjk + 4 + 1, true);
    ASSERT_EQ(c.lines.size(), 3u);
    EXPECT_EQ(lineText(c.lines[0]), "一二三");
    EXPECT_EQ(lineText(c.lines[2]), "七");
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineIsCut) {
    double w = rt::TextLayout::measure(U"abc", fmt());
    auto r = rt::TextLayout::layout(runs("abcdefgh"), w + 4 + 1, true);
    // A minimum, because letters differ in width and later lines may hold more or fewer than
    // three.
    ASSERT_GE(r.lines.size(), 3u);
    EXPECT_EQ(lineText(r.lines[0]), "abc");
    for (auto& l : r.lines) EXPECT_LE(l.width, w + 1);
}

TEST_F(TextLayoutTest, AlignmentAndMarginsPlaceLines) {
    auto f = fmt();
    f.leftMargin = 10;
    f.rightMargin = 20;
    for (auto [align, expect] : {std::pair{rt::TextFormatAlign::Left, 0}, {rt::TextFormatAlign::Center, 1}, {rt::TextFormatAlign::Right, 2}}) {
        f.align = align;
        auto r = rt::TextLayout::layout({rt::TextRun{"ab", f}}, 200, false);
        // Needed before x is read: the offset depends on the field's full width as well as on the
        // line.
        rt::TextLayout::position(r, 200);
        // With a width of 200 the line may use x from 12 to 178, two pixels of gutter plus the
        // margin on each side. Only the centred case rounds down, which keeps the line on a whole
        // pixel.
        double left = 2 + 10, right = 200 - 2 - 20, free = right - left - r.lines[0].width;
        double want = expect == 0 ? left : expect == 1 ? left + std::floor(free / 2) : left + free;
        EXPECT_DOUBLE_EQ(r.lines[0].x, want);
    }
}

TEST_F(TextLayoutTest, LeadingGoesBetweenLinesOnly) {
    auto f = fmt();
    auto one = rt::TextLayout::layout({rt::TextRun{"a", f}}, 100, false);
    f.leading = 7;
    auto two = rt::TextLayout::layout({rt::TextRun{"a\nb", f}}, 100, false);
    // Two lines have one gap, so the 7 counts once. Leading after the last line would give 14.
    EXPECT_DOUBLE_EQ(two.textHeight, 2 * one.textHeight + 7);
}

TEST_F(TextLayoutTest, DrawPaintsTheColourInsideTheClipOnly) {
    auto f = fmt(30);
    f.color = 0x00FF00;
    auto r = rt::TextLayout::layout({rt::TextRun{"中文", f}}, 200, false);
    rt::TextLayout::position(r, 200);
    const int W = 80, H = 40;
    std::vector<uint32_t> px(W * H, 0);
    // The clip ends at x = 40, half the buffer, while two characters of size 30 reach past it.
    // There is text to cut, so an empty right half means something.
    rt::TextLayout::draw(r, rt::PixelView{px.data(), W, H, W}, 0, 0, 0, 0, W / 2, H);
    int opaqueLeft = 0, right = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            uint32_t p = px[y * W + x];
            if (x >= W / 2) right += p != 0;
            else if ((p >> 24) == 255) {
                ++opaqueLeft;
                EXPECT_EQ(p & 0xFFFFFF, 0x00FF00u);
            }
        }
    EXPECT_GT(opaqueLeft, 20);
    EXPECT_EQ(right, 0);
}

TEST_F(TextLayoutTest, InvalidUtf8BecomesReplacementCharacters) {
    // FF can never appear in UTF-8, and C3 starts a two-byte character whose second byte is
    // missing. Each becomes one replacement character, which makes three with the "a".
    std::string bad = "a\xff\xc3";
    auto u = rt::TextLayout::toUtf32(bad);
    ASSERT_EQ(u.size(), 3u);
    EXPECT_EQ(u[1], U'\uFFFD');
    EXPECT_NO_THROW(rt::TextLayout::layout(runs(bad), 100, true));
}

// The rendered glyphs are a pool with a ceiling: many large glyphs do not grow it past its
// ceiling, and text drawn after it started again looks as it did.
TEST_F(TextLayoutTest, TheGlyphPoolStaysUnderItsCeilingAndDrawsTheSame) {
    auto draw = [&](const std::string& text, int size) {
        auto r = rt::TextLayout::layout(runs(text, size), 2000, false);
        std::vector<uint32_t> px(size_t(600) * 300, 0);
        rt::TextLayout::draw(r, rt::PixelView{px.data(), 600, 300, 600}, 0, 0, 0, 0, 600, 300);
        return px;
    };
    const auto before = draw("城市 city", 40);
    std::u32string many;
    for (char32_t c = 0x4E00; c < 0x4E00 + 400; ++c) many += c;
    // Draws 400 different characters, four at a time. A box of 200 by 200 at one byte a pixel is
    // 40,000 bytes, so about 105 of them would already fill the 4 MiB allowed below.
    for (size_t i = 0; i < many.size(); i += 4) draw(rt::TextLayout::toUtf8(many.substr(i, 4)), 200);
    EXPECT_LE(rt::TextLayout::glyphCacheBytes(), size_t{4} << 20);
    // Rules out passing the limit by keeping nothing at all.
    EXPECT_GT(rt::TextLayout::glyphCacheCount(), 0u);
    EXPECT_EQ(draw("城市 city", 40), before);
}

}  // namespace
