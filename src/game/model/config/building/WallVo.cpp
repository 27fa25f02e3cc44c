/*
 * Lists the wall row's own columns on top of the shared building ones and gives its building id.
 * The table is built once and later calls share it.
 */
#include "model/config/building/WallVo.h"

#include "enum/BuildingEnum.h"

namespace model::config::building {

const FieldTable& WallVo::fields() {
    static const FieldTable table{BuildingBase::fields(), {
        ROW_COLUMN(WallVo, garrisonHeroCount),
        ROW_COLUMN(WallVo, attackBonus),
        ROW_COLUMN(WallVo, defenseBonus),
        ROW_COLUMN(WallVo, earlyWarningTime),
        ROW_COLUMN(WallVo, kingExp),
    }};
    return table;
}

int32_t WallVo::buildingID() const { return enums::BuildingEnum::WALL; }

}  // namespace model::config::building
