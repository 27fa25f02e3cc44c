#pragma once
// The nine building types: the ids of the building type table, the buildingID of the level rows
// and the ids the city messages carry. Flags are appended to an id to name a view variant.
#include <cstdint>
#include <optional>
#include <string>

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
};

}  // namespace enums
