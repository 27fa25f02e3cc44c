#include "platform/input/InputManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TransformGestureEvent.h"
#include "support/TestEnv.h"

using namespace rt;

namespace {

SpritePtr box(double x, double y, double w, double h, const std::string& name, double alpha = 1) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0x00FF00, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    s->setName(name);
    return s;
}

class InputManagerTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        stage = Stage::create(200, 200);
        input = std::make_unique<InputManager>(stage);
    }
    // Records "<currentTarget>:<type>" for each listed type on each object.
    void record(const std::vector<DisplayObject*>& objs, const std::vector<const char*>& types) {
        for (DisplayObject* o : objs)
            for (const char* t : types)
                o->addEventListener(t, this, "record", [this, o](Event& e) {
                    std::string n = o == stage.get() ? "stage" : o->name();
                    log.push_back(n + ":" + e.type());
                    if (auto* me = dynamic_cast<MouseEvent*>(&e); me && me->buttonDown) log.back() += "+down";
                });
    }
    void click(double x, double y) {
        input->pointerDown(0, x, y);
        input->pointerUp(0, x, y);
    }
    std::shared_ptr<Stage> stage;
    std::unique_ptr<InputManager> input;
    std::vector<std::string> log;
};

TEST_F(InputManagerTest, ClickReachesTopmostAndBubblesInOrder) {
    auto panel = box(0, 0, 100, 100, "panel");
    auto under = box(10, 10, 50, 50, "under"), over = box(20, 20, 50, 50, "over");
    panel->addChild(under);
    panel->addChild(over);
    stage->addChild(panel);
    record({over.get(), under.get(), panel.get(), stage.get()}, {MouseEvent::CLICK});
    click(30, 30);  // inside both children
    EXPECT_EQ(log, (std::vector<std::string>{"over:click", "panel:click", "stage:click"}));
    log.clear();
    click(15, 15);  // only under
    EXPECT_EQ(log, (std::vector<std::string>{"under:click", "panel:click", "stage:click"}));
    log.clear();
    click(150, 150);  // nothing: the stage itself
    EXPECT_EQ(log, (std::vector<std::string>{"stage:click"}));
}

TEST_F(InputManagerTest, ClickNeedsDownAndUpOnSameTarget) {
    auto a = box(0, 0, 50, 50, "a"), b = box(60, 0, 50, 50, "b");
    stage->addChild(a);
    stage->addChild(b);
    record({a.get(), b.get()}, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    input->pointerDown(0, 10, 10);
    input->pointerUp(0, 70, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"a:mouseDown+down", "b:mouseUp"}));
}

TEST_F(InputManagerTest, ListenerRemovedDuringDispatchDoesNotBreakIt) {
    auto panel = box(0, 0, 100, 100, "panel"), btn = box(0, 0, 50, 50, "btn");
    panel->addChild(btn);
    stage->addChild(panel);
    int second = 0, parent = 0, stageHeard = 0;
    // The first listener removes itself and the target's second listener, and detaches the
    // button; the parent and the stage still hear the bubble, the second listener does not run.
    btn->addEventListener(MouseEvent::CLICK, this, "first", [&](Event&) {
        btn->removeEventListener(MouseEvent::CLICK, this, "first");
        btn->removeEventListener(MouseEvent::CLICK, this, "second");
        panel->removeChild(btn);
    });
    btn->addEventListener(MouseEvent::CLICK, this, "second", [&](Event&) { ++second; });
    panel->addEventListener(MouseEvent::CLICK, this, "p", [&](Event&) { ++parent; });
    stage->addEventListener(MouseEvent::CLICK, this, "s", [&](Event&) { ++stageHeard; });
    click(10, 10);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(parent, 1);
    EXPECT_EQ(stageHeard, 1);
    click(10, 10);  // the button is gone: the panel is the target now
    EXPECT_EQ(parent, 2);
}

TEST_F(InputManagerTest, RollOverAndOutCarryButtonFlag) {
    auto panel = box(0, 0, 100, 100, "panel"), btn = box(10, 10, 30, 30, "btn");
    panel->addChild(btn);
    stage->addChild(panel);
    record({btn.get(), panel.get()}, {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT});
    input->pointerMove(0, 20, 20);  // enters panel and button
    EXPECT_EQ(log, (std::vector<std::string>{"panel:rollOver", "btn:rollOver"}));
    log.clear();
    input->pointerDown(0, 20, 20);
    input->pointerMove(0, 60, 60);  // leaves the button with the button held; still in the panel
    EXPECT_EQ(log, (std::vector<std::string>{"btn:rollOut+down"}));
    log.clear();
    input->pointerMove(0, 150, 150);
    input->pointerUp(0, 150, 150);
    input->pointerMove(0, 20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"panel:rollOut+down", "panel:rollOver", "btn:rollOver"}));
}

TEST_F(InputManagerTest, FingerLiftEndsHover) {
    auto btn = box(0, 0, 30, 30, "btn");
    stage->addChild(btn);
    record({btn.get()}, {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT, MouseEvent::CLICK});
    input->pointerDown(7, 10, 10);
    input->pointerUp(7, 10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"btn:rollOver+down", "btn:click", "btn:rollOut"}));
}

TEST_F(InputManagerTest, TargetRules) {
    // Each case: build, press at a point, expect the target's name ("stage" for the stage).
    struct Case {
        const char* what;
        std::function<void(Stage&)> build;
        Point at;
        std::string expect;
    };
    std::vector<Case> cases = {
        {"mouseChildren off makes the container the target",
         [](Stage& s) {
             auto c = box(0, 0, 10, 10, "container");
             c->addChild(box(20, 20, 30, 30, "child"));
             c->setMouseChildren(false);
             s.addChild(c);
         },
         {30, 30}, "container"},
        {"zero-alpha fill is hit", [](Stage& s) { s.addChild(box(0, 0, 50, 50, "clear", 0)); }, {25, 25}, "clear"},
        {"a shape's fill makes its container the target",
         [](Stage& s) {
             auto c = std::make_shared<Sprite>();
             c->setName("holder");
             auto sh = std::make_shared<Shape>();
             sh->graphics().beginFill(0);
             sh->graphics().drawCircle(50, 50, 10);
             c->addChild(sh);
             s.addChild(c);
         },
         {50, 50}, "holder"},
        {"outside a circle's fill misses",
         [](Stage& s) {
             auto c = std::make_shared<Sprite>();
             c->graphics().beginFill(0);
             c->graphics().drawCircle(50, 50, 10);
             s.addChild(c);
         },
         {42, 42}, "stage"},
        {"masked-out area is not hit",
         [](Stage& s) {
             auto b = box(0, 0, 100, 100, "masked");
             auto m = std::make_shared<Shape>();
             m->graphics().beginFill(0);
             m->graphics().drawRect(0, 0, 20, 20);
             s.addChild(m);
             b->setMask(m);
             s.addChild(b);
         },
         {50, 50}, "stage"},
        {"inside the mask is hit",
         [](Stage& s) {
             auto b = box(0, 0, 100, 100, "masked");
             auto m = std::make_shared<Shape>();
             m->graphics().beginFill(0);
             m->graphics().drawRect(0, 0, 20, 20);
             s.addChild(m);
             b->setMask(m);
             s.addChild(b);
         },
         {10, 10}, "masked"},
        {"scroll window clips and shifts hits",
         [](Stage& s) {
             auto pane = std::make_shared<Sprite>();
             pane->setName("pane");
             pane->setScrollRect(Rect{100, 0, 50, 50});
             pane->addChild(box(0, 0, 40, 40, "left"));     // scrolled away
             pane->addChild(box(110, 10, 20, 20, "right"));  // at 10..30 on screen
             s.addChild(pane);
         },
         {15, 15}, "right"},
        {"scrolled-away child is not hit",
         [](Stage& s) {
             auto pane = std::make_shared<Sprite>();
             pane->setScrollRect(Rect{100, 0, 50, 50});
             pane->addChild(box(0, 0, 40, 40, "left"));
             s.addChild(pane);
         },
         {5, 45}, "stage"},
        {"mouseEnabled off lets the press through to what lies below",
         [](Stage& s) {
             s.addChild(box(0, 0, 50, 50, "below"));
             auto top = box(0, 0, 50, 50, "top");
             top->setMouseEnabled(false);
             s.addChild(top);
         },
         {25, 25}, "below"},
        {"a disabled container's children still take presses",
         [](Stage& s) {
             auto pane = box(0, 0, 100, 100, "pane");
             pane->setMouseEnabled(false);
             pane->addChild(box(0, 0, 20, 20, "item"));
             s.addChild(pane);
         },
         {10, 10}, "item"},
        {"hidden objects are not hit",
         [](Stage& s) {
             auto b = box(0, 0, 50, 50, "hidden");
             b->setVisible(false);
             s.addChild(b);
         },
         {25, 25}, "stage"},
        {"hitArea replaces the sprite's own area",
         [](Stage& s) {
             auto b = box(0, 0, 10, 10, "btn");
             auto area = std::make_shared<Shape>();
             area->graphics().beginFill(0, 0);
             area->graphics().drawRect(0, 0, 80, 80);
             s.addChild(area);
             area->setVisible(false);
             b->setHitArea(area);
             s.addChild(b);
         },
         {60, 60}, "btn"},
        {"rotated and mirrored objects are hit where they are drawn",
         [](Stage& s) {
             auto b = box(100, 100, 40, 10, "turned");
             b->setRotation(90);  // covers x 90..100, y 100..140
             b->setScaleY(-1);    // mirrored across its x axis: covers x 100..110
             s.addChild(b);
         },
         {105, 120}, "turned"},
    };
    for (auto& c : cases) {
        stage->removeChildren();
        c.build(*stage);
        auto t = input->hitTest(c.at.x, c.at.y);
        std::string got = t.get() == stage.get() ? "stage" : t->name();
        EXPECT_EQ(got, c.expect) << c.what;
    }
}

TEST_F(InputManagerTest, StageGetsMoveAndUpAnywhere) {
    auto btn = box(0, 0, 30, 30, "btn");
    stage->addChild(btn);
    record({stage.get()}, {MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP});
    input->pointerDown(0, 10, 10);
    input->pointerMove(0, 10, 12);
    input->pointerMove(0, 150, 150);
    input->pointerUp(0, 150, 150);
    EXPECT_EQ(log, (std::vector<std::string>{"stage:mouseMove+down", "stage:mouseMove+down", "stage:mouseUp"}));
}

TEST_F(InputManagerTest, LocalCoordinatesAreTheTargets) {
    auto btn = box(50, 40, 30, 30, "btn");
    btn->setScaleX(2);
    stage->addChild(btn);
    double lx = -1, ly = -1;
    btn->addEventListener(MouseEvent::MOUSE_DOWN, this, "d", [&](Event& e) {
        auto& me = static_cast<MouseEvent&>(e);
        lx = me.localX;
        ly = me.localY;
    });
    input->pointerDown(0, 70, 50);
    EXPECT_DOUBLE_EQ(lx, 10);
    EXPECT_DOUBLE_EQ(ly, 10);
}

TEST_F(InputManagerTest, TwoFingersZoom) {
    auto map = box(0, 0, 200, 200, "map");
    stage->addChild(map);
    std::vector<double> scales;
    int clicks = 0;
    map->addEventListener(TransformGestureEvent::GESTURE_ZOOM, this, "z", [&](Event& e) {
        auto& g = static_cast<TransformGestureEvent&>(e);
        if (g.phase == GesturePhase::Update) scales.push_back(g.scaleX);
    });
    map->addEventListener(MouseEvent::CLICK, this, "c", [&](Event&) { ++clicks; });
    input->pointerDown(1, 50, 100);
    input->pointerDown(2, 150, 100);  // 100 apart
    input->pointerMove(2, 170, 100);  // 120 apart
    input->pointerMove(1, 40, 100);   // 130 apart
    input->pointerUp(2, 170, 100);
    input->pointerUp(1, 40, 100);
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_DOUBLE_EQ(scales[0], 1.2);
    EXPECT_DOUBLE_EQ(scales[1], 130.0 / 120.0);
    EXPECT_EQ(clicks, 1);  // the primary finger went down and up on the map
}

TEST_F(InputManagerTest, ConsumedKeysAreReported) {
    auto field = box(0, 0, 10, 10, "field");
    stage->addChild(field);
    stage->setFocus(field);
    std::vector<std::string> heard;
    app().events().addEventListener(KeyboardEvent::KEY_DOWN, this, "app", [&](Event& e) {
        heard.push_back("app");
        if (static_cast<KeyboardEvent&>(e).keyCode == Keyboard::BACK) e.preventDefault();
    });
    field->addEventListener(KeyboardEvent::KEY_DOWN, this, "f", [&](Event&) { heard.push_back("field"); });
    stage->addEventListener(KeyboardEvent::KEY_DOWN, this, "s", [&](Event&) { heard.push_back("stage"); });
    EXPECT_TRUE(input->keyDown(Keyboard::BACK));
    EXPECT_FALSE(input->keyDown(Keyboard::ESCAPE));
    EXPECT_EQ(heard, (std::vector<std::string>{"app", "field", "stage", "app", "field", "stage"}));
}

}  // namespace
