#pragma once
// A 1136 x 640 stage with the packaged assets, the frame loop and the same input path a player
// uses (rt::InputManager): presses, moves and releases at stage coordinates on the fake clock.
#include <memory>
#include <string>
#include <vector>

#include "managers/HeartbeatManager.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "support/TestEnv.h"

namespace testsupport {

class UiTest : public RuntimeTest {
protected:
    void SetUp() override;
    void press(double x, double y) { input->pointerDown(0, x, y); }
    void moveTo(double x, double y) { input->pointerMove(0, x, y); }
    void release(double x, double y) { input->pointerUp(0, x, y); }
    void click(double x, double y) {
        press(x, y);
        release(x, y);
    }
    // Press at `from`, `steps` moves evenly to `to`, `ms` in all, then a release there.
    void drag(rt::Point from, rt::Point to, int ms, int steps = 4);
    // Frames of `ms` until `total` ms have passed.
    void runFor(int total, int ms = 33);
    // Records the types of the events of `types` dispatched on `target`.
    void record(rt::EventDispatcher& target, const std::vector<std::string>& types);

    // The stage size; a subclass may change it in its constructor.
    int stageWidth = 1136, stageHeight = 640;
    rt::StagePtr stage;
    std::unique_ptr<rt::InputManager> input;
    std::vector<std::string> seen;
};

}  // namespace testsupport
