/*
 * Binds a shared set of text fields and buttons to a page's layout and writes a hero's values into
 * them. bindHeroStats must run before the other two methods, which use the fields without checking
 * them. showHeroStats leaves the skill name and description to its caller, while clearHeroStats
 * blanks those two as well.
 */
#include "view/hero/HeroStatsBlock.h"

#include <string>

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "enum/UnitTypeEnum.h"
#include "model/army/ArmyDataCache.h"
#include "view/hero/RecruitList.h"
#include "view/utils/SkinText.h"

namespace view::hero {

// Fields are looked up by name, so each string has to match the name of an element in the layout
// passed in.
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

// Reads through the hero at once, so it must not be null; clearHeroStats covers the case without a
// hero.
void HeroStatsBlock::showHeroStats(const std::shared_ptr<model::hero::HeroVo>& hero) {
    const auto& h = *hero;
    txLv->setText(std::to_string(h.level()));
    txFight->setText(std::to_string(h.cardAttack()));
    txName->setText(h.nickname);
    // An armyIndex of -1 means no army and skips the lookup. The name is also left empty when the
    // lookup yields no army.
    const auto army = h.armyIndex != -1 ? model::army::ArmyDataCache::getInstance()->getArmyByIndex(h.armyIndex) : nullptr;
    txArmyName->setText(army ? army->name() : "");
    txLife->setText(std::to_string(h.heroLife()));
    txPhyDamage->setText(std::to_string(h.physicalAttack()));
    txMagicDamage->setText(std::to_string(h.magicAttack()));
    txPhyDef->setText(std::to_string(h.physicalDefense()));
    txMagicDef->setText(std::to_string(h.magicDefense()));
    txSpeed->setText(std::to_string(h.moveSpeed));
    // Shows the hero's position among the recruits, such as "3/12" for the third of twelve.
    txListNum->setText(RecruitList::place(hero));
    // A hero may have no unit; type 0 then stands in, so that the comparisons below need no null
    // check.
    const int32_t type = h.unit() ? h.unit()->type : 0;
    using enums::UnitTypeEnum;
    // The hero has one unit, so its count goes to the field of its own troop type: 500 archers
    // show as 500 in txArcher and 0 in the other two.
    txInfantry->setText(type == UnitTypeEnum::INFANTRY ? std::to_string(h.unitCount()) : "0");
    txCavalry->setText(type == UnitTypeEnum::CAVALRY ? std::to_string(h.unitCount()) : "0");
    txArcher->setText(type == UnitTypeEnum::ARCHER ? std::to_string(h.unitCount()) : "0");
    // The limits have their own fields and bring the slash with them, so 500 archers with a
    // leadership of 800 read as "500" followed by "/800".
    txInfantryMax->setText("/" + std::to_string(h.infantryLeadership()));
    txCavalryMax->setText("/" + std::to_string(h.cavalryLeadership()));
    txArcherMax->setText("/" + std::to_string(h.archerLeadership()));
}

// Numbers fall back to "0" and names to an empty text, so the fields listed here keep nothing of
// the last hero.
void HeroStatsBlock::clearHeroStats() {
    for (const auto& t : {txLv, txFight, txLife, txPhyDamage, txMagicDamage, txPhyDef, txMagicDef, txSpeed}) t->setText("0");
    for (const auto& t : {txName, txArmyName, txSkillName, txSkillDetail}) t->setText("");
}

}  // namespace view::hero
