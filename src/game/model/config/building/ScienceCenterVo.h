#pragma once
// One science-centre level ("Build/Technology.txt", position = level - 1): the soldier
// categories that can be researched and, at the same positions, their highest research levels.
#include <cstdint>
#include <string>

#include "model/config/building/BuildingBase.h"

namespace model::config::building {

class ScienceCenterVo : public RowOf<ScienceCenterVo, BuildingBase> {
public:
    int32_t buildingID() const override;
    IntList canUpgradeUnits;
    IntList canUpgradeUnitsLevel;
    int32_t kingExp = 0;

    static const FieldTable& fields();
};

}  // namespace model::config::building
