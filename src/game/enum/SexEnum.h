#pragma once
// A player's sex (PlayerVo.sex).
#include <cstdint>

namespace enums {

class SexEnum {
public:
    static constexpr int32_t FEMALE = 0;
    static constexpr int32_t MAILE = 1;
};

}  // namespace enums
