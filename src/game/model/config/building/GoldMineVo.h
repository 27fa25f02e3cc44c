#pragma once
// One gold-mine level ("Build/Goldmine.txt", position = level - 1); production is per minute.
#include <cstdint>
#include <string>

#include "model/config/building/BuildingBase.h"

namespace model::config::building {

class GoldMineVo : public RowOf<GoldMineVo, BuildingBase> {
public:
    int32_t buildingID() const override;
    int32_t coinIncrement = 0;
    int32_t goldCoinsProtect = 0;
    int32_t kingExp = 0;

    static const FieldTable& fields();
};

}  // namespace model::config::building
