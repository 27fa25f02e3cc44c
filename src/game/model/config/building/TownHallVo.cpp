/*
 * Describes the columns of a town-hall row and names the building it belongs to.
 */
#include "model/config/building/TownHallVo.h"

#include "enum/BuildingEnum.h"

namespace model::config::building {

const FieldTable& TownHallVo::fields() {
    // Calling BuildingBase::fields() inside this local static guarantees the base table is built
    // before this one extends it.
    static const FieldTable table{BuildingBase::fields(), {
        ROW_COLUMN(TownHallVo, groundCount),
        ROW_COLUMN(TownHallVo, relocateCost),
        ROW_COLUMN(TownHallVo, maxGoldCoins),
        ROW_COLUMN(TownHallVo, maxStone),
        ROW_COLUMN(TownHallVo, maxFood),
        ROW_COLUMN(TownHallVo, kingExp),
    }};
    return table;
}

int32_t TownHallVo::buildingID() const { return enums::BuildingEnum::TOWN_HALL; }

}  // namespace model::config::building
