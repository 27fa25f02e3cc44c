/*
 * Pairs the id list of a gift with its count list, piece by piece, into insertion-ordered maps.
 * The maps are built on demand from the row's text fields, which the table reader fills through
 * fields().
 */
#include "model/config/activity/GiftPackageVo.h"

#include <algorithm>
#include <string_view>

#include "model/config/TableReader.h"

namespace model::config::activity {

void GiftMap::set(const std::string& key, const std::string& value) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
    if (it != entries_.end()) it->second = value;
    else entries_.emplace_back(key, value);
}

// The pointer leads into the vector, so a later set that adds an entry, or a clear, can invalidate
// it.
const std::string* GiftMap::get(const std::string& key) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
}

const FieldTable& GiftPackageVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(GiftPackageVo, id),
        ROW_COLUMN(GiftPackageVo, good),
        ROW_COLUMN(GiftPackageVo, goodNum),
        ROW_COLUMN(GiftPackageVo, res),
        ROW_COLUMN(GiftPackageVo, resNum),
    };
    return table;
}

// Keys "101|102|0" with counts "5" give 101 -> "5" and 102 -> "", then stop at "0". Since set
// replaces a known key, repeated reads of unchanged texts add no duplicates.
void GiftPackageVo::fill(GiftMap& map, const std::string& keys, const std::string& counts) {
    std::vector<std::string_view> ids = TableReader::split(keys, '|');
    std::vector<std::string_view> nums = TableReader::split(counts, '|');
    for (size_t i = 0; i < ids.size() && ids[i] != "0"; ++i) {
        if (ids[i].empty()) continue;  // an empty piece names nothing
        map.set(std::string(ids[i]), i < nums.size() ? std::string(nums[i]) : std::string());
    }
}

const GiftMap& GiftPackageVo::goodDictionary() const {
    fill(goods_, good, goodNum);
    return goods_;
}

const GiftMap& GiftPackageVo::resDictionary() const {
    fill(resources_, res, resNum);
    return resources_;
}

}  // namespace model::config::activity
