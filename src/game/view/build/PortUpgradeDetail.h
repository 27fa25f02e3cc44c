#pragma once
// The port's next-level preview: the reinforcement heroes it hosts now with the next level's
// gain (hidden when there is none) and the king experience the upgrade gives.
#include "view/build/BaseUpgradeDetail.h"

namespace view::build {

class PortUpgradeDetail : public BaseUpgradeDetail {
public:
    static constexpr const char* SKIN = "PortUpgradeDetailSkin";
    PortUpgradeDetail() : BaseUpgradeDetail(SKIN, 3) {}

protected:
    void redraw(const protocol::city::BuildingMessage& b) override;
};

}  // namespace view::build
