// The world map file reader on arbitrary bytes: a grid comes back only with every record at its
// own column and row, and never larger than the bytes could hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "model/worldMap/WorldMapDataCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using model::worldMap::WorldMapDataCache;
    rt::ByteArray bytes(data, size);
    auto file = WorldMapDataCache::readMapFile(bytes);
    if (!file) return 0;
    size_t cells = 0;
    for (size_t y = 0; y < file->rows.size(); ++y) {
        for (size_t x = 0; x < file->rows[y].size(); ++x) {
            const auto& node = file->rows[y][x];
            if (!node || static_cast<size_t>(node->x) != x || static_cast<size_t>(node->y) != y) std::abort();
            ++cells;
        }
    }
    if (cells * WorldMapDataCache::RECORD_SIZE > size) std::abort();
    return 0;
}
