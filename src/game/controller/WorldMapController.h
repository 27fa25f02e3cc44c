#pragma once
// The world map's requests. So far the one the city's boat sends and the march requests of the
// army slots (calling a march back and hurrying it, each after the player's confirmation); the
// map's own requests come with the world map.
#include <cstdint>

#include "utils/Singleton.h"

namespace controller {

class WorldMapController : public utils::Singleton<WorldMapController> {
    friend class utils::Singleton<WorldMapController>;

public:
    // Collects the boat's minerals (CMD_C2S_COLLECT_MINERAL_RESOURCE, no body); false when not
    // connected.
    bool collectBoatResource();
    // Asks WORLD_MAP_RETREAT_CONFIRM; on yes sends CMD_C2S_ATTACK_BIGMAP_POS_CANCEL (u8 army index).
    void retreat(int32_t armyIndex);
    // Asks FAST_ARRIVE (the text as it stands); on yes sends CMD_C2S_ACCELERATED_MARCH (u8 army
    // index). The server charges for it.
    void fastArrive(int32_t armyIndex);

private:
    WorldMapController() = default;
};

}  // namespace controller
