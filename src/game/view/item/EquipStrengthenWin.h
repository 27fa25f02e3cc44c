#pragma once
// The hero book's strengthening page: one chosen item with its chance of success (raised by up to
// three lucky stones), its gold, diamond and time costs and the gain of its attributes, beside the
// bag's nine pages. Strengthening is paid in gold or diamonds; the player's cool-down counts down
// and can be cleared for diamonds. The server judges every request; the page redraws from the
// caches' events. Until the tutorial is over only the gold button and the stone slots respond.
#include <array>
#include <memory>

#include "com/mirastel/components/button/PushButton.h"
#include "interfaces/IGuideWindow.h"
#include "model/config/item/EquipStrengthenVo.h"
#include "model/item/EquipVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "view/item/EquipBagPage.h"
#include "view/item/EquipItem.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/VSwipePane.h"

namespace view::hero {
class HeroBook;
}

namespace view::item {

class EquipStrengthenWin : public rt::Sprite, public interfaces::IGuideWindow {
public:
    static constexpr const char* SKIN = "StrengthenSkin";
    static constexpr const char* STONE_OFF = "PlusStone";
    static constexpr const char* STONE_ON = "Lucky_Stone";
    static constexpr int32_t LUCKY_STONE_MAX = 3;
    static constexpr int32_t LUCKY_STONE_PERCENT = 5;
    static constexpr int32_t ATTRIBUTE_ROWS = 3;

    explicit EquipStrengthenWin(view::hero::HeroBook* book);
    ~EquipStrengthenWin() override;

    const std::shared_ptr<model::item::EquipVo>& equip() const { return equip_; }
    void setEquip(std::shared_ptr<model::item::EquipVo> value);
    int32_t luckyStones() const { return luckyStones_; }
    // Whole seconds of the player's cool-down as last computed (counted down once a second).
    int32_t remaining() const { return remaining_; }
    const std::array<std::shared_ptr<EquipBagPage>, EquipBagPage::BAG_PAGE_MAX>& pages() const { return pages_; }
    EquipItem* highlighted() const { return highlighted_; }

    rt::DisplayObjectPtr getControlsByID(int32_t id) override;
    void scrollToControls(const rt::DisplayObjectPtr&) override {}
    void setScrollEnabled(bool) override {}

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txEquipName, txLevel, txPercent, txGold, txDiamond, txTime, pageIndex;
    std::array<std::shared_ptr<rt::TextField>, ATTRIBUTE_ROWS> txAttributeType, txAttributeValue, txAttributeAdd;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbClear;
    std::shared_ptr<rt::DisplayObject> magicCircle;
    std::shared_ptr<EquipItem> icon;
    // Tap targets of the lucky-stone slots, each holding its bitmap.
    std::array<std::shared_ptr<rt::Sprite>, LUCKY_STONE_MAX> stoneSlots;
    std::array<std::shared_ptr<rt::Bitmap>, LUCKY_STONE_MAX> stoneBitmaps;
    std::shared_ptr<view::utils::BitmapButton> pbGold, pbDiamond;
    std::shared_ptr<view::utils::VSwipePane> bagPane;

private:
    void onAdded();
    void onRemoved();
    void refresh();
    void clearEquip();
    void rebuildBag();
    void startCountDown();
    void stopCountDown();
    void tick();
    void showTimeCost();
    void toggleStone(size_t slot);
    // The first three checks shared by both buttons; false when one refused.
    bool canStrengthen();
    void send(bool useDiamond);
    void openShop();
    void onGold();
    void onDiamond();
    void onClear();
    void onBagTap(EquipItem* view);

    view::hero::HeroBook* book_;
    std::shared_ptr<model::item::EquipVo> equip_;
    std::shared_ptr<model::config::item::EquipStrengthenVo> row_;
    std::array<bool, LUCKY_STONE_MAX> stoneOn_{};
    int32_t luckyStones_ = 0;
    int32_t remaining_ = 0;
    EquipItem* highlighted_ = nullptr;
    std::array<std::shared_ptr<EquipBagPage>, EquipBagPage::BAG_PAGE_MAX> pages_;
    bool fullyWired_ = false;
};

}  // namespace view::item
