/*
 * Pairs a duty's columns with its members, player state included, in one table that is built once
 * and then shared.
 */
#include "model/config/task/DutyVo.h"

namespace model::config::task {

const FieldTable& DutyVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(DutyVo, id),
        ROW_COLUMN(DutyVo, type),
        ROW_COLUMN(DutyVo, description),
        ROW_COLUMN(DutyVo, progress),
        ROW_COLUMN(DutyVo, maxProgress),
        ROW_COLUMN(DutyVo, rewardDiamond),
        ROW_COLUMN(DutyVo, hasGetReward),
        ROW_COLUMN(DutyVo, isFinished),
    };
    return table;
}

}  // namespace model::config::task
