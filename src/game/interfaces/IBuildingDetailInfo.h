#pragma once
// A building type's info panel inside the building window: the building it shows (setting one
// redraws the panel), its root view, and putting it into or taking it off a container.
#include "platform/display/DisplayObjectContainer.h"
#include "protocol/city/BuildingMessage.h"

namespace interfaces {

class IBuildingDetailInfo {
public:
    virtual ~IBuildingDetailInfo() = default;
    virtual const protocol::city::BuildingPtr& building() const = 0;
    virtual void setBuilding(protocol::city::BuildingPtr b) = 0;
    virtual std::shared_ptr<rt::DisplayObjectContainer> viewComponent() const = 0;
    // On top of the container's other children; nothing without a container.
    virtual void show(rt::DisplayObjectContainer* container) = 0;
    // Off whatever holds it; nothing when nothing does.
    virtual void remove() = 0;
};

}  // namespace interfaces
