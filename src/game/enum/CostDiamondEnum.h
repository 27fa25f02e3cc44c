#pragma once
// Diamond prices of purchases counted per day.
#include <cstdint>

namespace enums {

class CostDiamondEnum {
public:
    static constexpr int32_t FIRST_BUY_PHYSICAL_POWER = 1;
    static constexpr int32_t TENTH_BUY_PHYSICAL_POWER = 10;

    // The price of a physical-power purchase for the counter value `times`: 50 at the first,
    // 150 past the tenth, 100 otherwise (0 and negative values included).
    static int32_t getPhysicalPowerCost(int32_t times) {
        if (times == FIRST_BUY_PHYSICAL_POWER) return 50;
        if (times > TENTH_BUY_PHYSICAL_POWER) return 150;
        return 100;
    }
};

}  // namespace enums
