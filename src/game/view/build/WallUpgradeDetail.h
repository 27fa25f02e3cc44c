#pragma once
// The wall's next-level preview: the next level's attack and defence bonus line and early-warning
// time, and the king experience the upgrade gives.
#include <memory>

#include "platform/text/TextField.h"
#include "view/build/BaseUpgradeDetail.h"

namespace view::build {

class WallUpgradeDetail : public BaseUpgradeDetail {
public:
    static constexpr const char* SKIN = "WallUpgradeDetailSkin";
    WallUpgradeDetail();

    const std::shared_ptr<rt::TextField>& txDefense() const { return txDefense_; }
    const std::shared_ptr<rt::TextField>& txTime() const { return txTime_; }
    // The bonus line and the early-warning text of a wall row, shared with the wall's panel.
    static std::string bonusLine(int32_t attackBonus, int32_t defenseBonus);
    static std::string warningText(int32_t earlyWarningTime);

protected:
    void redraw(const protocol::city::BuildingMessage& b) override;

private:
    std::shared_ptr<rt::TextField> txDefense_, txTime_;
};

}  // namespace view::build
