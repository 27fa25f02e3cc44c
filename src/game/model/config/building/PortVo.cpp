/*
 * Extends the shared building columns with the port's transport limits, cooldown and hero limit,
 * so a single read fills the whole row.
 */
#include "model/config/building/PortVo.h"

#include "enum/BuildingEnum.h"

namespace model::config::building {

const FieldTable& PortVo::fields() {
    static const FieldTable table{BuildingBase::fields(), {
        ROW_COLUMN(PortVo, maxCoinTransport),
        ROW_COLUMN(PortVo, maxStoneTransport),
        ROW_COLUMN(PortVo, maxFoodTransport),
        ROW_COLUMN(PortVo, cooldown),
        ROW_COLUMN(PortVo, maxHeros),
        ROW_COLUMN(PortVo, kingExp),
    }};
    return table;
}

// Overrides the base's 0 with the port type.
int32_t PortVo::buildingID() const { return enums::BuildingEnum::PORT; }

}  // namespace model::config::building
