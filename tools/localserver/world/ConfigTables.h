#pragma once
// The game's design tables (tab-separated text files of the configuration folder), read for the
// few numbers the local server's rules need: a header line starting with "#" names the columns,
// every later line is a row. Only whole numbers are kept; any other cell reads as 0.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace localserver::world {

class ConfigTable {
public:
    // The table `name` (e.g. "Bing.txt") of `dir`; an empty table when the file cannot be read.
    static ConfigTable load(const std::string& dir, const std::string& name);
    static ConfigTable parse(const std::string& text);

    // The row whose first column is `key`, or none.
    const std::map<std::string, int64_t>* row(int64_t key) const;
    // A column of a row, 0 when the column is missing.
    static int64_t get(const std::map<std::string, int64_t>& row, const std::string& column);
    const std::vector<std::map<std::string, int64_t>>& rows() const { return rows_; }

private:
    std::vector<std::map<std::string, int64_t>> rows_;
    std::map<int64_t, size_t> byKey_;
};

}  // namespace localserver::world
