/*
 * Puts four bitmaps made by BitmapNumeric, an HTML text field and a BitmapLabel on one small stage
 * and compares the result with a single golden. The inputs mix letters, an arrow, colons, signs
 * and Chinese characters, so a change in glyph choice, spacing or colour shows up in the picture.
 * Positions are fixed by hand, and moving one object invalidates the whole golden.
 */
#include <gtest/gtest.h>

#include "com/mirastel/utils/BitmapNumeric.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/Golden.h"
#include "support/TestEnv.h"
#include "view/utils/BitmapLabel.h"

namespace {

using com::mirastel::utils::BitmapNumeric;

class TextAndDigitsGoldenTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
    }
};

// Digit bitmaps of the three sets and a line of Chinese text, through the offscreen renderer.
TEST_F(TextAndDigitsGoldenTest, DigitsAndChineseText) {
    auto stage = rt::Stage::create(360, 200);
    stage->setColor(0x203040);

    auto level = std::make_shared<rt::Bitmap>(BitmapNumeric::generate("Lv12→Lv13"));
    level->setX(10);
    level->setY(10);
    stage->addChild(level);
    auto time = std::make_shared<rt::Bitmap>(BitmapNumeric::generate("01:02:05 +50%"));
    time->setX(10);
    time->setY(42);
    stage->addChild(time);
    auto vip = std::make_shared<rt::Bitmap>(BitmapNumeric::generatePlus("+15", true));
    vip->setX(200);
    vip->setY(10);
    stage->addChild(vip);
    auto gold = std::make_shared<rt::Bitmap>(BitmapNumeric::createGoldNum(305));
    gold->setX(250);
    gold->setY(70);
    // Half scale in both directions, so this number also passes through the renderer's scaling,
    // unlike the three above.
    gold->setScaleX(0.5);
    gold->setScaleY(0.5);
    stage->addChild(gold);

    auto text = rt::TextField::create();
    text->setDefaultTextFormat(rt::TextFormat("黑体", 22, 0xFFFFFF));
    text->setAutoSize(rt::TextFieldAutoSize::LEFT);
    // The font tag recolours two characters to #FFD200; the text around it keeps the white of the
    // default format, so one line tests both.
    text->setHtmlText("欢迎来到<font color=\"#FFD200\">王城</font>，领主！");
    text->setX(10);
    text->setY(80);
    stage->addChild(text);

    auto label = std::make_shared<view::utils::BitmapLabel>(18, 0x00FF00);
    // Markup goes through setText here, whereas the text field above takes it through setHtmlText.
    label->setText("<b>攻击</b> 1200");
    label->setX(10);
    label->setY(130);
    stage->addChild(label);

    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "text_and_digits"));
}

}  // namespace
