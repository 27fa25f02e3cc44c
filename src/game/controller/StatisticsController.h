#pragma once
// The analytics facade. Its application key is the setting "analytics.appKey" (never in source).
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
    // A custom event under `name`, with one entry whose key and value are the name; nothing
    // before init().
    void logEvent(const std::string& name);

private:
    StatisticsController() = default;
    bool isInit_ = false;
};

}  // namespace controller
