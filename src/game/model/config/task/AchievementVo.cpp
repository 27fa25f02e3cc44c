/*
 * Pairs an achievement's columns with its members in one shared table. The player's state members
 * are listed beside the fixed ones, so a row can supply their starting values.
 */
#include "model/config/task/AchievementVo.h"

namespace model::config::task {

const FieldTable& AchievementVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(AchievementVo, id),
        ROW_COLUMN(AchievementVo, name),
        ROW_COLUMN(AchievementVo, description),
        ROW_COLUMN(AchievementVo, progress),
        ROW_COLUMN(AchievementVo, maxProgress),
        ROW_COLUMN(AchievementVo, rewardDiamond),
        ROW_COLUMN(AchievementVo, rewardExp),
        ROW_COLUMN(AchievementVo, hasGetReward),
        ROW_COLUMN(AchievementVo, isFinished),
        ROW_COLUMN(AchievementVo, order),
    };
    return table;
}

}  // namespace model::config::task
