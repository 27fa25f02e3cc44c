/*
 * Pairs the columns of a soldier row with its members in one table that is built on the first call
 * and shared afterwards.
 */
#include "model/config/unit/UnitTypeVo.h"

namespace model::config::unit {

// Column names are written out as text apart from the member pointers, so renaming a member leaves
// its column name as it was, and a new member stays out of the table until it gets a line here.
const FieldTable& UnitTypeVo::fields() {
    static const FieldTable table{
        field("id", &UnitTypeVo::id),
        field("name", &UnitTypeVo::name),
        field("type", &UnitTypeVo::type),
        field("category", &UnitTypeVo::category),
        field("level", &UnitTypeVo::level),
        field("upgradeCostCoin", &UnitTypeVo::upgradeCostCoin),
        field("upgradeCostFood", &UnitTypeVo::upgradeCostFood),
        field("upgradeCostTime", &UnitTypeVo::upgradeCostTime),
        field("scienceLevel", &UnitTypeVo::scienceLevel),
        field("experience", &UnitTypeVo::experience),
        field("life", &UnitTypeVo::life),
        field("attack", &UnitTypeVo::attack),
        field("defense", &UnitTypeVo::defense),
        field("resistance", &UnitTypeVo::resistance),
        field("trainCostCoin", &UnitTypeVo::trainCostCoin),
        field("trainCostFood", &UnitTypeVo::trainCostFood),
        field("trainCostTime", &UnitTypeVo::trainCostTime),
        field("animation", &UnitTypeVo::animation),
    };
    return table;
}

}  // namespace model::config::unit
