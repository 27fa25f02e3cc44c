#pragma once
// The rank lists by type, made on the first summary or page of a type. It lives for the whole
// run and is not emptied at logout: rows stay until a later summary or page shrinks the list
// below their place or overwrites it.
#include <map>
#include <memory>
#include <vector>

#include "model/rank/RankEvent.h"
#include "model/rank/RankVo.h"
#include "platform/Event.h"
#include "protocol/rank/RankListDetailMessage.h"
#include "utils/Singleton.h"

namespace model::rank {

class RankDataCache : public utils::Singleton<RankDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<RankDataCache>;

public:
    // The summary: each list takes its own rank and total and is resized to it. No event.
    void updateAllRank(const std::vector<protocol::rank::RankListDetailMessage>& summary);
    // One page: the list takes the page's total, then the rows go to their places (a row beyond
    // the total grows the list to hold it); raises RANK_UPDATE. The own rank is left as it was.
    void updateRank(const protocol::rank::RankListDetailMessage& page);
    // Null before any summary or page of that type.
    std::shared_ptr<RankVo> getRankDataByType(int32_t type) const;

private:
    RankDataCache() = default;
    std::shared_ptr<RankVo> listOf(int32_t type);

    std::map<int32_t, std::shared_ptr<RankVo>> _ranks;
};

}  // namespace model::rank
