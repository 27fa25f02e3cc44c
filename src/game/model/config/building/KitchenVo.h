#pragma once
// One kitchen level ("Build/Kitchen.txt", position = level - 1); production is per minute.
#include <cstdint>
#include <string>

#include "model/config/building/BuildingBase.h"

namespace model::config::building {

class KitchenVo : public RowOf<KitchenVo, BuildingBase> {
public:
    int32_t buildingID() const override;
    int32_t foodIncrement = 0;
    int32_t foodProtect = 0;
    int32_t kingExp = 0;

    static const FieldTable& fields();
};

}  // namespace model::config::building
