#include "view/hero/HeroStatsBlock.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "view/utils/SkinText.h"

namespace view::hero {

void HeroStatsBlock::bindHeroStats(rt::MovieClip& skin) {
    using view::utils::skinText;
    txLv = skinText(skin, "txLv");
    txFight = skinText(skin, "txFight");
    txName = skinText(skin, "txName");
    txArmyName = skinText(skin, "txArmyName");
    txLife = skinText(skin, "txLife");
    txPhyDamage = skinText(skin, "txPhyDamage");
    txMagicDamage = skinText(skin, "txMagicDamage");
    txPhyDef = skinText(skin, "txPhyDef");
    txMagicDef = skinText(skin, "txMagicDef");
    txSpeed = skinText(skin, "txSpeed");
    txListNum = skinText(skin, "txListNum");
    txInfantry = skinText(skin, "txInfantry");
    txCavalry = skinText(skin, "txCavalry");
    txArcher = skinText(skin, "txArcher");
    txInfantryMax = skinText(skin, "txInfantryMax");
    txCavalryMax = skinText(skin, "txCavalryMax");
    txArcherMax = skinText(skin, "txArcherMax");
    txSkillName = skinText(skin, "txSkillName");
    txSkillDetail = skinText(skin, "txSkillDetail");
    using com::mirastel::components::button::pushButtonFromSkin;
    pbChange = pushButtonFromSkin(skin, "pbChange");
    pbPreChange = pushButtonFromSkin(skin, "pbPreChange");
    pbDetail = pushButtonFromSkin(skin, "pbDetail");
}

}  // namespace view::hero
