#pragma once
// Records store calls; answers from a configured product list and purchase outcome.
#include <map>
#include <set>
#include <string>

#include "platform/services/AppStore.h"
#include "platform/services/StandIn.h"

namespace rt::services {

class AppStoreStandIn : public AppStore, public StandIn {
public:
    AppStoreStandIn() : StandIn(static_cast<EventDispatcher&>(*this)) {}

    struct Product {
        std::string title;
        std::string description;
        std::string price;
    };
    bool isSupported = true;
    std::map<std::string, Product> products;
    // "purchased", "failed" or "cancelled".
    std::string purchaseState = "purchased";

    // Transactions purchased and not yet finished.
    const std::set<std::string>& unfinished() const { return unfinished_; }

    bool supported() const override { return isSupported; }
    void requestProducts(const std::vector<std::string>& productIds) override;
    void purchase(const std::string& productId, int quantity) override;
    void finishTransaction(const std::string& transactionId) override;

private:
    std::set<std::string> unfinished_;
    int nextTransaction_ = 1;
};

}  // namespace rt::services
