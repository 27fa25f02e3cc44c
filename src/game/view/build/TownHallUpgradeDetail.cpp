/*
 * Compares the town hall's config rows for the current and the next level, draws the result as
 * figures and then lists the building levels the next one unlocks. Data enters through
 * setBuilding, which clears everything first, so a missing building or row leaves an empty
 * preview. Attaching and detaching through show and remove does not touch the contents.
 */
#include "view/build/TownHallUpgradeDetail.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "enum/BuildingEnum.h"
#include "managers/ConfigDataCache.h"
#include "platform/skin/SkinLibrary.h"
#include "view/build/GainFigures.h"
#include "view/utils/HSwipePane.h"

namespace view::build {
namespace {
constexpr double FIGURE_X = 150, FIGURE_Y = 20, FIGURE_SPACE = 40;
}

TownHallUpgradeDetail::TownHallUpgradeDetail() {
    setName("TownHallUpgradeDetail");
    auto skin = rt::SkinLibrary::build(SKIN);
    skin->setMouseEnabled(false);
    skin->setMouseChildren(false);
    addChild(skin);
    // The preview takes no presses itself; only its tile row may be dragged.
    setMouseEnabled(false);
    for (int i = 0; i < 7; ++i) {
        auto figure = std::make_shared<rt::Bitmap>();
        figure->setX(FIGURE_X);
        // Integer division puts the two images of a pair on one row: indices 0 to 6 give y 20, 20,
        // 60, 60, 100, 100 and 140. setBuilding relies on this order when it draws the pairs.
        figure->setY(FIGURE_Y + FIGURE_SPACE * (i / 2));
        addChild(figure);
        images_.push_back(figure);
    }
    pane_ = com::mirastel::components::core::create<utils::HSwipePane>();
    pane_->setPageSize(rt::Point{TILE_SPACE * 4, 115});
    pane_->setSpace(TILE_SPACE);
    pane_->setX(20);
    // Four spaces down, at y 180, the pane clears the last figure row at 140.
    pane_->setY(FIGURE_Y + FIGURE_SPACE * 4);
    addChild(pane_);
}

TownHallUpgradeDetail::~TownHallUpgradeDetail() = default;

void TownHallUpgradeDetail::clear() {
    for (const auto& figure : images_) GainFigures::clear(*figure);
    tiles_.clear();
    pane_->setItemList(std::make_shared<utils::ItemList>());
}

void TownHallUpgradeDetail::setBuilding(protocol::city::BuildingPtr b) {
    building_ = std::move(b);
    clear();
    if (!building_) return;
    const auto* config = managers::ConfigDataCache::getInstance();
    const auto current = config->getTownHallByLevel(building_->level);
    const auto next = config->getTownHallByLevel(building_->level + 1);
    if (!current || !next) return;
    GainFigures::drawPair(*images_[0], *images_[1], current->maxGoldCoins, next->maxGoldCoins);
    GainFigures::drawPair(*images_[2], *images_[3], current->maxStone, next->maxStone);
    GainFigures::drawPair(*images_[4], *images_[5], current->maxFood, next->maxFood);
    GainFigures::drawGain(*images_[6], current->kingExp, next->kingExp);

    const auto* rows = config->getUnlockBuildings(enums::BuildingEnum::TOWN_HALL, building_->level + 1);
    auto list = std::make_shared<utils::ItemList>();
    // If rows is null the loop ends at once and the pane gets an empty list.
    for (size_t i = 0; rows && i < rows->size(); ++i) {
        auto tile = std::make_shared<TownHallUpgradeUnlockItem>();
        tile->setUnlockBuilding((*rows)[i]);
        tiles_.push_back(tile);
        list->push_back(tile);
    }
    pane_->setItemList(list);
}

void TownHallUpgradeDetail::show(rt::DisplayObjectContainer* container) {
    // shared_from_this needs the preview to be owned by a shared_ptr already.
    if (container) container->addChild(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
}

void TownHallUpgradeDetail::remove() {
    if (parent()) parent()->removeChild(this);
}

}  // namespace view::build
