#pragma once
// The hero book's equipment page: one recruited hero (picture, level, fighting value, army,
// attributes, soldiers, skill, experience) with the four items it wears, beside the bag as nine
// pages of 20 slots in a vertical pane that moves a page at a time. A tapped item opens the
// detail window; a bag equipment previews the hero's attributes as if it replaced the item worn
// in its slot (green where they rise, red where they fall). Sort and expand the bag. Until the
// tutorial is over only the controls it asks for respond.
#include <array>
#include <memory>
#include <vector>

#include "com/mirastel/components/button/PushButton.h"
#include "com/mirastel/components/progressBar/ProgressBar.h"
#include "effect/EffectPlayer.h"
#include "interfaces/IGuideWindow.h"
#include "model/hero/HeroVo.h"
#include "model/item/EquipVo.h"
#include "model/item/IEquipItem.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "view/hero/HeroStatsBlock.h"
#include "view/item/EquipBagPage.h"
#include "view/item/HeroEquipItem.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/VSwipePane.h"

namespace view::hero {
class HeroBook;
}

namespace view::item {

class EquipPage : public rt::Sprite, public view::hero::HeroStatsBlock, public interfaces::IGuideWindow {
public:
    static constexpr const char* SKIN = "EquipPageSkin";
    static constexpr const char* PICTURE_FILE = "app:/effect/HeroFull.eff";
    static constexpr uint32_t SORT_COOLDOWN = 500;

    explicit EquipPage(view::hero::HeroBook* book);
    ~EquipPage() override;

    void setSelectedHero(std::shared_ptr<model::hero::HeroVo> hero) { selectedHero_ = std::move(hero); }
    const std::shared_ptr<model::hero::HeroVo>& selectedHero() const { return selectedHero_; }
    // The selected bag or worn slot view, or none.
    model::item::IEquipItem* selectedItem() const { return selectedItem_; }
    const std::array<std::shared_ptr<EquipBagPage>, EquipBagPage::BAG_PAGE_MAX>& pages() const { return pages_; }

    rt::DisplayObjectPtr getControlsByID(int32_t id) override;
    void scrollToControls(const rt::DisplayObjectPtr&) override {}
    void setScrollEnabled(bool enabled) override { bagPane->setScrollEnabled(enabled); }

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> pageIndex;
    std::shared_ptr<com::mirastel::components::progressBar::ProgressBar> expProgress;
    std::shared_ptr<view::utils::BitmapButton> pbOrder, pbEnlarge;
    std::shared_ptr<view::utils::VSwipePane> bagPane;
    std::shared_ptr<effect::EffectPlayer> picture;
    std::shared_ptr<rt::Bitmap> skillIcon;
    std::array<std::shared_ptr<HeroEquipItem>, model::hero::HeroVo::EQUIP_COUNT> equipSlots;

private:
    void onAdded();
    void onRemoved();
    bool guideDone() const;
    void showHero(const std::shared_ptr<model::hero::HeroVo>& hero);
    void clearHero();
    void changeHero(int by);
    // A bag or worn slot view (its item), or none.
    void selectItem(model::item::IEquipItem* item, EquipItem* bagView);
    void openDetail(const std::shared_ptr<model::item::EquipVo>& equip);
    void compare();
    // Items that kept their object are redrawn only with `redrawAll` (the page was away from the
    // display and missed their updates).
    void rebuild(bool redrawAll = false);
    void onBagTap(EquipItem* view);
    void onExpand();
    // The bag view that shows `equip`, or none.
    EquipItem* viewOf(const std::shared_ptr<model::item::EquipVo>& equip) const;

    view::hero::HeroBook* book_;
    std::shared_ptr<model::hero::HeroVo> selectedHero_;
    model::item::IEquipItem* selectedItem_ = nullptr;
    EquipItem* highlighted_ = nullptr;
    std::array<std::shared_ptr<EquipBagPage>, EquipBagPage::BAG_PAGE_MAX> pages_;
    bool guideChangeUsed_ = false;
};

}  // namespace view::item
