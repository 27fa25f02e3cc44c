#pragma once
// Fields carried by a modify request (ModifyAllianceMessage flag bits).
#include <cstdint>

namespace enums {

class AllianceModifyFlagEnum {
public:
    static constexpr int32_t MODIFY_ICON = 1;
    static constexpr int32_t MODIFY_DESC = 2;
    static constexpr int32_t MODIFY_JOIN_TYPE = 4;
};

}  // namespace enums
