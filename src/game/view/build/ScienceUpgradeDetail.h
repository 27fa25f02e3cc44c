#pragma once
// The science centre's next-level preview: the soldier categories whose research the next level
// opens or extends, each as the next level of the player's unit, and the king experience gain.
#include <memory>
#include <vector>

#include "view/build/BaseUpgradeDetail.h"

namespace view::unit {
class UnitBaseCard;
}
namespace view::utils {
class HSwipePane;
}

namespace view::build {

class ScienceUpgradeDetail : public BaseUpgradeDetail {
public:
    static constexpr const char* SKIN = "ScienceUpgradeDetailSkin";
    static constexpr double CARD_SCALE = 0.8, CARD_SPACE = 126;
    ScienceUpgradeDetail();

    const std::vector<std::shared_ptr<unit::UnitBaseCard>>& cards() const { return cards_; }
    const std::shared_ptr<utils::HSwipePane>& pane() const { return pane_; }

protected:
    void redraw(const protocol::city::BuildingMessage& b) override;

private:
    std::shared_ptr<utils::HSwipePane> pane_;
    std::vector<std::shared_ptr<unit::UnitBaseCard>> cards_;
};

}  // namespace view::build
