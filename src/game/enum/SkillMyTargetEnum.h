#pragma once
// Target rules among the caster's own cards (SkillVo.myTargetType).
#include <cstdint>

namespace enums {

class SkillMyTargetEnum {
public:
    static constexpr int32_t MyTarget_Null = 0;
    static constexpr int32_t T_CurMyCard = 1;
    static constexpr int32_t T_CurMyCard_R1_MyCard = 2;
    static constexpr int32_t T_CurMyCard_R2_MyCard = 3;
    static constexpr int32_t T_R2_MyCard = 4;
    static constexpr int32_t T_R3_MyCard = 5;
    static constexpr int32_t T_All_MyCard = 6;
};

}  // namespace enums
