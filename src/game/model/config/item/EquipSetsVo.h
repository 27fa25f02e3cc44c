#pragma once
// One equipment set ("TaoZhuang.txt", keyed by id): three bonuses (attribute id, amount, and value
// type: 0 adds the amount, any other value multiplies the attribute by it) and the ids of the
// "EquipBase.txt" rows that name the set, in line order, filled while that table is read.
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::config::item {

class EquipSetsVo : public RowOf<EquipSetsVo> {
public:
    // The class alias under which the row is written to local files.
    static constexpr const char* ALIAS = "model.config.item.EquipSetsVo";
    int32_t id = 0;
    std::string name;
    int32_t attrType1 = 0;
    int32_t attrValue1 = 0;
    int32_t valueType1 = 0;
    int32_t attrType2 = 0;
    int32_t attrValue2 = 0;
    int32_t valueType2 = 0;
    int32_t attrType3 = 0;
    int32_t attrValue3 = 0;
    int32_t valueType3 = 0;
    IntList equipList;

    static const FieldTable& fields();
};

}  // namespace model::config::item
