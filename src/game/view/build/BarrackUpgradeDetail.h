#pragma once
// The barracks' next-level preview: the population now with what the next level adds, the first
// soldier category the next level makes trainable, and the king experience the upgrade gives.
#include <memory>

#include "view/build/BaseUpgradeDetail.h"

namespace view::unit {
class UnitBaseCard;
}

namespace view::build {

class BarrackUpgradeDetail : public BaseUpgradeDetail {
public:
    static constexpr const char* SKIN = "BarrackUpgradeDetailSkin";
    BarrackUpgradeDetail();

    const std::shared_ptr<unit::UnitBaseCard>& card() const { return card_; }

protected:
    void redraw(const protocol::city::BuildingMessage& b) override;

private:
    std::shared_ptr<unit::UnitBaseCard> card_;
};

}  // namespace view::build
