// The text description of the stage that scripted runs write (--stage-text): one line per shown
// object in drawing order, its depth, class, name, stage bounds and text; hidden subtrees and masks
// left out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Options.h"
#include "StageText.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/TestEnv.h"

namespace {

// The rectangle starts at the sprite's own origin, so within its parent the box spans exactly x, y
// to x + w, y + h. The fill matters, as a sprite that draws nothing has no extent.
std::shared_ptr<rt::Sprite> box(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<rt::Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

class StageTextTest : public testsupport::RuntimeTest {};

TEST_F(StageTextTest, ShownObjectsWithTheirClassNameBoundsAndTextHiddenOnesLeftOut) {
    auto stage = rt::Stage::create(1136, 640);
    auto window = box("win", 100, 50, 300, 200);
    auto label = std::make_shared<rt::TextField>();
    label->setName("txTitle");
    // A quote and a line feed, which must come out escaped or the object would no longer fit on
    // one line.
    label->setText("say \"hi\"\nthere");
    label->setX(10);
    label->setY(20);
    label->setWidth(100);
    label->setHeight(30);
    window->addChild(label);
    auto hidden = box("hidden", 0, 0, 10, 10);
    // Visible in itself, so its absence shows that a hidden parent takes its subtree along.
    hidden->addChild(box("underHidden", 0, 0, 5, 5));
    hidden->setVisible(false);
    window->addChild(hidden);
    auto clear = box("clear", 0, 0, 10, 10);
    // Fully transparent counts as not shown, just like invisible.
    clear->setAlpha(0);
    window->addChild(clear);
    auto mask = box("mask", 0, 0, 50, 50);
    window->addChild(mask);
    // On the stage this box spans 120 70 to 200 150 and its mask 100 50 to 150 100; the line below
    // shows their overlap, 120 70 150 100.
    auto masked = box("masked", 20, 20, 80, 80);
    masked->setMask(mask);
    window->addChild(masked);
    stage->addChild(window);

    // Bounds are left, top, right, bottom: the label at 10, 20 in a window at 100, 50 gives 110 70
    // 210 100. The stage reports the extent of its content, not its 1136 x 640.
    EXPECT_EQ(launcher::describeStage(*stage),
              "rt::Stage \"\" 100 50 400 250\n"
              "  rt::Sprite \"win\" 100 50 400 250\n"
              "    rt::TextField \"txTitle\" 110 70 210 100 \"say \\\"hi\\\"\\nthere\"\n"
              "    rt::Sprite \"masked\" 120 70 150 100\n");
}

TEST(StageTextOptionTest, RepeatsLikeTheScreenshots) {
    // Both spellings of the option, with a space and with "=". Repeats must be kept in order
    // instead of the last one winning.
    const char* argv[] = {"launcher", "--stage-text", "10:a.txt", "--stage-text=20:b.txt"};
    auto p = launcher::options::parse(4, argv);
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.values,
              (std::vector<std::pair<std::string, std::string>>{{"stageText", "10:a.txt"}, {"stageText", "20:b.txt"}}));
}

}  // namespace
