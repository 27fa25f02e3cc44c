#pragma once
// One page of the bag: 20 slot views in 5 rows of 4 (80 px across, 79 down, at 1.3 scale) over
// the unlocked background while the role owns a slot of the page, else the locked one. Only slot
// views that show an item are on the page.
#include <array>
#include <memory>
#include <vector>

#include "model/item/EquipVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "view/item/EquipItem.h"
#include "view/utils/VSwipePane.h"

namespace view::item {

class EquipBagPage : public rt::Sprite {
public:
    static constexpr int BAG_MAX_SIZE = 20;
    static constexpr int BAG_PAGE_MAX = 9;
    static constexpr int BAG_MAX_ROW = 5;
    static constexpr int BAG_MAX_COLUMN = 4;
    static constexpr double ITEM_SCALE = 1.3, COLUMN_SPACE = 80, ROW_SPACE = 79;
    static constexpr const char* UNLOCKED_CLASS = "com.mirastel.ui.BagBackgroundUnlock";
    static constexpr const char* LOCKED_CLASS = "com.mirastel.ui.BagBackgrouud";
    // The bag windows' pane: one page at a time, at the same place in each window.
    static constexpr double PAGE_WIDTH = 358, PAGE_HEIGHT = 428, PANE_X = 600, PANE_Y = 104;

    using Pages = std::array<std::shared_ptr<EquipBagPage>, BAG_PAGE_MAX>;

    EquipBagPage();
    ~EquipBagPage() override;

    int pageCount() const { return pageCount_; }
    void setPageCount(int value);
    // 20 entries, an item or none per position. A position that keeps its item object is redrawn
    // only with `redrawAll` (items refilled in place redraw through their own update).
    void setEquipItemVO(const std::vector<std::shared_ptr<model::item::EquipVo>>& list, bool redrawAll = true);
    // Every page of `pages` redrawn from the bag's items, each on the page and position of its slot.
    static void fillPages(const Pages& pages, const std::vector<std::shared_ptr<model::item::EquipVo>>& items,
                          bool redrawAll = true);
    // The bag windows' swipe pane ("bagPane", locked to whole pages) with a new page for each page
    // number in `pages`; the pages go into the pane with the first `showBag`.
    static std::shared_ptr<view::utils::VSwipePane> createPane(Pages& pages);
    // The pages redrawn from the bag's items (as `fillPages`), in the pane from then on.
    static void showBag(view::utils::VSwipePane& pane, const Pages& pages,
                        const std::vector<std::shared_ptr<model::item::EquipVo>>& items, bool redrawAll = true);
    const std::array<std::shared_ptr<EquipItem>, BAG_MAX_SIZE>& equipItemList() const { return items_; }
    // None: the position is emptied and taken off the page; a view: the position shows its item.
    void setEquipItem(int position, const std::shared_ptr<EquipItem>& view = nullptr);
    bool unlocked() const { return unlocked_; }

    std::shared_ptr<rt::Bitmap> background;

private:
    void drawBackground();

    std::array<std::shared_ptr<EquipItem>, BAG_MAX_SIZE> items_;
    int pageCount_ = 0;
    bool unlocked_ = false;
};

}  // namespace view::item
