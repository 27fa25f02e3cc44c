/*
 * Builds the whole report drawing in its constructor, in two stages. Background, skin and two
 * empty sprites come first, stacked in the order they are added; then, if there is a report, its
 * values fill the skin's text fields, and BattleResultParts draws the losses and resources into
 * the sprites. The lost flag worked out at the start picks both the background and the resource
 * caption.
 */
#include "view/cardBattle/WorldMapBattleResultView.h"

#include "enum/BattleResultEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "platform/skin/SkinLibrary.h"
#include "view/cardBattle/BattleResultParts.h"
#include "view/cardBattle/PVEBattleResultDetailItem.h"

namespace view::cardBattle {
namespace {
constexpr double LOST_X = 40, LOST_Y = 96;
constexpr double RESOURCE_X = 180, RESOURCE_Y = 214;
}  // namespace

using enums::InternalLanguageEnum;

WorldMapBattleResultView::WorldMapBattleResultView(const Report& report) {
    setName("WorldMapBattleResultView");
    // A null report counts as not lost, so it gets the win background.
    const bool lost = report && report->result == enums::BattleResultEnum::FAIL;
    background_ = std::make_shared<rt::Bitmap>(lost ? PVEBattleResultDetailItem::LOSE_BG() : PVEBattleResultDetailItem::WIN_BG());
    addChild(background_);
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    txTitle_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txTitle");
    txTime_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txTime");
    txResourceGet_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txResourceGet");
    lostUnits_ = std::make_shared<rt::Sprite>();
    lostUnits_->setX(LOST_X);
    lostUnits_->setY(LOST_Y);
    addChild(lostUnits_);
    resources_ = std::make_shared<rt::Sprite>();
    resources_->setX(RESOURCE_X);
    resources_->setY(RESOURCE_Y);
    addChild(resources_);
    // Background and sprites exist by now, so a null report skips only the filling in.
    if (!report) return;
    const auto& r = *report;
    txResourceGet_->setText(managers::LanguageManager::getInternalString(lost ? InternalLanguageEnum::LOST_RESOURCE
                                                                              : InternalLanguageEnum::ROB_RESOURCE)
                                .value_or(""));
    // If playerName returns Ann and the cell is 12 by 34, the place reads Ann(12,34).
    const std::string place = BattleResultParts::playerName(r.enemyID) + "(" + std::to_string(r.xpos) + "," +
                              std::to_string(r.ypos) + ")";
    txTitle_->setText(BattleResultParts::title(
        r.isAttacker ? InternalLanguageEnum::BATTLE_REPORT_ATTACK_TITLE : InternalLanguageEnum::BATTLE_REPORT_DEFENSE_TITLE,
        place, r.result));
    txTime_->setText(BattleResultParts::time(r.battleTime));
    BattleResultParts::drawLostUnits(*lostUnits_, r.lostUnitCount, r.lostUnitID);
    BattleResultParts::drawResources(*resources_, r.food, r.stone, r.gold);
}

}  // namespace view::cardBattle
