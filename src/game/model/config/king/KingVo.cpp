/*
 * Maps the king level columns, including the experience, star and physical power limits, to the
 * row's members.
 */
#include "model/config/king/KingVo.h"

namespace model::config::king {

const FieldTable& KingVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(KingVo, level),
        ROW_COLUMN(KingVo, name),
        ROW_COLUMN(KingVo, maxExp),
        ROW_COLUMN(KingVo, maxStarLevel),
        ROW_COLUMN(KingVo, maxPhysicalPower),
    };
    return table;
}

}  // namespace model::config::king
