/*
 * Drives the frame loop. One step calls the hooks of each phase, the posted functions and the
 * ENTER_FRAME broadcast in a fixed order, and run repeats steps at the nominal rate until an exit
 * is requested. Hooks are kept per phase in the order they were added and found by their key. The
 * single instance, made on first use, owns all of this state.
 */
#include "platform/Application.h"

#include <chrono>
#include <thread>

#include "platform/display/BitmapData.h"

namespace rt {
namespace {
std::unique_ptr<Application>& slot() {
    static std::unique_ptr<Application> app;
    return app;
}
}  // namespace

Application::Application() : clock_(std::make_shared<SystemClock>()) {}

Application& Application::instance() {
    auto& s = slot();
    if (!s) s.reset(new Application());
    return *s;
}

void Application::resetForTests() {
    slot().reset(new Application());
    slot()->clock_ = std::make_shared<FakeClock>();
    slot()->headless_ = true;
}

void Application::addFrameHook(FramePhase phase, const CallbackKey& key, std::function<void()> fn) {
    auto& list = hooks_[static_cast<int>(phase)];
    for (auto& h : list) {
        if (h.key == key) {
            // The new function gets its own shared pointer instead of overwriting the old one:
            // runPhase compares these pointers, and its copy keeps the old function alive while it
            // may still be running. The hook keeps its place in the order.
            h.fn = std::make_shared<std::function<void()>>(std::move(fn));
            return;
        }
    }
    list.push_back(Hook{key, std::make_shared<std::function<void()>>(std::move(fn))});
}

void Application::removeFrameHook(FramePhase phase, const CallbackKey& key) {
    auto& list = hooks_[static_cast<int>(phase)];
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->key == key) {
            list.erase(it);
            return;
        }
    }
}

void Application::post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

void Application::runPhase(FramePhase p) {
    // A hook may add or remove hooks while it runs: walk a copy, skip the removed.
    std::vector<Hook> snapshot = hooks_[static_cast<int>(p)];
    for (auto& h : snapshot) {
        // Fetched again for each hook, since an earlier one may have changed the list. Key and
        // function pointer must both match, so a function replaced during this phase is skipped
        // and its replacement first runs the next time the phase does.
        auto& live = hooks_[static_cast<int>(p)];
        bool present = false;
        for (auto& l : live)
            if (l.key == h.key && l.fn == h.fn) present = true;
        if (present && h.fn && *h.fn) (*h.fn)();
    }
}

void Application::step() {
    ++frames_;
    runPhase(FramePhase::Input);
    std::vector<std::function<void()>> posted;
    // Emptying the queue before the calls means that a function posted by one of these waits for
    // the next frame, and that the loop never walks a vector that is growing.
    posted.swap(posted_);
    for (auto& fn : posted) fn();
    runPhase(FramePhase::IO);
    EventDispatcher::broadcastEnterFrame();
    runPhase(FramePhase::Tween);
    runPhase(FramePhase::Render);
    // Library pictures that nothing has shown for a while give their pixels back.
    BitmapData::releaseUnshown(frames_, UNSHOWN_PICTURE_FRAMES);
}

int Application::run() {
    using namespace std::chrono;
    auto next = steady_clock::now();
    while (!exitRequested_) {
        step();
        // At 30 frames per second this adds 33333 microseconds. The deadline advances from the
        // previous deadline, not from the current time, so a late wake-up shortens the next sleep
        // instead of slowing the rate.
        next += microseconds(1000000 / frameRate_);
        auto now = steady_clock::now();
        if (next > now) std::this_thread::sleep_until(next);
        else next = now;  // behind: do not try to catch up with a burst of frames
    }
    Event e(Event::EXITING);
    events_.dispatchEvent(e);
    // Read after the EXITING listeners have run, so a listener can still change the code through
    // requestExit.
    return exitCode_;
}

void Application::requestExit(int code) {
    exitRequested_ = true;
    exitCode_ = code;
}

void Application::activate() {
    // Repeated calls dispatch nothing, and since active_ starts out true, a first activate is
    // silent as well. The flag is set before the dispatch so that listeners see the new state.
    if (active_) return;
    active_ = true;
    Event e(Event::ACTIVATE);
    events_.dispatchEvent(e);
}

void Application::deactivate() {
    if (!active_) return;
    active_ = false;
    Event e(Event::DEACTIVATE);
    events_.dispatchEvent(e);
}

}  // namespace rt
