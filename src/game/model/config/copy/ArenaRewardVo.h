#pragma once
// One arena reward bracket ("ArenaReward.txt", position = id - 1); both score ends are included.
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::config::copy {

class ArenaRewardVo : public RowOf<ArenaRewardVo> {
public:
    int32_t id = 0;
    int32_t minScore = 0;
    int32_t maxScore = 0;
    int32_t food = 0;
    int32_t stone = 0;
    int32_t gold = 0;

    static const FieldTable& fields();
};

}  // namespace model::config::copy
