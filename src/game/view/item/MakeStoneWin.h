#pragma once
// The hero book's smelting page: the player's stone, the smelting value's bar, a forge with its
// fire, the smelt button and the bag's nine pages. Each smelt costs MAKE_STONE_PRICE stone and
// raises the smelting value on the server; a gem it hands out arrives as a new bag item, which the
// page announces and flies towards the bag. Until the tutorial is over the page's own taps are idle.
#include <array>
#include <memory>

#include "effect/EffectPlayer.h"
#include "interfaces/IGuideWindow.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "view/item/EquipBagPage.h"
#include "view/item/StoneProgress.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/VSwipePane.h"

namespace model::item {
class ItemEvent;
}
namespace view::hero {
class HeroBook;
}

namespace view::item {

class MakeStoneWin : public rt::Sprite, public interfaces::IGuideWindow {
public:
    static constexpr const char* SKIN = "MakeStoneSkin";
    static constexpr const char* FIRE_EFFECT = "app:/effect/fire.eff";
    static constexpr double FIRE_FRAME_RATE = 5;
    static constexpr int32_t MAKE_STONE_PRICE = 1000;
    // The new gem's flight: from its place to the first point, then into the bag.
    static constexpr double GEM_X = 325, GEM_Y = 230, GEM_FLY_X = 280, GEM_FLY_Y = 200, GEM_TARGET_X = 667, GEM_TARGET_Y = 540;

    explicit MakeStoneWin(view::hero::HeroBook* book);
    ~MakeStoneWin() override;

    const std::array<std::shared_ptr<EquipBagPage>, EquipBagPage::BAG_PAGE_MAX>& pages() const { return pages_; }

    rt::DisplayObjectPtr getControlsByID(int32_t id) override;
    void scrollToControls(const rt::DisplayObjectPtr&) override {}
    void setScrollEnabled(bool) override {}

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txCurrentStone, pageIndex;
    rt::DisplayObjectPtr forge, wood;
    std::shared_ptr<effect::EffectPlayer> fire;
    std::shared_ptr<StoneProgress> progress;
    std::shared_ptr<view::utils::BitmapButton> pbMakeStone;
    std::shared_ptr<view::utils::VSwipePane> bagPane;
    // The picture of a new gem that the flight copies; never on the page.
    std::shared_ptr<rt::Bitmap> stoneBitmap;

private:
    void onAdded();
    void onRemoved();
    void rebuildBag();
    void showStone();
    void onMakeStone();
    void onItemAdded(const model::item::ItemEvent& e);
    void onBagTap(EquipItem* view);

    view::hero::HeroBook* book_;
    std::array<std::shared_ptr<EquipBagPage>, EquipBagPage::BAG_PAGE_MAX> pages_;
};

}  // namespace view::item
