/*
 * Places a reduced soldier card and three number images on the base layout; redraw fills them when
 * the base class's setBuilding has emptied the images.
 */
#include "view/build/BarrackUpgradeDetail.h"

#include "managers/ConfigDataCache.h"
#include "model/config/building/BarrackVo.h"
#include "view/build/GainFigures.h"
#include "view/unit/UnitBaseCard.h"

namespace view::build {

BarrackUpgradeDetail::BarrackUpgradeDetail() : BaseUpgradeDetail(SKIN, 3) {
    // The base puts the third figure at 20 + 40 * (2 / 2) = 60, where the card now goes, so it
    // moves down.
    images_[2]->setY(200);
    card_ = std::make_shared<unit::UnitBaseCard>();
    card_->setScaleX(0.8);
    card_->setScaleY(0.8);
    card_->setShowCount(false);
    card_->setX(150);
    card_->setY(60);
    addChild(card_);
}

void BarrackUpgradeDetail::redraw(const protocol::city::BuildingMessage& b) {
    // The base empties just the images, so the card is cleared here, before the early return for a
    // level without a next row.
    card_->setUnit(nullptr);
    const auto* config = managers::ConfigDataCache::getInstance();
    const auto now = config->getBarrackByLevel(b.level);
    const auto next = config->getBarrackByLevel(b.level + 1);
    if (!now || !next) return;
    GainFigures::drawPair(*images_[0], *images_[1], now->population, next->population);
    GainFigures::drawGain(*images_[2], now->kingExp, next->kingExp);
    // The first category the next level adds, at the level the next row gives for it.
    const size_t k = now->canTrainUnits.size();
    // With 2 categories now and 3 next, k is 2 and the third is shown. Both lists must reach that
    // index.
    if (next->canTrainUnits.size() > k && next->canTrainLevels.size() > k)
        card_->setUnit(config->getUnitByCategoryAndLevel(next->canTrainUnits[k], next->canTrainLevels[k]));
}

}  // namespace view::build
