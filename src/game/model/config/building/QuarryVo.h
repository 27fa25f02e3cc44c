#pragma once
// One quarry level ("Build/Quarry.txt", position = level - 1); production is per minute.
#include <cstdint>
#include <string>

#include "model/config/building/BuildingBase.h"

namespace model::config::building {

class QuarryVo : public RowOf<QuarryVo, BuildingBase> {
public:
    int32_t buildingID() const override;
    int32_t stoneIncrement = 0;
    int32_t stoneProtect = 0;
    int32_t kingExp = 0;

    static const FieldTable& fields();
};

}  // namespace model::config::building
