/*
 * Plays the product store from a table of products and a preset purchase outcome, recording each
 * request and answering it with the matching event.
 */
#include "platform/services/AppStoreStandIn.h"

namespace rt::services {

void AppStoreStandIn::requestProducts(const std::vector<std::string>& ids) {
    record_.add("requestProducts", ids);
    // One answer per requested id, in request order; an id listed twice is answered twice.
    for (const auto& id : ids) {
        auto it = products.find(id);
        if (it == products.end()) {
            answer(PRODUCT_DETAILS, false, {{"productId", id}});
        } else {
            answer(PRODUCT_DETAILS, true,
                   {{"productId", id},
                    {"title", it->second.title},
                    {"description", it->second.description},
                    {"price", it->second.price}});
        }
    }
}

void AppStoreStandIn::purchase(const std::string& productId, int quantity) {
    record_.add("purchase", {productId, std::to_string(quantity)});
    bool known = products.count(productId) != 0;
    // An unknown product fails whatever purchaseState says. The quantity is only recorded.
    std::string state = known ? purchaseState : "failed";
    std::string tx = "standin-tx-" + std::to_string(nextTransaction_++);
    // Entered before the answer, so a listener finishing the transaction finds it. Failed and
    // cancelled purchases get an id too, but no receipt.
    if (state == "purchased") unfinished_.insert(tx);
    answer(PURCHASE, state == "purchased",
           {{"productId", productId}, {"transactionId", tx}, {"receipt", state == "purchased" ? "receipt-" + tx : ""},
            {"state", state}});
}

void AppStoreStandIn::finishTransaction(const std::string& transactionId) {
    record_.add("finishTransaction", {transactionId});
    // An unknown or already finished id changes nothing here.
    unfinished_.erase(transactionId);
}

}  // namespace rt::services
