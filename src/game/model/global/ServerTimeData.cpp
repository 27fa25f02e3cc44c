/*
 * Keeps the server's time between keep-alive answers by adding the running time since the last
 * one. Each answer resets the clock, closes the disconnect window and then runs the date calls
 * that are due or nearly due. A heartbeat tick watches the age of the last answer. Logout stops
 * that tick, and an answer in the next game session starts it again.
 */
#include "model/global/ServerTimeData.h"

#include <cmath>
#include <exception>
#include <vector>

#include "managers/HeartbeatManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "platform/Application.h"
#include "platform/Log.h"

namespace model::global {
namespace {
int32_t runningMs() { return rt::Application::instance().getTimer(); }

// Built anew on each call from the same address and name; removal relies on a fresh one having the
// key of the one added.
rt::Callback watchdog() {
    return rt::Callback::of(&ServerTimeData::UPDATE_INTERVAL, "ServerTimeData.onTimerTick",
                            [] { ServerTimeData::onTimerTick(); });
}

bool inGameSession() {
    return managers::SocketManager::hasInstance() && !managers::SocketManager::getInstance()->isLogin;
}
}  // namespace

void ServerTimeData::ensureServerTime() {
    if (!serverTime_) serverTime_ = rt::Application::instance().clock().epochMs();
}

int64_t ServerTimeData::serverTime() {
    ensureServerTime();
    return *serverTime_;
}

void ServerTimeData::updateServerTime(uint32_t seconds) {
    // The first answer of the run starts the watchdog; after a logout stopped it, the first
    // answer of the next game session does.
    if (!watchdogRunning_ && (!answered_ || inGameSession())) {
        managers::HeartbeatManager::addTimeCall(WATCHDOG_INTERVAL, watchdog());
        watchdogRunning_ = true;
    }
    // Set after the test above, which needs the old value: an answer arriving after logout,
    // outside a game session, then leaves the watchdog off.
    answered_ = true;
    if (auto tips = managers::StageManager::tipLayer()) tips->removeDisconnectWin();
    lastUpdateTime_ = runningMs();
    // Widened before multiplying, since present-day seconds times 1000 do not fit in 32 bits.
    serverTime_ = static_cast<int64_t>(seconds) * 1000;
    runDateCalls();
}

// An answer of 1000 s at running time 5000, read at 7500, gives 1002500 ms.
int64_t ServerTimeData::currentServerTime() { return serverTime() + (runningMs() - lastUpdateTime_); }

int32_t ServerTimeData::currentSeverSeconds() { return static_cast<int32_t>(currentServerTime() / 1000); }

void ServerTimeData::RemoveTimeTick() {
    managers::HeartbeatManager::removeTimeCall(watchdog().key());
    watchdogRunning_ = false;
}

bool ServerTimeData::answersOverdue() { return answered_ && runningMs() - lastUpdateTime_ > 2 * UPDATE_INTERVAL; }

void ServerTimeData::onTimerTick() {
    // The limit is 22000 ms; with a tick every 5 s the window opens roughly 22 to 27 s after the
    // last answer.
    if (runningMs() - lastUpdateTime_ > 2 * UPDATE_INTERVAL) {
        // The open line is dead even if it was never closed (a packet head may have promised a
        // body that never ends): Reconnect has to replace it.
        if (inGameSession()) managers::SocketManager::getInstance()->markStalled();
        if (auto tips = managers::StageManager::tipLayer()) tips->showDisconnectWin();
    }
}

void ServerTimeData::addDateCall(const DatePtr& date, const rt::Callback& callback, std::optional<rt::Args> params,
                                 int32_t repeat, uint32_t cycleTime) {
    if (!date) return;
    // The key is the object, not its time: adding the same Date again replaces its call, while two
    // Dates with equal times stay separate.
    callMap_[date] = DateCallVo{date, callback, std::move(params), repeat, cycleTime};
}

void ServerTimeData::addTimeCall(uint32_t delay, const rt::Callback& callback, std::optional<rt::Args> params,
                                 int32_t repeat, uint32_t cycleTime) {
    if (cycleTime == 0) cycleTime = delay;
    addDateCall(getDateAfterTime(static_cast<double>(delay)), callback, std::move(params), repeat, cycleTime);
}

DatePtr ServerTimeData::getDateAfterTime(double ms) {
    if (std::isnan(ms)) return nullptr;
    auto d = std::make_shared<Date>();
    d->time = rt::Application::instance().clock().epochMs() + static_cast<int64_t>(ms);
    return d;
}

void ServerTimeData::runDateCalls() {
    // Works on a copy of the keys, because callbacks may change the map; calls they add wait for
    // the next answer.
    std::vector<DatePtr> dates;
    dates.reserve(callMap_.size());
    for (auto& [date, call] : callMap_) dates.push_back(date);
    for (const DatePtr& date : dates) {
        auto it = callMap_.find(date);
        if (it == callMap_.end()) continue;
        const int64_t diff = date->time - *serverTime_;
        // A date up to 11 s ahead is taken now, as the next answer may come too late for it.
        if (diff > UPDATE_INTERVAL) continue;
        DateCallVo call = it->second;
        // Consume: one run fewer; the last run removes the call, the others move its date on.
        if (--it->second.repeat < 0) {
            callMap_.erase(it);
        } else {
            date->time += it->second.cycleTime;
        }
        if (diff <= 0) {
            try {
                call.callback(call.params ? *call.params : rt::Args{});
            } catch (const std::exception& e) {
                rt::log::error(std::string("date call failed: ") + e.what());
            }
        } else {
            // Due 4000 ms from now, the call goes to the heartbeat with that delay.
            managers::HeartbeatManager::addTimeCall(static_cast<int32_t>(diff), call.callback, 0, call.params);
        }
    }
}

void ServerTimeData::resetForTests() {
    serverTime_.reset();
    lastUpdateTime_ = 0;
    answered_ = false;
    watchdogRunning_ = false;
    callMap_.clear();
}

}  // namespace model::global
