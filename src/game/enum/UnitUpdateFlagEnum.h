#pragma once
// The bits of the research-state reply's flag: which of its two fields follow.
#include <cstdint>

namespace enums {

class UnitUpdateFlagEnum {
public:
    static constexpr int32_t REFESHATTRIB_LevelUpTime = 1;     // the start time follows
    static constexpr int32_t REFESHATTRIB_LevelUpBingType = 2; // the unit id follows
};

}  // namespace enums
