/*
 * Keeps the shown building with its level row, and puts the derived panel's root view into a
 * container or takes it out. setBuilding ends in the virtual updateView, through which derived
 * panels redraw.
 */
#include "view/build/BaseBuildingDetailInfo.h"

#include "enum/BuildingStatusEnum.h"
#include "managers/ConfigDataCache.h"

namespace view::build {

BaseBuildingDetailInfo::BaseBuildingDetailInfo() : config(managers::ConfigDataCache::getInstance()) {}

void BaseBuildingDetailInfo::setBuilding(protocol::city::BuildingPtr b) {
    building_ = std::move(b);
    updateView();
}

void BaseBuildingDetailInfo::updateView() {
    // An id of 0 marks an empty plot, which has no level row.
    const bool placed = building_ && building_->id != 0;
    if (placed)
        buildingInfo_ = config->getBuildInfoByIDAndLevel(building_->id, building_->level);
    else
        buildingInfo_.reset();
    // An empty plot is never idle, whatever status it carries.
    updateIdle(placed && building_->status == enums::BuildingStatusEnum::IDLE);
}

// Does nothing here, so a panel without an idle state need not override it.
void BaseBuildingDetailInfo::updateIdle(bool) {}

void BaseBuildingDetailInfo::show(rt::DisplayObjectContainer* container) {
    if (container && viewComponent_) container->addChild(viewComponent_);
}

// Without a parent nothing happens, so a repeated call is harmless.
void BaseBuildingDetailInfo::remove() {
    if (viewComponent_ && viewComponent_->parent()) viewComponent_->parent()->removeChild(viewComponent_.get());
}

}  // namespace view::build
