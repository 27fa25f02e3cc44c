#pragma once
// Raised by RankDataCache when a page of rows has been stored; `rank` is the list it went into.
#include <memory>
#include <string>

#include "model/rank/RankVo.h"
#include "platform/Event.h"

namespace model::rank {

class RankEvent : public rt::Event {
public:
    static constexpr const char* RANK_UPDATE = "rank_update";

    RankEvent(std::string type, std::shared_ptr<RankVo> rank) : rt::Event(std::move(type)), rank(std::move(rank)) {}

    std::shared_ptr<RankVo> rank;
};

}  // namespace model::rank
