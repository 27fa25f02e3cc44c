#pragma once
// The town hall's info panel: the player's four storage caps, the king's star row with the price
// of the missing stars and a buy button, the building-speed bonus, and the building levels that
// need the town hall at its next level, as tiles in rows of three.
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "view/build/BaseBuildingDetailInfo.h"
#include "view/build/TownHallUpgradeUnlockItem.h"

namespace view::king {
class StarLevelIcon;
}
namespace view::utils {
class BitmapButton;
class VSwipePane;
}  // namespace view::utils

namespace view::build {

class TownHallDetailInfo : public BaseBuildingDetailInfo {
public:
    static constexpr const char* SKIN = "TownHallDetailSkin";
    static constexpr int TILES_PER_ROW = 3;
    static constexpr double TILE_SPACE = 120;
    // The star row is centred on this x.
    static constexpr double STAR_CENTRE_X = 190, STAR_Y = 48;

    TownHallDetailInfo();
    ~TownHallDetailInfo() override;

    const std::shared_ptr<rt::TextField>& txStarCost() const { return txStarCost_; }
    const std::shared_ptr<rt::TextField>& txSpeed() const { return txSpeed_; }
    const std::shared_ptr<king::StarLevelIcon>& starIcon() const { return starIcon_; }
    const std::shared_ptr<utils::BitmapButton>& pbBuyStar() const { return pbBuyStar_; }
    const std::shared_ptr<utils::VSwipePane>& unlockPane() const { return pane_; }
    const std::vector<std::shared_ptr<TownHallUpgradeUnlockItem>>& tiles() const { return tiles_; }
    // Food, stone, gold and population caps, in that order.
    const std::vector<std::shared_ptr<rt::Bitmap>>& capImages() const { return caps_; }

protected:
    void updateView() override;

private:
    void updateUnlocks();
    void updateStars();
    void updateCaps();
    void clearCaps();
    void onAdded();
    void onRemoved();

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::TextField> txStarCost_, txSpeed_;
    std::shared_ptr<king::StarLevelIcon> starIcon_;
    std::shared_ptr<utils::BitmapButton> pbBuyStar_;
    std::shared_ptr<utils::VSwipePane> pane_;
    std::vector<std::shared_ptr<TownHallUpgradeUnlockItem>> tiles_;
    std::vector<std::shared_ptr<rt::Bitmap>> caps_;
};

}  // namespace view::build
