#pragma once
// One pending call at a date of the server clock.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/Callback.h"

namespace model::global {

// A date as an object: calls are keyed by the very object they were added with, and a repeating
// call moves that object forward.
struct Date {
    int64_t time = 0;  // ms since 1970-01-01 00:00 UTC
};
using DatePtr = std::shared_ptr<Date>;

struct DateCallVo {
    DatePtr date;                    // when it is due
    rt::Callback callback;
    std::optional<rt::Args> params;
    int32_t repeat = 0;              // further runs after the next one
    uint32_t cycleTime = 0;          // ms between runs
};

}  // namespace model::global
