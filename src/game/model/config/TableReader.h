#pragma once
// The text format of the configuration tables. Lines end at CR LF only; lines 1 and 2 are
// comments, line 3 holds the column names after one leading character, and every further line
// is a data row of TAB-separated cells. A row whose cell count differs from the header's is
// skipped (its position stays empty). Cells fill the row's fields by column name, left to right.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/config/ConfigRow.h"
#include "model/config/ConfigTable.h"

namespace model::config {

class TableReader {
public:
    // Turns a text cell that names a language line into its text (the configuration's language rule).
    using TextRule = std::function<std::string(const std::string& cell)>;
    using Store = std::function<void(size_t position, const std::string& key, std::shared_ptr<ConfigRow> row)>;

    // Level lists keep at most this many levels; a line naming a higher level is dropped.
    static constexpr int32_t MAX_LIST_LEVEL = 100000;

    // Splits at every CR LF pair (a bare LF stays inside its line). A final CR LF ends the last
    // line and adds no empty line of its own.
    static std::vector<std::string_view> splitLines(std::string_view text);
    static std::vector<std::string_view> split(std::string_view s, char sep);

    // Reads every accepted data line of `text` (UTF-8) into a new row from `make`, then `store`s it
    // with its position and, when `keyColumn` is not empty, the text of that column's cell.
    static void read(std::string_view text, const FieldTable& fields,
                     const std::function<std::shared_ptr<ConfigRow>()>& make, std::string_view keyColumn,
                     const TextRule& textRule, const Store& store);

    template <class Row>
    static KeyedTable<Row> readKeyed(std::string_view text, std::string_view keyColumn, const TextRule& rule = {}) {
        KeyedTable<Row> table;
        read(text, Row::fields(), [] { return std::make_shared<Row>(); }, keyColumn, rule,
             [&](size_t, const std::string& key, std::shared_ptr<ConfigRow> row) {
                 table.put(key, std::static_pointer_cast<Row>(std::move(row)));
             });
        return table;
    }
    template <class Row>
    static PositionalTable<Row> readPositional(std::string_view text, const TextRule& rule = {}) {
        PositionalTable<Row> table;
        read(text, Row::fields(), [] { return std::make_shared<Row>(); }, {}, rule,
             [&](size_t pos, const std::string&, std::shared_ptr<ConfigRow> row) {
                 table.put(pos, std::static_pointer_cast<Row>(std::move(row)));
             });
        return table;
    }

    // The level list: from line 3 on, cell 1 is the level and cell 2 the value (read as int),
    // stored at level - 1; lines whose level is not a positive number are not stored.
    static std::vector<std::optional<int32_t>> readLevelList(std::string_view text);
};

}  // namespace model::config
