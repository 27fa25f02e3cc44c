#pragma once
// One alliance recharge award ("GuildRechargeAward.txt", position = level - 1).
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::alliance {

class GuildRechargeAwardVo : public config::RowOf<GuildRechargeAwardVo> {
public:
    int32_t id = 0;
    int32_t diamond = 0;

    static const config::FieldTable& fields();
};

}  // namespace model::alliance
