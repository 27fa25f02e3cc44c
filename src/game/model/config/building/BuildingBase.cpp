/*
 * Maps the shared building columns and lists a row under its prerequisite building as soon as both
 * prerequisite values are known. The two setters make this work in either column order.
 */
#include "model/config/building/BuildingBase.h"

#include "managers/ConfigDataCache.h"

namespace model::config::building {

const FieldTable& BuildingBase::fields() {
    static const FieldTable table{
        property("upgradePrebuilding", &BuildingBase::upgradePrebuilding, &BuildingBase::setUpgradePrebuilding),
        property("upgradePrebuildingLevel", &BuildingBase::upgradePrebuildingLevel,
                 &BuildingBase::setUpgradePrebuildingLevel),
        ROW_COLUMN(BuildingBase, level),
        ROW_COLUMN(BuildingBase, upgradeCostTime),
        ROW_COLUMN(BuildingBase, upgradeCostStone),
        ROW_COLUMN(BuildingBase, upgradeCostCoin),
        ROW_COLUMN(BuildingBase, appearance),
    };
    return table;
}

void BuildingBase::setUpgradePrebuilding(int32_t value) {
    upgradePrebuilding_ = value;
    registerUnlock();
}

void BuildingBase::setUpgradePrebuildingLevel(int32_t value) {
    upgradePrebuildingLevel_ = value;
    registerUnlock();
}

// With building 3 and level 2, the first setter stops here because the other value is still 0, and
// the second one registers. Cells further right may not be filled yet, but the list receives the
// shared row itself.
void BuildingBase::registerUnlock() {
    if (upgradePrebuilding_ == 0 || upgradePrebuildingLevel_ == 0) return;
    std::shared_ptr<BuildingBase> self = weak_from_this().lock();
    // lock() gives null for a row that no shared_ptr owns.
    if (!self) return;
    managers::ConfigDataCache::getInstance()->updatePrebuildingData(upgradePrebuilding_, upgradePrebuildingLevel_,
                                                                  std::move(self));
}

}  // namespace model::config::building
