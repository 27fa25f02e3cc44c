#pragma once
// Terrain values of copies and battles; 0 is no terrain.
#include <cstdint>

namespace enums {

class EnvironmentEnum {
public:
    static constexpr int32_t GRASS_LAND = 1;
    static constexpr int32_t CITY = 2;
    static constexpr int32_t DUNGEON = 3;
};

}  // namespace enums
