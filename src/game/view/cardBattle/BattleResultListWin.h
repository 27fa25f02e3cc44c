#pragma once
// The battle reports in three tabs (story copies, arena, world map), one row per report of
// CardBattleDataCache's lists, and replays of recorded battles. Built once; it opens on the copy
// tab and then keeps the tab the player left it on. While on the stage it follows the three list
// updates; rows are reused by position. A click on a row's "pbReplay" that did not drag the list
// asks CardBattleController for the replay.
#include <memory>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace com::mirastel::components::button {
class PushButton;
}
namespace view::utils {
class VSwipePane;
}

namespace view::cardBattle {

class ArenaBattleResultItem;
class PVEBattleResultDetailItem;
class WorldMapBattleResultItem;

class BattleResultListWin : public rt::Sprite {
public:
    static constexpr const char* SKIN = "BattleResultListSkin";
    static constexpr int TAB_COPY = 1;
    static constexpr int TAB_ARENA = 2;
    static constexpr int TAB_WORLDMAP = 3;
    static constexpr double PANE_WIDTH = 821, PANE_HEIGHT = 392;
    static constexpr double DETAIL_SPACE = 414, ARENA_SPACE = 75;

    using Button = com::mirastel::components::button::PushButton;

    BattleResultListWin();
    ~BattleResultListWin() override;

    void changeTab(int tab);
    int selectedTab() const { return selectedTab_; }
    // The button of a tab id (the copy tab's for an unknown id).
    std::shared_ptr<Button> tabButton(int tab) const;

    const std::shared_ptr<utils::VSwipePane>& swipePane() const { return swipePane_; }
    const std::shared_ptr<Button>& pbClose() const { return pbClose_; }
    const std::shared_ptr<Button>& tabCopy() const { return tabCopy_; }
    const std::shared_ptr<Button>& tabArena() const { return tabArena_; }
    const std::shared_ptr<Button>& tabWorldMap() const { return tabWorldMap_; }
    const std::vector<std::shared_ptr<PVEBattleResultDetailItem>>& copyRows() const { return copyRows_; }
    const std::vector<std::shared_ptr<ArenaBattleResultItem>>& arenaRows() const { return arenaRows_; }
    const std::vector<std::shared_ptr<WorldMapBattleResultItem>>& worldMapRows() const { return worldMapRows_; }

protected:
    // Rebuilds one tab's rows from the cache; when it is the shown tab the pane lays them out anew.
    virtual void rebuild(int tab);

private:
    void onAdded();
    void onRemoved();
    void showTab();
    void onListClick(rt::Event& e);

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<utils::VSwipePane> swipePane_;
    std::shared_ptr<Button> pbClose_, tabCopy_, tabArena_, tabWorldMap_;
    std::vector<std::shared_ptr<PVEBattleResultDetailItem>> copyRows_;
    std::vector<std::shared_ptr<ArenaBattleResultItem>> arenaRows_;
    std::vector<std::shared_ptr<WorldMapBattleResultItem>> worldMapRows_;
    int selectedTab_ = 0;
};

}  // namespace view::cardBattle
