/*
 * Parses small pieces of HTML into runs of text, each with a fully resolved format, and checks the
 * run borders, the formats and the joined plain text. Parsing starts from a base format, tags
 * change it for what they enclose, and a closing tag brings back the format from before. Malformed
 * markup must still give text.
 */
#include "platform/text/HtmlText.h"

#include <gtest/gtest.h>

namespace {

// The format outside all tags. Tests compare against its size 20 and white colour, so changing
// them changes the expected values below.
rt::ResolvedTextFormat base() {
    rt::ResolvedTextFormat f;
    f.font = "黑体";
    f.size = 20;
    f.color = 0xFFFFFF;
    return f;
}

TEST(HtmlText, FontTagSetsColourSizeAndFaceUntilItCloses) {
    auto runs = rt::HtmlText::parse("a<font color=\"#FF0000\" size=\"30\" face=\"Arial\">b</font>c", base());
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[1].format.color, 0xFF0000u);
    EXPECT_EQ(runs[1].format.size, 30);
    EXPECT_EQ(runs[1].format.font, "Arial");
    EXPECT_EQ(runs[2].format, base());
}

TEST(HtmlText, RelativeSizesAndNestedStyles) {
    auto runs = rt::HtmlText::parse("<font size='+4'><b>x<i>y</i></b><u>z</u></font>", base());
    ASSERT_EQ(runs.size(), 3u);
    // A signed size is relative to the surrounding one: 20 + 4 = 24.
    EXPECT_EQ(runs[0].format.size, 24);
    EXPECT_TRUE(runs[0].format.bold);
    EXPECT_FALSE(runs[0].format.italic);
    EXPECT_TRUE(runs[1].format.bold && runs[1].format.italic);
    EXPECT_TRUE(runs[2].format.underline);
    EXPECT_FALSE(runs[2].format.bold);
}

// Markup that cannot be read stays as text: "a < b" opens no tag and "<b" never ends. Character
// references to 0, to a surrogate (D800) or beyond 10FFFF name no valid character and are kept as
// typed.
TEST(HtmlText, PlainTextOfMarkup) {
    struct Case {
        const char* html;
        const char* plain;
    } cases[] = {
        {"<b>bold</b> text", "bold text"},
        {"one<br>two<BR/>three", "one\ntwo\nthree"},
        {"&lt;b&gt; &amp; &quot;q&quot; &apos;", "<b> & \"q\" '"},
        {"&#20013;&#x6587;", "中文"},
        {"a < b and c>d", "a < b and c>d"},
        {"&unknown; &#0; &#xD800; &#99999999;", "&unknown; &#0; &#xD800; &#99999999;"},
        {"<p>para</p><span>x</span>", "parax"},
        {"</b></font>stray closers", "stray closers"},
        {"line\r\nnext\rlast", "line\nnext\nlast"},
        {"<font color=\"#zzzzzz\">bad colour</font>", "bad colour"},
        {"<b", "<b"},
    };
    for (auto& c : cases) EXPECT_EQ(rt::HtmlText::plainText(rt::HtmlText::parse(c.html, base())), c.plain) << c.html;
}

TEST(HtmlText, HugeSizeInMarkupIsClamped) {
    auto runs = rt::HtmlText::parse("<font size=\"99999999\">x</font><font size=\"-500\">y</font>", base());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_LE(runs[0].format.size, 256);
    EXPECT_GE(runs[1].format.size, 1);
}

TEST(HtmlText, EscapedValuesCannotAddMarkup) {
    std::string name = "<font color=\"#FF0000\">evil</font>&amp;";
    std::string html = "<b>" + rt::HtmlText::escape(name) + "</b>";
    auto runs = rt::HtmlText::parse(html, base());
    ASSERT_EQ(runs.size(), 1u);
    // The name itself contains "&amp;", so escaping has to cover the ampersand as well. Otherwise
    // those five characters would come back as a single "&".
    EXPECT_EQ(runs[0].text, name);
    EXPECT_TRUE(runs[0].format.bold);
    EXPECT_EQ(runs[0].format.color, 0xFFFFFFu);
}

}  // namespace
