#pragma once
// The game's building tables as the server reads them from the configuration sources (the
// tab-separated files under assets-src/config: a header line starting with "#" names the columns;
// the lines above it are titles): each type's level rows, the plot prices and the build speed of
// each star level. Only whole-number columns are read; a line whose needed cells are not whole
// numbers is skipped.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace localserver::world {

struct LevelRow {
    int64_t level = 0;
    int64_t preType = 0, preLevel = 0;
    int64_t seconds = 0, stone = 0, coin = 0;
    // A resource building's production a second (coinIncrement, foodIncrement or
    // stoneIncrement; 0 for the others).
    int64_t increment = 0;
};

struct PlotPrice {
    int64_t food = 0, stone = 0, gold = 0, diamond = 0;
};

class BuildTable {
public:
    // Reads the tables under `dir`; none with a reason when a file is missing or has no header.
    static std::optional<BuildTable> load(const std::string& dir, std::string* error = nullptr);

    // The row of `type` at `level`, or none.
    const LevelRow* row(int64_t type, int64_t level) const;
    // The price of buying plot `plot`, or none.
    const PlotPrice* plotPrice(int64_t plot) const;
    // The build speed in percent at `stars` (100 plus the star level's bonus).
    int64_t buildSpeed(int64_t stars) const;

    std::map<std::pair<int64_t, int64_t>, LevelRow> rows;
    std::map<int64_t, PlotPrice> plots;
    std::map<int64_t, int64_t> starBonus;
};

}  // namespace localserver::world
