/*
 * Binds the lottery columns to their members for the table reader, in one static table built on
 * the first call.
 */
#include "model/config/activity/LotteryVo.h"

namespace model::config::activity {

const FieldTable& LotteryVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(LotteryVo, level),
        ROW_COLUMN(LotteryVo, costDiamond),
        ROW_COLUMN(LotteryVo, diamond),
        ROW_COLUMN(LotteryVo, gold),
        ROW_COLUMN(LotteryVo, stone),
        ROW_COLUMN(LotteryVo, food),
        ROW_COLUMN(LotteryVo, star),
    };
    return table;
}

}  // namespace model::config::activity
