#pragma once
// The Application's Input phase on SDL: window, mouse, finger and key events go to an
// InputManager; window focus activates and deactivates the application; quit (and an
// unconsumed Back key) requests the exit.
#include <memory>

#include "platform/input/InputManager.h"

union SDL_Event;

namespace rt {

class SdlEventPump {
public:
    explicit SdlEventPump(std::shared_ptr<InputManager> input);
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    // Registers the pump as an Input-phase hook of the application.
    void install();
    void uninstall();
    // Drains SDL's queue (what the hook runs each frame).
    void pump();
    // Handles one event (also used by tests with pushed events).
    void handle(const SDL_Event& e);

    InputManager& input() { return *input_; }

private:
    std::shared_ptr<InputManager> input_;
    bool installed_ = false;
};

}  // namespace rt
