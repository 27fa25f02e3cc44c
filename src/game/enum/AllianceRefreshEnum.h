#pragma once
// Sections of an own-alliance refresh (AllianceMessage flag bits); bit 1 carries no section.
#include <cstdint>

namespace enums {

class AllianceRefreshEnum {
public:
    static constexpr int32_t BASE_INFO = 2;     // id, name, description, emblem, join type
    static constexpr int32_t MEMBER = 4;        // one member record
    static constexpr int32_t APPLY_LIST = 8;    // applicants
    static constexpr int32_t APPLY_RESULT = 16; // an applicant was accepted or declined
};

}  // namespace enums
