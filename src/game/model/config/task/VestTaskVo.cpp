/*
 * Pairs a mission's columns with its members and picks the reward box for a building level.
 */
#include "model/config/task/VestTaskVo.h"

namespace model::config::task {

const FieldTable& VestTaskVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(VestTaskVo, name),
        ROW_COLUMN(VestTaskVo, level1),
        ROW_COLUMN(VestTaskVo, level2),
        ROW_COLUMN(VestTaskVo, level3),
        ROW_COLUMN(VestTaskVo, level4),
        ROW_COLUMN(VestTaskVo, box1),
        ROW_COLUMN(VestTaskVo, box2),
        ROW_COLUMN(VestTaskVo, box3),
        ROW_COLUMN(VestTaskVo, box4),
    };
    return table;
}

int32_t VestTaskVo::getRequestBox(int32_t level) const {
    // The first threshold not below the level wins: with 5, 10 and 15, level 5 gives box1 and
    // level 6 gives box2.
    if (level <= level1) return box1;
    if (level <= level2) return box2;
    if (level <= level3) return box3;
    return box4;
}

}  // namespace model::config::task
