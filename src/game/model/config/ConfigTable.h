#pragma once
// The two storage kinds of configuration tables. Rows are shared and read-only after loading.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/config/CellConverter.h"

namespace model::config {

// Rows by the text of their key cell; a later row with the same key replaces the earlier one.
// Lookups by an integer id use its decimal text, so a key written "007" is not found by 7.
template <class Row>
class KeyedTable {
public:
    void put(const std::string& key, std::shared_ptr<Row> row) { rows_[key] = std::move(row); }
    std::shared_ptr<Row> get(const std::string& key) const {
        auto it = rows_.find(key);
        return it == rows_.end() ? nullptr : it->second;
    }
    std::shared_ptr<Row> get(int64_t id) const { return get(std::to_string(id)); }
    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    const std::map<std::string, std::shared_ptr<Row>>& rows() const { return rows_; }
    // Every row in ascending numeric order of its key (ties by key text).
    std::vector<std::shared_ptr<Row>> inIdOrder() const {
        std::vector<std::pair<const std::string*, std::shared_ptr<Row>>> all;
        all.reserve(rows_.size());
        for (const auto& [k, r] : rows_) all.emplace_back(&k, r);
        std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
            int32_t x = CellConverter::toInt(*a.first), y = CellConverter::toInt(*b.first);
            return x != y ? x < y : *a.first < *b.first;
        });
        std::vector<std::shared_ptr<Row>> out;
        out.reserve(all.size());
        for (auto& p : all) out.push_back(std::move(p.second));
        return out;
    }

private:
    std::map<std::string, std::shared_ptr<Row>> rows_;
};

// Rows by data-line position (the first data line is 0); a skipped line leaves its slot empty.
template <class Row>
class PositionalTable {
public:
    void put(size_t position, std::shared_ptr<Row> row) {
        if (position >= rows_.size()) rows_.resize(position + 1);
        rows_[position] = std::move(row);
    }
    // The row at a position; null for an empty slot, a negative position or one past the end.
    std::shared_ptr<Row> at(int64_t position) const {
        if (position < 0 || static_cast<uint64_t>(position) >= rows_.size()) return nullptr;
        return rows_[static_cast<size_t>(position)];
    }
    // The length: the last filled position + 1.
    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    size_t filledCount() const {
        return static_cast<size_t>(std::count_if(rows_.begin(), rows_.end(), [](const auto& r) { return r != nullptr; }));
    }
    const std::vector<std::shared_ptr<Row>>& rows() const { return rows_; }

private:
    std::vector<std::shared_ptr<Row>> rows_;
};

}  // namespace model::config
