#pragma once
// The nine building types: the ids of the building type table, the buildingID of the level rows
// and the ids the city messages carry. Flags are appended to an id to name a view variant.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/BitmapData.h"
#include "view/city/MapClip.h"

namespace interfaces {
class IBuildingDetailInfo;
class IUpgradeDetailInfo;
}  // namespace interfaces

namespace enums {

class BuildingEnum {
public:
    static constexpr int32_t TOWN_HALL = 1;
    static constexpr int32_t WALL = 2;
    static constexpr int32_t PORT = 3;
    static constexpr int32_t TAVERN = 4;
    static constexpr int32_t SCIENCE_CENTER = 5;
    static constexpr int32_t BARRACK = 6;
    static constexpr int32_t GOLD_MINE = 7;
    static constexpr int32_t QUARRY = 8;
    static constexpr int32_t KITCHEN = 9;

    static constexpr const char* FULL_WALL_TOP = "full_wall_view";
    static constexpr const char* FULL_WALL_BOTTOM = "full_wall_bottom";
    static constexpr const char* PART_WALL_VIEW = "part_wall_view";
    static constexpr const char* PORT_UNJOIN = "unjoin_port_detail";
    static constexpr const char* PORT_HADJOIN = "hadjoin_port_detail";

    static constexpr bool isBuildingType(int32_t id) { return id >= TOWN_HALL && id <= KITCHEN; }
    // The sound played when the building is touched on the map; none for any other id.
    static std::optional<std::string> getSound(int32_t id);

    // A table key: the id in decimal followed by the flag.
    static std::string key(int32_t id, const std::string& flag = "") { return std::to_string(id) + flag; }
    // The map picture class of a key; none for a key without entry (the wall without a flag).
    static std::optional<view::city::MapClip::Kind> getViewClassByID(int32_t id, const std::string& flag = "");

    // The panels of the building window, registered by the window for each key.
    using DetailFactory = std::function<std::shared_ptr<interfaces::IBuildingDetailInfo>()>;
    using UpgradeFactory = std::function<std::shared_ptr<interfaces::IUpgradeDetailInfo>()>;
    static void registerBuildingDetail(int32_t id, const std::string& flag, DetailFactory factory);
    static void registerUpgradeDetail(int32_t id, UpgradeFactory factory);
    // The info panel of a key, made on first request and the same object after; none for a key
    // without a registered panel.
    static std::shared_ptr<interfaces::IBuildingDetailInfo> getBuildingDetailByID(int32_t id, const std::string& flag = "");
    // A new upgrade panel at each call; none for a type without one.
    static std::shared_ptr<interfaces::IUpgradeDetailInfo> getUpgradeDetailByID(int32_t id);

    // The collect icon of a resource building: the "full" picture while the matching stock equals
    // its cap, else the "collectable" one (both the same picture); none for other types.
    static rt::BitmapDataPtr getCollectableIconByID(int32_t id);
    // The same by resource kind: stone the quarry's, food the kitchen's, gold the gold mine's.
    static rt::BitmapDataPtr getCollectableIconByResourceType(int32_t kind);
    static constexpr const char* COLLECT_ICON_PACKAGE = "com.mirastel.ui.build.";
    static std::optional<std::string> getCollectIconClass(int32_t id);

    // Test-only: forgets the registered panels and the panels made.
    static void resetForTests();

private:
    static inline std::map<std::string, DetailFactory> detailFactories_;
    static inline std::map<std::string, std::shared_ptr<interfaces::IBuildingDetailInfo>> details_;
    static inline std::map<int32_t, UpgradeFactory> upgradeFactories_;
};

}  // namespace enums
