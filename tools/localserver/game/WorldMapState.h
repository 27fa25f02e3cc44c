#pragma once
// The world map of the sample world for the run. Other players are those of the "social" section
// (their cells are its x and y); the "worldMap" section adds what a map cell shows of them and the
// resource cells:
//   "cities":    [{"player", "level", "protectTime", "food", "stone", "gold", "defenders",
//                  "alliance": {"id", "icon", "name"}}]
//   "resources": [{"x", "y", "type", "remain", "defenders"}]
//   "marchSpeed": n (default 60), "distancePerGrid": n (default 10), "relocateCost": diamonds,
//   "relocateCooldown": s, "fastArriveCost": diamonds, "gatherSeconds": s, "warnings": {"<role>":
//   [{"attacker", "leaveTime", "arriveIn", "x", "y"}]} (sent after the game entry)
// The roles' own cities stand at their map positions. Entries of the wrong shape are skipped.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Context.h"
#include "codec/Bytes.h"

namespace localserver::game {

struct MapCell {
    int64_t x = 0, y = 0;
    int64_t playerID = 0;  // 0: nobody
    std::string name;
    int64_t head = 0, level = 0, protectTime = 0, food = 0, stone = 0, gold = 0, defenders = 0;
    int64_t allianceID = 0, allianceIcon = 0;
    std::string allianceName;
    bool resource = false;
    int64_t resourceType = 0, remain = 0;
};

struct Warning {
    int64_t attacker = 0, leaveTime = 0, arriveIn = 0, x = 0, y = 0;
};

struct WorldMapState {
    // Cells that hold something, by (x, y); roles' cities are added on first use.
    std::map<std::pair<int64_t, int64_t>, MapCell> cells;
    int64_t marchSpeed = 60, distancePerGrid = 10, relocateCost = 100, relocateCooldown = 3600;
    int64_t fastArriveCost = 10, gatherSeconds = 60;
    std::map<int64_t, std::vector<Warning>> warnings;
    // Per role: the port's resources gathered and not yet collected (food, stone, gold).
    std::map<int64_t, std::array<int64_t, 3>> port;

    const MapCell* at(int64_t x, int64_t y) const;
    MapCell* at(int64_t x, int64_t y);
};

WorldMapState& worldMapState(world::World& world);
// Seconds an army marches from (x0, y0) to (x1, y1): ceil(distance x per-grid / speed x 60).
int64_t marchSeconds(const WorldMapState& state, int64_t x0, int64_t y0, int64_t x1, int64_t y1);

enum class CellForm { List, CityDetail, ResourceDetail };
// One node record: the packed word, the level byte and what the kind of cell and the form carry.
void writeCell(codec::Writer& out, const MapCell& cell, CellForm form);
// The record of empty ground at (x, y).
void writeEmpty(codec::Writer& out, int64_t x, int64_t y);

}  // namespace localserver::game
