/*
 * Checks that numbers and short texts are turned into bitmaps by placing glyph pictures side by
 * side. The expected sizes and pixels are read from the same glyph assets, so the tests follow the
 * artwork and fix only the layout rules: order, gaps, skipped characters and heights. The asset
 * root has to be set before a glyph is looked up, which the fixture does in its set-up.
 */
#include "com/mirastel/utils/BitmapNumeric.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetLibrary.h"
#include "support/TestEnv.h"

namespace {

using com::mirastel::utils::BitmapNumeric;

class BitmapNumericTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
    }
    static rt::BitmapDataPtr glyph(const std::string& cls) { return rt::AssetLibrary::findBitmap("com.mirastel.ui.font." + cls); }
    static int w(const std::string& cls) { return glyph(cls)->width(); }
    // Whether `out` holds `g` unchanged at x, and every pixel of out's column range there is g's.
    static bool holds(const rt::BitmapData& out, const rt::BitmapDataPtr& g, int x) {
        // Scans the full output height, not just the glyph's, so stray pixels below a shorter
        // glyph fail too. Below the glyph the wanted value is 0, which means glyphs sit at the top
        // edge.
        for (int yy = 0; yy < out.height(); ++yy)
            for (int xx = 0; xx < g->width(); ++xx) {
                uint32_t want = yy < g->height() ? g->getPixel32(xx, yy) : 0;
                if (out.getPixel32(x + xx, yy) != want) return false;
            }
        return true;
    }
};

TEST_F(BitmapNumericTest, WidthsAreTheGlyphWidthsAndSpacesAddTen) {
    struct Case {
        std::string text;
        std::vector<std::string> glyphs;
        int spaces;
    } cases[] = {
        {"Lv12", {"CharL", "Charv", "Numeric1", "Numeric2"}, 0},
        {"1 2", {"Numeric1", "Numeric2"}, 1},
        {"12:05:09", {"Numeric1", "Numeric2", "NumericColon", "Numeric0", "Numeric5", "NumericColon", "Numeric0", "Numeric9"}, 0},
        {"Lv3→Lv4", {"CharL", "Charv", "Numeric3", "RightArrow", "CharL", "Charv", "Numeric4"}, 0},
        {"12.5", {"Numeric1", "Numeric2", "Numeric5"}, 0},  // no glyph for the point
        {"￥6", {"NumericRMB", "Numeric6"}, 0},
        {"+-/%?!", {"NumericPlus", "NumericMinus", "NumericDivide", "NumericPercent", "NumericInterrogation", "NumericExclamation"}, 0},
    };
    for (auto& c : cases) {
        // A space has no picture and counts as 10 pixels: "1 2" must be as wide as the two digits
        // plus 10.
        int want = 10 * c.spaces;
        for (auto& g : c.glyphs) want += w(g);
        auto out = BitmapNumeric::generate(c.text);
        ASSERT_TRUE(out) << c.text;
        EXPECT_EQ(out->width(), want) << c.text;
        EXPECT_EQ(out->height(), BitmapNumeric::NUMBER_HEIGHT);
    }
}

TEST_F(BitmapNumericTest, GlyphsAreCopiedInOrderWithATransparentGapForSpaces) {
    auto out = BitmapNumeric::generate("1 2");
    ASSERT_TRUE(out);
    int w1 = w("Numeric1");
    EXPECT_TRUE(holds(*out, glyph("Numeric1"), 0));
    // The gap must be fully transparent, and the second digit starts right after it at w1 + 10.
    for (int y = 0; y < 27; ++y)
        for (int x = w1; x < w1 + 10; ++x) ASSERT_EQ(out->getPixel32(x, y), 0u);
    EXPECT_TRUE(holds(*out, glyph("Numeric2"), w1 + 10));
    auto time = BitmapNumeric::generate("1:2:3");
    EXPECT_TRUE(holds(*time, glyph("NumericColon"), w("Numeric1")));
    // The second colon sits after "1:2", so its x is the sum of those three widths.
    EXPECT_TRUE(holds(*time, glyph("NumericColon"), w("Numeric1") + w("NumericColon") + w("Numeric2")));
}

TEST_F(BitmapNumericTest, EmptyOrGlyphlessTextsGiveNull) {
    // Lookup depends on case: "Lv" has glyphs in the first test, while "lV" has none and gives
    // null like the empty text.
    for (const char* t : {"", ".", "lV", "中文"}) EXPECT_EQ(BitmapNumeric::generate(t), nullptr) << t;
    EXPECT_EQ(BitmapNumeric::generatePlus("V", true), nullptr);
}

TEST_F(BitmapNumericTest, YellowAndBlueSetsHaveDigitsAndSignsOnly) {
    auto y = BitmapNumeric::generatePlus("-5", true);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->height(), BitmapNumeric::NUMBERPLUS_HEIGHT);
    // The minus comes from an asset spelled Diveide in the yellow set and Divide in the blue one;
    // the lookup goes by these exact names.
    EXPECT_EQ(y->width(), w("YellowNumerDiveide") + w("YellowNumer5"));
    EXPECT_TRUE(holds(*y, glyph("YellowNumerDiveide"), 0));
    EXPECT_TRUE(holds(*y, glyph("YellowNumer5"), w("YellowNumerDiveide")));
    auto b = BitmapNumeric::generatePlus("-5", false);
    EXPECT_TRUE(holds(*b, glyph("BlueNumerDivide"), 0));
    EXPECT_TRUE(holds(*b, glyph("BlueNumer5"), w("BlueNumerDivide")));
    auto v1 = BitmapNumeric::generatePlus("V1", true);
    ASSERT_TRUE(v1);
    // The V is dropped without leaving a gap, so only the digit's width remains.
    EXPECT_EQ(v1->width(), w("YellowNumer1"));
}

TEST_F(BitmapNumericTest, GoldDigitsAreSixtyByHundredCells) {
    auto zero = BitmapNumeric::createGoldNum(0);
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->width(), 60);
    EXPECT_EQ(zero->height(), 100);
    // Three digits give 3 x 60 = 180, with cells starting at 0, 60 and 120. The middle zero keeps
    // its cell.
    auto n = BitmapNumeric::createGoldNum(305);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->width(), 180);
    EXPECT_TRUE(holds(*n, glyph("GoldNumer3"), 0));
    EXPECT_TRUE(holds(*n, glyph("GoldNumer0"), 60));
    EXPECT_TRUE(holds(*n, glyph("GoldNumer5"), 120));
    EXPECT_EQ(BitmapNumeric::createGoldNum(-1), nullptr);
}

}  // namespace
