// The world map's grid from the map file, the attack warnings and the configuration values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "enum/TerrainEnum.h"
#include "events/WorldMapEvent.h"
#include "managers/AssetAccess.h"
#include "managers/ConfigDataCache.h"
#include "model/config/StaticConfig.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "support/PackFixture.h"
#include "support/TestEnv.h"

using events::WorldMapEvent;
using model::worldMap::WorldMapDataCache;
using protocol::worldMap::AttackWarningMessage;
using Bytes = std::vector<uint8_t>;

namespace {

// ---- map files written out by hand ---------------------------------------------------------------

// u32 skipped, u16 length + background, u32 width, u32 height (little-endian).
Bytes header(uint32_t width, uint32_t height) {
    // With its two-letter background the header is 16 bytes long: 4 skipped, 2 of length, 2 of
    // name, then 4 each for width and height. The damaged files below count their offsets from
    // that size.
    Bytes b = {0x01, 0x02, 0x03, 0x04, 0x02, 0x00, 'b', 'g'};
    for (uint32_t v : {width, height})
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return b;
}
// 7-byte cell records row by row: s16 x, s16 y, u8 block, u8 type, u8 style. The last cell of
// the grid is a blocked mountain of style 3, every other cell grass of style 1.
Bytes withCells(Bytes b, int cols, int rows) {
    // Row by row is the order the reader insists on: the record of (x, y) is number y * cols + x
    // and has to name that same x and y. With cols or rows 0 nothing is added and the result is
    // the header alone.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            bool last = x == cols - 1 && y == rows - 1;
            Bytes rec = {static_cast<uint8_t>(x), static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(y),
                         static_cast<uint8_t>(y >> 8), static_cast<uint8_t>(last ? 1 : 0),
                         static_cast<uint8_t>(last ? 4 : 1), static_cast<uint8_t>(last ? 3 : 1)};
            b.insert(b.end(), rec.begin(), rec.end());
        }
    return b;
}

// Fixture that feeds map files to the cache and notes the types of the events it sends. Events
// arrive before the call that causes them returns, so seen can be checked right after it. A test
// that calls resetForTests() has to clear seen and register its listeners again before it goes on.
class WorldMapDataCacheTest : public testsupport::RuntimeTest {
protected:
    WorldMapDataCache* cache() { return WorldMapDataCache::getInstance(); }
    void listen() {
        for (const char* type : {WorldMapDataCache::INIT_COMPLETE, WorldMapDataCache::LOAD_ERROR,
                                 WorldMapEvent::ATTACK_WARNING_UPDATE})
            cache()->addEventListener(type, this, type, [this](rt::Event& e) { seen.push_back(e.type()); });
    }
    // Listeners go in first: handleMapFile() reports its result before it returns, so one added
    // later would miss it.
    void load(const Bytes& bytes) {
        listen();
        cache()->handleMapFile(std::make_shared<rt::ByteArray>(bytes));
    }
    size_t count(const std::string& type) const { return static_cast<size_t>(std::count(seen.begin(), seen.end(), type)); }
    std::vector<std::string> seen;
};

TEST_F(WorldMapDataCacheTest, ReadsATwoCellFileFieldByField) {
    Bytes file = {0x00, 0x00, 0x00, 0x00,              // skipped
                  0x03, 0x00, 'a', 'b', 'c',           // background "abc"
                  0x40, 0x01, 0x00, 0x00,              // width 320: 2 columns
                  0xA0, 0x00, 0x00, 0x00,              // height 160: 1 row
                  0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x01,  // (0,0) open ocean style 1
                  0x01, 0x00, 0x00, 0x00, 0x07, 0x04, 0x02,  // (1,0) blocked (any non-zero) mountain 2
                  0xEE, 0xEE};                         // trailing bytes
    // 320 x 160 pixels at 160 a cell make 2 x 1 cells, so the reader takes two records of 7 bytes
    // and leaves the last two bytes alone; bytes left over are no error.
    load(file);
    ASSERT_EQ(seen, std::vector<std::string>{WorldMapDataCache::INIT_COMPLETE});
    EXPECT_EQ(cache()->width(), 320);
    EXPECT_EQ(cache()->height(), 160);
    EXPECT_EQ(cache()->numCols(), 2);
    EXPECT_EQ(cache()->numRows(), 1);
    EXPECT_EQ(cache()->background(), "abc");
    auto a = cache()->getNodeByPosition(0, 0);
    auto b = cache()->getNodeByPosition(1, 0);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(std::make_tuple(a->x, a->y, a->isBlock, a->terrainType, a->terrainStyle), std::make_tuple(0, 0, false, 2, 1));
    EXPECT_EQ(std::make_tuple(b->x, b->y, b->isBlock, b->terrainType, b->terrainStyle), std::make_tuple(1, 0, true, 4, 2));
    // Server fields start empty.
    EXPECT_EQ(b->playerID, 0);
    EXPECT_TRUE(b->playerName.empty());
    EXPECT_FALSE(b->isResource);
    EXPECT_EQ(b->lastUpdateTime, 0);
}

// Both counts are the pixel size divided by 160 with the remainder dropped: 1000 / 160 = 6, and
// the last 40 pixels have no cell.
TEST_F(WorldMapDataCacheTest, GridShapeFromThePixelSize) {
    struct Case {
        uint32_t width, height;
        int cols, rows;
    };
    // A map less than one cell wide has no cells at all, however tall it says it is.
    const Case cases[] = {{16000, 8000, 100, 50}, {1000, 160, 6, 1}, {159, 320, 0, 0}, {100, 0xFFFFFFF0, 0, 0}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        WorldMapDataCache::resetForTests();
        seen.clear();
        load(withCells(header(c.width, c.height), c.cols, c.rows));
        // A grid without cells is still a valid file and completes like the others. By its height
        // 159 x 320 would have 2 rows, but it reports 0.
        ASSERT_EQ(count(WorldMapDataCache::INIT_COMPLETE), 1u);
        EXPECT_EQ(cache()->numCols(), c.cols);
        EXPECT_EQ(cache()->numRows(), c.rows);
        EXPECT_EQ(cache()->width(), static_cast<int>(c.width));
    }
}

TEST_F(WorldMapDataCacheTest, LookupsStopAtTheGridsEdges) {
    EXPECT_FALSE(cache()->getNodeByPosition(0, 0));  // before the file
    load(withCells(header(16000, 8000), 100, 50));
    // Valid x runs from 0 to 99 and valid y from 0 to 49. Both have to be checked on their own: x
    // = 100 in row 0 must not run on into the first cell of row 1.
    for (auto [x, y] : {std::pair{100, 0}, {0, 50}, {-1, 0}, {0, -1}, {100, 50}}) EXPECT_FALSE(cache()->getNodeByPosition(x, y)) << x << "," << y;
    auto last = cache()->getNodeByPosition(99, 49);
    ASSERT_TRUE(last);
    EXPECT_EQ(std::make_tuple(last->x, last->y, last->isBlock, last->terrainType, last->terrainStyle),
              std::make_tuple(99, 49, true, 4, 3));
    auto first = cache()->getNodeByPosition(0, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->terrainType, 1);
}

TEST_F(WorldMapDataCacheTest, BadFilesGetTheLoadErrorAndNoGrid) {
    // 480 x 320 makes 3 x 2 cells: a 16-byte header and six records of 7 bytes, 58 bytes in all.
    Bytes good = withCells(header(480, 320), 3, 2);
    Bytes oneShort(good.begin(), good.end() - 1);
    Bytes misplaced = good;
    // Offset 16 + 7 is the low byte of the second record's x, which was 1.
    misplaced[header(480, 320).size() + 7] = 0x02;  // the second record says column 2
    Bytes swapped = good;
    // Offset 16 + 2 is the low byte of the first record's y, which was 0.
    swapped[header(480, 320).size() + 2] = 0x01;  // the first record says row 1
    Bytes huge = header(0xFFFFFFFF, 0xFFFFFFFF);  // billions of cells announced, none there
    // 4294967295 / 160 is 26843545 cells a side, and the product of the two sides is far too large
    // for 32 bits; the 70 bytes added here have room for ten records.
    huge.resize(huge.size() + 70);
    struct Case {
        const char* name;
        std::shared_ptr<rt::ByteArray> data;
    };
    const Case cases[] = {
        {"unreadable", nullptr},
        {"empty", std::make_shared<rt::ByteArray>()},
        {"cut inside the header", std::make_shared<rt::ByteArray>(Bytes{0, 0, 0, 0, 5, 0, 'a'})},
        {"last record one byte short", std::make_shared<rt::ByteArray>(oneShort)},
        {"record not at its column", std::make_shared<rt::ByteArray>(misplaced)},
        {"record not at its row", std::make_shared<rt::ByteArray>(swapped)},
        {"more cells than bytes", std::make_shared<rt::ByteArray>(huge)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldMapDataCache::resetForTests();
        seen.clear();
        listen();
        std::string text;
        // A second listener on the same type, under its own key. Both run for the one event, and
        // this one reads the message, which seen does not keep.
        cache()->addEventListener(WorldMapDataCache::LOAD_ERROR, this, "text", [&](rt::Event& e) {
            text = static_cast<WorldMapDataCache::LoadErrorEvent&>(e).message;
        });
        cache()->handleMapFile(c.data);
        EXPECT_EQ(seen, std::vector<std::string>{WorldMapDataCache::LOAD_ERROR});
        EXPECT_EQ(text, WorldMapDataCache::LOAD_ERROR_TEXT);
        EXPECT_FALSE(cache()->isComplete());
        // Nothing of a refused file shows, even when its header and first record were good, as in
        // the file with the misplaced second record.
        EXPECT_EQ(cache()->numRows(), 0);
        EXPECT_EQ(cache()->numCols(), 0);
        EXPECT_FALSE(cache()->getNodeByPosition(0, 0));
    }
}

TEST_F(WorldMapDataCacheTest, InitLoadsTheMapFileOnceAndCompletesOnce) {
    std::vector<std::string> urls;
    Bytes file = withCells(header(320, 320), 2, 2);
    managers::AssetAccess::setLoader([&](const std::string& url, managers::AssetAccess::Done done) {
        urls.push_back(url);
        // The bytes are delivered from a posted task, not from inside init(). Both captures are
        // copies because the task runs after the loader has returned.
        app().post([file, done] { done(std::make_shared<rt::ByteArray>(file)); });
    });
    listen();
    cache()->init();
    // The first request is still open here, so the second init() has to notice a load under way
    // and not merely a finished grid.
    cache()->init();
    EXPECT_EQ(cache()->numRows(), 0);  // nothing before the bytes arrive
    frameAfter(33);
    frameAfter(33);
    EXPECT_EQ(urls, std::vector<std::string>{WorldMapDataCache::MAP_FILE});
    // listen() registers INIT_COMPLETE, so this equality also shows that INIT_COMPLETE and
    // rt::Event::COMPLETE are the same string.
    EXPECT_EQ(seen, std::vector<std::string>{rt::Event::COMPLETE});
    EXPECT_EQ(cache()->numRows(), 2);
    cache()->handleMapFile(std::make_shared<rt::ByteArray>(file));  // a late second delivery changes nothing
    EXPECT_EQ(count(rt::Event::COMPLETE), 1u);
}

// ---- the packaged sample map ---------------------------------------------------------------------

// The packaged file holds exactly what its readable source says, cell by cell (read here with a
// parser of its own, so the packer and this test do not share a mistake).
TEST_F(WorldMapDataCacheTest, PackagedSampleMapMatchesItsSource) {
    // The source has keyword lines (terrain, width, height, background), then the line "cells",
    // after which each remaining line is one grid row. Blank lines and lines starting with # are
    // skipped in both parts.
    std::ifstream src(std::filesystem::path(VELMARCH_SOURCE_DIR) / "assets-src" / "map" / "velmarch_01.txt");
    ASSERT_TRUE(src);
    std::map<char, int> letters;
    std::vector<std::string> rows;
    std::string line, background;
    int width = 0, height = 0;
    bool cells = false;
    while (std::getline(src, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (cells) {
            rows.push_back(line);
            continue;
        }
        std::istringstream w(line);
        std::string key;
        w >> key;
        if (key == "terrain") {
            char c;
            int t;
            w >> c >> t;
            letters[c] = t;
        } else if (key == "width") w >> width;
        else if (key == "height") w >> height;
        else if (key == "background") w >> background;
        else if (key == "cells") cells = true;
    }
    load(testsupport::readAsset("config/velmarch_01.map"));
    ASSERT_TRUE(cache()->isComplete());
    EXPECT_EQ(cache()->width(), width);
    EXPECT_EQ(cache()->height(), height);
    EXPECT_EQ(cache()->background(), background);
    // Has to be an ASSERT: the loop below indexes rows by numRows(), and a grid taller than the
    // source would read past the end of rows.
    ASSERT_EQ(cache()->numRows(), static_cast<int>(rows.size()));
    ASSERT_GE(cache()->numCols(), 90);
    ASSERT_GE(cache()->numRows(), 50);
    std::map<int, int> types;
    for (int y = 0; y < cache()->numRows(); ++y) {
        std::istringstream cellsOfRow(rows[static_cast<size_t>(y)]);
        std::string cell;
        for (int x = 0; x < cache()->numCols(); ++x) {
            ASSERT_TRUE(cellsOfRow >> cell) << "row " << y;
            auto node = cache()->getNodeByPosition(x, y);
            ASSERT_TRUE(node);
            // A cell is a letter, a style digit and, if blocked, a #. With M tied to 4, M3# means
            // terrain 4, style 3, blocked. In a two-character cell, cell[2] is the string's
            // terminating null, so the cell counts as open. A letter without a terrain line makes
            // at() throw, which fails the test.
            ASSERT_EQ(node->terrainType, letters.at(cell[0])) << x << "," << y;
            ASSERT_EQ(node->terrainStyle, cell[1] - '0') << x << "," << y;
            ASSERT_EQ(node->isBlock, cell[2] == '#') << x << "," << y;
            ASSERT_GE(node->terrainStyle, 1);
            // getNumStyleByType() gives 0 for an unknown type, so together with the lower bound of
            // 1 this also refuses a terrain number outside 1 to 13.
            ASSERT_LE(node->terrainStyle, enums::TerrainEnum::getNumStyleByType(node->terrainType));
            ++types[node->terrainType];
        }
    }
    using T = enums::TerrainEnum;
    // PLAYER_CITY is not among these twelve, so the sample may lack it. A type that did not occur
    // reads as 0 through operator[] and fails with its number.
    for (int t : {T::GRASS, T::OCEAN, T::FOREST, T::MOUNTAIN, T::COAST_TL, T::COAST_TR, T::COAST_BL, T::COAST_BR,
                  T::COAST_T, T::COAST_L, T::COAST_R, T::COAST_B})
        EXPECT_GT(types[t], 0) << "no cell of terrain " << t;
}

TEST(TerrainEnumTest, StylesPerType) {
    using T = enums::TerrainEnum;
    const std::pair<int, int> table[] = {{T::GRASS, 4},   {T::OCEAN, 1},   {T::FOREST, 4},  {T::MOUNTAIN, 4},
                                         {T::COAST_TL, 1}, {T::COAST_TR, 1}, {T::COAST_BL, 1}, {T::COAST_BR, 1},
                                         {T::COAST_T, 2},  {T::COAST_L, 2},  {T::COAST_R, 2},  {T::COAST_B, 2},
                                         {T::PLAYER_CITY, 1}, {0, 0}, {14, 0}, {-1, 0}};
    // 0 and 14 lie just outside the range 1 to 13; they and -1 have no styles, and asking for them
    // is no error.
    for (auto [type, styles] : table) EXPECT_EQ(T::getNumStyleByType(type), styles) << type;
    EXPECT_EQ(T::MAX_TERRAIN_TYPE, 13);
    EXPECT_EQ(T::PLAYER_CITY, 13);
}

// ---- attack warnings -----------------------------------------------------------------------------

std::shared_ptr<AttackWarningMessage> warning(int attacker, int leave, std::string name = {}) {
    // The attacker and the leave time together identify a warning. The name plays no part in
    // matching, as the replacement by "again" below shows.
    auto w = std::make_shared<AttackWarningMessage>();
    w->attackerID = attacker;
    w->leaveTime = leave;
    w->attackerName = std::move(name);
    return w;
}

std::vector<std::pair<int, int>> keys(const std::vector<WorldMapDataCache::WarningPtr>& list) {
    std::vector<std::pair<int, int>> out;
    for (const auto& w : list) out.emplace_back(w->attackerID, w->leaveTime);
    return out;
}

TEST_F(WorldMapDataCacheTest, WarningsNewestFirstReplacedInPlaceAndCappedAt49) {
    listen();
    cache()->updateAttackWarning(warning(7, 100, "a"));
    cache()->updateAttackWarning(warning(8, 100));
    cache()->updateAttackWarning(warning(7, 200));  // same attacker, another march: a second entry
    EXPECT_EQ(keys(cache()->attackWarnings()), (std::vector<std::pair<int, int>>{{7, 200}, {8, 100}, {7, 100}}));
    auto again = warning(7, 100, "again");
    cache()->updateAttackWarning(again);  // same pair: takes the old one's place, nothing moves
    EXPECT_EQ(keys(cache()->attackWarnings()), (std::vector<std::pair<int, int>>{{7, 200}, {8, 100}, {7, 100}}));
    // The list holds the very message passed in, so the replacement is checked by pointer; the key
    // alone could not tell the two apart.
    EXPECT_EQ(cache()->attackWarnings()[2], again);
    EXPECT_EQ(count(WorldMapEvent::ATTACK_WARNING_UPDATE), 4u);

    WorldMapDataCache::resetForTests();
    seen.clear();
    listen();
    // Warning i has the key (i, i), so the ends of the list tell which ones it holds: after 49
    // calls, 49 is at the front and 1 at the back.
    for (int i = 1; i <= 49; ++i) cache()->updateAttackWarning(warning(i, i));
    ASSERT_EQ(cache()->attackWarnings().size(), 49u);
    cache()->updateAttackWarning(warning(50, 50));
    ASSERT_EQ(cache()->attackWarnings().size(), 49u);
    EXPECT_EQ(keys(cache()->attackWarnings()).front(), std::make_pair(50, 50));
    EXPECT_EQ(keys(cache()->attackWarnings()).back(), std::make_pair(2, 2));  // the oldest (1) is gone
    EXPECT_EQ(count(WorldMapEvent::ATTACK_WARNING_UPDATE), 50u);
}

TEST_F(WorldMapDataCacheTest, CancelMarksTheHeldWarningAndIgnoresOthers) {
    cache()->updateAttackWarning(warning(7, 100));
    listen();
    // These two differ from the held (7, 100) in one half of the key each, so both halves have to
    // match.
    cache()->cancelAttackWarning(warning(7, 101));
    cache()->cancelAttackWarning(warning(8, 100));
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(cache()->attackWarnings()[0]->enemyIsRetreated);
    cache()->cancelAttackWarning(warning(7, 100));
    EXPECT_EQ(count(WorldMapEvent::ATTACK_WARNING_UPDATE), 1u);
    // A cancelled warning is flagged and stays in the list.
    ASSERT_EQ(cache()->attackWarnings().size(), 1u);
    EXPECT_TRUE(cache()->attackWarnings()[0]->enemyIsRetreated);
}

TEST_F(WorldMapDataCacheTest, ListedWarningsAreNamedFromThePlayerDataAndEndNewestFirst) {
    WorldMapDataCache::setPlayerNameLookup([](int id) -> std::optional<std::string> {
        if (id == 1) return "甲_s1";
        if (id == 3) return "丙";
        return std::nullopt;
    });
    listen();
    cache()->updateAttackWarningList(nullptr);
    EXPECT_TRUE(seen.empty());
    std::vector<WorldMapDataCache::WarningPtr> list = {warning(1, 10), warning(2, 20), warning(3, 30)};
    cache()->updateAttackWarningList(&list);
    // The entries go in one by one at the front, so the last of the input comes out first; that is
    // also why three events follow and not one.
    EXPECT_EQ(keys(cache()->attackWarnings()), (std::vector<std::pair<int, int>>{{3, 30}, {2, 20}, {1, 10}}));
    EXPECT_EQ(count(WorldMapEvent::ATTACK_WARNING_UPDATE), 3u);
    EXPECT_EQ(cache()->attackWarnings()[0]->attackerName, "丙");
    EXPECT_EQ(cache()->attackWarnings()[1]->attackerName, "2");  // no player data: the id
    EXPECT_EQ(cache()->attackWarnings()[2]->attackerName, "甲_s1");
}

// ---- configuration values ------------------------------------------------------------------------

TEST_F(WorldMapDataCacheTest, ConfigurationValuesAreKeptOnceNonZero) {
    auto* config = managers::ConfigDataCache::getInstance();
    auto set = [&](const std::string& xml) {
        std::string all = "<configs>" + xml + "</configs>";
        config->staticConfig = model::config::StaticConfig::createFromByte(Bytes(all.begin(), all.end()));
    };
    set(R"(<config name="distancePerGrid" type="int" value="10"/><config name="protectDurationTime" type="int" value="0"/>)");
    // Reading is what fixes a value: this first non-zero read keeps 10, and the 99 set later does
    // not replace it.
    EXPECT_EQ(WorldMapDataCache::distancePerGrid(), 10);
    // Zero, whether configured or from a missing entry, is not kept, so this value and the next
    // are looked up again after the second set().
    EXPECT_EQ(WorldMapDataCache::protectDurationTime(), 0);
    EXPECT_EQ(WorldMapDataCache::relocateCooldownTime(), 0);  // absent
    set(R"(<config name="distancePerGrid" type="int" value="99"/><config name="protectDurationTime" type="int" value="86400"/>
           <config name="relocateCooldownTime" type="int" value="3600"/><config name="defaultHeroSpeed" type="int" value="60"/>
           <config name="worldMapOpenReqireTownHall" type="int" value="3"/>)");
    EXPECT_EQ(WorldMapDataCache::distancePerGrid(), 10);  // kept
    EXPECT_EQ(WorldMapDataCache::protectDurationTime(), 86400);  // 0 was read again
    EXPECT_EQ(WorldMapDataCache::relocateCooldownTime(), 3600);
    // The names differ here: defaultMoveSpeed() reads the entry defaultHeroSpeed.
    EXPECT_EQ(WorldMapDataCache::defaultMoveSpeed(), 60);
    EXPECT_EQ(WorldMapDataCache::worldMapOpenReqireTownHall(), 3);
}

// ---- the server's cells --------------------------------------------------------------------------

std::shared_ptr<protocol::worldMap::WorldMapNodeMessage> cityRecord(int x, int y) {
    auto r = std::make_shared<protocol::worldMap::WorldMapNodeMessage>();
    r->x = x;
    r->y = y;
    r->playerID = 5;
    r->playerName = "abc_12";
    r->cityLevel = 12;
    r->playerHead = 3;
    r->food = 500;
    r->stone = 600;
    r->gold = 700;
    r->defenseUnitCount = 80;
    return r;
}

TEST_F(WorldMapDataCacheTest, RecordsReplaceEveryServerFieldOfTheirCellOnly) {
    load(withCells(header(480, 320), 3, 2));
    std::vector<std::shared_ptr<model::worldMap::GridNode>> updated;
    int areas = 0;
    cache()->addEventListener(WorldMapEvent::WORLDMAP_NODE_UPDATE, this, "node",
                              [&](rt::Event& e) { updated.push_back(static_cast<WorldMapEvent&>(e).node); });
    cache()->addEventListener(WorldMapEvent::WORLDMAP_AREA_UPDATE, this, "area", [&](rt::Event&) { ++areas; });

    auto node = cache()->getNodeByPosition(2, 1);
    // A marker value: neither of the two updates that follow may write this field.
    node->lastUpdateTime = 1234;
    cache()->updateSingleNode(*cityRecord(2, 1));
    ASSERT_EQ(updated.size(), 1u);
    // The node is changed in place, so a pointer obtained earlier sees the new values, and the
    // event carries that same object.
    EXPECT_EQ(updated[0], node);
    EXPECT_EQ(node->gold, 700);
    EXPECT_EQ(node->defenseUnitCount, 80);

    // The list form of the same cell carries no detail: head, stocks and defence read 0 again.
    auto listed = cityRecord(2, 1);
    listed->playerHead = listed->food = listed->stone = listed->gold = 0;
    listed->defenseUnitCount = 0;
    // On a 3 x 2 grid (3, 0) is one column too far and (0, 2) one row too far. They and the null
    // entry are passed over, and one area event covers the whole call.
    cache()->updateAreaNode({listed, cityRecord(3, 0), cityRecord(0, 2), nullptr});
    EXPECT_EQ(areas, 1);
    EXPECT_EQ(std::make_tuple(node->playerHead, node->food, node->stone, node->gold, node->defenseUnitCount),
              std::make_tuple(0, 0, 0, 0, 0));
    EXPECT_EQ(node->playerName, "abc_12");
    EXPECT_EQ(node->lastUpdateTime, 1234);
    EXPECT_EQ(node->x, 2);
    EXPECT_EQ(node->terrainType, cache()->getNodeByPosition(2, 1)->terrainType);

    // Outside the grid: nothing applied, no event.
    cache()->updateSingleNode(*cityRecord(3, 0));
    cache()->updateSingleNode(*cityRecord(-1, 0));
    // Still the one event from the first updateSingleNode(): updateAreaNode() announces no single
    // nodes.
    EXPECT_EQ(updated.size(), 1u);
    // A node only takes a record of its own position.
    EXPECT_FALSE(cache()->getNodeByPosition(0, 0)->changeFromMessage(*cityRecord(1, 0)));
    EXPECT_EQ(cache()->getNodeByPosition(0, 0)->playerID, 0);
}

TEST_F(WorldMapDataCacheTest, AnotherRoleLosesTheWarningsAndPortFlagsButNotTheCells) {
    load(withCells(header(480, 320), 3, 2));
    cache()->updateSingleNode(*cityRecord(1, 1));
    cache()->updateAttackWarning(warning(7, 100));
    cache()->updateMineralCollectable(true, false, true);
    cache()->resetRoleData();
    EXPECT_TRUE(cache()->attackWarnings().empty());
    EXPECT_EQ(cache()->mineralCollectable, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(cache()->getNodeByPosition(1, 1)->playerID, 5);
}

TEST(WorldMapEventTest, CarriesNodeAndAmountsThroughAClone) {
    auto node = std::make_shared<model::worldMap::GridNode>();
    WorldMapEvent e(WorldMapEvent::MINERAL_COLLECT_SUCCESS, node, 100, 2, 3);
    WorldMapEvent c = e.clone();
    EXPECT_EQ(c.type(), "mineral_collect_success");
    // The clone shares the node and does not copy it, so a change to the cell is seen through both
    // events.
    EXPECT_EQ(c.node, node);
    EXPECT_EQ(std::make_tuple(c.gold, c.food, c.stone), std::make_tuple(100, 2, 3));
    // Node and amounts are optional: without them the event has zero amounts and a null node,
    // which a listener has to expect.
    WorldMapEvent plain(WorldMapEvent::MINERAL_CAN_COLLECT);
    EXPECT_FALSE(plain.node);
    EXPECT_EQ(std::make_tuple(plain.gold, plain.food, plain.stone), std::make_tuple(0, 0, 0));
}

}  // namespace
