/*
 * Builds the cell grid from the map file once, then keeps it current from server records and tells
 * listeners by events. init queues the load, handleMapFile parses into a separate MapFile and
 * takes it over only when the whole file is good. Until then the grid is empty and server records
 * find no cell. Warnings, port flags and configuration values do not depend on the grid. State is
 * changed before its event goes out, so a listener reads the new values.
 */
#include "model/worldMap/WorldMapDataCache.h"

#include <algorithm>

#include "events/WorldMapEvent.h"
#include "managers/AssetAccess.h"
#include "managers/ConfigDataCache.h"
#include "model/global/GameConst.h"
#include "platform/Log.h"

namespace model::worldMap {

using events::WorldMapEvent;

// ---- the grid ----------------------------------------------------------------------------------

void WorldMapDataCache::init() {
    if (isInit_) return;
    isInit_ = true;
    grid_.clear();
    attackWarnings_.clear();
    managers::AssetAccess::loadBinary(MAP_FILE, [](std::shared_ptr<rt::ByteArray> data) {
        // The load can finish after the instance is gone; the lambda therefore captures no pointer
        // to it and drops the data in that case.
        if (hasInstance()) getInstance()->handleMapFile(std::move(data));
    });
}

std::optional<WorldMapDataCache::MapFile> WorldMapDataCache::readMapFile(rt::ByteArray& in) {
    using global::GameConst;
    MapFile file;
    try {
        in.setPosition(0);
        in.setEndian(rt::Endian::Little);
        (void)in.readUnsignedInt();
        uint16_t length = in.readUnsignedShort();
        file.background = in.readUTFBytes(length);
        uint32_t w = in.readUnsignedInt();
        uint32_t h = in.readUnsignedInt();
        // 64-bit counts keep the size product below from overflowing: a 32-bit pixel size over 160
        // is under 2^25, so rows * cols * 7 stays under 2^53.
        uint64_t cols = w / GameConst::MAP_GRID_WIDTH;
        uint64_t rows = h / GameConst::MAP_GRID_HEIGHT;
        // Nothing is allocated before the records are known to be there. A map without a whole
        // cell in one direction has no cells at all (and no empty rows to allocate).
        if (rows * cols * RECORD_SIZE > in.bytesAvailable()) return std::nullopt;
        // A map 100 pixels wide and 1600 high gives 0 columns and 10 rows; its product of 0 passes
        // the size check, so the rows are zeroed here.
        if (rows == 0 || cols == 0) rows = cols = 0;
        // Clamped, because a size above INT32_MAX would turn negative as an int.
        file.width = static_cast<int>(std::min<uint32_t>(w, INT32_MAX));
        file.height = static_cast<int>(std::min<uint32_t>(h, INT32_MAX));
        // The record area is known to be there: read it straight from the bytes.
        const uint8_t* rec = in.data() + in.position();
        // Low byte first, then reinterpreted as signed: FF FF gives -1.
        auto s16 = [](const uint8_t* p) { return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8))); };
        file.rows.resize(rows);
        for (uint64_t row = 0; row < rows; ++row) {
            // One allocation per row; each cell's pointer shares the row's ownership.
            auto cells = std::make_shared<std::vector<GridNode>>(cols);
            auto& line = file.rows[row];
            line.reserve(cols);
            for (uint64_t col = 0; col < cols; ++col, rec += RECORD_SIZE) {
                GridNode& node = (*cells)[col];
                node.x = s16(rec);
                node.y = s16(rec + 2);
                // A negative coordinate becomes a huge unsigned value and fails too. Once this
                // holds, a cell's index and its stored x and y agree, so a record looked up by
                // position passes the check in changeFromMessage.
                if (static_cast<uint64_t>(node.x) != col || static_cast<uint64_t>(node.y) != row) return std::nullopt;
                node.isBlock = rec[4] != 0;
                node.terrainType = rec[5];
                node.terrainStyle = rec[6];
                line.emplace_back(cells, &node);
            }
        }
        // The records were read through a raw pointer, which did not move the stream.
        in.setPosition(in.position() + static_cast<size_t>(rows * cols * RECORD_SIZE));
    } catch (const rt::EofError&) {
        return std::nullopt;
    }
    return file;
}

void WorldMapDataCache::handleMapFile(std::shared_ptr<rt::ByteArray> data) {
    // Only a successful load blocks further data; after a failure another call may still build the
    // grid, though init does not queue a second load.
    if (complete_) return;
    if (!data || data->length() == 0) return loadFailed("the world map file cannot be read");
    auto file = readMapFile(*data);
    if (!file) return loadFailed("the world map file is short or its cells are out of place");
    width_ = file->width;
    height_ = file->height;
    background_ = std::move(file->background);
    grid_ = std::move(file->rows);
    numRows_ = static_cast<int>(grid_.size());
    numCols_ = grid_.empty() ? 0 : static_cast<int>(grid_.front().size());
    complete_ = true;
    rt::Event done(INIT_COMPLETE);
    dispatchEvent(done);
}

void WorldMapDataCache::loadFailed(const char* why) {
    rt::log::error(why);
    LoadErrorEvent e(LOAD_ERROR_TEXT);
    dispatchEvent(e);
}

WorldMapDataCache::NodePtr WorldMapDataCache::getNodeByPosition(int x, int y) const {
    // Both counts are 0 before the load, so this test also keeps the empty grid from being
    // indexed.
    if (x < 0 || y < 0 || x >= numCols_ || y >= numRows_) return nullptr;
    return grid_[static_cast<size_t>(y)][static_cast<size_t>(x)];
}

// ---- the server's cells ------------------------------------------------------------------------

void WorldMapDataCache::updateAreaNode(const std::vector<RecordPtr>& list) {
    for (const auto& record : list) {
        if (!record) continue;
        if (auto node = getNodeByPosition(record->x, record->y)) node->changeFromMessage(*record);
    }
    // Sent even when the list was empty or no record matched a cell.
    WorldMapEvent e(WorldMapEvent::WORLDMAP_AREA_UPDATE);
    dispatchEvent(e);
}

void WorldMapDataCache::updateSingleNode(const protocol::worldMap::WorldMapNodeMessage& record) {
    auto node = getNodeByPosition(record.x, record.y);
    if (!node || !node->changeFromMessage(record)) return;
    WorldMapEvent e(WorldMapEvent::WORLDMAP_NODE_UPDATE, node);
    dispatchEvent(e);
}

// ---- incoming-attack warnings ------------------------------------------------------------------

void WorldMapDataCache::updateAttackWarning(const WarningPtr& warning) {
    // Keeps null out of the held list, whose entries are dereferenced unchecked by the searches
    // here and in cancelAttackWarning.
    if (!warning) return;
    auto held = std::find_if(attackWarnings_.begin(), attackWarnings_.end(),
                             [&](const WarningPtr& w) { return w->sameWarning(*warning); });
    if (held != attackWarnings_.end()) {
        *held = warning;
    } else {
        // Room is made before the insert: with 49 held, the last goes and the count is 49 again.
        // New warnings enter at the front and replaced ones keep their place, so the last is the
        // one that entered earliest.
        if (attackWarnings_.size() >= static_cast<size_t>(MAX_WARNING_COUNT - 1)) attackWarnings_.pop_back();
        attackWarnings_.insert(attackWarnings_.begin(), warning);
    }
    WorldMapEvent e(WorldMapEvent::ATTACK_WARNING_UPDATE);
    dispatchEvent(e);
}

void WorldMapDataCache::cancelAttackWarning(const WarningPtr& warning) {
    if (!warning) return;
    for (const auto& w : attackWarnings_) {
        if (!w->sameWarning(*warning)) continue;
        w->enemyIsRetreated = true;
        WorldMapEvent e(WorldMapEvent::ATTACK_WARNING_UPDATE);
        dispatchEvent(e);
        // At most one entry can match, as updateAttackWarning replaces duplicates. Leaving here
        // also means the loop never resumes over a list that a listener has changed.
        return;
    }
}

void WorldMapDataCache::dropAttackWarnings() {
    if (attackWarnings_.empty()) return;
    attackWarnings_.clear();
    WorldMapEvent e(WorldMapEvent::ATTACK_WARNING_UPDATE);
    dispatchEvent(e);
}

void WorldMapDataCache::updateAttackWarningList(const std::vector<WarningPtr>* list) {
    if (!list) return;
    for (const auto& w : *list) {
        if (!w) continue;
        std::optional<std::string> name;
        if (playerNameLookup_) name = playerNameLookup_(w->attackerID);
        // Written into the caller's own message object, which the list then shares. Each entry
        // raises its own event, and of several new ones the last listed ends up first.
        w->attackerName = name ? *name : std::to_string(w->attackerID);
        updateAttackWarning(w);
    }
}

// ---- configuration values ----------------------------------------------------------------------

int WorldMapDataCache::staticConfig(int& kept, const char* key) {
    // 0 stands for not yet read, so a value that reads as 0 is looked up again on the next call.
    if (kept == 0) kept = managers::ConfigDataCache::getInstance()->getStaticConfig(key).asInt();
    return kept;
}

int WorldMapDataCache::defaultMoveSpeed() { return staticConfig(defaultMoveSpeed_, "defaultHeroSpeed"); }
int WorldMapDataCache::distancePerGrid() { return staticConfig(distancePerGrid_, "distancePerGrid"); }
int WorldMapDataCache::protectDurationTime() { return staticConfig(protectDurationTime_, "protectDurationTime"); }
int WorldMapDataCache::worldMapOpenReqireTownHall() {
    return staticConfig(worldMapOpenReqireTownHall_, "worldMapOpenReqireTownHall");
}
int WorldMapDataCache::relocateCooldownTime() { return staticConfig(relocateCooldownTime_, "relocateCooldownTime"); }

// ---- the port's boat ----------------------------------------------------------------------------

void WorldMapDataCache::updateMineralCollectable(bool food, bool stone, bool gold) {
    mineralCollectable = {food, stone, gold};
    WorldMapEvent e(WorldMapEvent::MINERAL_CAN_COLLECT);
    dispatchEvent(e);
}

void WorldMapDataCache::mineralCollected(int32_t food, int32_t stone, int32_t gold) {
    mineralCollectable = {food > 0, stone > 0, gold > 0};
    // The amounts go out as gold, food, stone, unlike the flags: food 5, stone 0, gold 2 sets
    // {true, false, true} and passes 2, 5, 0.
    WorldMapEvent e(WorldMapEvent::MINERAL_COLLECT_SUCCESS, nullptr, gold, food, stone);
    dispatchEvent(e);
}

void WorldMapDataCache::resetRoleData() {
    // Cleared without an event, unlike dropAttackWarnings.
    attackWarnings_.clear();
    mineralCollectable = {};
}

void WorldMapDataCache::resetForTests() {
    utils::Singleton<WorldMapDataCache>::resetForTests();
    // These are static and outlive the instance, so they are reset by hand.
    playerNameLookup_ = nullptr;
    defaultMoveSpeed_ = distancePerGrid_ = protectDurationTime_ = worldMapOpenReqireTownHall_ = relocateCooldownTime_ = 0;
}

}  // namespace model::worldMap
