/*
 * Describes a strengthening level's columns and picks the gold price for an item's quality. The
 * prices sit in one column per quality, so a new quality needs a member, a column and a case in
 * the switch.
 */
#include "model/config/item/EquipStrengthenVo.h"

#include "enum/EquipQualityEnum.h"

namespace model::config::item {

const FieldTable& EquipStrengthenVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(EquipStrengthenVo, level),
        ROW_COLUMN(EquipStrengthenVo, goldProbability),
        ROW_COLUMN(EquipStrengthenVo, diamondProbability),
        ROW_COLUMN(EquipStrengthenVo, white),
        ROW_COLUMN(EquipStrengthenVo, green),
        ROW_COLUMN(EquipStrengthenVo, blue),
        ROW_COLUMN(EquipStrengthenVo, purple),
        ROW_COLUMN(EquipStrengthenVo, orange),
        ROW_COLUMN(EquipStrengthenVo, diamondCost),
        ROW_COLUMN(EquipStrengthenVo, timeCost),
    };
    return table;
}

int32_t EquipStrengthenVo::getGoldByQuality(int32_t quality) const {
    switch (quality) {
        case enums::EquipQualityEnum::WHITE: return white;
        case enums::EquipQualityEnum::GREEN: return green;
        case enums::EquipQualityEnum::BLUE: return blue;
        case enums::EquipQualityEnum::PURPLE: return purple;
        case enums::EquipQualityEnum::ORANGE: return orange;
        // An unknown quality gives the same 0 as a price of 0, so the result alone can't tell the
        // two apart.
        default: return 0;
    }
}

}  // namespace model::config::item
