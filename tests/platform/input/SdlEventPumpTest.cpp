#include "platform/input/SdlEventPump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "support/TestEnv.h"

using namespace rt;

namespace {

class SdlEventPumpTest : public testsupport::RuntimeTest {
protected:
    SDL_Event key(SDL_Scancode sc) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = sc;
        return e;
    }
    std::shared_ptr<Stage> stage = Stage::create(100, 100);
    SdlEventPump pump{std::make_shared<InputManager>(stage)};
};

TEST_F(SdlEventPumpTest, UnconsumedBackQuitsConsumedBackDoesNot) {
    stage->addEventListener(KeyboardEvent::KEY_DOWN, this, "eat", [](Event& e) {
        if (static_cast<KeyboardEvent&>(e).keyCode == Keyboard::BACK) e.preventDefault();
    });
    pump.handle(key(SDL_SCANCODE_AC_BACK));
    EXPECT_FALSE(app().exitRequested());
    stage->removeEventListener(KeyboardEvent::KEY_DOWN, this, "eat");
    pump.handle(key(SDL_SCANCODE_ESCAPE));
    EXPECT_FALSE(app().exitRequested());  // Escape has no system action
    pump.handle(key(SDL_SCANCODE_AC_BACK));
    EXPECT_TRUE(app().exitRequested());
}

TEST_F(SdlEventPumpTest, WindowFocusAndQuit) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    pump.handle(e);
    EXPECT_FALSE(app().active());
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    pump.handle(e);
    EXPECT_TRUE(app().active());
    SDL_Event q{};
    q.type = SDL_QUIT;
    pump.handle(q);
    EXPECT_TRUE(app().exitRequested());
}

TEST_F(SdlEventPumpTest, FingerCoordinatesScaleToStage) {
    double gotX = -1, gotY = -1;
    stage->addEventListener("mouseDown", this, "d", [&](Event& ev) {
        gotX = static_cast<MouseEvent&>(ev).stageX;
        gotY = static_cast<MouseEvent&>(ev).stageY;
    });
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 3;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.5f;
    pump.handle(e);
    EXPECT_DOUBLE_EQ(gotX, 25);
    EXPECT_DOUBLE_EQ(gotY, 50);
}

}  // namespace
