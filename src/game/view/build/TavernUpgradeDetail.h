#pragma once
// The tavern's next-level preview: the hero the next level makes recruitable and the king
// experience the upgrade gives.
#include <memory>

#include "view/build/BaseUpgradeDetail.h"

namespace view::hero {
class HeroCard;
}

namespace view::build {

class TavernUpgradeDetail : public BaseUpgradeDetail {
public:
    static constexpr const char* SKIN = "TavernUpgradeDetailSkin";
    TavernUpgradeDetail();

    const std::shared_ptr<hero::HeroCard>& card() const { return card_; }

protected:
    void redraw(const protocol::city::BuildingMessage& b) override;

private:
    std::shared_ptr<hero::HeroCard> card_;
};

}  // namespace view::build
