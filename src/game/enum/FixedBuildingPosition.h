#pragma once
// The positions of the three buildings every city has once. Plots of the first city are 1-16, of
// the second 17-32.
#include <cstdint>

namespace enums {

class FixedBuildingPosition {
public:
    static constexpr int32_t TOWN_HALL_POSITION = 39;
    static constexpr int32_t WALL_POSITION = 38;
    static constexpr int32_t PORT_POSITION = 37;
    static constexpr int32_t MAX_PLOT = 32;
    static constexpr int32_t PLOTS_PER_CITY = 16;
};

}  // namespace enums
