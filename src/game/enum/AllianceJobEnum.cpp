/*
 * Turns a job number into display text by way of a text id; an unknown job returns before any
 * lookup, and a missing text becomes an empty string.
 */
#include "enum/AllianceJobEnum.h"

#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"

namespace enums {

std::string AllianceJobEnum::getJobName(int32_t job) {
    int32_t id = 0;
    switch (job) {
        case MEMBER: id = InternalLanguageEnum::ALLIANCE_JOB_MEMBER; break;
        case SENATOR: id = InternalLanguageEnum::ALLIANCE_JOB_SENATOR; break;
        case BOSS: id = InternalLanguageEnum::ALLIANCE_JOB_BOSS; break;
        default: return {};
    }
    return managers::LanguageManager::getInternalString(id).value_or("");
}

}  // namespace enums
