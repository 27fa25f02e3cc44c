#pragma once
// The state of a ground plot.
#include <cstdint>

namespace enums {

class LandStatusEnum {
public:
    static constexpr int32_t NOT_OPENED = 0;      // the town hall's level does not open it yet
    static constexpr int32_t OPENED_NOT_BUY = 1;  // open, to be bought before building
    static constexpr int32_t HAS_BOUGHT = 2;
};

}  // namespace enums
