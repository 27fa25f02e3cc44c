#pragma once
// The main game layer: the city scene at the bottom and above it the top panel layer, in which at
// most one window is open at a time. Every main window is built once, with the layer, and handed
// out by its getter; any controller or view opens a window by asking the layer for it.
#include <memory>

#include "platform/display/Sprite.h"

namespace view::activity {
class DailyRewardWin;
class ExchangeWin;
class PotionWin;
class RecieveWin;
class RewardWin;
}  // namespace view::activity
namespace view::alliance {
class AllianceIconWin;
}
namespace view::arena {
class ArenaRankWin;
}
namespace view::army {
class ReinforceWin;
}
namespace view::build {
class BuildWin;
class NewBuildingWin;
class UpgradeDetailWin;
}  // namespace view::build
namespace view::cardBattle {
class BattleResultListWin;
}
namespace view::city {
class CityMap;
class MainUI;
}  // namespace view::city
namespace view::hero {
class HeroBook;
class HeroDetailWin;
}  // namespace view::hero
namespace view::item {
class EquipDetailWin;
class EquipInstructionWin;
}  // namespace view::item
namespace view::king {
class KingWin;
}
namespace view::setting {
class SettingWin;
}
namespace view::shop {
class ShopWin;
}
namespace view::social {
class ChatWin;
}
namespace view::duty {
class DutyWin;
}
namespace view::task {
class AchievementWin;
}  // namespace view::task
namespace view::worldMap {
class EarlyWarningWin;
class PlayerPositionInfo;
}  // namespace view::worldMap

namespace view::layers {

class UILayer : public rt::Sprite {
public:
    // The building window and the hero book are shown at 90 % with their corner here.
    static constexpr double SMALL_WIN_X = 64, SMALL_WIN_Y = 40, SMALL_WIN_SCALE = 0.9;
    // The city's x on the 960-wide layout, making up for the layer's own shift.
    static constexpr double CITY_X_960 = 88;

    UILayer();
    ~UILayer() override;

    // Closes the current window and shows `win` (faded in unless `fade` is false); nothing for the
    // current window or the city.
    void open(const rt::DisplayObjectPtr& win, bool fade = true);
    // Takes `win` off its parent at once (never the city); the two flags change nothing.
    void close(const rt::DisplayObjectPtr& win, bool = true, bool = true);
    // Closes `win` when it is in the top panel layer, else opens it.
    void switchOpenClose(const rt::DisplayObjectPtr& win);
    // Takes every window off the top panel layer at once (a logout: the next login finds the city
    // bare).
    void closeAll();

    const std::shared_ptr<city::CityMap>& cityMap() const { return cityMap_; }
    const std::shared_ptr<city::MainUI>& mainUI() const { return mainUI_; }
    const rt::DisplayObjectPtr& currentOpenedWin() const { return currentOpenedWin_; }
    const std::shared_ptr<rt::Sprite>& topPanelLayer() const { return topPanelLayer_; }

    const std::shared_ptr<build::BuildWin>& buildWin() const { return buildWin_; }
    const std::shared_ptr<build::UpgradeDetailWin>& upgradeDetailWin() const { return upgradeDetailWin_; }
    const std::shared_ptr<hero::HeroBook>& heroBook() const { return heroBook_; }
    const std::shared_ptr<hero::HeroDetailWin>& heroDetailWin() const { return heroDetailWin_; }
    const std::shared_ptr<shop::ShopWin>& shopWin() const { return shopWin_; }
    // ExpeditionWin on the 960-wide layout, ExpeditionWinIphone5 on the 1136-wide one.
    const rt::DisplayObjectPtr& expeditionWin() const { return expeditionWin_; }
    const std::shared_ptr<item::EquipInstructionWin>& equipInstructionWin() const { return equipInstructionWin_; }
    const std::shared_ptr<item::EquipDetailWin>& equipDetailWin() const { return equipDetailWin_; }
    const std::shared_ptr<task::AchievementWin>& achievementWin() const { return achievementWin_; }
    const std::shared_ptr<king::KingWin>& kingWin() const { return kingWin_; }
    const std::shared_ptr<social::ChatWin>& chatWin() const { return chatWin_; }
    const std::shared_ptr<cardBattle::BattleResultListWin>& battleResultList() const { return battleResultList_; }
    const std::shared_ptr<setting::SettingWin>& settingWin() const { return settingWin_; }
    const std::shared_ptr<arena::ArenaRankWin>& arenaRankWin() const { return arenaRankWin_; }
    const std::shared_ptr<activity::DailyRewardWin>& dailyRewardWin() const { return dailyRewardWin_; }
    const std::shared_ptr<worldMap::EarlyWarningWin>& earlyWarningWin() const { return earlyWarningWin_; }
    const std::shared_ptr<alliance::AllianceIconWin>& allianceIconWin() const { return allianceIconWin_; }
    const std::shared_ptr<army::ReinforceWin>& reinforceWin() const { return reinforceWin_; }
    const std::shared_ptr<duty::DutyWin>& dutyWin() const { return dutyWin_; }
    const std::shared_ptr<build::NewBuildingWin>& newBuildingWin() const { return newBuildingWin_; }
    const std::shared_ptr<activity::RewardWin>& rewardWin() const { return rewardWin_; }
    const std::shared_ptr<worldMap::PlayerPositionInfo>& playerInfoWin() const { return playerInfoWin_; }
    const std::shared_ptr<activity::PotionWin>& potionWin() const { return potionWin_; }
    const std::shared_ptr<activity::ExchangeWin>& exchangeWin() const { return exchangeWin_; }
    const std::shared_ptr<activity::RecieveWin>& recieveWin() const { return recieveWin_; }

private:
    std::shared_ptr<city::CityMap> cityMap_;
    std::shared_ptr<rt::Sprite> topPanelLayer_;
    std::shared_ptr<city::MainUI> mainUI_;
    rt::DisplayObjectPtr currentOpenedWin_;

    std::shared_ptr<build::BuildWin> buildWin_;
    std::shared_ptr<build::UpgradeDetailWin> upgradeDetailWin_;
    std::shared_ptr<hero::HeroBook> heroBook_;
    std::shared_ptr<hero::HeroDetailWin> heroDetailWin_;
    std::shared_ptr<shop::ShopWin> shopWin_;
    rt::DisplayObjectPtr expeditionWin_;
    std::shared_ptr<item::EquipInstructionWin> equipInstructionWin_;
    std::shared_ptr<item::EquipDetailWin> equipDetailWin_;
    std::shared_ptr<task::AchievementWin> achievementWin_;
    std::shared_ptr<king::KingWin> kingWin_;
    std::shared_ptr<social::ChatWin> chatWin_;
    std::shared_ptr<cardBattle::BattleResultListWin> battleResultList_;
    std::shared_ptr<setting::SettingWin> settingWin_;
    std::shared_ptr<arena::ArenaRankWin> arenaRankWin_;
    std::shared_ptr<activity::DailyRewardWin> dailyRewardWin_;
    std::shared_ptr<worldMap::EarlyWarningWin> earlyWarningWin_;
    std::shared_ptr<alliance::AllianceIconWin> allianceIconWin_;
    std::shared_ptr<army::ReinforceWin> reinforceWin_;
    std::shared_ptr<duty::DutyWin> dutyWin_;
    std::shared_ptr<build::NewBuildingWin> newBuildingWin_;
    std::shared_ptr<activity::RewardWin> rewardWin_;
    std::shared_ptr<worldMap::PlayerPositionInfo> playerInfoWin_;
    std::shared_ptr<activity::PotionWin> potionWin_;
    std::shared_ptr<activity::ExchangeWin> exchangeWin_;
    std::shared_ptr<activity::RecieveWin> recieveWin_;
};

}  // namespace view::layers
