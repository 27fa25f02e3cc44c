/*
 * Compares the port's config rows for the current and the next level and draws the difference into
 * the images. At level 5 it reads rows 5 and 6; if either is absent, it leaves the images alone.
 */
#include "view/build/PortUpgradeDetail.h"

#include "com/mirastel/utils/BitmapNumeric.h"
#include "managers/ConfigDataCache.h"
#include "view/build/GainFigures.h"

namespace view::build {

void PortUpgradeDetail::redraw(const protocol::city::BuildingMessage& b) {
    const auto* config = managers::ConfigDataCache::getInstance();
    const auto now = config->getPortByLevel(b.level);
    const auto next = config->getPortByLevel(b.level + 1);
    if (!now || !next) return;
    // An unchanged hero count is drawn as a single figure, without a gain.
    if (next->maxHeros != now->maxHeros) {
        GainFigures::drawPair(*images_[0], *images_[1], now->maxHeros, next->maxHeros);
    } else {
        images_[0]->setBitmapData(com::mirastel::utils::BitmapNumeric::generate(std::to_string(now->maxHeros)));
    }
    GainFigures::drawGain(*images_[2], now->kingExp, next->kingExp);
}

}  // namespace view::build
