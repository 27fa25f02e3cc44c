/*
 * Maps each column of a stone cost row to the field it fills.
 */
#include "model/item/StoneCostVo.h"

namespace model::item {

const config::FieldTable& StoneCostVo::fields() {
    // Built on the first call and shared by every later one.
    static const config::FieldTable table{
        ROW_COLUMN(StoneCostVo, quality),
        ROW_COLUMN(StoneCostVo, goldCost),
    };
    return table;
}

}  // namespace model::item
