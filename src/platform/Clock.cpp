/*
 * Measures elapsed milliseconds on the monotonic clock, which adjustments of the wall clock do not
 * disturb, and takes epoch time from the system clock.
 */
#include "platform/Clock.h"

namespace rt {

int32_t SystemClock::getTimer() const {
    auto d = std::chrono::steady_clock::now() - start_;
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

int64_t SystemClock::epochMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace rt
