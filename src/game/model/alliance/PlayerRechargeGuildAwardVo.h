#pragma once
// The award of a player's recharge for the alliance ("PlayerRechargeGuildAward.txt", position = level - 3).
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::alliance {

class PlayerRechargeGuildAwardVo : public config::RowOf<PlayerRechargeGuildAwardVo> {
public:
    int32_t level = 0;
    int32_t id0 = 0;
    int32_t id1 = 0;
    int32_t id2 = 0;
    int32_t id3 = 0;
    int32_t id4 = 0;

    static const config::FieldTable& fields();
};

}  // namespace model::alliance
