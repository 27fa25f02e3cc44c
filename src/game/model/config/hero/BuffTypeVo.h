#pragma once
// One battle buff ("Buff.txt", keyed by id). The attribute types are BuffEffectEnum values; the
// amounts apply per stack.
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::config::hero {

class BuffTypeVo : public RowOf<BuffTypeVo> {
public:
    int32_t id = 0;
    std::string name;
    std::string desc;
    int32_t duration = 0;
    int32_t maxStack = 0;
    int32_t effectID = 0;
    int32_t condition1 = 0;
    int32_t attrType1 = 0;
    int32_t attrValue1 = 0;
    int32_t condition2 = 0;
    int32_t attrType2 = 0;
    int32_t attrValue2 = 0;

    static const FieldTable& fields();
};

}  // namespace model::config::hero
