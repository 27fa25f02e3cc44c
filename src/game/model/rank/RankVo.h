#pragma once
// One rank list as the client holds it: the number of ranked players, the player's own rank and
// one place per rank (place 0 = rank 1), empty where no row has been fetched yet.
#include <cstdint>
#include <memory>
#include <vector>

#include "protocol/rank/RankMessage.h"

namespace model::rank {

class RankVo {
public:
    int32_t type = 0;
    int32_t totalCount = 0;
    int32_t myRank = -1;  // from 1; -1 when not ranked
    std::vector<std::shared_ptr<const protocol::rank::RankMessage>> rankList;

    // Places below `count` keep their rows, places beyond it are dropped, new places are empty.
    void resize(int32_t count) { rankList.resize(count > 0 ? static_cast<size_t>(count) : 0); }
};

}  // namespace model::rank
