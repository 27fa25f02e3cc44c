#pragma once
// Diamond prices of purchases counted per day.
#include <cstdint>

namespace enums {

class CostDiamondEnum {
public:
    // The price of a physical-power purchase when `times` purchases were already made:
    // 50 at 1, 150 above 10, 100 otherwise.
    static int32_t getPhysicalPowerCost(int32_t times) {
        if (times == 1) return 50;
        if (times > 10) return 150;
        return 100;
    }
};

}  // namespace enums
