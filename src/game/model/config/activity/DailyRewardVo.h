#pragma once
// The reward of one day of consecutive logins ("DailyReward.txt", position = day - 1).
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::config::activity {

class DailyRewardVo : public RowOf<DailyRewardVo> {
public:
    int32_t id = 0;
    int32_t day = 0;
    int32_t gold = 0;
    int32_t stone = 0;
    int32_t food = 0;
    int32_t diamond = 0;
    int32_t equip = 0;
    int32_t num = 0;

    static const FieldTable& fields();
};

}  // namespace model::config::activity
