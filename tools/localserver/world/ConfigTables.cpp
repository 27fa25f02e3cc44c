/*
 * Parses tab-separated text into rows of whole numbers, indexed by their first column. load reads
 * the file and passes its text to parse, which takes column names from the header and uses split
 * and whole on each later line; row and get then answer look-ups.
 */
#include "world/ConfigTables.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace localserver::world {
namespace {

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) {
        if (!cell.empty() && cell.back() == '\r') cell.pop_back();
        cells.push_back(cell);
    }
    return cells;
}

// The whole cell must be a number: "12" passes, while "12a", "1.5" and an overflowing value give
// none. errno is cleared first because strtoll sets it only on failure.
std::optional<int64_t> whole(const std::string& cell) {
    if (cell.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(cell.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0') return std::nullopt;
    return v;
}

}  // namespace

ConfigTable ConfigTable::load(const std::string& dir, const std::string& name) {
    std::ifstream in(dir + "/" + name, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return parse(s.str());
}

ConfigTable ConfigTable::parse(const std::string& text) {
    ConfigTable table;
    std::istringstream in(text);
    std::string line;
    std::vector<std::string> columns;
    while (std::getline(in, line)) {
        if (columns.empty()) {
            if (!line.empty() && line[0] == '#') {
                columns = split(line.substr(1));
            }
            continue;
        }
        const auto cells = split(line);
        // Drops blank lines and later "#" lines, and ensures that the first column has a value to
        // serve as the key.
        if (cells.empty() || !whole(cells[0])) continue;
        std::map<std::string, int64_t> row;
        for (size_t i = 0; i < cells.size() && i < columns.size(); ++i)
            if (auto v = whole(cells[i])) row[columns[i]] = *v;
        const int64_t key = row[columns[0]];
        // The first row of a repeated key wins. Positions are stored rather than pointers, since
        // growing rows_ moves the rows.
        if (table.byKey_.count(key)) continue;
        table.byKey_[key] = table.rows_.size();
        table.rows_.push_back(std::move(row));
    }
    return table;
}

const std::map<std::string, int64_t>* ConfigTable::row(int64_t key) const {
    auto it = byKey_.find(key);
    return it == byKey_.end() ? nullptr : &rows_[it->second];
}

int64_t ConfigTable::get(const std::map<std::string, int64_t>& row, const std::string& column) {
    auto it = row.find(column);
    return it == row.end() ? 0 : it->second;
}

}  // namespace localserver::world
