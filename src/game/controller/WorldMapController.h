#pragma once
// The world map's requests. So far the one the city's boat sends; the map's own requests come
// with the world map.
#include "utils/Singleton.h"

namespace controller {

class WorldMapController : public utils::Singleton<WorldMapController> {
    friend class utils::Singleton<WorldMapController>;

public:
    // Collects the boat's minerals (CMD_C2S_COLLECT_MINERAL_RESOURCE, no body); false when not
    // connected.
    bool collectBoatResource();

private:
    WorldMapController() = default;
};

}  // namespace controller
