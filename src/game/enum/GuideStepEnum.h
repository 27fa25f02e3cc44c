#pragma once
// Named steps of the saved tutorial progress.
#include <cstdint>

namespace enums {

class GuideStepEnum {
public:
    static constexpr int32_t BUILD_CITY = 1;
    static constexpr int32_t BACK_CITY = 35;
    static constexpr int32_t ARENA = 36;
    static constexpr int32_t WORLD_MAP = 38;
    static constexpr int32_t LOTTERY = 40;
    static constexpr int32_t SECOND_CITY = 42;
    static constexpr int32_t ALLIANCE = 44;
};

}  // namespace enums
