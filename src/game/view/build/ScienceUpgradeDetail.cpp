/*
 * Compares the science centre's config rows for the present and the next level, and lists the unit
 * categories that are new or have a different level in the next one. redraw collects those
 * categories, fits the cards to their number and hands them to the pane.
 */
#include "view/build/ScienceUpgradeDetail.h"

#include <algorithm>

#include "com/mirastel/components/core/ViewFactory.h"
#include "managers/ConfigDataCache.h"
#include "model/config/building/ScienceCenterVo.h"
#include "model/unit/UnitDataCache.h"
#include "model/unit/UnitVo.h"
#include "view/build/GainFigures.h"
#include "view/unit/UnitBaseCard.h"
#include "view/utils/HSwipePane.h"

namespace view::build {

// The page is 126 * 4 = 504 wide, room for four cards at a time.
ScienceUpgradeDetail::ScienceUpgradeDetail() : BaseUpgradeDetail(SKIN, 1) {
    images_[0]->setY(200);
    pane_ = com::mirastel::components::core::create<utils::HSwipePane>();
    pane_->setPageSize(rt::Point{CARD_SPACE * 4, 170});
    pane_->setSpace(CARD_SPACE);
    pane_->setX(20);
    pane_->setY(20);
    addChild(pane_);
}

void ScienceUpgradeDetail::redraw(const protocol::city::BuildingMessage& b) {
    const auto* config = managers::ConfigDataCache::getInstance();
    const auto now = config->getScienceCenterByLevel(b.level);
    const auto next = config->getScienceCenterByLevel(b.level + 1);
    std::vector<int32_t> opened;
    // Without a row for both levels, as at the top level, opened stays empty and the pane receives
    // an empty list.
    if (now && next) {
        GainFigures::drawGain(*images_[0], now->kingExp, next->kingExp);
        for (size_t j = 0; j < next->canUpgradeUnits.size(); ++j) {
            const int32_t category = next->canUpgradeUnits[j];
            // The two lists run in parallel by index; a category without a matching level entry
            // counts as level 0.
            const int32_t level = j < next->canUpgradeUnitsLevel.size() ? next->canUpgradeUnitsLevel[j] : 0;
            const auto& had = now->canUpgradeUnits;
            const auto at = std::find(had.begin(), had.end(), category);
            if (at == had.end()) {
                opened.push_back(category);
                continue;
            }
            const auto k = static_cast<size_t>(at - had.begin());
            // If the present row has categories 1 and 2 at levels 3 and 3, and the next has 1, 2
            // and 3 at levels 5, 3 and 1, then 1 and 3 are listed and 2 is left out.
            if (k >= now->canUpgradeUnitsLevel.size() || now->canUpgradeUnitsLevel[k] != level) opened.push_back(category);
        }
    }
    while (cards_.size() < opened.size()) {
        auto card = std::make_shared<unit::UnitBaseCard>();
        card->setScaleX(CARD_SCALE);
        card->setScaleY(CARD_SCALE);
        cards_.push_back(card);
    }
    cards_.resize(opened.size());
    auto list = std::make_shared<utils::ItemList>();
    for (size_t i = 0; i < opened.size(); ++i) {
        // The level after the player's own of that category.
        const auto owned = model::unit::UnitDataCache::getInstance()->getUnitDetailByCategory(opened[i]);
        // Filled from the config row into a new object, so the player's own unit is not altered.
        // It stays null when no row follows, and the card is then given null.
        std::shared_ptr<model::unit::UnitVo> shown;
        if (const auto row = config->getUnitByID(owned->id + 1)) {
            shown = std::make_shared<model::unit::UnitVo>();
            shown->changeFromUnitTypeVo(*row);
        }
        cards_[i]->setUnit(shown);
        list->push_back(cards_[i]);
    }
    pane_->setItemList(list);
}

}  // namespace view::build
