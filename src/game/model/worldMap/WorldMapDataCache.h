#pragma once
// The world map's data. So far only the loading of the packaged map file, so that the start-up
// chain can wait for it; reading the file into the grid comes with the world map.
#include <cstdint>
#include <memory>

#include "platform/ByteArray.h"
#include "platform/Event.h"
#include "utils/Singleton.h"

namespace model::worldMap {

class WorldMapDataCache : public utils::Singleton<WorldMapDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<WorldMapDataCache>;

public:
    static constexpr const char* MAP_FILE = "app:/config/velmarch_01.map";
    static constexpr const char* INIT_COMPLETE = "worldMapInitComplete";
    // The file cannot be read; the event's text (LoadErrorEvent) is what the loading page shows.
    static constexpr const char* LOAD_ERROR = "worldMapLoadError";
    static constexpr const char* LOAD_ERROR_TEXT = "世界地图文件无法读取，请重新安装游戏。";

    class LoadErrorEvent : public rt::Event {
    public:
        explicit LoadErrorEvent(std::string message) : rt::Event(LOAD_ERROR), message(std::move(message)) {}
        std::string message;
    };

    // Queues the load of the map file (or its patched copy); later calls do nothing.
    void init();
    void handleMapFile(std::shared_ptr<rt::ByteArray> data);
    bool isInit() const { return isInit_; }
    bool isComplete() const { return complete_; }
    size_t mapSize() const { return mapSize_; }
    // March distance units per map cell: the static configuration value "distancePerGrid", read on
    // first use and kept once it is not 0.
    int32_t distancePerGrid();

private:
    WorldMapDataCache() = default;
    bool isInit_ = false;
    bool complete_ = false;
    size_t mapSize_ = 0;
    int32_t distancePerGrid_ = 0;
};

}  // namespace model::worldMap
