/*
 * Implements the analytics interface without any service behind it, so that code calling it can
 * run and its calls can be inspected afterwards. All overrides feed the one record held by the
 * object, which therefore shows how calls of different kinds followed each other.
 */
#pragma once
// Records every analytics call in order.
#include "platform/services/Analytics.h"
#include "platform/services/CallRecord.h"

namespace rt::services {

class AnalyticsStandIn : public Analytics {
public:
    const CallRecord& record() const { return record_; }
    // The mutable overload hands out the same record, so changes made through it show in record()
    // const as well.
    CallRecord& record() { return record_; }

    void start(const std::string& appKey, const std::string& channel) override;
    void setAccountId(const std::string& accountId) override;
    void setAccountName(const std::string& accountName) override;
    void setAccountServer(const std::string& server) override;
    void setGender(bool male) override;
    void setLevel(int level) override;
    void missionBegin(const std::string& mission) override;
    void missionCompleted(const std::string& mission) override;
    void missionFailed(const std::string& mission, const std::string& cause) override;
    void itemPurchased(const std::string& item, int count, double unitPrice) override;
    void itemUsed(const std::string& item, int count) override;
    void currencyChargeRequest(const std::string& orderId, const std::string& productId, double amount,
                               const std::string& currency, double virtualAmount,
                               const std::string& paymentType) override;
    void currencyChargeSuccess(const std::string& orderId) override;
    void currencyReward(double virtualAmount, const std::string& reason) override;
    void event(const std::string& name, const std::map<std::string, std::string>& values) override;
    void applicationDeactivated() override;

private:
    // Owned by value: references from record() are valid only as long as this object lives.
    CallRecord record_;
};

}  // namespace rt::services
