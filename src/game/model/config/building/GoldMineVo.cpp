/*
 * Extends the shared building columns with gold production, protection and experience for a mine
 * level.
 */
#include "model/config/building/GoldMineVo.h"

#include "enum/BuildingEnum.h"

namespace model::config::building {

const FieldTable& GoldMineVo::fields() {
    static const FieldTable table{BuildingBase::fields(), {
        ROW_COLUMN(GoldMineVo, coinIncrement),
        ROW_COLUMN(GoldMineVo, goldCoinsProtect),
        ROW_COLUMN(GoldMineVo, kingExp),
    }};
    return table;
}

// Overrides the base's 0 with the gold-mine type.
int32_t GoldMineVo::buildingID() const { return enums::BuildingEnum::GOLD_MINE; }

}  // namespace model::config::building
