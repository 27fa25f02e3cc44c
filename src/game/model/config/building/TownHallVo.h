/*
 * Declares the town-hall row on top of the shared building row. A new column needs both a member
 * here and an entry in fields().
 */
#pragma once
// One town-hall level ("Build/TownHall.txt", position = level - 1).
#include <cstdint>
#include <string>

#include "model/config/building/BuildingBase.h"

namespace model::config::building {

class TownHallVo : public RowOf<TownHallVo, BuildingBase> {
public:
    int32_t buildingID() const override;
    int32_t groundCount = 0;
    int32_t relocateCost = 0;
    int32_t maxGoldCoins = 0;
    int32_t maxStone = 0;
    int32_t maxFood = 0;
    int32_t kingExp = 0;

    static const FieldTable& fields();
};

}  // namespace model::config::building
