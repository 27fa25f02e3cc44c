/*
 * Holds the cost and reward numbers of one lottery level as plain integers.
 */
#pragma once
// One lottery level ("Lottery.txt", position = level - 1).
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::config::activity {

class LotteryVo : public RowOf<LotteryVo> {
public:
    // Members start at 0 and keep it when the header lacks their column.
    int32_t level = 0;
    int32_t costDiamond = 0;
    int32_t diamond = 0;
    int32_t gold = 0;
    int32_t stone = 0;
    int32_t food = 0;
    int32_t star = 0;

    static const FieldTable& fields();
};

}  // namespace model::config::activity
