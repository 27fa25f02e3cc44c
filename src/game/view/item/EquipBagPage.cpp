/*
 * Shows equipment as a stack of bag pages in a swipe pane, each page a fixed grid of slots over a
 * locked or unlocked background. createPane makes the pages and must come first; showBag then
 * spreads the items over them through fillPages and hands the pages to the pane. Slot views are
 * made once and reused, and a slot is attached to its page only while it holds an item. The
 * background follows the role's bag size through a listener on the role cache.
 */
#include "view/item/EquipBagPage.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "events/RoleDataEvent.h"
#include "model/role/RoleDataCache.h"
#include "utils/GameResource.h"

namespace view::item {

EquipBagPage::EquipBagPage() {
    setName("EquipBagPage");
    background = std::make_shared<rt::Bitmap>();
    background->setMouseEnabled(false);
    addChild(background);
    for (int p = 0; p < BAG_MAX_SIZE; ++p) {
        auto item = std::make_shared<EquipItem>();
        item->setName("slot" + std::to_string(p));
        item->setScaleX(ITEM_SCALE);
        item->setScaleY(ITEM_SCALE);
        // Slots run row by row: with 4 columns, for example, slot 6 would stand in column 2 of row
        // 1. They are not added as children yet.
        item->setX((p % BAG_MAX_COLUMN) * COLUMN_SPACE);
        item->setY((p / BAG_MAX_COLUMN) * ROW_SPACE);
        items_[static_cast<size_t>(p)] = item;
    }
    model::role::RoleDataCache::getInstance()->addEventListener(events::RoleDataEvent::RESOURCE_UPDATE, this, "EquipBagPage.onResource",
                                                                [this](rt::Event&) { drawBackground(); });
    drawBackground();
}

// The listener captures this, so it has to be removed before the page is gone, provided the cache
// still exists.
EquipBagPage::~EquipBagPage() {
    if (model::role::RoleDataCache::hasInstance())
        model::role::RoleDataCache::getInstance()->removeEventListener(events::RoleDataEvent::RESOURCE_UPDATE, this,
                                                                       "EquipBagPage.onResource");
}

void EquipBagPage::setPageCount(int value) {
    pageCount_ = value;
    drawBackground();
}

void EquipBagPage::drawBackground() {
    // pageCount_ is the zero-based number of this page. If a page held 20 slots, page 1 would
    // unlock once bagCount exceeds 20, and a count of exactly 20 would leave it locked.
    unlocked_ = model::role::RoleDataCache::getInstance()->bagCount() > BAG_MAX_SIZE * pageCount_;
    background->setBitmapData(::utils::GameResource::getBitmapResource(std::string(unlocked_ ? UNLOCKED_CLASS : LOCKED_CLASS)));
}

// Slots beyond the end of the list are treated as empty. An unchanged pointer is normally skipped,
// so redrawAll is needed when an item's values changed inside the same object.
void EquipBagPage::setEquipItemVO(const std::vector<std::shared_ptr<model::item::EquipVo>>& list, bool redrawAll) {
    for (int p = 0; p < BAG_MAX_SIZE; ++p) {
        const auto& equip = static_cast<size_t>(p) < list.size() ? list[static_cast<size_t>(p)] : nullptr;
        auto& item = items_[static_cast<size_t>(p)];
        if (redrawAll || item->equip() != equip) item->setEquip(equip);
        if (equip && !item->parent()) addChild(item);
        else if (!equip && item->parent()) removeChild(item);
    }
}

// Copies the item out of the given view, not the view itself. A position outside the page is
// ignored, and a null or empty view clears the slot.
void EquipBagPage::setEquipItem(int position, const std::shared_ptr<EquipItem>& view) {
    if (position < 0 || position >= BAG_MAX_SIZE) return;
    auto& item = items_[static_cast<size_t>(position)];
    item->setEquip(view ? view->equip() : nullptr);
    if (view && view->equip() && !item->parent()) addChild(item);
    else if ((!view || !view->equip()) && item->parent()) removeChild(item);
}

void EquipBagPage::fillPages(const Pages& pages, const std::vector<std::shared_ptr<model::item::EquipVo>>& items,
                             bool redrawAll) {
    for (int p = 0; p < BAG_PAGE_MAX; ++p) {
        // Each page starts from a full list of nulls, so slots without an item are cleared of what
        // they held before.
        std::vector<std::shared_ptr<model::item::EquipVo>> list(BAG_MAX_SIZE);
        // With 20 slots to a page, index 27 would go to page 1, slot 7. Negative indexes are
        // tested for because -1 / 20 is 0 and would pass as page 0 with a negative slot. If two
        // items share an index, the later one wins.
        for (const auto& item : items)
            if (item->index >= 0 && item->index / BAG_MAX_SIZE == p) list[static_cast<size_t>(item->index % BAG_MAX_SIZE)] = item;
        pages[static_cast<size_t>(p)]->setEquipItemVO(list, redrawAll);
    }
}

std::shared_ptr<view::utils::VSwipePane> EquipBagPage::createPane(Pages& pages) {
    auto pane = com::mirastel::components::core::create<view::utils::VSwipePane>();
    pane->setName("bagPane");
    pane->setPageSize({PAGE_WIDTH, PAGE_HEIGHT});
    // The spacing equals the page height, so the pages follow one another without a gap.
    pane->setSpace(PAGE_HEIGHT);
    pane->setLockToPage(true);
    pane->setX(PANE_X);
    pane->setY(PANE_Y);
    for (int p = 0; p < BAG_PAGE_MAX; ++p) {
        auto page = std::make_shared<EquipBagPage>();
        // Replaces the page's default number, which also redraws its background.
        page->setPageCount(p);
        pages[static_cast<size_t>(p)] = page;
    }
    return pane;
}

void EquipBagPage::showBag(view::utils::VSwipePane& pane, const Pages& pages,
                           const std::vector<std::shared_ptr<model::item::EquipVo>>& items, bool redrawAll) {
    fillPages(pages, items, redrawAll);
    // The pages stay the same objects and are refilled in place, so the pane needs a list just the
    // first time or when its size differs.
    if (!pane.itemList() || pane.itemList()->size() != pages.size())
        pane.setItemList(std::make_shared<view::utils::ItemList>(pages.begin(), pages.end()));
}

}  // namespace view::item
