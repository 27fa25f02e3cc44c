#pragma once
// The hero book's inlay page: one chosen piece of equipment with its three gem holes and its six
// combat attributes, beside the bag's nine pages. Gems from the bag wait in open holes as pending
// gems, each with its gold price, until the inlay button sends them in one request; a set gem is
// taken out again for gold; holes 1 and 2 are opened with the silver and the gold hammer. The
// server judges every request; the page redraws from the caches' events. Until the tutorial is
// over only the cells and the button the tutorial asked for respond.
#include <array>
#include <memory>

#include "interfaces/IGuideWindow.h"
#include "model/config/item/EquipTypeVo.h"
#include "model/item/EquipVo.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "view/item/EquipBagPage.h"
#include "view/item/EquipItem.h"
#include "view/item/StoneItem.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/VSwipePane.h"

namespace view::hero {
class HeroBook;
}

namespace view::item {

class EquipSetStoneWin : public rt::Sprite, public interfaces::IGuideWindow {
public:
    static constexpr const char* SKIN = "StoneInlaySkin";
    static constexpr int32_t HOLES = 3;
    // The six attribute rows: life, speed, physical damage and defence, magic damage and defence.
    static constexpr int32_t ATTRIBUTES = 6;

    explicit EquipSetStoneWin(view::hero::HeroBook* book);
    ~EquipSetStoneWin() override;

    const std::shared_ptr<model::item::EquipVo>& equip() const { return equip_; }
    void setEquip(std::shared_ptr<model::item::EquipVo> value);
    // Puts a bag gem into the first free open hole as a pending gem.
    void setStone(const std::shared_ptr<model::item::EquipVo>& stone);
    // Kind 0 takes the set gem out of hole `arg`; the silver and gold hammers open hole 1 or 2 with
    // the hammer in bag slot `arg`; any other kind does nothing.
    void makeHole(int32_t kind, int32_t arg);

    // The pending gems' bag slots (-1 where none) and gold prices, hole by hole.
    const std::array<int32_t, HOLES>& pendingIndices() const { return pendingIndex_; }
    const std::array<int32_t, HOLES>& pendingPrices() const { return pendingPrice_; }
    const std::array<std::shared_ptr<EquipBagPage>, EquipBagPage::BAG_PAGE_MAX>& pages() const { return pages_; }
    EquipItem* highlighted() const { return highlighted_; }

    rt::DisplayObjectPtr getControlsByID(int32_t id) override;
    void scrollToControls(const rt::DisplayObjectPtr&) override {}
    void setScrollEnabled(bool value) override;

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txEquipName, txCost, pageIndex;
    // In the order of ATTRIBUTES: the equipment's values and the pending gems' gain.
    std::array<std::shared_ptr<rt::TextField>, ATTRIBUTES> txValue, txAdd;
    std::shared_ptr<rt::MovieClip> makeHole1, makeHole2;
    std::shared_ptr<EquipItem> icon;
    std::array<std::shared_ptr<StoneItem>, HOLES> holeViews;
    std::shared_ptr<view::utils::BitmapButton> pbInlay;
    std::shared_ptr<view::utils::VSwipePane> bagPane;

private:
    void onAdded();
    void onRemoved();
    void refreshHoles();
    void refresh();
    void showGain();
    void showCost();
    void dropPending(size_t hole);
    void dropAllPending();
    void showHole(size_t hole, std::shared_ptr<model::config::item::EquipTypeVo> row);
    void onInlay();
    void onHoleTap(size_t hole);
    void onBagTap(EquipItem* view);
    void wireCell(const std::shared_ptr<EquipItem>& cell);
    void unwireCell(const std::shared_ptr<EquipItem>& cell);
    bool worn() const { return equip_ && equip_->index == -1; }
    int32_t itemArg() const { return worn() ? equip_->type : equip_->index; }

    view::hero::HeroBook* book_;
    std::shared_ptr<model::item::EquipVo> equip_;
    std::array<int32_t, HOLES> pendingIndex_{-1, -1, -1};
    std::array<int32_t, HOLES> pendingPrice_{};
    // The goods id of each pending gem, to tell whether its bag slot still holds it.
    std::array<int32_t, HOLES> pendingID_{};
    EquipItem* highlighted_ = nullptr;
    std::array<std::shared_ptr<EquipBagPage>, EquipBagPage::BAG_PAGE_MAX> pages_;
    bool fullyWired_ = false;
};

}  // namespace view::item
