/*
 * Stacks the city map under a top panel layer and moves the ready-made windows in and out of that
 * panel. The constructor builds the whole set once; after that, opening and closing only change a
 * window's parent, so a window keeps its state between two showings. open, close and closeAll
 * share currentOpenedWin_, which has to follow what the panel holds: open uses it to find the
 * window to put away first. switchOpenClose picks one of the two by the window's parent.
 */
#include "view/layers/UILayer.h"

#include "effect/WindowEffect.h"
#include "model/global/GameConst.h"
#include "view/activity/DailyRewardWin.h"
#include "view/activity/ExchangeWin.h"
#include "view/activity/PotionWin.h"
#include "view/activity/RecieveWin.h"
#include "view/activity/RewardWin.h"
#include "view/alliance/AllianceIconWin.h"
#include "view/arena/ArenaRankWin.h"
#include "view/army/ExpeditionWin.h"
#include "view/army/ExpeditionWinIphone5.h"
#include "view/army/ReinforceWin.h"
#include "view/build/BuildWin.h"
#include "view/build/NewBuildingWin.h"
#include "view/build/UpgradeDetailWin.h"
#include "view/cardBattle/BattleResultListWin.h"
#include "view/city/CityMap.h"
#include "view/city/MainUI.h"
#include "view/hero/HeroBook.h"
#include "view/hero/HeroDetailWin.h"
#include "view/item/EquipDetailWin.h"
#include "view/item/EquipInstructionWin.h"
#include "view/king/KingWin.h"
#include "view/setting/SettingWin.h"
#include "view/shop/ShopWin.h"
#include "view/social/ChatWin.h"
#include "view/task/AchievementWin.h"
#include "view/duty/DutyWin.h"
#include "view/worldMap/EarlyWarningWin.h"
#include "view/worldMap/PlayerPositionInfo.h"

namespace view::layers {

namespace {
// Sets place and scale and hands the same pointer back, so it can wrap make_shared in an
// assignment. A point at x 100 inside the window lands at 64 + 100 * 0.9 = 154 in its parent.
template <class W>
std::shared_ptr<W> small(std::shared_ptr<W> win) {
    win->setX(UILayer::SMALL_WIN_X);
    win->setY(UILayer::SMALL_WIN_Y);
    win->setScaleX(UILayer::SMALL_WIN_SCALE);
    win->setScaleY(UILayer::SMALL_WIN_SCALE);
    return win;
}
}  // namespace

UILayer::UILayer() {
    setName("UILayer");
    cityMap_ = std::make_shared<city::CityMap>();
    // The shift is half the difference of the two layout widths: (1136 - 960) / 2 = 88.
    cityMap_->setX(model::global::GameConst::isIphone5Series() ? 0 : CITY_X_960);
    addChild(cityMap_);
    topPanelLayer_ = std::make_shared<rt::Sprite>();
    // Only the panel itself is switched off for the mouse; the windows in it keep their own
    // setting.
    topPanelLayer_->setMouseEnabled(false);
    addChild(topPanelLayer_);
    mainUI_ = std::make_shared<city::MainUI>();

    // Built once, in this order.
    buildWin_ = small(std::make_shared<build::BuildWin>());
    upgradeDetailWin_ = std::make_shared<build::UpgradeDetailWin>();
    heroBook_ = small(std::make_shared<hero::HeroBook>());
    heroDetailWin_ = std::make_shared<hero::HeroDetailWin>();
    shopWin_ = std::make_shared<shop::ShopWin>();
    // The two classes are kept through a common display object pointer, so callers of the getter
    // need not know which one was built.
    if (model::global::GameConst::isIphone5Series())
        expeditionWin_ = std::make_shared<army::ExpeditionWinIphone5>();
    else
        expeditionWin_ = std::make_shared<army::ExpeditionWin>();
    equipInstructionWin_ = std::make_shared<item::EquipInstructionWin>();
    equipDetailWin_ = std::make_shared<item::EquipDetailWin>();
    achievementWin_ = std::make_shared<task::AchievementWin>();
    kingWin_ = std::make_shared<king::KingWin>();
    chatWin_ = std::make_shared<social::ChatWin>();
    battleResultList_ = std::make_shared<cardBattle::BattleResultListWin>();
    settingWin_ = std::make_shared<setting::SettingWin>();
    arenaRankWin_ = std::make_shared<arena::ArenaRankWin>();
    dailyRewardWin_ = std::make_shared<activity::DailyRewardWin>();
    earlyWarningWin_ = std::make_shared<worldMap::EarlyWarningWin>();
    allianceIconWin_ = std::make_shared<alliance::AllianceIconWin>();
    reinforceWin_ = std::make_shared<army::ReinforceWin>();
    dutyWin_ = std::make_shared<duty::DutyWin>();
    newBuildingWin_ = std::make_shared<build::NewBuildingWin>();
    rewardWin_ = std::make_shared<activity::RewardWin>();
    playerInfoWin_ = std::make_shared<worldMap::PlayerPositionInfo>();
    potionWin_ = std::make_shared<activity::PotionWin>();
    exchangeWin_ = std::make_shared<activity::ExchangeWin>();
    recieveWin_ = std::make_shared<activity::RecieveWin>();
}

UILayer::~UILayer() = default;

void UILayer::open(const rt::DisplayObjectPtr& win, bool fade) {
    // The city is refused because adding it to the panel would take it out of its place at the
    // bottom.
    if (!win || win == currentOpenedWin_ || win == cityMap_) return;
    // Has to come before the assignment below, since close clears currentOpenedWin_ when it is
    // given the current window.
    if (currentOpenedWin_) close(currentOpenedWin_);
    if (!fade)
        topPanelLayer_->addChild(win);
    else
        effect::WindowEffect::open(win, topPanelLayer_);
    currentOpenedWin_ = win;
}

void UILayer::close(const rt::DisplayObjectPtr& win, bool, bool) {
    if (!win || win == cityMap_) return;
    if (auto* parent = win->parent()) parent->removeChild(win.get());
    // Stays the last step: open passes currentOpenedWin_ itself by reference, so `win` is null
    // after this reset.
    if (win == currentOpenedWin_) currentOpenedWin_.reset();
}

void UILayer::closeAll() {
    while (topPanelLayer_->numChildren() > 0) topPanelLayer_->removeChildAt(topPanelLayer_->numChildren() - 1);
    // Without this, open would take the last window for the current one and ignore a request to
    // show it again.
    currentOpenedWin_.reset();
}

void UILayer::switchOpenClose(const rt::DisplayObjectPtr& win) {
    // Asks the parent and not currentOpenedWin_, so it goes by what is really in the panel. A null
    // `win` goes to open, which ignores it.
    if (win && win->parent() == topPanelLayer_.get())
        close(win);
    else
        open(win);
}

}  // namespace view::layers
