/*
 * Maps each result to the text id of the same name: the case labels are this class's result
 * values, while the L:: constants are text ids, so 2 returns L::JOIN_SUCCESS and 0 or -1 returns
 * nothing.
 */
#include "enum/AllianceOperateResultEnum.h"

#include "enum/InternalLanguageEnum.h"

namespace enums {

std::optional<int32_t> AllianceOperateResultEnum::getTextID(int32_t result) {
    using L = InternalLanguageEnum;
    switch (result) {
        case CREATE_SUCCESS: return L::CREATE_SUCCESS;
        case JOIN_SUCCESS: return L::JOIN_SUCCESS;
        case QUIT_SUCCESS: return L::QUIT_SUCCESS;
        case MODIFY_SUCCESS: return L::MODIFY_SUCCESS;
        case PROMOTE_SUCCESS: return L::PROMOTE_SUCCESS;
        case DEMOTE_SUCCESS: return L::DEMOTE_SUCCESS;
        case KICK_SUCCESS: return L::KICK_SUCCESS;
        case DISMISS_SUCCESS: return L::DISMISS_SUCCESS;
        case TRANSFER_SUCCESS: return L::TRANSFER_SUCCESS;
        case FIND_NO_ALLIANCE: return L::FIND_NO_ALLIANCE;
        default: return std::nullopt;
    }
}

}  // namespace enums
