#pragma once
// The task window: three tabs of task rows in a vertical swipe list (main quests still to be
// claimed, the nine building missions, the daily duties). Built once by the main game layer; the
// tab chosen lasts between openings, and an update of a kind not shown rebuilds that kind's rows
// without replacing the list in view. While on the stage it follows the task replies and the
// player state's mission update.
//
// It is the last station of the city tutorial (window 19): its quest rows answer the controls
// 19001-19003, it dispatches Event::COMPLETE on itself each time its quest list is built while
// main task 0 is unclaimed, and onGuideFinish plays the 3 s tutorial-complete celebration.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "com/mirastel/components/button/PushButton.h"
#include "interfaces/IGuideWindow.h"
#include "model/task/DutyDataCache.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace view::utils {
class VSwipePane;
}

namespace view::duty {

class DutyItem;

class DutyWin : public rt::Sprite, public interfaces::IGuideWindow {
public:
    using ButtonPtr = std::shared_ptr<com::mirastel::components::button::PushButton>;
    using ItemPtr = std::shared_ptr<DutyItem>;
    static constexpr const char* SKIN = "DutySkin";
    static constexpr int32_t TAB_MISSION = 1;
    static constexpr int32_t TAB_DUTY = 2;
    static constexpr int32_t TAB_QUEST = 3;
    static constexpr const char* CONGRATULATIONS = "GuideImage";
    static constexpr double ROW_PITCH = 85, LIST_WIDTH = 615, LIST_HEIGHT = 325;
    static constexpr int32_t CELEBRATION_MS = 3000;
    // The light turns about its point (400, 400), placed on the screen centre.
    static constexpr double LIGHT_PIVOT = 400;
    // The flying gift: the gem goods kind, its end point by layout, and its first point.
    static constexpr int32_t GIFT_KIND = 500;
    static constexpr double GIFT_TARGET_X = 874, GIFT_TARGET_X_WIDE = 1050, GIFT_TARGET_Y = 557, GIFT_FLY_X = 480, GIFT_FLY_Y = 200;

    DutyWin();
    ~DutyWin() override;

    int32_t selectedTab() const { return selectedTab_; }
    void changeTab(int32_t tab);
    // The tutorial-complete celebration.
    void onGuideFinish();
    bool celebrating() const { return celebrating_; }

    rt::DisplayObjectPtr getControlsByID(int32_t id) override;
    void scrollToControls(const rt::DisplayObjectPtr&) override {}
    void setScrollEnabled(bool enabled) override;

    // The rows shown, top first.
    std::vector<ItemPtr> shownRows() const;
    // Entry q: the row of main task q while it is unclaimed (else null).
    const std::vector<ItemPtr>& maintaskItemList() const { return maintaskItemList_; }
    const std::array<ItemPtr, model::task::DutyDataCache::MISSIONS>& missionItemList() const { return missionItemList_; }
    const std::vector<ItemPtr>& dutyItemList() const { return dutyItemList_; }

    std::shared_ptr<rt::MovieClip> skin;
    ButtonPtr pbClose, tabQuest, tabMission, tabDuty, pbGift;
    rt::DisplayObjectPtr light;
    std::shared_ptr<view::utils::VSwipePane> swipePane;
    std::shared_ptr<rt::Bitmap> guideFinish;

private:
    void onAdded();
    void onRemoved();
    void onClick(const rt::DisplayObject* target);
    void buildQuestList();
    void buildMissionList();
    void buildDutyList();
    void onMissionUpdate();
    // Shows `rows` (skipping empty entries) when `tab` is the tab selected.
    void showRows(int32_t tab, const std::vector<ItemPtr>& rows);
    void endCelebration();

    int32_t selectedTab_ = TAB_QUEST;
    bool listening_ = false;
    bool celebrating_ = false;
    std::vector<ItemPtr> maintaskItemList_;
    std::array<ItemPtr, model::task::DutyDataCache::MISSIONS> missionItemList_{};
    std::vector<ItemPtr> dutyItemList_;
};

}  // namespace view::duty
