/*
 * Maps the star level columns; buildSpeed holds just the bonus, to which getBuildSpeed() adds the
 * base.
 */
#include "model/config/king/StarLevelVo.h"

namespace model::config::king {

const FieldTable& StarLevelVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(StarLevelVo, level),
        ROW_COLUMN(StarLevelVo, buildSpeed),
    };
    return table;
}

}  // namespace model::config::king
