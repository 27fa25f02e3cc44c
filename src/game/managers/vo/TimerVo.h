#pragma once
#include <cstdint>
#include <optional>

#include "platform/Callback.h"

namespace managers::vo {

// One timer of HeartbeatManager.
struct TimerVo {
    // Due time of the last firing; at creation the moment of creation. 64-bit so that a due time
    // (lastTime + delay) never wraps, whatever the delay.
    int64_t lastTime = 0;
    int32_t delay = 1000;       // interval in ms
    int32_t repeat = 2147483647;  // firings that remain after the next one
    rt::Callback callback;
    std::optional<rt::Args> params;
};

}  // namespace managers::vo
