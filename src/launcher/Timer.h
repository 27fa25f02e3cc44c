#pragma once
// The launcher's own timers: it runs before the game module's frame loop and its HeartbeatManager
// exist. A timer fires on the application clock, checked once per frame; one that is late fires
// once and counts its next delay from then (no burst of catch-up ticks).
#include <cstdint>
#include <functional>
#include <memory>

namespace launcher {

class Timer {
public:
    // repeatCount 0: repeats until stopped; 1: a one-shot delay.
    Timer(int delayMs, int repeatCount, std::function<void()> onTick);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start();
    void stop();
    bool running() const { return running_; }
    int delay() const { return delayMs_; }
    int currentCount() const { return currentCount_; }

    // A one-shot delay, the handle of a pending call: dropping or stopping it cancels the call.
    static std::unique_ptr<Timer> setTimeout(std::function<void()> fn, int delayMs);

private:
    void check();

    int delayMs_;
    int repeatCount_;
    std::function<void()> onTick_;
    bool running_ = false;
    int currentCount_ = 0;
    int32_t due_ = 0;
};

}  // namespace launcher
