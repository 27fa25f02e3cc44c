/*
 * Maps the arena reward columns to members of the row; the table is built on the first call and
 * then shared by reference.
 */
#include "model/config/copy/ArenaRewardVo.h"

namespace model::config::copy {

const FieldTable& ArenaRewardVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(ArenaRewardVo, id),
        ROW_COLUMN(ArenaRewardVo, minScore),
        ROW_COLUMN(ArenaRewardVo, maxScore),
        ROW_COLUMN(ArenaRewardVo, food),
        ROW_COLUMN(ArenaRewardVo, stone),
        ROW_COLUMN(ArenaRewardVo, gold),
    };
    return table;
}

}  // namespace model::config::copy
