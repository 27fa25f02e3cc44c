#pragma once
// The price of one building plot ("GroundPrice.txt", position = plot number - 1).
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::config::building {

class GroundVo : public RowOf<GroundVo> {
public:
    int32_t id = 0;
    int32_t costFood = 0;
    int32_t costStone = 0;
    int32_t costGold = 0;
    int32_t costDiamond = 0;

    static const FieldTable& fields();
};

}  // namespace model::config::building
