/*
 * Fills the rank lists from two kinds of reply. A summary sets own rank and size for several lists
 * silently, while a page puts rows in their places and announces the list. Both get their list
 * through listOf, which makes it when missing.
 */
#include "model/rank/RankDataCache.h"

namespace model::rank {

std::shared_ptr<RankVo> RankDataCache::listOf(int32_t type) {
    // A reference into the map, so the assignment below also stores the new list.
    auto& list = _ranks[type];
    if (!list) {
        list = std::make_shared<RankVo>();
        list->type = type;
    }
    return list;
}

void RankDataCache::updateAllRank(const std::vector<protocol::rank::RankListDetailMessage>& summary) {
    for (const auto& entry : summary) {
        auto list = listOf(entry.rankType);
        list->myRank = entry.myRank;
        list->totalCount = entry.totalCount;
        list->resize(entry.totalCount);
    }
}

void RankDataCache::updateRank(const protocol::rank::RankListDetailMessage& page) {
    auto list = listOf(page.rankType);
    list->totalCount = page.totalCount;
    list->resize(page.totalCount);
    // Places come from u16 + u8 fields, so the list stays bounded even when a page lies past
    // the total.
    const size_t first = page.startIndex > 0 ? static_cast<size_t>(page.startIndex) : 0;
    // With a total of 5 and 3 rows from place 8, the list grows to 11 places while totalCount
    // stays 5.
    if (first + page.rankList.size() > list->rankList.size()) list->rankList.resize(first + page.rankList.size());
    for (size_t i = 0; i < page.rankList.size(); ++i)
        list->rankList[first + i] = std::make_shared<const protocol::rank::RankMessage>(page.rankList[i]);
    dispatchEvent(RankEvent(RankEvent::RANK_UPDATE, list));
}

std::shared_ptr<RankVo> RankDataCache::getRankDataByType(int32_t type) const {
    // Looks up without creating, unlike listOf.
    auto it = _ranks.find(type);
    return it == _ranks.end() ? nullptr : it->second;
}

}  // namespace model::rank
