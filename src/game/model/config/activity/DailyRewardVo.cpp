/*
 * Lists the reward columns that TableReader::read finds by header name and writes into a row; a
 * header column not listed here is skipped.
 */
#include "model/config/activity/DailyRewardVo.h"

namespace model::config::activity {

const FieldTable& DailyRewardVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(DailyRewardVo, id),
        ROW_COLUMN(DailyRewardVo, day),
        ROW_COLUMN(DailyRewardVo, gold),
        ROW_COLUMN(DailyRewardVo, stone),
        ROW_COLUMN(DailyRewardVo, food),
        ROW_COLUMN(DailyRewardVo, diamond),
        ROW_COLUMN(DailyRewardVo, equip),
        ROW_COLUMN(DailyRewardVo, num),
    };
    return table;
}

}  // namespace model::config::activity
