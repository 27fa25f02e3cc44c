#pragma once
// The gold paid to set a stone of one quality into a hole, and to take it out ("StoneCost.txt",
// position = quality).
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::item {

class StoneCostVo : public config::RowOf<StoneCostVo> {
public:
    int32_t quality = 0;
    int32_t goldCost = 0;

    static const config::FieldTable& fields();
};

}  // namespace model::item
