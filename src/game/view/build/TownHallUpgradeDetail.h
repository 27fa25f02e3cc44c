#pragma once
// The town hall's next-level preview: the gold, stone and food caps with what the next level
// adds, the king experience the upgrade gives, and the unlocked building levels in one row.
#include <memory>
#include <vector>

#include "interfaces/IUpgradeDetailInfo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "view/build/TownHallUpgradeUnlockItem.h"

namespace view::utils {
class HSwipePane;
}

namespace view::build {

class TownHallUpgradeDetail : public rt::Sprite, public interfaces::IUpgradeDetailInfo {
public:
    static constexpr const char* SKIN = "TownHallUpgradeDetailSkin";
    static constexpr double TILE_SPACE = 120;

    TownHallUpgradeDetail();
    ~TownHallUpgradeDetail() override;

    const protocol::city::BuildingPtr& building() const override { return building_; }
    void setBuilding(protocol::city::BuildingPtr b) override;
    void show(rt::DisplayObjectContainer* container) override;
    void remove() override;

    // Gold, gold gain, stone, stone gain, food, food gain, king experience gain.
    const std::vector<std::shared_ptr<rt::Bitmap>>& images() const { return images_; }
    const std::shared_ptr<utils::HSwipePane>& unlockPane() const { return pane_; }
    const std::vector<std::shared_ptr<TownHallUpgradeUnlockItem>>& tiles() const { return tiles_; }

private:
    void clear();

    protocol::city::BuildingPtr building_;
    std::vector<std::shared_ptr<rt::Bitmap>> images_;
    std::shared_ptr<utils::HSwipePane> pane_;
    std::vector<std::shared_ptr<TownHallUpgradeUnlockItem>> tiles_;
};

}  // namespace view::build
