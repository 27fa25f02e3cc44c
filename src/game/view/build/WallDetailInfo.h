#pragma once
// The wall's info panel: the attack and defence bonus and the early-warning time of its level, the
// soldiers and hero heads of the army that garrisons it, the player's armies (a tap asks to put
// one in the wall) and a withdraw button. The server's army refresh redraws it.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "view/build/BaseBuildingDetailInfo.h"

namespace view::army {
class ArmyHeroItem;
}
namespace view::utils {
class BitmapButton;
class VSwipePane;
}  // namespace view::utils

namespace view::build {

class WallDetailInfo : public BaseBuildingDetailInfo {
public:
    static constexpr const char* SKIN = "WallDetailSkin";
    static constexpr int HEAD_SLOTS = 5;
    static constexpr double HEAD_SCALE = 0.9, HEAD_SPACE = 90;

    WallDetailInfo();
    ~WallDetailInfo() override;

    // The soldiers of the first army that stays in the wall; fills the head row.
    int32_t getDefenseUnitCount();

    const std::shared_ptr<rt::TextField>& txDefense() const { return txDefense_; }
    const std::shared_ptr<rt::TextField>& txTime() const { return txTime_; }
    const std::shared_ptr<rt::Bitmap>& txUnitCount() const { return txUnitCount_; }
    const std::array<std::shared_ptr<rt::Bitmap>, HEAD_SLOTS>& headImgs() const { return heads_; }
    const std::shared_ptr<utils::VSwipePane>& armyPane() const { return pane_; }
    const std::vector<std::shared_ptr<army::ArmyHeroItem>>& armyList() const { return rows_; }
    const std::shared_ptr<utils::BitmapButton>& pbRetreat() const { return pbRetreat_; }

protected:
    void updateView() override;

private:
    void onRowClick(rt::Event& e);
    void onAdded();
    void onRemoved();

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::TextField> txDefense_, txTime_;
    std::shared_ptr<rt::Bitmap> txUnitCount_;
    std::array<std::shared_ptr<rt::Bitmap>, HEAD_SLOTS> heads_;
    std::shared_ptr<utils::VSwipePane> pane_;
    std::vector<std::shared_ptr<army::ArmyHeroItem>> rows_;
    std::shared_ptr<utils::BitmapButton> pbRetreat_;
};

}  // namespace view::build
