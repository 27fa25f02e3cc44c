/*
 * Overwrites the server's part of a cell from one record; the map-file fields and lastUpdateTime
 * stay.
 */
#include "model/worldMap/GridNode.h"

#include "protocol/worldMap/WorldMapNodeMessage.h"

namespace model::worldMap {

bool GridNode::changeFromMessage(const protocol::worldMap::WorldMapNodeMessage& m) {
    // Tested before the first write, so a refused record cannot leave the cell half changed.
    if (m.x != x || m.y != y) return false;
    playerID = m.playerID;
    playerHead = m.playerHead;
    playerName = m.playerName;
    cityLevel = m.cityLevel;
    food = m.food;
    stone = m.stone;
    gold = m.gold;
    allianceID = m.allianceID;
    allianceIcon = m.allianceIcon;
    allianceName = m.allianceName;
    protectTime = m.protectTime;
    defenseUnitCount = static_cast<int>(m.defenseUnitCount);
    isResource = m.isResource;
    resourceType = m.resourceType;
    remainResource = m.remainResource;
    return true;
}

}  // namespace model::worldMap
