/*
 * Pairs the two columns of a collection-speed row with their members in one shared table.
 */
#include "model/config/worldMap/MineralVo.h"

namespace model::config::worldMap {

const FieldTable& MineralVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(MineralVo, level),
        ROW_COLUMN(MineralVo, collectSpeed),
    };
    return table;
}

}  // namespace model::config::worldMap
