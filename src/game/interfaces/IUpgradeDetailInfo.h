#pragma once
// A building type's next-level preview inside the upgrade confirmation: the building it previews
// (setting one redraws it), and putting it into or taking it off a container.
#include "platform/display/DisplayObjectContainer.h"
#include "protocol/city/BuildingMessage.h"

namespace interfaces {

class IUpgradeDetailInfo {
public:
    virtual ~IUpgradeDetailInfo() = default;
    virtual const protocol::city::BuildingPtr& building() const = 0;
    virtual void setBuilding(protocol::city::BuildingPtr b) = 0;
    // Adds the preview to the container; nothing without a container.
    virtual void show(rt::DisplayObjectContainer* container) = 0;
    // Takes it off its parent, if it has one.
    virtual void remove() = 0;
};

}  // namespace interfaces
