#pragma once
// Who may join an alliance (AllianceMessage joinConditionType), with the text id of each.
#include <cstdint>
#include <optional>

namespace enums {

class AllianceJoinTypeEnum {
public:
    static constexpr int32_t EVERYONE_CAN_JOIN = 1;
    static constexpr int32_t ONLY_ALLOWED_CAN_JOIN = 2;
    static constexpr int32_t FORBID_ANYBODY_JOIN = 3;

    // The internal text id of a join type; none for any other value.
    static std::optional<int32_t> getTextID(int32_t joinType);
};

}  // namespace enums
