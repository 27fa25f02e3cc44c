/*
 * Maps a join type to its text id with a plain switch; 0, 4 or any other number yields no id, so
 * callers must check first.
 */
#include "enum/AllianceJoinTypeEnum.h"

#include "enum/InternalLanguageEnum.h"

namespace enums {

std::optional<int32_t> AllianceJoinTypeEnum::getTextID(int32_t joinType) {
    switch (joinType) {
        case EVERYONE_CAN_JOIN: return InternalLanguageEnum::EVERYONE_CAN_JOIN;
        case ONLY_ALLOWED_CAN_JOIN: return InternalLanguageEnum::ONLY_ALLOWED_CAN_JOIN;
        case FORBID_ANYBODY_JOIN: return InternalLanguageEnum::FORBID_ANYBODY_JOIN;
        default: return std::nullopt;
    }
}

}  // namespace enums
