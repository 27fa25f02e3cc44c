#pragma once
// The analytics facade. Its application key is the setting "analytics.appKey" (never in source).
#include <map>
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
    // The account's gender (true: male), name and chosen server, reported with the account.
    void setGender(bool male);
    void setName(const std::string& name);
    void setServer(const std::string& server);
    // A custom event; the extra values are accepted and not sent.
    void logEvent(const std::string& name, const std::map<std::string, std::string>& values = {});

private:
    StatisticsController() = default;
    void reportAccount();
    bool isInit_ = false;
    std::string name_;
    std::string server_;
};

}  // namespace controller
