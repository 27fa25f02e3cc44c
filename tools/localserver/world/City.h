#pragma once
// The cities of the sample world: each role's buildings by position (plots 1-32, port 37, wall
// 38, town hall 39) and its plot states, read from the world file's "cities" section:
//   "cities": {
//     "tables": "../config",                  configuration sources, relative to the world file
//     "roles": [{"role": 1001, "plots": [2, 2, 1, ...],
//                "buildings": [{"position": 39, "id": 1, "level": 8},
//                              {"position": 3, "id": 4, "level": 2, "upgradeLeft": 200}, ...],
//                "collectable": [4]}],
//     "start": {"plots": [...], "buildings": [...]}   what a new role's city starts with
//   }
// A building with "upgradeLeft" is upgrading from the time the world is loaded. A section of the
// wrong shape is refused whole with a reason.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace localserver::world {

constexpr int64_t PORT_POSITION = 37, WALL_POSITION = 38, TOWN_HALL_POSITION = 39;
constexpr int64_t MAX_PLOT = 32;
// Building status values on the wire; a cleared plot (type 0, level 0) is NULL.
constexpr int64_t STATUS_NULL = 0, STATUS_IDLE = 1, STATUS_UPGRADE = 2;
// Plot states.
constexpr int64_t PLOT_OPEN_NOT_BOUGHT = 1, PLOT_BOUGHT = 2;

struct Building {
    int64_t position = 0;
    // Type 1-9; 0 for an empty plot.
    int64_t id = 0;
    int64_t level = 0;
    int64_t status = STATUS_IDLE;
    // While upgrading: the row's whole time, the seconds left at `lastUpdate` (server seconds).
    int64_t total = 0, left = 0;
    uint32_t lastUpdate = 0;
    // Resource buildings: since when it has been idle and not collectable, and whether it is.
    uint32_t idleSince = 0;
    bool collectable = false;
};

struct City {
    std::map<int64_t, Building> buildings;
    // The states of plots 1..n (n at most 32).
    std::vector<int64_t> plots;

    Building* at(int64_t position);
    // The state of plot `plot` (0 for a plot past the list).
    int64_t plotState(int64_t plot) const;
    // The highest level among the buildings of `type` (0: none).
    int64_t topLevel(int64_t type) const;
    int64_t upgrading() const;
};

struct Cities {
    // Reads the section (none: no cities, a new role's city empty); `now` starts the upgrades.
    static std::optional<Cities> parse(const nlohmann::json* section, uint32_t now, std::string* error = nullptr);

    std::map<int64_t, City> roles;
    City start;
    std::string tables = "../config";
};

}  // namespace localserver::world
