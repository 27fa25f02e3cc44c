#pragma once
// The common info panel of the three resource buildings: the hourly output and storage of the
// shown building's level, every building of the type as a tile (highest level first, rows of
// three) whose tap shows that building, and the type buttons that jump to the highest building of
// another resource type or tell that the city has none.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "view/build/BaseBuildingDetailInfo.h"
#include "view/build/TownHallUpgradeUnlockItem.h"

namespace com::mirastel::components::button {
class PushButton;
}
namespace view::utils {
class VSwipePane;
}

namespace view::build {

class ResourceDetailInfo : public BaseBuildingDetailInfo {
public:
    static constexpr int TILES_PER_ROW = 3;
    static constexpr double TILE_SPACE = 110, ROW_SPACE = 100;
    // The type buttons of every resource layout, by the type they lead to.
    static constexpr const char* GOLD_MINE_BUTTON = "pbGoldMine";
    static constexpr const char* QUARRY_BUTTON = "pbQuarry";
    static constexpr const char* KITCHEN_BUTTON = "pbKichen";

    ~ResourceDetailInfo() override;

    const std::shared_ptr<rt::Bitmap>& outputImage() const { return output_; }
    const std::shared_ptr<rt::Bitmap>& storageImage() const { return storage_; }
    const std::shared_ptr<utils::VSwipePane>& tileList() const { return pane_; }
    const std::vector<std::shared_ptr<TownHallUpgradeUnlockItem>>& itemList() const { return tiles_; }
    const std::shared_ptr<TownHallUpgradeUnlockItem>& selectedItem() const { return selected_; }
    // The type button that leads to `typeId`.
    std::shared_ptr<com::mirastel::components::button::PushButton> typeButton(int32_t typeId) const;

    // Buildings of a type, highest level first; equal levels in plot order.
    static std::vector<protocol::city::BuildingPtr> byLevel(int32_t typeId);

protected:
    struct Figures {
        int64_t perMinute;
        int64_t storage;
    };
    // `tips` gives, per other type, the tip when the city has none of it (none: no tip).
    ResourceDetailInfo(const char* skin, int32_t typeId, std::vector<std::pair<int32_t, std::optional<std::string>>> tips);
    // The output per minute and the storage of a level row of this type; none for another row.
    virtual std::optional<Figures> figures(const model::config::building::BuildingBase& row) const = 0;
    void updateView() override;

private:
    void onTile(std::shared_ptr<TownHallUpgradeUnlockItem> tile);
    void onTypeButton(int32_t typeId);
    void onAdded();
    void onRemoved();

    int32_t typeId_;
    std::vector<std::pair<int32_t, std::optional<std::string>>> tips_;
    std::shared_ptr<rt::MovieClip> skin_;
    std::vector<std::pair<int32_t, std::shared_ptr<com::mirastel::components::button::PushButton>>> buttons_;
    std::shared_ptr<rt::Bitmap> output_, storage_;
    std::shared_ptr<utils::VSwipePane> pane_;
    std::vector<std::shared_ptr<TownHallUpgradeUnlockItem>> tiles_;
    std::shared_ptr<TownHallUpgradeUnlockItem> selected_;
};

}  // namespace view::build
