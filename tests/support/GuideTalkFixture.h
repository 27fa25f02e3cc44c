/*
 * Drives GuideTalkWin with hand-made steps: StepSpec values pass through makeStep and makeGuide
 * into a GuideVo, and start() hands that to StageManager. The overlay finds its windows through
 * findWindow, which the fixture answers from its own map. FakeWindow notes the requests it
 * receives in `calls`, while step events and the end callback go to `log`, so the order within
 * each can be checked.
 */
#pragma once
// The tutorial overlay on a 1136 x 640 stage with windows of the test's own: guides built from
// step tables, started as the step machine starts them, and a log of step events and callbacks.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/GuideEvent.h"
#include "interfaces/IGuideWindow.h"
#include "managers/StageManager.h"
#include "model/config/guide/GuideStepVo.h"
#include "model/config/guide/GuideVo.h"
#include "platform/display/Sprite.h"
#include "support/UiFixture.h"
#include "view/story/GuideTalkWin.h"

namespace testsupport {

using model::config::guide::GuideStepVo;
using model::config::guide::GuideVo;

// A window of the tutorial contract whose controls the test places.
class FakeWindow : public rt::Sprite, public interfaces::IGuideWindow {
public:
    FakeWindow() {
        setName("FakeWindow");
        graphics().beginFill(0x335577);
        graphics().drawRect(0, 0, 1136, 640);
        graphics().endFill();
    }
    // The request is noted even when the id is unknown, in which case the result is null.
    rt::DisplayObjectPtr getControlsByID(int32_t id) override {
        calls.push_back("get " + std::to_string(id));
        auto it = controls.find(id);
        return it == controls.end() ? nullptr : it->second;
    }
    // Only records the call; nothing moves, so a control keeps the position the test gave it.
    void scrollToControls(const rt::DisplayObjectPtr&) override { calls.push_back("scroll to"); }
    void setScrollEnabled(bool on) override { calls.push_back(on ? "scroll on" : "scroll off"); }
    std::map<int, rt::DisplayObjectPtr> controls;
    std::vector<std::string> calls;
};

// A button-like control with a label child.
inline std::shared_ptr<rt::Sprite> button(double x, double y, double w = 100, double h = 40) {
    auto b = std::make_shared<rt::Sprite>();
    b->graphics().beginFill(0xAA6600);
    b->graphics().drawRect(0, 0, w, h);
    b->graphics().endFill();
    // The label covers just part of the button. With button(200, 100) in a window at the origin,
    // the point (215, 115) lies on the label and (280, 120) on the button itself, so both the
    // child and its parent can be hit.
    auto label = std::make_shared<rt::Sprite>();
    label->setName("label");
    label->graphics().beginFill(0xFFFFFF);
    label->graphics().drawRect(10, 10, 30, 20);
    label->graphics().endFill();
    b->addChild(label);
    b->setX(x);
    b->setY(y);
    return b;
}

// The defaults describe a masked step without a window or target, so a test names only the fields
// it is about.
struct StepSpec {
    int id = 1;
    std::string content = "";
    int window = 0, target = 0, target2 = 0, guideType = 0, npc = 0;
    std::string name = "";
    bool left = true;
    std::string sound = "";
    int complete = 4;
    bool npcTalk = false, disable = false, mask = true;
};

// Copies field by field, some under another name (npc becomes npcHeadImg, complete becomes
// completeEvent). A field added to StepSpec has no effect until it is copied here as well.
inline std::shared_ptr<GuideStepVo> makeStep(const StepSpec& s) {
    auto v = std::make_shared<GuideStepVo>();
    v->id = s.id;
    v->content = s.content;
    v->window = s.window;
    v->target = s.target;
    v->target2 = s.target2;
    v->guideType = s.guideType;
    v->npcHeadImg = s.npc;
    v->npcName = s.name;
    v->isLeftSide = s.left;
    v->sound = s.sound;
    v->completeEvent = s.complete;
    v->isNpcTalk = s.npcTalk;
    v->disableAction = s.disable;
    v->mask = s.mask;
    return v;
}

// Steps keep the order of the list, and their ids come from the specs: two specs left at the
// default both have id 1.
inline std::shared_ptr<GuideVo> makeGuide(const std::vector<StepSpec>& steps, int id = 1) {
    auto g = std::make_shared<GuideVo>();
    g->id = id;
    for (const auto& s : steps) g->guideList.push_back(makeStep(s));
    return g;
}

class GuideTalkTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        managers::StageManager::init(stage);
        win = managers::StageManager::guideTalkWin();
        // The map is read at each call, so a test may add or replace windows after SetUp. An id
        // that is not in it gives null.
        win->findWindow = [this](int32_t id) -> rt::DisplayObjectPtr {
            auto it = windows.find(id);
            return it == windows.end() ? nullptr : it->second;
        };
        window = std::make_shared<FakeWindow>();
        // A step reaches this window with window = 14; the default 0 has no entry in the map.
        windows[14] = window;
        win->addEventListener(events::GuideEvent::GUIDE_STEP_COMPLETE, this, "step", [this](rt::Event&) { log.push_back("step"); });
    }
    void TearDown() override {
        // Children of the stage take input again, whatever state the test left the flag in.
        stage->setMouseChildren(true);
        UiTest::TearDown();
    }
    // Starts the guide as the step machine does and lets the fade and the 100 ms pass.
    void start(const std::shared_ptr<GuideVo>& guide, bool settle = true) {
        // The 7 is the argument bound to the end callback: when it arrives first the log gets
        // "done 7", and a call without arguments gives "done -1".
        managers::StageManager::startGuide(guide, rt::Callback::of(this, "done", [this](const rt::Args& a) {
                                     log.push_back("done " + std::to_string(a.empty() ? -1 : rt::arg<int>(a, 0)));
                                 }),
                                 rt::Args{7});
        if (settle) runFor(600);
    }
    // Both steps are needed: the map lets getControlsByID find the control, and the parent gives
    // it a place on the stage.
    void show(const rt::DisplayObjectPtr& control, int id) {
        window->controls[id] = control;
        window->addChild(control);
    }
    rt::DisplayObjectPtr hit(double x, double y) { return input->hitTest(x, y); }
    bool onStage() const { return win->parent() == stage.get(); }
    const rt::Graphics& maskDrawing() const { return win->backgroundContainer->graphics(); }

    std::shared_ptr<view::story::GuideTalkWin> win;
    std::shared_ptr<FakeWindow> window;
    std::map<int, rt::DisplayObjectPtr> windows;
    std::vector<std::string> log;
};

}  // namespace testsupport
