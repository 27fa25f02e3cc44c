#pragma once
// The server clock, set by every keep-alive answer, and the watchdog that opens the disconnect
// window when the answers stop. Also runs calls at dates of the server clock.
#include <cstdint>
#include <map>
#include <optional>

#include "model/global/DateCallVo.h"
#include "platform/Callback.h"

namespace model::global {

class ServerTimeData {
public:
    static constexpr int32_t UPDATE_INTERVAL = 11000;
    static constexpr int64_t ONE_HOUR = 3600000;
    static constexpr int64_t ONE_DAY = 86400000;
    static constexpr int32_t WATCHDOG_INTERVAL = 5000;

    // Records a keep-alive answer carrying the server's seconds since 1970.
    static void updateServerTime(uint32_t seconds);
    // Now on the server clock, ms since 1970.
    static int64_t currentServerTime();
    static int32_t currentSeverSeconds();
    // Stops the watchdog (logout). The next game session's first answer starts it again.
    static void RemoveTimeTick();

    static void addDateCall(const DatePtr& date, const rt::Callback& callback,
                            std::optional<rt::Args> params = std::nullopt, int32_t repeat = 0,
                            uint32_t cycleTime = static_cast<uint32_t>(ONE_DAY));
    static void addTimeCall(uint32_t delay, const rt::Callback& callback, std::optional<rt::Args> params = std::nullopt,
                            int32_t repeat = 0, uint32_t cycleTime = 0);
    // The device's time plus `ms`; none for NaN.
    static DatePtr getDateAfterTime(double ms);

    // The watchdog tick: the disconnect window when the last answer is more than 22 s old.
    static void onTimerTick();
    // An answer came once and none for more than the watchdog's limit since (2 x UPDATE_INTERVAL).
    static bool answersOverdue();

    static int64_t serverTime();
    static int32_t lastUpdateTime() { return lastUpdateTime_; }
    static bool watchdogRunning() { return watchdogRunning_; }
    static size_t pendingDateCalls() { return callMap_.size(); }
    static void resetForTests();

private:
    static void runDateCalls();
    static void ensureServerTime();

    static inline std::optional<int64_t> serverTime_;
    static inline int32_t lastUpdateTime_ = 0;
    static inline bool answered_ = false;
    static inline bool watchdogRunning_ = false;
    static inline std::map<DatePtr, DateCallVo> callMap_;
};

}  // namespace model::global
