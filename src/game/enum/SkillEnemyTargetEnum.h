#pragma once
// Target rules among the enemy cards (SkillVo.enemyTargetType, used when myTargetType is 0).
#include <cstdint>

namespace enums {

class SkillEnemyTargetEnum {
public:
    static constexpr int32_t EnemyTarget_Null = 0;
    static constexpr int32_t T_CurEyCard = 1;
    static constexpr int32_t T_CurEyCard_R1_EyCard = 2;
    static constexpr int32_t T_CurEyCard_R2_EyCard = 3;
    static constexpr int32_t T_R2_EyCard = 4;
    static constexpr int32_t T_R3_EyCard = 5;
    static constexpr int32_t T_All_EyCard = 6;
    static constexpr int32_t T_N_CurEyCard_All_EyCard = 7;
};

}  // namespace enums
