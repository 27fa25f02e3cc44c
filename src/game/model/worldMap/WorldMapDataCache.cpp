#include "model/worldMap/WorldMapDataCache.h"

#include "events/WorldMapEvent.h"

#include "managers/AssetAccess.h"
#include "platform/Log.h"

namespace model::worldMap {

void WorldMapDataCache::init() {
    if (isInit_) return;
    isInit_ = true;
    managers::AssetAccess::loadBinary(MAP_FILE, [](std::shared_ptr<rt::ByteArray> data) {
        if (hasInstance()) getInstance()->handleMapFile(std::move(data));
    });
}

void WorldMapDataCache::handleMapFile(std::shared_ptr<rt::ByteArray> data) {
    if (!data || data->length() == 0) {
        rt::log::error("the world map file cannot be read");
        dispatchEvent(LoadErrorEvent(LOAD_ERROR_TEXT));
        return;
    }
    mapSize_ = data->length();
    complete_ = true;
    rt::Event done(INIT_COMPLETE);
    dispatchEvent(done);
}

void WorldMapDataCache::updateMineralCollectable(bool food, bool stone, bool gold) {
    mineralCollectable = {food, stone, gold};
    dispatchEvent(events::WorldMapEvent(events::WorldMapEvent::MINERAL_CAN_COLLECT));
}

void WorldMapDataCache::mineralCollected(int32_t food, int32_t stone, int32_t gold) {
    mineralCollectable = {food > 0, stone > 0, gold > 0};
    events::WorldMapEvent e(events::WorldMapEvent::MINERAL_COLLECT_SUCCESS);
    e.food = food;
    e.stone = stone;
    e.gold = gold;
    dispatchEvent(e);
}

}  // namespace model::worldMap
