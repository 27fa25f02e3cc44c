/*
 * Describes the item type columns, registers items with their equipment sets and lists an item's
 * leading bonuses. Reading the id or the set cell runs a setter that ends in onSetKnown(), which
 * reports the pair to the config cache once both are non-zero. The other columns are stored
 * without side effects.
 */
#include "model/config/item/EquipTypeVo.h"

#include <utility>

#include "enum/AttributeEnum.h"
#include "managers/ConfigDataCache.h"

namespace model::config::item {

const FieldTable& EquipTypeVo::fields() {
    // `id` and `sets` both complete the set registration, whichever of the two cells comes last.
    static const FieldTable table{
        FieldDef{"id", FieldType::Int,
                 [](ConfigRow& r, const FieldValue& v) {
                     auto& row = static_cast<EquipTypeVo&>(r);
                     row.id = std::get<int32_t>(v);
                     // For id 7 and set 3, with the id read first, this call does nothing because
                     // sets_ is still 0; setSets(3) then registers 7 in set 3.
                     row.onSetKnown();
                 },
                 [](const ConfigRow& r) { return FieldValue(static_cast<const EquipTypeVo&>(r).id); }},
        ROW_COLUMN(EquipTypeVo, quality),
        ROW_COLUMN(EquipTypeVo, type),
        ROW_COLUMN(EquipTypeVo, name),
        ROW_COLUMN(EquipTypeVo, icon),
        ROW_COLUMN(EquipTypeVo, level),
        ROW_COLUMN(EquipTypeVo, sellprice),
        ROW_COLUMN(EquipTypeVo, attrValueType),
        ROW_COLUMN(EquipTypeVo, heroLife),
        ROW_COLUMN(EquipTypeVo, physicalAttack),
        ROW_COLUMN(EquipTypeVo, magicAttack),
        ROW_COLUMN(EquipTypeVo, physicalDefense),
        ROW_COLUMN(EquipTypeVo, magicDefense),
        ROW_COLUMN(EquipTypeVo, movespeed),
        ROW_COLUMN(EquipTypeVo, infantryLeadership),
        ROW_COLUMN(EquipTypeVo, archerLeadership),
        ROW_COLUMN(EquipTypeVo, cavalryLeadership),
        property("sets", &EquipTypeVo::sets, &EquipTypeVo::setSets),
        ROW_COLUMN(EquipTypeVo, detail),
    };
    return table;
}

void EquipTypeVo::setSets(int32_t value) {
    sets_ = value;
    onSetKnown();
}

void EquipTypeVo::onSetKnown() {
    // Either value being 0 means it is not read yet or there is no set. With both known, every
    // further call registers again.
    if (id != 0 && sets_ != 0) managers::ConfigDataCache::getInstance()->saveEquipToSets(id, sets_);
}

void EquipTypeVo::getEquipValidAttrs(IntList& attrs, IntList& values) const {
    using enums::AttributeEnum;
    // Cavalry comes before archer here, unlike the declaration order of the fields.
    const std::pair<int32_t, int32_t> order[] = {
        {physicalAttack, AttributeEnum::SKILL_PHYSICAL_ATTACK},
        {magicAttack, AttributeEnum::SKILL_MAGIC_ATTACK},
        {physicalDefense, AttributeEnum::PHYSICAL_DEFENSE},
        {magicDefense, AttributeEnum::MAGIC_DEFENSE},
        {movespeed, AttributeEnum::MOVE_SPEED},
        {infantryLeadership, AttributeEnum::INFANTRY_LEADERSHIP},
        {cavalryLeadership, AttributeEnum::CAVALRY_LEADERSHIP},
        {archerLeadership, AttributeEnum::ARCHER_LEADERSHIP},
        {heroLife, AttributeEnum::LIFE},
    };
    // Counts this call's additions alone, so entries already in the lists don't use up the limit
    // of two.
    int appended = 0;
    for (const auto& [value, attr] : order) {
        // With magic attack 30, move speed 5 and life 100, the result is 30 and 5; life is left
        // out. Both lists grow together, so equal positions belong together.
        if (value == 0) continue;
        attrs.push_back(attr);
        values.push_back(value);
        if (++appended == 2) return;
    }
}

}  // namespace model::config::item
