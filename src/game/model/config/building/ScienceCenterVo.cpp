/*
 * Extends the shared building columns with the research lists and experience of a science-centre
 * level.
 */
#include "model/config/building/ScienceCenterVo.h"

#include "enum/BuildingEnum.h"

namespace model::config::building {

const FieldTable& ScienceCenterVo::fields() {
    static const FieldTable table{BuildingBase::fields(), {
        ROW_COLUMN(ScienceCenterVo, canUpgradeUnits),
        ROW_COLUMN(ScienceCenterVo, canUpgradeUnitsLevel),
        ROW_COLUMN(ScienceCenterVo, kingExp),
    }};
    return table;
}

int32_t ScienceCenterVo::buildingID() const { return enums::BuildingEnum::SCIENCE_CENTER; }

}  // namespace model::config::building
