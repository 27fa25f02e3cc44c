#pragma once
#include <cstdint>
#include <optional>

#include "platform/Callback.h"

namespace managers::vo {

// One timer of HeartbeatManager.
struct TimerVo {
    int32_t lastTime = 0;       // due time of the last firing; at creation the moment of creation
    int32_t delay = 1000;       // interval in ms
    int32_t repeat = 2147483647;  // firings that remain after the next one
    rt::Callback callback;
    std::optional<rt::Args> params;
};

}  // namespace managers::vo
