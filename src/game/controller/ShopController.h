#pragma once
// The shop's diamond prices of shortages: resources and remaining time; the physical-power
// purchase counter that the server sends.
#include <cstdint>

#include "utils/Singleton.h"

namespace controller {

class ShopController : public utils::Singleton<ShopController> {
    friend class utils::Singleton<ShopController>;

public:
    // max(1, round(amount^(2/3) / 18)).
    static int32_t getResourcePrice(int32_t amount);
    // max(1, round(ceil(seconds / 60)^0.8)).
    static int32_t getTimePrice(int32_t seconds);
    // Buys the player's missing stars: a floating tip when none is missing, else a confirmation
    // of the price (2 diamonds a star) whose yes sends the purchase.
    void buyStar();
    static constexpr int32_t DIAMONDS_PER_STAR = 2;

    // The physical-power purchases made today, as the server last reported them.
    static inline int32_t buyPowerTimes = 0;

private:
    // Binds the reply that carries the physical-power purchase count.
    ShopController();
};

}  // namespace controller
