#pragma once
// An alliance as the game server describes it; id 0 is no alliance.
#include <cstdint>
#include <string>

namespace model::alliance {

struct AllianceVo {
    int32_t id = 0;
    std::string name;
};

}  // namespace model::alliance
