#pragma once
// Events of the world map's data (sent by WorldMapDataCache).
#include <memory>
#include <string>

#include "model/worldMap/GridNode.h"
#include "platform/Event.h"

namespace events {

class WorldMapEvent : public rt::Event {
public:
    // A list of cells was applied.
    static constexpr const char* WORLDMAP_AREA_UPDATE = "worldmap_area_update";
    // One cell's detail was applied; `node` is that cell.
    static constexpr const char* WORLDMAP_NODE_UPDATE = "worldmap_node_update";
    // A warning was added, replaced or marked retreated.
    static constexpr const char* ATTACK_WARNING_UPDATE = "attack_warning_update";
    // The server told which of the port's resources can be collected.
    static constexpr const char* MINERAL_CAN_COLLECT = "mineral_can_collect";
    // The port's resources were collected; gold, food and stone are the amounts.
    static constexpr const char* MINERAL_COLLECT_SUCCESS = "mineral_collect_success";

    explicit WorldMapEvent(std::string type, std::shared_ptr<model::worldMap::GridNode> node = nullptr, int gold = 0,
                           int food = 0, int stone = 0)
        : rt::Event(std::move(type)), node(std::move(node)), gold(gold), food(food), stone(stone) {}

    WorldMapEvent clone() const { return WorldMapEvent(type(), node, gold, food, stone); }

    std::shared_ptr<model::worldMap::GridNode> node;
    int gold;
    int food;
    int stone;
};

}  // namespace events
