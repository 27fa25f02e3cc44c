#pragma once
// One soldier type at one research level ("Bing.txt", keyed by id). The row of the next research
// level of the same soldier line has id + 1.
#include <cstdint>
#include <string>

#include "model/config/ConfigRow.h"

namespace model::config::unit {

class UnitTypeVo : public ConfigRow {
public:
    int32_t id = 0;
    std::string name;
    int32_t type = 0;
    int32_t category = 0;
    int32_t level = 0;
    int32_t upgradeCostCoin = 0;
    int32_t upgradeCostFood = 0;
    int32_t upgradeCostTime = 0;
    int32_t scienceLevel = 0;
    int32_t experience = 0;
    int32_t life = 0;
    int32_t attack = 0;
    int32_t defense = 0;
    int32_t resistance = 0;
    int32_t trainCostCoin = 0;
    int32_t trainCostFood = 0;
    int32_t trainCostTime = 0;
    int32_t animation = 0;

    static const FieldTable& fields();
    const FieldTable& fieldTable() const override { return fields(); }
};

}  // namespace model::config::unit
