/*
 * Maps the equipment set columns to the row's members. The bonuses are three groups of type,
 * amount and value type. equipList is a column like the others, although item rows add to the set
 * as they are read.
 */
#include "model/config/item/EquipSetsVo.h"

namespace model::config::item {

const FieldTable& EquipSetsVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(EquipSetsVo, id),
        ROW_COLUMN(EquipSetsVo, name),
        ROW_COLUMN(EquipSetsVo, attrType1),
        ROW_COLUMN(EquipSetsVo, attrValue1),
        ROW_COLUMN(EquipSetsVo, valueType1),
        ROW_COLUMN(EquipSetsVo, attrType2),
        ROW_COLUMN(EquipSetsVo, attrValue2),
        ROW_COLUMN(EquipSetsVo, valueType2),
        ROW_COLUMN(EquipSetsVo, attrType3),
        ROW_COLUMN(EquipSetsVo, attrValue3),
        ROW_COLUMN(EquipSetsVo, valueType3),
        ROW_COLUMN(EquipSetsVo, equipList),
    };
    return table;
}

}  // namespace model::config::item
