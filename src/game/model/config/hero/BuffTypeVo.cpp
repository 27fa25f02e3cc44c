/*
 * Maps the buff columns to the row's members. Its two effects are stored as parallel groups of
 * condition, attribute type and amount, told apart by the suffix 1 or 2, so a third would need
 * three more entries.
 */
#include "model/config/hero/BuffTypeVo.h"

namespace model::config::hero {

const FieldTable& BuffTypeVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(BuffTypeVo, id),
        ROW_COLUMN(BuffTypeVo, name),
        ROW_COLUMN(BuffTypeVo, desc),
        ROW_COLUMN(BuffTypeVo, duration),
        ROW_COLUMN(BuffTypeVo, maxStack),
        ROW_COLUMN(BuffTypeVo, effectID),
        ROW_COLUMN(BuffTypeVo, condition1),
        ROW_COLUMN(BuffTypeVo, attrType1),
        ROW_COLUMN(BuffTypeVo, attrValue1),
        ROW_COLUMN(BuffTypeVo, condition2),
        ROW_COLUMN(BuffTypeVo, attrType2),
        ROW_COLUMN(BuffTypeVo, attrValue2),
    };
    return table;
}

}  // namespace model::config::hero
