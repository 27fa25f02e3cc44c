#pragma once
// A building type's next-level preview inside the upgrade confirmation. Each preview is its own
// view: setting `building` stores it and redraws at once (no building: every figure empty; no row
// for the next level: no figure set); `show` adds the panel to the container given (none: nothing);
// `remove` takes it off its parent. BuildingEnum::getUpgradeDetailByID hands out a new one per call.
#include "protocol/city/BuildingMessage.h"

namespace rt {
class DisplayObjectContainer;
}

namespace interfaces {

class IUpgradeDetailInfo {
public:
    virtual ~IUpgradeDetailInfo() = default;
    virtual protocol::city::BuildingPtr building() const = 0;
    virtual void setBuilding(protocol::city::BuildingPtr building) = 0;
    virtual void show(rt::DisplayObjectContainer* container) = 0;
    virtual void remove() = 0;
};

}  // namespace interfaces
