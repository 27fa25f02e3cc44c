/*
 * Loads the building, plot price and star level tables from tab-separated text into maps and
 * answers lookups on them. readTable splits a file into column names and rows of text cells, and
 * cell finds a value by column name and converts it, so the order of columns in a file does not
 * matter. BuildTable::load joins the two for each file and stops at the first one it cannot read.
 * The lookups only search the filled maps.
 */
#include "world/BuildTable.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

namespace localserver::world {
namespace {

// A line may hold fewer or more cells than there are columns; cell handles the short ones.
struct Table {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> lines;
};

// Keeps empty cells so that positions still match the header: "5", tab, tab, "7" gives "5", "" and
// "7". The last cell runs to the end of the line.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return cells;
        start = tab + 1;
    }
}

std::optional<Table> readTable(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    Table t;
    std::string line;
    bool header = false;
    while (std::getline(in, line)) {
        // The file is opened in binary mode, so a CRLF ending leaves '\r' on the last cell, where
        // it would spoil a column name or make a number unreadable.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!header) {
            // Only the first line starting with '#' is the header; a later one is kept as data.
            if (!line.empty() && line[0] == '#') {
                t.columns = split(line.substr(1));
                header = true;
            }
            continue;
        }
        if (!line.empty()) t.lines.push_back(split(line));
    }
    if (!header) {
        if (error) *error = path + " has no header line";
        return std::nullopt;
    }
    return t;
}

// The whole number in the named column of `cells`, or none (no such column, not a number).
std::optional<int64_t> cell(const Table& t, const std::vector<std::string>& cells, const std::string& column) {
    for (size_t i = 0; i < t.columns.size(); ++i) {
        if (t.columns[i] != column) continue;
        if (i >= cells.size()) return std::nullopt;
        int64_t v = 0;
        const std::string& s = cells[i];
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The whole cell must be consumed: "12" is accepted, while "", "3.5", "12a" and a number
        // too large for int64_t give none.
        if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
        return v;
    }
    return std::nullopt;
}

// Links a building type to its file and, for types that produce something, to the column holding
// the rate; a null `increment` leaves the rate at 0.
struct TypeFile {
    int64_t type;
    const char* file;
    const char* increment;
};
const TypeFile kTypeFiles[] = {
    {1, "Build/TownHall.txt", nullptr},  {2, "Build/Wall.txt", nullptr},
    {3, "Build/Port.txt", nullptr},      {4, "Build/Tavern.txt", nullptr},
    {5, "Build/Technology.txt", nullptr}, {6, "Build/BingYing.txt", nullptr},
    {7, "Build/Goldmine.txt", "coinIncrement"}, {8, "Build/Quarry.txt", "stoneIncrement"},
    {9, "Build/Kitchen.txt", "foodIncrement"},
};

}  // namespace

std::optional<BuildTable> BuildTable::load(const std::string& dir, std::string* error) {
    BuildTable b;
    for (const TypeFile& f : kTypeFiles) {
        auto t = readTable(dir + "/" + f.file, error);
        if (!t) return std::nullopt;
        for (const auto& cells : t->lines) {
            auto level = cell(*t, cells, "level"), pre = cell(*t, cells, "upgradePrebuilding"),
                 preLevel = cell(*t, cells, "upgradePrebuildingLevel"), secs = cell(*t, cells, "upgradeCostTime"),
                 stone = cell(*t, cells, "upgradeCostStone"), coin = cell(*t, cells, "upgradeCostCoin");
            // Tested before the dereferences below; title or note rows drop out here without
            // failing the load.
            if (!level || !pre || !preLevel || !secs || !stone || !coin) continue;
            LevelRow r{*level, *pre, *preLevel, *secs, *stone, *coin, 0};
            // The rate is not a required cell: if it is unreadable the level row is kept with 0.
            if (f.increment) r.increment = cell(*t, cells, f.increment).value_or(0);
            // Keyed by type and level, so a repeated level within a file replaces the earlier row.
            b.rows[{f.type, *level}] = r;
        }
    }
    auto ground = readTable(dir + "/GroundPrice.txt", error);
    if (!ground) return std::nullopt;
    for (const auto& cells : ground->lines) {
        auto id = cell(*ground, cells, "id"), food = cell(*ground, cells, "costFood"),
             stone = cell(*ground, cells, "costStone"), gold = cell(*ground, cells, "costGold"),
             diamond = cell(*ground, cells, "costDiamond");
        if (id && food && stone && gold && diamond) b.plots[*id] = PlotPrice{*food, *stone, *gold, *diamond};
    }
    auto stars = readTable(dir + "/StarLevel.txt", error);
    if (!stars) return std::nullopt;
    for (const auto& cells : stars->lines) {
        auto level = cell(*stars, cells, "level"), speed = cell(*stars, cells, "buildSpeed");
        if (level && speed) b.starBonus[*level] = *speed;
    }
    return b;
}

// The pointer refers into `rows`, so it must not outlive this table.
const LevelRow* BuildTable::row(int64_t type, int64_t level) const {
    auto it = rows.find({type, level});
    return it == rows.end() ? nullptr : &it->second;
}

const PlotPrice* BuildTable::plotPrice(int64_t plot) const {
    auto it = plots.find(plot);
    return it == plots.end() ? nullptr : &it->second;
}

// A star level missing from the table adds no bonus: a bonus of 20 gives 120, an unknown level
// gives 100.
int64_t BuildTable::buildSpeed(int64_t stars) const {
    auto it = starBonus.find(stars);
    return 100 + (it == starBonus.end() ? 0 : it->second);
}

}  // namespace localserver::world
