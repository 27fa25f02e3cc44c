/*
 * Binds the plot id and its four prices to the header names; the order here need not match the
 * file.
 */
#include "model/config/building/GroundVo.h"

namespace model::config::building {

const FieldTable& GroundVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(GroundVo, id),
        ROW_COLUMN(GroundVo, costFood),
        ROW_COLUMN(GroundVo, costStone),
        ROW_COLUMN(GroundVo, costGold),
        ROW_COLUMN(GroundVo, costDiamond),
    };
    return table;
}

}  // namespace model::config::building
