/*
 * Fires a callback from a frame hook that exists only while the timer runs: start() sets the due
 * time and adds the hook, check() compares the clock, stop() removes it.
 */
#include "Timer.h"

#include "platform/Application.h"

namespace launcher {

Timer::Timer(int delayMs, int repeatCount, std::function<void()> onTick)
    : delayMs_(delayMs < 0 ? 0 : delayMs), repeatCount_(repeatCount < 0 ? 0 : repeatCount), onTick_(std::move(onTick)) {}

// The hook captures this, so it must not outlive the timer.
Timer::~Timer() { stop(); }

void Timer::start() {
    if (running_) return;
    running_ = true;
    due_ = rt::Application::instance().getTimer() + delayMs_;
    rt::Application::instance().addFrameHook(rt::FramePhase::Tween, rt::CallbackKey{this, "launcherTimer"},
                                             [this] { check(); });
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    rt::Application::instance().removeFrameHook(rt::FramePhase::Tween, rt::CallbackKey{this, "launcherTimer"});
}

void Timer::check() {
    if (!running_) return;
    const int32_t now = rt::Application::instance().getTimer();
    if (now < due_) return;
    ++currentCount_;
    // With a delay of 100, due at 1000 but checked at 1250, it ticks once and is next due at 1350.
    due_ = now + delayMs_;
    // Stopping before the callback lets the last tick call start() again.
    if (repeatCount_ != 0 && currentCount_ >= repeatCount_) stop();
    // Last: the tick may stop, restart or destroy this timer.
    if (onTick_) {
        // The copy keeps the function alive if the callback destroys this timer.
        auto fn = onTick_;
        fn();
    }
}

std::unique_ptr<Timer> Timer::setTimeout(std::function<void()> fn, int delayMs) {
    auto t = std::make_unique<Timer>(delayMs, 1, std::move(fn));
    t->start();
    return t;
}

}  // namespace launcher
