#pragma once
// Steps the Application's frames until `done` holds or `timeoutMs` of real time have passed
// (for work that completes outside the fake clock, such as loopback HTTP). Returns `done()`.
#include <chrono>
#include <functional>
#include <thread>

#include "platform/Application.h"

namespace testsupport {

inline bool stepUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        rt::Application::instance().step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testsupport
