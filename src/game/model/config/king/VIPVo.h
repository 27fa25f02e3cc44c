#pragma once
// One VIP level ("VIP.txt", position = VIP level). goldProbability is the VIP experience from which
// the level applies; equipID is the reward: a hero card id at odd levels, a gift package id at even ones.
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::config::king {

class VIPVo : public RowOf<VIPVo> {
public:
    int32_t level = 0;
    int32_t goldProbability = 0;
    std::string icon;
    int32_t equipID = 0;

    static const FieldTable& fields();
};

}  // namespace model::config::king
