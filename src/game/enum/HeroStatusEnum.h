#pragma once
// Where a hero or an army is. One number serves the hero record and the army record.
#include <cstdint>
#include <string>

namespace enums {

class HeroStatusEnum {
public:
    static constexpr int32_t IDLE = 0;
    static constexpr int32_t IN_ARMY = 1;
    static constexpr int32_t STAY_IN_WALL = 2;
    static constexpr int32_t STAY_IN_MY_PORT = 3;
    static constexpr int32_t STAY_IN_OTHER_PORT = 4;
    static constexpr int32_t IN_COPYSCENE = 5;
    static constexpr int32_t IN_ARENA = 6;
    static constexpr int32_t WORLD_EXPEDITION_GOING = 7;
    static constexpr int32_t WORLD_EXPEDITION_RETURNING = 8;
    static constexpr int32_t WORLD_EXPEDITION_BATTLE = 9;
    static constexpr int32_t WORLD_RESOURCE_GOING = 10;
    static constexpr int32_t WORLD_RESOURCE_RETURNING = 11;
    static constexpr int32_t MY_REINFORCE_BATTLE = 12;
    static constexpr int32_t MY_REINFORCE_BATTLE_END = 13;
    static constexpr int32_t ENEMY_REINFORCE_BATTLE = 14;
    static constexpr int32_t ENEMY_REINFORCE_BATTLE_END = 15;

    // The status text of an army; fixed texts, not from the language pack.
    static std::string getStatus(int32_t status);
};

}  // namespace enums
