#pragma once
// One item type ("EquipBase.txt", keyed by id): equipment, stone or goods. A bonus of 0 means the
// item has no such attribute. Owned items (EquipVo) extend this row.
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::config::item {

class EquipTypeVo : public RowOf<EquipTypeVo> {
public:
    int32_t id = 0;
    int32_t quality = 0;  // EquipQualityEnum
    int32_t type = 0;     // EquipPositionEnum
    std::string name;
    std::string icon;
    int32_t level = 0;
    int32_t sellprice = 0;
    int32_t attrValueType = 0;
    int32_t heroLife = 0;
    int32_t physicalAttack = 0;
    int32_t magicAttack = 0;
    int32_t physicalDefense = 0;
    int32_t magicDefense = 0;
    int32_t movespeed = 0;
    int32_t infantryLeadership = 0;
    int32_t archerLeadership = 0;
    int32_t cavalryLeadership = 0;
    std::string detail;

    // The equipment set the item belongs to, 0 for none. On a type row read from the table, the row
    // joins that set's member list once both its id and its set are known (onSetKnown).
    int32_t sets() const { return sets_; }
    void setSets(int32_t value);

    // Appends the item's first two non-zero bonuses, in the fixed order physical attack, magic
    // attack, physical defense, magic defense, move speed, infantry, cavalry, archer leadership,
    // hero life, as AttributeEnum ids and amounts.
    void getEquipValidAttrs(IntList& attrs, IntList& values) const;

    static const FieldTable& fields();

protected:
    // Registers the row in its set's member list (ConfigDataCache::saveEquipToSets). Owned items
    // override it with nothing: on them `sets` only stores the value.
    virtual void onSetKnown();

private:
    int32_t sets_ = 0;
};

}  // namespace model::config::item
