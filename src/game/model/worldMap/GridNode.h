#pragma once
// One cell of the world map. The first five fields come from the map file; the rest are what the
// server last told about the cell (0, false or empty until then).
#include <cstdint>
#include <string>

namespace protocol::worldMap {
class WorldMapNodeMessage;
}

namespace model::worldMap {

class GridNode {
public:
    // Takes every server field from a record of this cell (fields the record does not carry become
    // 0, false or empty); a record of another cell changes nothing. Returns whether it applied.
    bool changeFromMessage(const protocol::worldMap::WorldMapNodeMessage& message);
    // Somebody holds the cell.
    bool isOccupied() const { return playerID != 0 && playerID != -1; }

    // From the map file.
    int x = 0;
    int y = 0;
    bool isBlock = false;
    int terrainType = 0;
    int terrainStyle = 0;

    // From the server. A playerID of 0 or -1 means nobody holds the cell.
    int playerID = 0;
    int playerHead = 0;
    int food = 0;
    int stone = 0;
    int gold = 0;
    std::string playerName;
    int cityLevel = 0;
    int allianceID = 0;
    int allianceIcon = 0;
    std::string allianceName;
    int protectTime = 0;
    int defenseUnitCount = 0;
    bool isResource = false;
    int resourceType = 0;
    uint32_t remainResource = 0;

    // The map view's clock (ms) at its last request for this cell; 0 = never requested.
    int lastUpdateTime = 0;
};

}  // namespace model::worldMap
