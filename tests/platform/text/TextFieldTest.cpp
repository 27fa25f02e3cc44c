/*
 * Drives text fields through their text, format, size, drawing and input, with and without a
 * stage. The first fixture makes plain fields. The second puts an input field on a stage and sends
 * pointer and key events through an InputManager, so that a press gives focus and typed text then
 * reaches the focused field. Expected sizes are worked out from the field's own text measurements,
 * not from fixed font widths.
 */
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "support/TestEnv.h"

namespace {

class TextFieldTest : public testsupport::RuntimeTest {
protected:
    rt::TextFieldPtr field() {
        auto tf = rt::TextField::create();
        rt::TextFormat f("黑体", 20, 0xFFFFFF);
        tf->setDefaultTextFormat(f);
        return tf;
    }
    // Counts the pixels that are fully opaque and exactly of the given colour. Pixels are ARGB, so
    // the top byte is alpha. Blended glyph edges do not match, which is why callers ask for a
    // minimum and not an exact number.
    static int opaquePixels(const rt::BitmapData& b, uint32_t rgb) {
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if ((b.getPixel32(x, y) >> 24) == 255 && (b.getPixel32(x, y) & 0xFFFFFF) == rgb) ++n;
        return n;
    }
};

TEST_F(TextFieldTest, HtmlTextStylesRunsAndTextGivesThePlainText) {
    auto tf = field();
    tf->setHtmlText("<b>粗体</b> &amp; <font color=\"#FF0000\">red</font>");
    EXPECT_EQ(tf->text(), "粗体 & red");
    // Indices count characters, not UTF-8 bytes: 0 and 1 are the two bold characters, 3 is the "&"
    // that the entity became, and 5 is the "r" of "red".
    EXPECT_TRUE(*tf->getTextFormat(0).bold);
    EXPECT_FALSE(*tf->getTextFormat(3).bold);
    EXPECT_EQ(*tf->getTextFormat(5).color, 0xFF0000u);
    // The HTML read back parses to the same runs.
    auto again = field();
    again->setHtmlText(tf->htmlText());
    EXPECT_EQ(again->text(), tf->text());
    EXPECT_EQ(*again->getTextFormat(5).color, 0xFF0000u);
}

TEST_F(TextFieldTest, SetTextFormatChangesOnlyTheRange) {
    auto tf = field();
    tf->setText("abcdef");
    rt::TextFormat red;
    red.color = 0xFF0000;
    // The end index is exclusive, so 2 to 4 covers "c" and "d". Only the colour is set in this
    // format, and the unset fields leave the size at 20.
    tf->setTextFormat(red, 2, 4);
    EXPECT_EQ(*tf->getTextFormat(1).color, 0xFFFFFFu);
    EXPECT_EQ(*tf->getTextFormat(2).color, 0xFF0000u);
    EXPECT_EQ(*tf->getTextFormat(3).color, 0xFF0000u);
    EXPECT_EQ(*tf->getTextFormat(4).color, 0xFFFFFFu);
    EXPECT_EQ(*tf->getTextFormat(2).size, 20);
    // The default format is for text set later, not for the text there.
    tf->setDefaultTextFormat(rt::TextFormat("黑体", 30, 0x00FF00));
    EXPECT_EQ(*tf->getTextFormat(0).size, 20);
}

TEST_F(TextFieldTest, AutoSizeFollowsTheTextAndKeepsItsAnchor) {
    struct Case {
        rt::TextFieldAutoSize mode;
        double anchorBefore;  // 0 left, 0.5 middle, 1 right edge
    } cases[] = {{rt::TextFieldAutoSize::LEFT, 0}, {rt::TextFieldAutoSize::CENTER, 0.5}, {rt::TextFieldAutoSize::RIGHT, 1}};
    for (auto& c : cases) {
        auto tf = field();
        tf->setX(100);
        tf->setWidth(300);
        // The x that must not move: 100 for LEFT, 100 + 150 = 250 for CENTER and 400 for RIGHT.
        double anchor = 100 + 300 * c.anchorBefore;
        tf->setAutoSize(c.mode);
        tf->setText("中文");
        // The box is the text rounded up to whole pixels plus 4, two for the gutter on each side.
        EXPECT_DOUBLE_EQ(tf->fieldWidth(), std::ceil(tf->textWidth()) + 4);
        EXPECT_DOUBLE_EQ(tf->fieldHeight(), std::ceil(tf->textHeight()) + 4);
        // The tolerance of about half a pixel leaves room for the field being placed on a whole
        // pixel.
        EXPECT_NEAR(tf->x() + tf->fieldWidth() * c.anchorBefore, anchor, 0.51);
    }
    // With word wrap the width stays and the height grows with the lines.
    auto wrap = field();
    wrap->setWidth(60);
    wrap->setWordWrap(true);
    wrap->setAutoSize(rt::TextFieldAutoSize::LEFT);
    wrap->setText("一二三四五六七八九十");
    EXPECT_DOUBLE_EQ(wrap->fieldWidth(), 60);
    EXPECT_GT(wrap->numLines(), 2);
    EXPECT_DOUBLE_EQ(wrap->fieldHeight(), std::ceil(wrap->textHeight()) + 4);
}

TEST_F(TextFieldTest, BitmapHoldsBackgroundBorderAndText) {
    auto tf = field();
    tf->setWidth(80);
    tf->setHeight(30);
    tf->setBackground(true);
    tf->setBackgroundColor(0x0000FF);
    tf->setBorder(true);
    tf->setBorderColor(0xFF0000);
    tf->setText("中");
    const rt::BitmapData* b = tf->contentBitmap();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width(), 80);
    EXPECT_EQ(b->getPixel32(0, 0), 0xFFFF0000u);
    // The field is 80 by 30, so this is its last pixel. The border lies inside the field's size
    // and does not enlarge the bitmap.
    EXPECT_EQ(b->getPixel32(79, 29), 0xFFFF0000u);
    // Far to the right of the single glyph and inside the border, so only the background shows.
    EXPECT_EQ(b->getPixel32(70, 15), 0xFF0000FFu);
    EXPECT_GT(opaquePixels(*b, 0xFFFFFF), 10);
    // Unchanged fields hand out the same pixels without redrawing.
    uint64_t v = b->version();
    EXPECT_EQ(tf->contentBitmap()->version(), v);
    tf->setText("文");
    // A new version number is how a holder of the bitmap can tell that its pixels changed.
    EXPECT_NE(tf->contentBitmap()->version(), v);
}

TEST_F(TextFieldTest, OffTheStageTheDrawnPictureGoesAndComesBackTheSame) {
    auto stage = rt::Stage::create(200, 100);
    auto tf = field();
    tf->setBackground(true);
    tf->setBackgroundColor(0x204060);
    tf->setText("城市 city");
    stage->addChild(tf);
    // Copies the pixels out, since the bitmap itself may be gone once the field leaves the stage.
    // Asking for the bitmap also makes the field draw, so live bytes are read only after the first
    // call.
    auto pixels = [&] {
        const rt::BitmapData* b = tf->contentBitmap();
        return b ? std::vector<uint32_t>(b->data(), b->data() + size_t(b->width()) * b->height()) : std::vector<uint32_t>{};
    };
    const auto shown = pixels();
    ASSERT_FALSE(shown.empty());
    const uint64_t live = rt::BitmapData::liveBytes();
    stage->removeChild(tf);
    // Each pixel takes 4 bytes. The size is added on the left instead of subtracted on the right,
    // because these counts are unsigned and a subtraction could wrap.
    EXPECT_LE(rt::BitmapData::liveBytes() + shown.size() * 4, live) << "the closed window's text holds no picture";
    stage->addChild(tf);
    EXPECT_EQ(pixels(), shown);
}

TEST_F(TextFieldTest, PasswordFieldsShowStarsButKeepTheText) {
    auto tf = field();
    tf->setDisplayAsPassword(true);
    tf->setText("secret");
    EXPECT_EQ(tf->text(), "secret");
    auto stars = field();
    stars->setText("******");
    // "secret" has six letters, so the field must measure like six stars although text() returns
    // the real word.
    EXPECT_DOUBLE_EQ(tf->textWidth(), stars->textWidth());
}

// Puts an empty input field on the stage, covering x from 50 to 250 and y from 50 to 80. Tests use
// (60, 60) as a point inside it.
class InputFieldTest : public TextFieldTest {
protected:
    void SetUp() override {
        TextFieldTest::SetUp();
        stage = rt::Stage::create(400, 300);
        input = std::make_shared<rt::InputManager>(stage);
        tf = field();
        tf->setType(rt::TextFieldType::INPUT);
        tf->setX(50);
        tf->setY(50);
        tf->setWidth(200);
        tf->setHeight(30);
        stage->addChild(tf);
    }
    void click(double x, double y) {
        input->pointerDown(0, x, y);
        input->pointerUp(0, x, y);
    }
    rt::StagePtr stage;
    std::shared_ptr<rt::InputManager> input;
    rt::TextFieldPtr tf;
};

TEST_F(InputFieldTest, APressGivesFocusAndTypedTextGoesToTheFocus) {
    // Nothing has focus yet, so the text finds no taker and the call says so.
    EXPECT_FALSE(rt::TextField::deliverTextInput(*stage, "x"));
    click(60, 60);
    ASSERT_TRUE(tf->hasFocus());
    int changes = 0;
    tf->addEventListener(rt::Event::CHANGE, rt::CallbackKey{this, "c"}, [&](rt::Event&) { ++changes; });
    EXPECT_TRUE(rt::TextField::deliverTextInput(*stage, "ab中"));
    EXPECT_EQ(tf->text(), "ab中");
    // One delivery is one change, even though it brought three characters.
    EXPECT_EQ(changes, 1);
    // The caret goes from 3 to 2. Backspace then removes the "b" before it and leaves the caret at
    // 1, and Delete removes the character after it.
    EXPECT_TRUE(input->keyDown(rt::Keyboard::LEFT));
    EXPECT_TRUE(input->keyDown(rt::Keyboard::BACKSPACE));
    EXPECT_EQ(tf->text(), "a中");
    EXPECT_EQ(tf->caretIndex(), 1);
    EXPECT_TRUE(input->keyDown(rt::Keyboard::DELETE));
    EXPECT_EQ(tf->text(), "a");
    // Typing, Backspace and Delete make three. Moving the caret is not a change.
    EXPECT_EQ(changes, 3);
}

TEST_F(InputFieldTest, RestrictMaxCharsAndSingleLine) {
    click(60, 60);
    tf->setRestrict(std::string("0-9"));
    tf->setMaxChars(4);
    // Refused characters are dropped before the length counts: "1a2b3" gives "123", which leaves
    // room for one more, so "456" adds only the "4".
    tf->textInput("1a2b3");
    EXPECT_EQ(tf->text(), "123");
    tf->textInput("456");
    EXPECT_EQ(tf->text(), "1234");
    tf->setRestrict(std::nullopt);
    // Zero means no limit.
    tf->setMaxChars(0);
    tf->textInput("x\ny");
    EXPECT_EQ(tf->text(), "1234xy");
    // A single-line field leaves Enter unhandled, just as it dropped the line break from the text
    // above.
    EXPECT_FALSE(input->keyDown(rt::Keyboard::ENTER));
    tf->setMultiline(true);
    EXPECT_TRUE(input->keyDown(rt::Keyboard::ENTER));
    EXPECT_EQ(tf->text(), "1234xy\n");
}

TEST_F(InputFieldTest, DynamicFieldsTakeNoInput) {
    tf->setType(rt::TextFieldType::DYNAMIC);
    click(60, 60);
    EXPECT_FALSE(tf->hasFocus());
    // Calling the field directly is refused as well, so the type matters and not just the missing
    // focus.
    EXPECT_FALSE(tf->textInput("x"));
    EXPECT_EQ(tf->text(), "");
}

TEST_F(InputFieldTest, TheFieldIsHitOnItsWholeBox) {
    // The field is empty and has no background, so no glyph can be what is hit. Ten pixels past
    // its right edge at 250 the stage itself answers.
    EXPECT_EQ(input->hitTest(240, 75).get(), tf.get());
    EXPECT_EQ(input->hitTest(260, 75).get(), stage.get());
}

}  // namespace
