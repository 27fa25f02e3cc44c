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
    // Campaign events of a story copy, and a virtual-currency reward.
    void missionBegin(int32_t copyID);
    void missionCompleted(int32_t copyID);
    void missionFailed(int32_t copyID, const std::string& cause);
    void getReward(int32_t amount, const std::string& reason);

private:
    StatisticsController() = default;
    bool isInit_ = false;
};

}  // namespace controller
