#pragma once
// The shop: the diamond prices of shortages (resources, remaining time, missing stars), the
// diamond purchases of Market rows and goods, the purchase counters the server sends, the channel
// payment chain (exchange request, bill replies, pay result) and, on iOS, the in-app product
// store's product list. Top-up is closed: a diamond package shows a tip and sends nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "utils/Singleton.h"

namespace model::config::shop {
class ShopVo;
}
namespace protocol::shop {
class BillMessage;
class PayResultMessage;
}  // namespace protocol::shop
namespace rt {
class Event;
}

namespace controller {

class ShopController : public utils::Singleton<ShopController> {
    friend class utils::Singleton<ShopController>;

public:
    static constexpr int32_t DIAMONDS_PER_STAR = 2;
    static constexpr uint32_t SUCCESS_TIP_COLOR = 0x00FF00;
    static constexpr const char* TOP_UP_CLOSED = "封测版本暂不开放充值，敬请期待";

    // The details of one product of the in-app store, as the store sent them.
    struct Product {
        std::string productId, title, description, price;
    };

    ~ShopController() override;

    // max(1, round(amount^(2/3) / 18)).
    static int32_t getResourcePrice(int32_t amount);
    // max(1, round(ceil(seconds / 60)^0.8)).
    static int32_t getTimePrice(int32_t seconds);

    // Buys the player's missing stars: a floating tip when none is missing, else a confirmation
    // of the price (2 diamonds a star) whose yes calls onBuyStarConfirm.
    void buyStar();
    // Sends the star-level purchase.
    void onBuyStarConfirm();
    // Buys one Market row for diamonds; a diamond package (top-up) only shows the closed tip.
    void buyProduct(const model::config::shop::ShopVo& row);
    // Buys one goods item for diamonds.
    void buyEquip(int32_t goodsID);
    // The exchange request of the build's channel (UC, Anzhi, Lengjing; others send nothing).
    // No control calls it while top-up is closed.
    void sendShopExchange(int32_t goodsID);

    // The purchase counters, as the server last reported them (kept across logins of one role).
    static inline int32_t buyPowerTimes = 0;
    static inline int32_t buyStarLevelTimes = 0;

    // In-app product store (iOS builds only).
    bool isAvailable() const { return isAvailable_; }
    const std::vector<Product>& allProducts() const { return allProducts_; }
    const std::vector<std::string>& allProductIDs() const { return allProductIDs_; }

private:
    // Binds the shop's replies, those of the build's channel, and on iOS asks the product store.
    ShopController();

    void onBuySuccess();
    void onUCExchangeBillGet(const protocol::shop::BillMessage& m);
    void onAZExchangeBillGet(const protocol::shop::BillMessage& m);
    void onLengjingExchangeBillGet(const protocol::shop::BillMessage& m);
    void onPayResult(const protocol::shop::PayResultMessage& m);

    // The counters belong to the role in the game: a different role's first counter reply starts
    // them from 0 again; the same role keeps them.
    void ensureRole();
    void initProductStore();
    void onProductDetails(rt::Event& e);
    void onPurchase(rt::Event& e);

    int32_t roleID_ = 0;
    bool isAvailable_ = false;
    bool storeListened_ = false;
    std::vector<Product> allProducts_;
    std::vector<std::string> allProductIDs_;
};

}  // namespace controller
