#pragma once
// One tavern level ("Build/Tavern.txt", position = level - 1). The first canRecruitHero heroes
// of the hero table, in ascending id order, can be recruited.
#include <cstdint>
#include <string>

#include "model/config/building/BuildingBase.h"

namespace model::config::building {

class TavernVo : public RowOf<TavernVo, BuildingBase> {
public:
    int32_t buildingID() const override;
    int32_t canRecruitHero = 0;
    int32_t needVIP = 0;
    int32_t kingExp = 0;

    static const FieldTable& fields();
};

}  // namespace model::config::building
