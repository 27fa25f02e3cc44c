#pragma once
// Troop classes (UnitTypeVo.type) and their advantage cycle: infantry beats archers, archers beat
// cavalry, cavalry beats infantry.
#include <cstdint>

#include "platform/display/BitmapData.h"

namespace enums {

class UnitTypeEnum {
public:
    static constexpr int32_t INFANTRY = 1;
    static constexpr int32_t CAVALRY = 2;
    static constexpr int32_t ARCHER = 3;
    static constexpr double ADVANTAGE = 1.3;
    static constexpr const char* BACKGROUND_PACKAGE = "com.mirastel.ui.unit.";

    // 1.3 when the attacker's class beats the defender's, else 1.
    static constexpr double getAdvantage(int32_t attacker, int32_t defender) {
        bool beats = (attacker == INFANTRY && defender == ARCHER) || (attacker == ARCHER && defender == CAVALRY) ||
                     (attacker == CAVALRY && defender == INFANTRY);
        return beats ? ADVANTAGE : 1.0;
    }

    // The unit card's background bitmap of the class; null for any other number.
    static rt::BitmapDataPtr getBackground(int32_t type);
    // The class's leadership icon (AttributeEnum); null for any other number.
    static rt::BitmapDataPtr getTypeIcon(int32_t type);
};

}  // namespace enums
