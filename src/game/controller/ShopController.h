#pragma once
// The shop's prices that other features ask for. The shop's requests and windows come with the
// shop itself.
#include <cstdint>

namespace controller {

class ShopController {
public:
    // Diamonds to finish a remaining time at once: max(1, round(ceil(seconds / 60) ^ 0.8)),
    // halves rounded up.
    static int32_t getTimePrice(int32_t seconds);
    // Diamonds for a resource shortage: max(1, round(amount ^ (2/3) / 18)).
    static int32_t getResourcePrice(int32_t amount);
};

}  // namespace controller
