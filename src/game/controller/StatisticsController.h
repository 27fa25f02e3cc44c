#pragma once
// The analytics facade. Its application key is the setting "analytics.appKey" (never in source).
#include <cstdint>
#include <string>

#include "utils/Singleton.h"

namespace controller {

class StatisticsController : public utils::Singleton<StatisticsController> {
    friend class utils::Singleton<StatisticsController>;

public:
    static constexpr const char* APP_KEY_SETTING = "analytics.appKey";

    // Starts the analytics client for the system and channel; later calls do nothing.
    void init();
    bool isInit() const { return isInit_; }
    // Reports that the application goes to the background or is left.
    void onDeactive();
    // Reports a custom event under `name` (no values are sent).
    void logEvent(const std::string& name);
    // Reports the use of `count` items of that id, by the item row's name; nothing for an id
    // without a row.
    void itemUse(int32_t itemID, int32_t count = 1);

private:
    StatisticsController() = default;
    bool isInit_ = false;
};

}  // namespace controller
