#pragma once
// Steps the Application's frames until `done` holds or `timeoutMs` of real time have passed
// (for work that completes outside the fake clock, such as loopback HTTP). Returns `done()`.
// Under the sanitizers every frame costs many times more, and a loaded machine runs many such
// tests at once, so the real-time budget is six times longer there.
#include <chrono>
#include <functional>
#include <thread>

#include "platform/Application.h"

namespace testsupport {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kStepBudgetFactor = 6;
#else
inline constexpr int kStepBudgetFactor = 1;
#endif

inline bool stepUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs) * kStepBudgetFactor;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        rt::Application::instance().step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testsupport
