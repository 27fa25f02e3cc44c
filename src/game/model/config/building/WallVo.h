/*
 * Declares the wall row as an extension of the building row. Since buildingID() is virtual, code
 * holding a base reference still gets the wall's id.
 */
#pragma once
// One wall level ("Build/Wall.txt", position = level - 1).
#include <cstdint>
#include <string>

#include "model/config/building/BuildingBase.h"

namespace model::config::building {

class WallVo : public RowOf<WallVo, BuildingBase> {
public:
    int32_t buildingID() const override;
    int32_t garrisonHeroCount = 0;
    int32_t attackBonus = 0;
    int32_t defenseBonus = 0;
    int32_t earlyWarningTime = 0;
    int32_t kingExp = 0;

    static const FieldTable& fields();
};

}  // namespace model::config::building
