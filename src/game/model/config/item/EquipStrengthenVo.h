#pragma once
// One strengthening level ("ItemStrengthen.txt", position = level; the first line is level 0): the
// success chance with gold, and the gold price of a step by the item's quality.
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::config::item {

class EquipStrengthenVo : public RowOf<EquipStrengthenVo> {
public:
    int32_t level = 0;
    int32_t goldProbability = 0;  // percent
    int32_t diamondProbability = 0;
    int32_t white = 0;
    int32_t green = 0;
    int32_t blue = 0;
    int32_t purple = 0;
    int32_t orange = 0;
    int32_t diamondCost = 0;
    int32_t timeCost = 0;  // seconds

    // The gold price of a step for an item of that quality (EquipQualityEnum); 0 for any other.
    int32_t getGoldByQuality(int32_t quality) const;

    static const FieldTable& fields();
};

}  // namespace model::config::item
