#pragma once
// The contents of one gift package ("Gift.txt", positional; looked up by `id`). `good` and `res`
// list item type ids and resource kinds (ResourceEnum) separated by "|", ended by a "0" piece;
// `goodNum` and `resNum` hold the counts at the same positions.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/config/RowOf.h"

namespace model::config::activity {

// Id text -> count text, in the order of the list; a repeated id keeps the later count.
class GiftMap {
public:
    void set(const std::string& key, const std::string& value);
    const std::string* get(const std::string& key) const;
    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

class GiftPackageVo : public RowOf<GiftPackageVo> {
public:
    int32_t id = 0;  // the gift's item type id
    std::string good;
    std::string goodNum;
    std::string res;
    std::string resNum;

    // The item map and the resource map, filled again from the texts on every read. A piece without
    // a count at its position gets an empty count.
    const GiftMap& goodDictionary() const;
    const GiftMap& resDictionary() const;

    static const FieldTable& fields();

private:
    static void fill(GiftMap& map, const std::string& keys, const std::string& counts);

    mutable GiftMap goods_;
    mutable GiftMap resources_;
};

}  // namespace model::config::activity
