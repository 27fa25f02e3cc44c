/*
 * Holds a port level's own numbers, while its costs and prerequisite come from BuildingBase.
 */
#pragma once
// One port level ("Build/Port.txt", position = level - 1).
#include <cstdint>
#include <string>

#include "model/config/building/BuildingBase.h"

namespace model::config::building {

class PortVo : public RowOf<PortVo, BuildingBase> {
public:
    int32_t buildingID() const override;
    // Coin, stone and food each have their own limit; a missing column leaves 0.
    int32_t maxCoinTransport = 0;
    int32_t maxStoneTransport = 0;
    int32_t maxFoodTransport = 0;
    int32_t cooldown = 0;
    int32_t maxHeros = 0;
    int32_t kingExp = 0;

    static const FieldTable& fields();
};

}  // namespace model::config::building
