#pragma once
// The shop window: the player's diamonds, gold, stone and food, the VIP level and its progress,
// four tabs of goods sold for diamonds, the column of the channel's real-money packages and the
// VIP book of 12 cards. Built once by the main game layer; its tab and the VIP book's shown state
// last between openings; it follows the role's resources and the VIP gift state only while on
// the stage.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "com/mirastel/components/button/PushButton.h"
#include "model/config/shop/ShopVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace com::mirastel::components::progressBar {
class MaskHProgressBar;
}
namespace view::utils {
class HSwipePane;
class VSwipePane;
}  // namespace view::utils

namespace view::shop {

class DiamondShopItem;
class ShopItem;
class VipDetailCard;

class ShopWin : public rt::Sprite {
public:
    using ButtonPtr = std::shared_ptr<com::mirastel::components::button::PushButton>;
    static constexpr const char* SKIN = "ShopSkin";
    static constexpr int32_t TAB_HOT = 1;
    static constexpr int32_t TAB_RES = 2;
    static constexpr int32_t TAB_GOODS = 3;
    static constexpr int32_t TAB_GIFT = 4;
    static constexpr int32_t VIP_CARDS = 12;
    static constexpr double GOODS_PITCH = 80, RMB_PITCH = 105, VIP_PITCH = 522;
    static constexpr int BAR_HEIGHT = 35;

    ShopWin();
    ~ShopWin() override;

    int32_t selectedTab() const { return selectedTab_; }

    // Whether a real-money row is listed now: a diamond package always; a food, stone or gold row
    // when what it adds (the room below the cap for amount 100, else round(cap x amount / 100)) is
    // above 0 and fits that room; any other kind never.
    static bool getShopItemAvailable(const model::config::shop::ShopVo& row);
    // The contents of gift package `giftID` ("礼包内容" text with its goods and resources), in the
    // tip dialog with an OK button or in the one with a close button only.
    static void showGiftContents(int32_t giftID, bool onTipWin);

    std::shared_ptr<rt::MovieClip> skin;
    ButtonPtr pbHot, pbRes, pbGoods, pbGift, pbVip, pbClose, pbVipClose;
    rt::DisplayObjectPtr vipContainer;
    std::shared_ptr<com::mirastel::components::progressBar::MaskHProgressBar> mcProgress;
    std::shared_ptr<rt::TextField> txtVip;
    // Diamond, gold, stone and food, left to right.
    std::array<std::shared_ptr<rt::Bitmap>, 4> resourceIcons, resourceNumbers;
    std::shared_ptr<rt::Bitmap> vipLevelNumber;
    std::shared_ptr<view::utils::VSwipePane> diamondSwipePane, rmbSwipePane;
    std::shared_ptr<view::utils::HSwipePane> vipSwipePane;

    const std::vector<std::shared_ptr<ShopItem>>& rmbList() const { return rmbList_; }
    const std::vector<std::shared_ptr<DiamondShopItem>>& itemList() const { return itemList_; }
    const std::vector<std::shared_ptr<VipDetailCard>>& cardList() const { return cardList_; }
    // The real-money rows shown, top first.
    std::vector<std::shared_ptr<ShopItem>> shownRmbRows() const;

private:
    void onAdded();
    void onRemoved();
    void onClick(const rt::DisplayObject* target);
    void selectTab(int32_t tab);
    void updateView();
    void onResourceUpdate();
    void redrawCards();
    void onItemClick(rt::Event& e);
    void showVipBook(bool shown);

    int32_t selectedTab_ = TAB_HOT;
    bool listening_ = false;
    std::vector<std::shared_ptr<ShopItem>> rmbList_;
    std::vector<std::shared_ptr<DiamondShopItem>> itemList_;
    std::vector<std::shared_ptr<VipDetailCard>> cardList_;
};

}  // namespace view::shop
