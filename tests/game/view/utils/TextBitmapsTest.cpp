/*
 * Paints text into bitmaps and checks the size, colour and caching of the results, then does the
 * same for the label and the level icons that show such pictures. The painter works through one
 * shared text field that painter() hands out, and a call leaves its settings there, so several
 * checks read the field after a paint or a measurement. Colours are tested by counting pixels, and
 * label repaints by the label's own paint counter.
 */
#include <gtest/gtest.h>

#include "platform/assets/AssetLibrary.h"
#include "support/TestEnv.h"
#include "utils/BitmapTextPainter.h"
#include "view/utils/BitmapLabel.h"
#include "view/utils/BitmapTextPainter.h"
#include "view/utils/LevelIcon.h"

namespace {

using view::utils::BitmapLabel;
using view::utils::BitmapTextPainter;
using view::utils::LevelIcon;

class TextBitmapsTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
    }
    // Partly transparent pixels, such as smoothed glyph edges, are left out. The count is
    // therefore smaller than the inked area, and the tests compare it with a loose lower bound, or
    // with zero to show that a colour is absent.
    static int countColour(const rt::BitmapData& b, uint32_t rgb) {
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if ((b.getPixel32(x, y) >> 24) == 255 && (b.getPixel32(x, y) & 0xFFFFFF) == rgb) ++n;
        return n;
    }
};

TEST_F(TextBitmapsTest, PaintTextUsesTheDefaultFormatAndNullForEmpty) {
    EXPECT_EQ(BitmapTextPainter::paintText(""), nullptr);
    EXPECT_EQ(BitmapTextPainter::paintParagraph("", 200), nullptr);
    auto b = BitmapTextPainter::paintText("中文");
    ASSERT_TRUE(b);
    auto& field = BitmapTextPainter::painter();
    EXPECT_EQ(*field.defaultTextFormat().font, "黑体");
    EXPECT_EQ(*field.getTextFormat(0).size, 40);
    // The field still holds the text just painted, so its width belongs to this bitmap; the
    // fraction is cut off.
    EXPECT_EQ(b->width(), static_cast<int>(field.fieldWidth()));
    EXPECT_GT(b->height(), 40);
    EXPECT_GT(countColour(*b, 0xFFFFFF), 100);
    EXPECT_FALSE(field.selectable());
}

TEST_F(TextBitmapsTest, MarkupIsAppliedNotShown) {
    auto plain = BitmapTextPainter::paintText("<font color=\"#FF0000\">红</font>");
    ASSERT_TRUE(plain);
    EXPECT_GT(countColour(*plain, 0xFF0000), 20);
    EXPECT_EQ(countColour(*plain, 0xFFFFFF), 0);
    auto one = BitmapTextPainter::paintText("红");
    EXPECT_EQ(plain->width(), one->width());  // the tag takes no room
}

TEST_F(TextBitmapsTest, ParagraphsAreExactlyTheGivenWidth) {
    auto shortText = BitmapTextPainter::paintParagraph("短", 200);
    ASSERT_TRUE(shortText);
    EXPECT_EQ(shortText->width(), 200);
    // Twenty characters do not fit in 200 px, so they wrap, and the height must pass that of two
    // one-line paragraphs.
    auto longText = BitmapTextPainter::paintParagraph("一二三四五六七八九十一二三四五六七八九十", 200);
    EXPECT_EQ(longText->width(), 200);
    EXPECT_GT(longText->height(), 2 * shortText->height());
}

TEST_F(TextBitmapsTest, GetTextWidthKeepsTheSizeAndEachPackageHasItsOwnField) {
    double w30 = BitmapTextPainter::getTextWidth("abc", 30);
    double w60 = BitmapTextPainter::getTextWidth("abc", 60);
    EXPECT_GT(w60, 1.8 * w30);
    // Measuring leaves its size behind in the shared default format: 60 is what the second call
    // asked for.
    EXPECT_EQ(*BitmapTextPainter::painter().defaultTextFormat().size, 60);
    // The two painters share a class name but live in different namespaces. The size 60 left in
    // one field must not change what the other measures at 30.
    EXPECT_NE(&utils::BitmapTextPainter::painter(), &BitmapTextPainter::painter());
    EXPECT_DOUBLE_EQ(utils::BitmapTextPainter::getTextWidth("abc", 30), w30);
}

TEST_F(TextBitmapsTest, LabelRepaintsOnlyOnAChange) {
    BitmapLabel label(20, 0x00FF00);
    label.setText("你好");
    label.setText("你好");
    EXPECT_EQ(label.paintCount(), 1);
    EXPECT_GT(label.textWidth(), 0);
    // Both values equal those given to the constructor, so neither call repaints.
    label.setColor(0x00FF00);
    label.setSize(20);
    EXPECT_EQ(label.paintCount(), 1);
    // Wrap settings wait for the next repaint.
    label.setMultiline(true);
    label.setWidth(300.7);
    EXPECT_EQ(label.paintCount(), 1);
    EXPECT_DOUBLE_EQ(label.width(), 300);
    // A real size change repaints, and that paint also picks up the waiting wrap settings: the
    // text width becomes 300, the set 300.7 without its fraction.
    label.setSize(22);
    EXPECT_EQ(label.paintCount(), 2);
    EXPECT_EQ(label.textWidth(), 300);
    // A format changed in place does not repaint; another format object does.
    label.format()->size = 30;
    EXPECT_EQ(label.paintCount(), 2);
    // The copy has equal contents, so it is the new object and not a changed value that causes the
    // repaint.
    label.setFormat(std::make_shared<rt::TextFormat>(*label.format()));
    EXPECT_EQ(label.paintCount(), 3);
    label.setFilters({rt::GlowFilter{}});
    EXPECT_EQ(label.paintCount(), 4);
    EXPECT_TRUE(label.rt::Bitmap::filters().empty());  // painted in, not a display filter
    label.setText("");
    EXPECT_EQ(label.bitmapData(), nullptr);
    EXPECT_EQ(label.textWidth(), 0);
}

TEST_F(TextBitmapsTest, LabelWithoutWrapWidthPaintsOneLine) {
    BitmapLabel label;
    label.setMultiline(true);
    label.setText("一二三四五六七八九十一二三四五六七八九十");
    // Without a width there is nothing to wrap at, so the multiline flag alone leaves the twenty
    // characters on one line.
    EXPECT_DOUBLE_EQ(label.width(), 0);
    EXPECT_GT(label.textWidth(), 300);
    EXPECT_LT(label.textHeight(), 60);
}

TEST_F(TextBitmapsTest, LevelIconTiers) {
    int star = LevelIcon::STAR()->width(), moon = LevelIcon::MOON()->width(), sun = LevelIcon::SUN()->width();
    int h = LevelIcon::STAR()->height();
    // The tiers must differ in width, or the totals below could not tell one picture from another.
    ASSERT_NE(star, moon);
    ASSERT_NE(moon, sun);
    struct Case {
        int level;
        int width;
    } cases[] = {{0, 0}, {3, 3 * star}, {4, 4 * star}, {5, moon}, {8, 4 * moon}, {9, sun}, {12, 4 * sun}, {13, 5 * sun}};
    for (auto& c : cases) {
        LevelIcon icon;
        icon.setLevel(c.level);
        EXPECT_EQ(icon.level(), c.level);
        auto r = icon.contentBounds(false);
        EXPECT_DOUBLE_EQ(r.width, c.width) << c.level;
        EXPECT_DOUBLE_EQ(r.height, c.width ? h : 0) << c.level;
    }
    LevelIcon neg;
    // Icons are shown first, so the negative level has something to clear besides being raised to
    // 0.
    neg.setLevel(3);
    neg.setLevel(-2);
    EXPECT_EQ(neg.level(), 0);
    EXPECT_DOUBLE_EQ(neg.contentBounds(false).width, 0);
}

}  // namespace
