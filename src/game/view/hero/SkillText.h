#pragma once
// A skill's description as the hero pages show it: every "{physicalDamage}", "{magicDamage}" and
// "{attrValue1}" replaced by the hero's values and the skill's own.
#include <cstdint>
#include <string>

#include "model/config/hero/SkillVo.h"

namespace view::hero {

class SkillText {
public:
    static std::string describe(const model::config::hero::SkillVo& skill, int32_t physicalAttack, int32_t magicAttack);
};

}  // namespace view::hero
