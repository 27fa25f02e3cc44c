/*
 * Turns table text into row objects in stages: the text is cut into lines and cells, the header is
 * resolved to field definitions once, and each data line is converted cell by cell and handed to
 * the caller's store. Lines and cells are views into the caller's text, so that text must stay
 * alive while they are used.
 */
#include "model/config/TableReader.h"

namespace model::config {
namespace {

// Gives the byte count of a UTF-8 character from its first byte; a continuation or invalid byte
// counts as 1.
size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

FieldValue convert(FieldType type, std::string_view cell, bool languageRule, const TableReader::TextRule& rule) {
    switch (type) {
        case FieldType::Int: return CellConverter::toInt(cell);
        case FieldType::Unsigned: return CellConverter::toUnsigned(cell);
        case FieldType::Real: return CellConverter::toReal(cell);
        case FieldType::Flag: return CellConverter::toFlag(cell);
        case FieldType::IntList: return CellConverter::toIntList(cell);
        case FieldType::Text: {
            std::string text(cell);
            // An empty rule leaves the text as it is; calling it untested would throw
            // std::bad_function_call.
            if (languageRule && rule) return rule(text);
            return text;
        }
    }
    return int32_t{0};
}

}  // namespace

std::vector<std::string_view> TableReader::splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            // "a\r\n" gives one line because nothing follows the break, while an empty text still
            // gives one empty line.
            if (start < text.size() || lines.empty()) lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::vector<std::string_view> TableReader::split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        size_t end = s.find(sep, start);
        if (end == std::string_view::npos) {
            out.push_back(s.substr(start));
            return out;
        }
        out.push_back(s.substr(start, end - start));
        start = end + 1;
    }
}

void TableReader::read(std::string_view text, const FieldTable& fields,
                       const std::function<std::shared_ptr<ConfigRow>()>& make, std::string_view keyColumn,
                       const TextRule& textRule, const Store& store) {
    std::vector<std::string_view> lines = splitLines(text);
    // Data starts at index 3, so three lines or fewer hold no rows.
    if (lines.size() <= 3) return;
    std::string_view header = lines[2];
    // The leading character may take several bytes, for example three for a byte order mark; min
    // keeps a cut-off one from running past the header.
    if (!header.empty()) header.remove_prefix(std::min(header.size(), utf8Length(static_cast<unsigned char>(header[0]))));
    std::vector<std::string_view> columns = split(header, '\t');

    // Resolve every column once for the whole table.
    struct Column {
        const FieldDef* field;
        bool languageRule;
    };
    std::vector<Column> resolved;
    resolved.reserve(columns.size());
    std::optional<size_t> keyIndex;
    for (size_t j = 0; j < columns.size(); ++j) {
        const FieldDef* f = fields.find(columns[j]);
        // Text columns whose name starts with "resource" keep their raw cell.
        bool rule = f && f->type == FieldType::Text && columns[j].substr(0, 8) != "resource";
        resolved.push_back({f, rule});
        if (!keyColumn.empty() && !keyIndex && columns[j] == keyColumn) keyIndex = j;
    }

    std::vector<std::string_view> cells;
    for (size_t i = 3; i < lines.size(); ++i) {
        // Counted from the line, not from the rows stored: if the first data line is skipped, the
        // second still gets position 1.
        size_t position = i - 3;
        cells = split(lines[i], '\t');
        // Checked before make(), so a rejected line creates no row and runs no setter.
        if (cells.size() != columns.size()) continue;
        std::shared_ptr<ConfigRow> row = make();
        for (size_t j = 0; j < cells.size(); ++j) {
            const Column& c = resolved[j];
            if (c.field) c.field->set(*row, convert(c.field->type, cells[j], c.languageRule, textRule));
        }
        std::string key = keyIndex ? std::string(cells[*keyIndex]) : std::string();
        store(position, key, std::move(row));
    }
}

std::vector<std::optional<int32_t>> TableReader::readLevelList(std::string_view text) {
    std::vector<std::optional<int32_t>> list;
    std::vector<std::string_view> lines = splitLines(text);
    for (size_t i = 2; i < lines.size(); ++i) {
        std::vector<std::string_view> cells = split(lines[i], '\t');
        int32_t level = CellConverter::toInt(cells[0]);
        if (level <= 0 || level > MAX_LIST_LEVEL) continue;
        int32_t value = cells.size() > 1 ? CellConverter::toInt(cells[1]) : 0;
        // Levels may come in any order: level 3 first gives size 3 with two empty positions, and a
        // repeated level overwrites the earlier value.
        if (static_cast<size_t>(level) > list.size()) list.resize(static_cast<size_t>(level));
        list[static_cast<size_t>(level - 1)] = value;
    }
    return list;
}

}  // namespace model::config
