/*
 * Fills the wall's upgrade preview from the configuration rows of the current level and the one
 * above it. The two static formatters hold no state, so the wall's info panel uses them as well
 * and both places show the same wording.
 */
#include "view/build/WallUpgradeDetail.h"

#include "com/mirastel/utils/DateTool.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "platform/skin/SkinLibrary.h"
#include "view/build/GainFigures.h"

namespace view::build {

WallUpgradeDetail::WallUpgradeDetail() : BaseUpgradeDetail(SKIN, 1) {
    txDefense_ = rt::SkinLibrary::child<rt::TextField>(*this, "txDefense");
    txTime_ = rt::SkinLibrary::child<rt::TextField>(*this, "txTime");
    images_[0]->setY(100);
}

std::string WallUpgradeDetail::bonusLine(int32_t attackBonus, int32_t defenseBonus) {
    // The figures replace the named places "attack" and "defense" of the language string, so a
    // translation may order them freely. Without that string the pattern is empty.
    return managers::LanguageManager::fill(
        managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::WALL_DEFENSE_BONUS).value_or(""),
        {{"attack", std::to_string(attackBonus)}, {"defense", std::to_string(defenseBonus)}});
}

std::string WallUpgradeDetail::warningText(int32_t earlyWarningTime) {
    return com::mirastel::utils::DateTool::secondToDateString(earlyWarningTime, false);
}

void WallUpgradeDetail::redraw(const protocol::city::BuildingMessage& b) {
    const auto* config = managers::ConfigDataCache::getInstance();
    const auto next = config->getWallByLevel(b.level + 1);
    const auto now = config->getWallByLevel(b.level);
    // With no row for the next level, the texts and the gain image stay as they were.
    if (!next) return;
    txDefense_->setText(bonusLine(next->attackBonus, next->defenseBonus));
    txTime_->setText(warningText(next->earlyWarningTime));
    // The gain needs both rows to compare; without the current one only the two texts change.
    if (now) GainFigures::drawGain(*images_[0], now->kingExp, next->kingExp);
}

}  // namespace view::build
