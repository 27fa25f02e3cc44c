/*
 * Fills the gold mine's upgrade preview by comparing the config rows of the present and the next
 * level: storage in images 0 and 1, hourly output in 2 and 3, king experience gain in 4.
 */
#include "view/build/GoldMineUpgradeDetail.h"

#include "managers/ConfigDataCache.h"
#include "view/build/GainFigures.h"

namespace view::build {

void GoldMineUpgradeDetail::redraw(const protocol::city::BuildingMessage& b) {
    const auto* config = managers::ConfigDataCache::getInstance();
    const auto now = config->getGoldMineByLevel(b.level);
    const auto next = config->getGoldMineByLevel(b.level + 1);
    // When either level has no row, the images keep what they held.
    if (!now || !next) return;
    GainFigures::drawPair(*images_[0], *images_[1], now->goldCoinsProtect, next->goldCoinsProtect);
    // The hourly output: the per-minute increment times 60.
    GainFigures::drawPair(*images_[2], *images_[3], int64_t{now->coinIncrement} * 60, int64_t{next->coinIncrement} * 60);
    GainFigures::drawGain(*images_[4], now->kingExp, next->kingExp);
}

}  // namespace view::build
