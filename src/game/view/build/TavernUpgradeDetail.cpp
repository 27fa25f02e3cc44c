/*
 * Compares the tavern's config rows for the building's level and the one above it, filling the
 * card from the higher row and the single figure from both.
 */
#include "view/build/TavernUpgradeDetail.h"

#include "managers/ConfigDataCache.h"
#include "model/config/building/TavernVo.h"
#include "view/build/GainFigures.h"
#include "view/hero/HeroCard.h"

namespace view::build {

TavernUpgradeDetail::TavernUpgradeDetail() : BaseUpgradeDetail(SKIN, 1) {
    images_[0]->setY(170);
    card_ = std::make_shared<hero::HeroCard>();
    card_->setX(150);
    card_->setY(20);
    addChild(card_);
}

void TavernUpgradeDetail::redraw(const protocol::city::BuildingMessage& b) {
    // Emptied first, so that the early return at the top level leaves no earlier hero on the card.
    card_->setHero(nullptr);
    const auto* config = managers::ConfigDataCache::getInstance();
    const auto now = config->getTavernByLevel(b.level);
    const auto next = config->getTavernByLevel(b.level + 1);
    if (!now || !next) return;
    card_->setHero(config->getHeroByID(next->canRecruitHero));
    GainFigures::drawGain(*images_[0], now->kingExp, next->kingExp);
}

}  // namespace view::build
