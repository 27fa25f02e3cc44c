#pragma once
// The upgrade confirmation with the next level's preview. Placeholder until its screen is built: a
// full-screen window with its name that keeps the building it was handed.
#include "protocol/city/BuildingMessage.h"
#include "view/utils/FullScreenWin.h"

namespace view::build {

class UpgradeDetailWin : public view::utils::FullScreenWin {
public:
    UpgradeDetailWin() : FullScreenWin("UpgradeDetailWin") {}
    void setBuilding(protocol::city::BuildingPtr b) { building_ = std::move(b); }
    const protocol::city::BuildingPtr& building() const { return building_; }

private:
    protocol::city::BuildingPtr building_;
};

}  // namespace view::build
