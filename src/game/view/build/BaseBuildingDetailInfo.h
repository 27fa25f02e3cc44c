#pragma once
// The common part of every building type's info panel: the shown building, its level row and
// whether it is idle. A derived panel builds its root view in its constructor and draws its own
// content after the base part of updateView.
#include <memory>

#include "interfaces/IBuildingDetailInfo.h"
#include "model/config/building/BuildingBase.h"
#include "platform/display/Sprite.h"

namespace managers {
class ConfigDataCache;
}

namespace view::build {

class BaseBuildingDetailInfo : public interfaces::IBuildingDetailInfo {
public:
    BaseBuildingDetailInfo();

    const protocol::city::BuildingPtr& building() const override { return building_; }
    // Stores the building and redraws, also when it is the one shown already.
    void setBuilding(protocol::city::BuildingPtr b) override;
    std::shared_ptr<rt::DisplayObjectContainer> viewComponent() const override { return viewComponent_; }
    void show(rt::DisplayObjectContainer* container) override;
    void remove() override;

    // The level row of the shown building; null without a building, for an empty plot or for a
    // level the configuration lacks.
    const std::shared_ptr<model::config::building::BuildingBase>& buildingInfo() const { return buildingInfo_; }

protected:
    // Looks up the level row, then calls updateIdle (true only for a building that is idle).
    virtual void updateView();
    virtual void updateIdle(bool isIdle);

    managers::ConfigDataCache* config;
    protocol::city::BuildingPtr building_;
    std::shared_ptr<model::config::building::BuildingBase> buildingInfo_;
    std::shared_ptr<rt::DisplayObjectContainer> viewComponent_;
};

}  // namespace view::build
