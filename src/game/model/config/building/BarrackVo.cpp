/*
 * Adds the barrack columns to the BuildingBase ones, so one table row fills both parts.
 */
#include "model/config/building/BarrackVo.h"

#include "enum/BuildingEnum.h"

namespace model::config::building {

const FieldTable& BarrackVo::fields() {
    static const FieldTable table{BuildingBase::fields(), {
        ROW_COLUMN(BarrackVo, population),
        ROW_COLUMN(BarrackVo, canTrainUnits),
        ROW_COLUMN(BarrackVo, canTrainLevels),
        ROW_COLUMN(BarrackVo, kingExp),
    }};
    return table;
}

// Lets code holding a BuildingBase tell the type.
int32_t BarrackVo::buildingID() const { return enums::BuildingEnum::BARRACK; }

}  // namespace model::config::building
