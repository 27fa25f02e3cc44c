#pragma once
// One owned troop: its row (one category at one level) and the trained soldiers of it that no hero
// leads.
#include <cstdint>

#include "model/config/unit/UnitTypeVo.h"

namespace protocol::unit {
class UnitDetailMessage;
}

namespace model::unit {

class UnitVo : public model::config::unit::UnitTypeVo {
public:
    int32_t count = 0;

    // Copies every column of the row; `count` stays.
    void changeFromUnitTypeVo(const model::config::unit::UnitTypeVo& row);
    // The record's count and its row; no record or an id without a row clears the troop.
    void changeFromUnitDetailMessage(const protocol::unit::UnitDetailMessage* record);
    void clear();
};

}  // namespace model::unit
