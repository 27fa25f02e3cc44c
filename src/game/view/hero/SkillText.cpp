/*
 * Fills a skill's description in three passes, each working on the result of the one before, so a
 * placeholder that does not occur simply leaves the text as it was.
 */
#include "view/hero/SkillText.h"

#include "managers/LanguageManager.h"

namespace view::hero {

std::string SkillText::describe(const model::config::hero::SkillVo& skill, int32_t physicalAttack, int32_t magicAttack) {
    using managers::LanguageManager;
    std::string text = LanguageManager::fillAll(skill.description, "{physicalDamage}", std::to_string(physicalAttack));
    text = LanguageManager::fillAll(text, "{magicDamage}", std::to_string(magicAttack));
    return LanguageManager::fillAll(text, "{attrValue1}", std::to_string(skill.attrValue1));
}

}  // namespace view::hero
