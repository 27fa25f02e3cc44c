/*
 * Extends the shared building columns with stone production, protection and experience for a
 * quarry level.
 */
#include "model/config/building/QuarryVo.h"

#include "enum/BuildingEnum.h"

namespace model::config::building {

const FieldTable& QuarryVo::fields() {
    static const FieldTable table{BuildingBase::fields(), {
        ROW_COLUMN(QuarryVo, stoneIncrement),
        ROW_COLUMN(QuarryVo, stoneProtect),
        ROW_COLUMN(QuarryVo, kingExp),
    }};
    return table;
}

// Overrides the base's 0 with the quarry type.
int32_t QuarryVo::buildingID() const { return enums::BuildingEnum::QUARRY; }

}  // namespace model::config::building
