#pragma once
// The world map's shared state: the grid of cells read from the packaged map file, the warnings of
// attacks marching against the own city and a few configuration values.
//
// Map file (little-endian): u32 (skipped), u16 length + UTF-8 background reference, u32 width and
// u32 height in pixels, then 7 bytes per cell row by row: s16 x, s16 y, u8 isBlock, u8 terrainType,
// u8 terrainStyle. rows = height / 160, columns = width / 160 (whole parts); bytes after the last
// cell are ignored. The file is outside input (a patched copy may replace it): the grid is built
// only when every record is there and stands at its own column and row; anything else is the same
// load error as an unreadable file.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/worldMap/GridNode.h"
#include "platform/ByteArray.h"
#include "platform/Event.h"
#include "protocol/worldMap/AttackWarningMessage.h"
#include "protocol/worldMap/WorldMapNodeMessage.h"
#include "utils/Singleton.h"

namespace model::worldMap {

class WorldMapDataCache : public utils::Singleton<WorldMapDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<WorldMapDataCache>;

public:
    using NodePtr = std::shared_ptr<GridNode>;
    using WarningPtr = std::shared_ptr<protocol::worldMap::AttackWarningMessage>;

    static constexpr const char* MAP_FILE = "app:/config/velmarch_01.map";
    // Sent once, when the grid is built.
    static constexpr const char* INIT_COMPLETE = rt::Event::COMPLETE;
    // The file cannot be used; the event's text (LoadErrorEvent) is what the loading page shows.
    static constexpr const char* LOAD_ERROR = "worldMapLoadError";
    static constexpr const char* LOAD_ERROR_TEXT = "世界地图文件无法读取，请重新安装游戏。";
    static constexpr int RECORD_SIZE = 7;
    // The list keeps at most MAX_WARNING_COUNT - 1 warnings.
    static constexpr int MAX_WARNING_COUNT = 50;

    class LoadErrorEvent : public rt::Event {
    public:
        explicit LoadErrorEvent(std::string message) : rt::Event(LOAD_ERROR), message(std::move(message)) {}
        std::string message;
    };

    // ---- the grid ----
    // Queues the load of the map file (or its patched copy); later calls do nothing.
    void init();
    void handleMapFile(std::shared_ptr<rt::ByteArray> data);
    bool isInit() const { return isInit_; }
    bool isComplete() const { return complete_; }

    // The cell at column x, row y; null outside the grid (and before the file was read).
    NodePtr getNodeByPosition(int x, int y) const;
    int width() const { return width_; }
    int height() const { return height_; }
    int numRows() const { return numRows_; }
    int numCols() const { return numCols_; }
    const std::string& background() const { return background_; }

    // ---- the server's cells ----
    using RecordPtr = std::shared_ptr<protocol::worldMap::WorldMapNodeMessage>;
    // Applies each record to the cell it names (records outside the grid are skipped), then
    // WORLDMAP_AREA_UPDATE once.
    void updateAreaNode(const std::vector<RecordPtr>& list);
    // Applies one record, then WORLDMAP_NODE_UPDATE with its cell; nothing outside the grid.
    void updateSingleNode(const protocol::worldMap::WorldMapNodeMessage& record);

    // The rows of cells read from `bytes`, with the file's width, height and background reference;
    // none when the bytes are short or a record is not at its own column and row.
    struct MapFile {
        int width = 0;
        int height = 0;
        std::string background;
        std::vector<std::vector<NodePtr>> rows;
    };
    static std::optional<MapFile> readMapFile(rt::ByteArray& bytes);

    // ---- incoming-attack warnings ----
    // Warnings stay until the cap drops them, but the warning list of an entry into the game names
    // every attack still under way: WorldMapController empties the held list when that list comes
    // (beginEntry, takeWarningEntry), so an attack that ended while the line was down is gone.
    // Replaces the held warning of the same (attackerID, leaveTime) in place, else puts it first
    // (dropping the oldest when 49 are held); ATTACK_WARNING_UPDATE either way.
    void updateAttackWarning(const WarningPtr& warning);
    // Marks the held warning of the same pair retreated (ATTACK_WARNING_UPDATE); nothing when none.
    void cancelAttackWarning(const WarningPtr& warning);
    // Names each entry after its attacker's player data, then applies it as updateAttackWarning.
    void updateAttackWarningList(const std::vector<WarningPtr>* list);
    const std::vector<WarningPtr>& attackWarnings() const { return attackWarnings_; }
    // A new entry into the game begins: its warning list names every attack still under way.
    void beginEntry() { warningEntryPending_ = true; }
    // True for the first warning list after beginEntry (once).
    bool takeWarningEntry() { return std::exchange(warningEntryPending_, false); }
    // Forgets every held warning (ATTACK_WARNING_UPDATE when there was one).
    void dropAttackWarnings();

    // The player cache's name of a player; none when it holds no data of that player. Until a
    // player cache is plugged in, and for a player it does not know, a listed warning names its
    // attacker by id.
    using PlayerNameLookup = std::function<std::optional<std::string>(int playerID)>;
    static void setPlayerNameLookup(PlayerNameLookup lookup) { playerNameLookup_ = std::move(lookup); }

    // ---- configuration values (kept once read as non-zero) ----
    static int defaultMoveSpeed();
    static int distancePerGrid();
    static int protectDurationTime();
    static int worldMapOpenReqireTownHall();
    static int relocateCooldownTime();

    // ---- the port's boat ----
    // The boat's minerals, in this order: food, stone, gold. After a notice, which can be
    // collected; after a collection, which were collected in an amount above 0.
    std::array<bool, 3> mineralCollectable{};
    // A collectable notice: sets the flags, then raises "mineral_can_collect".
    void updateMineralCollectable(bool food, bool stone, bool gold);
    // A collection: sets the flags from the amounts, then raises "mineral_collect_success" with them.
    void mineralCollected(int32_t food, int32_t stone, int32_t gold);

    // Another role entered: its warnings and port flags go; the cells are shared and stay.
    void resetRoleData();

    // Test-only: the instance, the kept configuration values and the name lookup.
    static void resetForTests();

private:
    WorldMapDataCache() = default;
    static int staticConfig(int& kept, const char* key);
    void loadFailed(const char* why);

    bool isInit_ = false;
    bool complete_ = false;
    int width_ = 0;
    int height_ = 0;
    int numRows_ = 0;
    int numCols_ = 0;
    std::string background_;
    std::vector<std::vector<NodePtr>> grid_;

    std::vector<WarningPtr> attackWarnings_;
    bool warningEntryPending_ = false;

    static inline PlayerNameLookup playerNameLookup_;
    static inline int defaultMoveSpeed_ = 0;
    static inline int distancePerGrid_ = 0;
    static inline int protectDurationTime_ = 0;
    static inline int worldMapOpenReqireTownHall_ = 0;
    static inline int relocateCooldownTime_ = 0;
};

}  // namespace model::worldMap
