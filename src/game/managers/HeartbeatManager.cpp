/*
 * Turns the root's frame event into a clock for two kinds of callback. init() subscribes
 * onEnterFrame(), which reads the time once, runs the frame calls for each interval that has
 * passed, then fires the timers that are due. Both passes walk a snapshot of the entries and look
 * each key up again before calling, so callbacks can add and remove entries during the walk.
 */
#include "managers/HeartbeatManager.h"

#include <exception>
#include <vector>

#include "platform/Application.h"
#include "platform/Log.h"

namespace managers {
namespace {
const char* const kKey = "HeartbeatManager.onEnterFrame";
int64_t now() { return rt::Application::instance().getTimer(); }

// A failing callback must not stop the clock for every other entry.
void guarded(const rt::Callback& cb, const std::optional<rt::Args>& params) {
    try {
        cb(params ? *params : rt::Args{});
    } catch (const std::exception& e) {
        rt::log::error(std::string("frame/timer callback failed: ") + e.what());
    }
}
}  // namespace

void HeartbeatManager::init(rt::EventDispatcher* root) {
    if (!root) return;
    // The address of frameTime_ serves as the owner token of the listener. Token and key must
    // match those given to addEventListener, or the old root would go on driving the clock after a
    // second init().
    if (root_) root_->removeEventListener(rt::Event::ENTER_FRAME, &frameTime_, kKey);
    root_ = root;
    // Starting from the current time keeps the first frame from catching up on the time before
    // init().
    lastTime_ = now();
    frameTime_ = 1000 / rt::Application::instance().frameRate();
    // A rate of 30 gives 33 ms. A rate above 1000 would give 0, and the catch-up loop in
    // onEnterFrame() would never end.
    if (frameTime_ < 1) frameTime_ = 1;
    root->addEventListener(rt::Event::ENTER_FRAME, &frameTime_, kKey, [](rt::Event&) { onEnterFrame(); });
}

void HeartbeatManager::addFrameCall(const rt::Callback& callback, std::optional<rt::Args> params) {
    auto it = frameCalls_.find(callback.key());
    if (it != frameCalls_.end()) {
        // A known key keeps its callback and serial, so a pass under way still runs it, with the
        // new parameters.
        it->second.params = std::move(params);
        return;
    }
    frameCalls_.emplace(callback.key(), FrameCall{callback, std::move(params), ++serial_});
}

void HeartbeatManager::removeFrameCall(const rt::CallbackKey& key) { frameCalls_.erase(key); }

void HeartbeatManager::addTimeCall(int32_t delay, const rt::Callback& callback, int32_t repeat,
                                   std::optional<rt::Args> params) {
    auto t = std::make_shared<vo::TimerVo>();
    t->lastTime = now();
    // A delay of 0 or less would fire for ever within one frame.
    t->delay = delay < 1 ? 1 : delay;
    t->repeat = repeat;
    t->callback = callback;
    t->params = std::move(params);
    allTimers_[callback.key()] = std::move(t);
}

void HeartbeatManager::removeTimeCall(const rt::CallbackKey& key) {
    auto it = allTimers_.find(key);
    if (it == allTimers_.end()) return;
    // True when a timer is removed from its own callback; the flag then ends that timer's catch-up
    // loop.
    if (processTimer_ && it->second == processTimer_) stopTimer_ = true;
    allTimers_.erase(it);
}

bool HeartbeatManager::hasFrameCall(const rt::CallbackKey& key) { return frameCalls_.count(key) != 0; }
bool HeartbeatManager::hasTimeCall(const rt::CallbackKey& key) { return allTimers_.count(key) != 0; }

void HeartbeatManager::onEnterFrame() {
    const int64_t t = now();

    // Frame calls: once per whole frame interval passed.
    while (lastTime_ + int64_t{frameTime_} <= t) {
        std::vector<std::pair<rt::CallbackKey, uint64_t>> keys;
        keys.reserve(frameCalls_.size());
        // The serial tells an entry from one removed and added again under the same key, which
        // waits for the next pass.
        for (auto& [k, fc] : frameCalls_) keys.emplace_back(k, fc.serial);
        for (auto& [k, serial] : keys) {
            auto it = frameCalls_.find(k);
            if (it == frameCalls_.end() || it->second.serial != serial) continue;  // removed meanwhile
            // Copied because the callback may remove its own entry and destroy the map node while
            // it runs.
            rt::Callback cb = it->second.callback;
            std::optional<rt::Args> params = it->second.params;
            guarded(cb, params);
        }
        // The remainder carries over: with 33 ms intervals and 100 ms passed, the loop runs three
        // times and leaves 1 ms.
        lastTime_ += int64_t{frameTime_};
    }

    // Timers: each visited once.
    std::vector<std::pair<rt::CallbackKey, std::shared_ptr<vo::TimerVo>>> timers(allTimers_.begin(),
                                                                                 allTimers_.end());
    for (auto& [key, timer] : timers) {
        auto it = allTimers_.find(key);
        if (it == allTimers_.end() || it->second != timer) continue;  // removed or replaced before its turn
        processTimer_ = timer;
        while (timer->lastTime + int64_t{timer->delay} <= t) {
            if (stopTimer_) break;
            guarded(timer->callback, timer->params);
            if (stopTimer_) break;
            {
                // Replaced by its own callback: the old timer fires no more.
                auto cur = allTimers_.find(key);
                if (cur == allTimers_.end() || cur->second != timer) break;
            }
            // The count drops after the call, so a repeat of 0 fires once and 2 fires three times.
            timer->repeat -= 1;
            if (timer->repeat < 0) {
                auto cur = allTimers_.find(key);
                if (cur != allTimers_.end() && cur->second == timer) allTimers_.erase(cur);
                break;
            }
            timer->lastTime += int64_t{timer->delay};
        }
        // The flag concerns one timer; left set, it would stop the next one before its first call.
        stopTimer_ = false;
    }
    processTimer_.reset();
}

void HeartbeatManager::resetForTests() {
    if (root_) root_->removeEventListener(rt::Event::ENTER_FRAME, &frameTime_, kKey);
    root_ = nullptr;
    frameCalls_.clear();
    allTimers_.clear();
    processTimer_.reset();
    stopTimer_ = false;
    frameTime_ = 33;
    lastTime_ = 0;
    serial_ = 0;
}

}  // namespace managers
