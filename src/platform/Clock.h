#pragma once
// Time sources. `getTimer` is the runtime's millisecond counter since the application started
// (signed 32 bits); `epochMs` is the wall clock. Tests install a FakeClock and move it by hand.
#include <chrono>
#include <cstdint>

namespace rt {

class Clock {
public:
    virtual ~Clock() = default;
    virtual int32_t getTimer() const = 0;
    virtual int64_t epochMs() const = 0;
};

class SystemClock : public Clock {
public:
    SystemClock() : start_(std::chrono::steady_clock::now()) {}
    int32_t getTimer() const override;
    int64_t epochMs() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

class FakeClock : public Clock {
public:
    explicit FakeClock(int32_t timer = 0, int64_t epoch = 1420070400000LL) : timer_(timer), epoch_(epoch) {}
    int32_t getTimer() const override { return timer_; }
    int64_t epochMs() const override { return epoch_; }
    // Moves both clocks forward by `ms`.
    void advance(int32_t ms) {
        timer_ += ms;
        epoch_ += ms;
    }
    void setTimer(int32_t t) { timer_ = t; }
    void setEpochMs(int64_t e) { epoch_ = e; }

private:
    int32_t timer_;
    int64_t epoch_;
};

}  // namespace rt
