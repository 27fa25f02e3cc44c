#include "model/worldMap/WorldMapDataCache.h"

#include "managers/AssetAccess.h"
#include "managers/ConfigDataCache.h"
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

int32_t WorldMapDataCache::distancePerGrid() {
    if (distancePerGrid_ == 0) distancePerGrid_ = managers::ConfigDataCache::getInstance()->getStaticConfig("distancePerGrid").asInt();
    return distancePerGrid_;
}

}  // namespace model::worldMap
