#pragma once
// The in-app product store: product details, purchases and finishing transactions. Results
// arrive as ServiceEvents.
#include <string>
#include <vector>

#include "platform/Event.h"

namespace rt::services {

class AppStore : public EventDispatcher {
public:
    // One event per known product: ok, fields "productId", "title", "description", "price";
    // a product the store does not know comes with ok false and its "productId".
    static constexpr const char* PRODUCT_DETAILS = "storeProductDetails";
    // Fields "productId", "transactionId", "receipt", "state" ("purchased", "failed", "cancelled").
    static constexpr const char* PURCHASE = "storePurchase";

    virtual bool supported() const = 0;
    virtual void requestProducts(const std::vector<std::string>& productIds) = 0;
    virtual void purchase(const std::string& productId, int quantity) = 0;
    virtual void finishTransaction(const std::string& transactionId) = 0;
};

}  // namespace rt::services
