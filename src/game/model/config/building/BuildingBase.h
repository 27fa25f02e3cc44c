#pragma once
// The common part of a building level row. A row of level L holds what reaching level L costs and
// requires: level 1 is the construction, level L + 1 the upgrade from L. The nine building types
// extend it with their own columns and name their type through buildingID().
#include <cstdint>
#include <memory>

#include "model/config/RowOf.h"

namespace model::config::building {

class BuildingBase : public RowOf<BuildingBase>, public std::enable_shared_from_this<BuildingBase> {
public:
    // The building type that must stand before this level can be reached (0 for none), and the
    // level it must have. Once both are non-zero, setting either one registers the row in the
    // unlock list of that building type and level (ConfigDataCache::updatePrebuildingData). Only a
    // row held by a table (a shared object) can be listed; a free-standing one registers nowhere.
    int32_t upgradePrebuilding() const { return upgradePrebuilding_; }
    void setUpgradePrebuilding(int32_t value);
    int32_t upgradePrebuildingLevel() const { return upgradePrebuildingLevel_; }
    void setUpgradePrebuildingLevel(int32_t value);

    int32_t level = 0;
    int32_t upgradeCostTime = 0;  // seconds, before the player's build-speed bonus
    int32_t upgradeCostStone = 0;
    int32_t upgradeCostCoin = 0;
    int32_t appearance = 0;

    // The building type id of the row's class (BuildingEnum); 0 here.
    virtual int32_t buildingID() const { return 0; }

    static const FieldTable& fields();

private:
    void registerUnlock();

    int32_t upgradePrebuilding_ = 0;
    int32_t upgradePrebuildingLevel_ = 0;
};

}  // namespace model::config::building
