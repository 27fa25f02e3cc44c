#pragma once
// The hero's stats block that the hero book's hero, unit and equipment pages draw on their layouts
// alike: level, fighting value, name and army, the five card values and the speed, the list count,
// soldiers against leadership for the three troop types, the first skill, and the buttons to the
// next and previous hero and to the equipment instructions. Each page fills it in its own way.
#include <memory>

#include "com/mirastel/components/button/PushButton.h"
#include "model/hero/HeroVo.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace view::hero {

class HeroStatsBlock {
public:
    std::shared_ptr<rt::TextField> txLv, txFight, txName, txArmyName, txLife, txPhyDamage, txMagicDamage, txPhyDef,
        txMagicDef, txSpeed, txListNum, txInfantry, txCavalry, txArcher, txInfantryMax, txCavalryMax, txArcherMax,
        txSkillName, txSkillDetail;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbChange, pbPreChange, pbDetail;

protected:
    // Takes the block's texts (which take no clicks) and buttons from the page's layout.
    void bindHeroStats(rt::MovieClip& skin);
    // Writes the hero's values from level to leadership; colours and the skill are the page's.
    void showHeroStats(const std::shared_ptr<model::hero::HeroVo>& hero);
    // Zero values, and no name, army or skill.
    void clearHeroStats();
};

}  // namespace view::hero
