/*
 * Builds the tavern row's column table from the shared building columns plus three of its own, and
 * reports the tavern's building id for such a row.
 */
#include "model/config/building/TavernVo.h"

#include "enum/BuildingEnum.h"

namespace model::config::building {

const FieldTable& TavernVo::fields() {
    static const FieldTable table{BuildingBase::fields(), {
        ROW_COLUMN(TavernVo, canRecruitHero),
        ROW_COLUMN(TavernVo, needVIP),
        ROW_COLUMN(TavernVo, kingExp),
    }};
    return table;
}

int32_t TavernVo::buildingID() const { return enums::BuildingEnum::TAVERN; }

}  // namespace model::config::building
