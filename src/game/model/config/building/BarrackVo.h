#pragma once
// One barrack level ("Build/BingYing.txt", position = level - 1): capacity, the trainable soldier
// categories and, at the same positions, the soldier level shown for each.
#include <cstdint>
#include <string>

#include "model/config/building/BuildingBase.h"

namespace model::config::building {

class BarrackVo : public RowOf<BarrackVo, BuildingBase> {
public:
    int32_t buildingID() const override;
    int32_t population = 0;
    IntList canTrainUnits;
    IntList canTrainLevels;
    int32_t kingExp = 0;

    static const FieldTable& fields();
};

}  // namespace model::config::building
