#pragma once
// The rank lists: asks for rows page by page; the server sends the summary on its own (the
// client never asks for it). Replies go to RankDataCache.
#include <cstdint>

#include "enum/RankTypeEnum.h"
#include "utils/Singleton.h"

namespace protocol::rank {
class RankListMessage;
class RankListDetailMessage;
}  // namespace protocol::rank

namespace controller {

class RankController : public utils::Singleton<RankController> {
    friend class utils::Singleton<RankController>;

public:
    // CMD_C2S_GETTOPLIS for `count` rows from row `startIndex` (from 0); the result of sendMessage.
    bool requestRank(int32_t type, int32_t startIndex = 0, int32_t count = 20);

    void onRankSummary(protocol::rank::RankListMessage& message);
    void onRankPage(protocol::rank::RankListDetailMessage& message);

private:
    RankController();
};

}  // namespace controller
