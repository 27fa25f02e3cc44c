#pragma once
// The game-analytics client: who plays (account, level), what happens (missions, items, virtual
// currency, custom events) and when the application goes to the background.
#include <map>
#include <string>

namespace rt::services {

class Analytics {
public:
    virtual ~Analytics() = default;
    // appKey from a build setting (never in source); channel of the build.
    virtual void start(const std::string& appKey, const std::string& channel) = 0;
    virtual void setAccountId(const std::string& accountId) = 0;
    virtual void setAccountName(const std::string& accountName) = 0;
    virtual void setAccountServer(const std::string& server) = 0;
    virtual void setGender(bool male) = 0;
    virtual void setLevel(int level) = 0;
    virtual void missionBegin(const std::string& mission) = 0;
    virtual void missionCompleted(const std::string& mission) = 0;
    virtual void missionFailed(const std::string& mission, const std::string& cause) = 0;
    virtual void itemPurchased(const std::string& item, int count, double unitPrice) = 0;
    virtual void itemUsed(const std::string& item, int count) = 0;
    virtual void currencyChargeRequest(const std::string& orderId, const std::string& productId, double amount,
                                       const std::string& currency, double virtualAmount,
                                       const std::string& paymentType) = 0;
    virtual void currencyChargeSuccess(const std::string& orderId) = 0;
    virtual void currencyReward(double virtualAmount, const std::string& reason) = 0;
    virtual void event(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    virtual void applicationDeactivated() = 0;
};

}  // namespace rt::services
