#pragma once
// Events of the configuration archive's loading (sent by ConfigDataCache).
#include <string>

#include "platform/Event.h"

namespace events {

class ConfigEvent : public rt::Event {
public:
    // One step done: `loaded` of `total` (1..44 of 44).
    static constexpr const char* PROGRESS = "config_progress";
    // Every table is filled.
    static constexpr const char* COMPLETE = "config_complete";
    // The archive cannot be used; `message` is the text to show on the loading page.
    static constexpr const char* LOAD_ERROR = "config_load_error";

    explicit ConfigEvent(std::string type, int loaded = 0, int total = 0, std::string message = {})
        : rt::Event(std::move(type)), loaded(loaded), total(total), message(std::move(message)) {}

    int loaded;
    int total;
    std::string message;
};

}  // namespace events
