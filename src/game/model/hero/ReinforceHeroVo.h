#pragma once
// A hero reinforcing a port, with the player it belongs to.
#include <cstdint>
#include <string>

#include "model/hero/HeroVo.h"

namespace model::hero {

class ReinforceHeroVo : public HeroVo {
public:
    int32_t playerID = 0;
    std::string playerName;
};

}  // namespace model::hero
