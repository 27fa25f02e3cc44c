#pragma once
// The quarry's next-level preview: its storage and hourly output with their gains (a zero gain
// drawn too) and the king experience the upgrade gives.
#include "view/build/BaseUpgradeDetail.h"

namespace view::build {

class QuarryUpgradeDetail : public BaseUpgradeDetail {
public:
    static constexpr const char* SKIN = "ResourceUpgradeDetailSkin";
    QuarryUpgradeDetail() : BaseUpgradeDetail(SKIN, 5) {}

protected:
    void redraw(const protocol::city::BuildingMessage& b) override;
};

}  // namespace view::build
