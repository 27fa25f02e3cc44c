/*
 * Extends the shared building columns with food production, protection and experience for a
 * kitchen level.
 */
#include "model/config/building/KitchenVo.h"

#include "enum/BuildingEnum.h"

namespace model::config::building {

const FieldTable& KitchenVo::fields() {
    static const FieldTable table{BuildingBase::fields(), {
        ROW_COLUMN(KitchenVo, foodIncrement),
        ROW_COLUMN(KitchenVo, foodProtect),
        ROW_COLUMN(KitchenVo, kingExp),
    }};
    return table;
}

// Overrides the base's 0 with the kitchen type.
int32_t KitchenVo::buildingID() const { return enums::BuildingEnum::KITCHEN; }

}  // namespace model::config::building
