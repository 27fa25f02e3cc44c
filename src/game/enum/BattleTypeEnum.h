#pragma once
// The kinds of battle a BattleVo holds.
#include <cstdint>

namespace enums {

class BattleTypeEnum {
public:
    static constexpr int32_t COPY_SCENE = 1;  // one level of a story copy against monsters
    static constexpr int32_t ARENA = 2;       // an arena battle against another player's army
    static constexpr int32_t WORLD_MAP = 3;   // an attack, defence or reinforcement on the world map
    static constexpr int32_t SIMULATE = 4;    // a scripted battle computed on the client
};

}  // namespace enums
