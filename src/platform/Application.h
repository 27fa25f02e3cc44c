#pragma once
// The application runtime shared by the launcher and the game module: the clock, the settings,
// the file roots, application-level events and the frame pump.
//
// Each frame runs its phases in this order:
//   Input (window and device events) -> IO (socket, HTTP and file completions)
//   -> ENTER_FRAME broadcast -> Tween (animations, delayed calls) -> Render.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Callback.h"
#include "platform/Clock.h"
#include "platform/Event.h"
#include "platform/Settings.h"
#include "platform/Storage.h"

namespace rt {

enum class FramePhase { Input = 0, IO = 1, Tween = 2, Render = 3 };

class Application {
public:
    // The one runtime of the process.
    static Application& instance();
    // Test-only: a fresh runtime (default settings, a new FakeClock, no hooks).
    static void resetForTests();

    Clock& clock() { return *clock_; }
    void setClock(std::shared_ptr<Clock> c) { clock_ = std::move(c); }
    // The installed clock as a FakeClock (tests); null when another clock is installed.
    FakeClock* fakeClock() { return dynamic_cast<FakeClock*>(clock_.get()); }
    int32_t getTimer() const { return clock_->getTimer(); }

    // Nominal frames per second of the display (30 unless the setting "frameRate" says more).
    int frameRate() const { return frameRate_; }
    void setFrameRate(int fps) { frameRate_ = fps < 1 ? 1 : fps; }

    Settings& settings() { return settings_; }
    Storage& storage() { return storage_; }
    // ACTIVATE, DEACTIVATE and EXITING are dispatched here.
    EventDispatcher& events() { return events_; }

    // Runs `fn` in `phase` of every frame until removed; a key added again replaces its function.
    void addFrameHook(FramePhase phase, const CallbackKey& key, std::function<void()> fn);
    void removeFrameHook(FramePhase phase, const CallbackKey& key);
    // Runs `fn` once, at the start of the IO phase of the next frame (deferred completions).
    void post(std::function<void()> fn);

    // Frames after which a library picture that nothing showed or read gives its pixels back (it
    // is made again when next read).
    static constexpr uint64_t UNSHOWN_PICTURE_FRAMES = 90;

    // One frame, now.
    void step();
    // Steps frames until `requestExit`, sleeping to keep the nominal frame rate (real clock).
    int run();
    void requestExit(int code = 0);
    bool exitRequested() const { return exitRequested_; }
    int exitCode() const { return exitCode_; }
    uint64_t frameCount() const { return frames_; }

    // Application focus (on phones: foreground and background).
    void activate();
    void deactivate();
    bool active() const { return active_; }
    // Whether the runtime runs without a window and audio device.
    bool headless() const { return headless_; }
    void setHeadless(bool h) { headless_ = h; }

private:
    Application();
    struct Hook {
        CallbackKey key;
        std::shared_ptr<std::function<void()>> fn;
    };
    void runPhase(FramePhase p);

    std::shared_ptr<Clock> clock_;
    int frameRate_ = 30;
    Settings settings_;
    Storage storage_;
    EventDispatcher events_;
    std::vector<Hook> hooks_[4];
    std::vector<std::function<void()>> posted_;
    bool exitRequested_ = false;
    int exitCode_ = 0;
    bool active_ = true;
    bool headless_ = false;
    uint64_t frames_ = 0;
};

}  // namespace rt
