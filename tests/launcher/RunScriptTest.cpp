// Scripted input and the screenshot list of a run: what the lines mean, played through the window's
// event pump into the real hit test, and the errors of malformed lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InputScript.h"
#include "Options.h"
#include "ScreenshotPlan.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/input/SdlEventPump.h"
#include "platform/text/TextField.h"
#include "support/TestEnv.h"

namespace {
using namespace launcher;

class InputScriptTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        stage = rt::Stage::create(1136, 640);
        pump = std::make_unique<rt::SdlEventPump>(std::make_shared<rt::InputManager>(stage));
    }
    // A 100 x 100 target at (x, y) that records its mouse events.
    std::shared_ptr<rt::Sprite> target(double x, double y, const std::string& name) {
        auto s = std::make_shared<rt::Sprite>();
        s->graphics().beginFill(0x336699);
        s->graphics().drawRect(0, 0, 100, 100);
        s->graphics().endFill();
        s->setX(x);
        s->setY(y);
        for (const char* type : {rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_UP, rt::MouseEvent::CLICK})
            s->addEventListener(type, this, "record", [this, name](rt::Event& e) { seen.push_back(name + " " + e.type()); });
        stage->addChild(s);
        return s;
    }
    // Plays frames 1..last of `script` through the pump, as the launcher's input hook does.
    void play(const InputScript& script, uint64_t last) {
        for (uint64_t f = 1; f <= last; ++f) {
            for (const SDL_Event& e : script.eventsAt(f)) pump->handle(e);
            frames.push_back(script.eventsAt(f).size());
        }
    }
    static InputScript parsed(const std::string& text) {
        std::string error;
        auto s = InputScript::parse(text, &error);
        EXPECT_TRUE(s) << error;
        return s ? *s : InputScript{};
    }
    rt::StagePtr stage;
    std::unique_ptr<rt::SdlEventPump> pump;
    std::vector<std::string> seen;
    std::vector<size_t> frames;
};

TEST_F(InputScriptTest, TapsReachTheObjectUnderThemAtTheirFrame) {
    target(100, 100, "a");
    target(300, 100, "b");
    InputScript s = parsed("# two taps\n\n3 tap 350 150\n2 tap 150 150\r\n4 tap 10 10\n");
    play(s, 4);
    EXPECT_EQ(seen, (std::vector<std::string>{"a mouseDown", "a mouseUp", "a click", "b mouseDown", "b mouseUp",
                                              "b click"}));
    EXPECT_EQ(frames, (std::vector<size_t>{0, 2, 2, 2}));
    EXPECT_EQ(s.lastFrame(), 4u);
}

TEST_F(InputScriptTest, DragMovesOverItsFramesAndReleasesWhereItEnds) {
    auto a = target(100, 100, "a");
    target(600, 100, "b");
    std::vector<double> moves;
    stage->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, "move",
                            [&](rt::Event& e) { moves.push_back(static_cast<rt::MouseEvent&>(e).stageX); });
    play(parsed("10 drag 150 150 650 150 4\n"), 20);
    // Pressed on a, released on b: no click on either.
    EXPECT_EQ(seen, (std::vector<std::string>{"a mouseDown", "b mouseUp"}));
    EXPECT_EQ(moves, (std::vector<double>{275, 400, 525, 650}));
    EXPECT_EQ(frames[9], 1u);   // frame 10: the press
    EXPECT_EQ(frames[13], 2u);  // frame 14: the last move and the release
}

TEST_F(InputScriptTest, KeysAndTextGoWhereTheWindowsKeysAndTextGo) {
    std::vector<uint32_t> codes;
    stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, this, "key",
                            [&](rt::Event& e) { codes.push_back(static_cast<rt::KeyboardEvent&>(e).keyCode); });
    auto field = std::make_shared<rt::TextField>();
    field->setType(rt::TextFieldType::INPUT);
    field->setWidth(400);
    field->setHeight(40);
    stage->addChild(field);
    stage->setFocus(field);
    const std::string longText = "城市和英雄的名字都很长很长很长很长";  // 17 characters, 51 bytes
    play(parsed("1 key enter\n1 key Escape\n2 key a\n3 key Left\n4 text Hello 世界\n5 text " + longText + "\n"), 5);
    EXPECT_EQ(codes, (std::vector<uint32_t>{rt::Keyboard::ENTER, rt::Keyboard::ESCAPE, 'A', rt::Keyboard::LEFT}));
    EXPECT_EQ(field->text(), "Hello 世界" + longText);
}

TEST(InputScriptErrors, MalformedLinesNameTheirLineAndTheScriptIsRefused) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1 tap 10 10\nx tap 1 1\n", "line 2: the frame"},
        {"0 tap 1 1\n", "line 1: the frame"},
        {"-3 tap 1 1\n", "line 1: the frame"},
        {"5\n", "line 1: an action"},
        {"5 tap 1\n", "line 1: tap takes"},
        {"5 tap 1 2 3\n", "line 1: tap takes"},
        {"5 tap 1.5 2\n", "line 1: tap takes"},
        {"\n\n5 drag 1 2 3 4\n", "line 3: drag takes"},
        {"5 drag 1 2 3 4 0\n", "line 1: drag takes"},
        {"5 key\n", "line 1: key takes"},
        {"5 key NoSuchKey\n", "line 1: unknown key \"NoSuchKey\""},
        {"5 text\n", "line 1: text needs"},
        {"5 text \xC3\n", "line 1: the text is not valid UTF-8"},
        {"5 jump 1 1\n", "line 1: unknown action \"jump\""},
        {"99999999999 tap 1 1\n", "line 1: the frame"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::parse(c.text, &error)) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " -> " << error;
    }
    std::string error;
    EXPECT_FALSE(InputScript::load("/nonexistent/input.txt", &error));
    EXPECT_NE(error, "");
}

TEST(ScreenshotPlanTest, FramePathValuesAndPlainPathsAtTheDefaultFrame) {
    std::string error;
    auto plan = ScreenshotPlan::parse({"120:/tmp/a.png", "shot.png", "90:b.png", "120:c:d.png", "./7:e.png"}, 60, &error);
    ASSERT_TRUE(plan) << error;
    EXPECT_EQ(plan->dueAt(120), (std::vector<std::string>{"/tmp/a.png", "c:d.png"}));
    EXPECT_EQ(plan->dueAt(60), (std::vector<std::string>{"shot.png", "./7:e.png"}));
    EXPECT_EQ(plan->dueAt(90), (std::vector<std::string>{"b.png"}));
    EXPECT_EQ(plan->lastFrame(), 120u);
    EXPECT_EQ(ScreenshotPlan::parse({"x.png"}, 0, &error)->dueAt(1), (std::vector<std::string>{"x.png"}));

    for (const char* bad : {"0:a.png", "12:", "99999999999:a.png"}) {
        EXPECT_FALSE(ScreenshotPlan::parse({bad}, 60, &error)) << bad;
        EXPECT_NE(error, "") << bad;
    }
    EXPECT_TRUE(ScreenshotPlan::parse({}, 60, &error)->empty());
}

TEST(OptionsTest, ScreenshotsRepeatAndTheNewFlagsSetTheirSettings) {
    const char* argv[] = {"launcher", "--screenshot", "10:a.png", "--screenshot=20:b.png", "--input", "in.txt",
                          "--placeholder-names"};
    auto p = options::parse(7, argv);
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.values, (std::vector<std::pair<std::string, std::string>>{{"screenshot", "10:a.png"},
                                                                          {"screenshot", "20:b.png"},
                                                                          {"input", "in.txt"},
                                                                          {"debug.placeholderNames", "true"}}));
}

}  // namespace
