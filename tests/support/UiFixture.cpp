/*
 * Scripts pointer drags, timed frames and event recording on a stage with the fake clock; drag()
 * moves the clock without running frames, while runFor() runs them.
 */
#include "support/UiFixture.h"

namespace testsupport {

void UiTest::SetUp() {
    RuntimeTest::SetUp();
    app().storage().setAppRoot(VELMARCH_ASSETS);
    stage = rt::Stage::create(stageWidth, stageHeight);
    managers::HeartbeatManager::init(stage.get());
    input = std::make_unique<rt::InputManager>(stage);
}

void UiTest::drag(rt::Point from, rt::Point to, int ms, int steps) {
    press(from.x, from.y);
    for (int i = 1; i <= steps; ++i) {
        // The last step takes the remainder: 100 ms in 3 steps is 33, 33 and 34.
        clock().advance(ms / steps + (i == steps ? ms % steps : 0));
        moveTo(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    }
    release(to.x, to.y);
}

void UiTest::runFor(int total, int ms) {
    // The last frame is shortened: 100 by 33 runs 33, 33, 33 and 1.
    for (int t = 0; t < total; t += ms) frameAfter(std::min(ms, total - t));
}

void UiTest::record(rt::EventDispatcher& target, const std::vector<std::string>& types) {
    for (const auto& t : types) target.addEventListener(t, this, "record", [this](rt::Event& e) { seen.push_back(e.type()); });
}

}  // namespace testsupport
