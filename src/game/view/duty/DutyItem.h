#pragma once
// One row of the task window: a main quest (defeat a story copy), a building mission (raise a
// building type to a level) or a daily duty. It shows its kind's icon, its text, its prize and at
// most one button: claim, or go to where the task is done. The row takes no clicks itself, only
// its buttons do; the last of questID, missionID and dutyID set decides its kind.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace view::utils {
class BitmapButton;
}
namespace view::cardBattle {
class PrizeEquipItem;
}

namespace view::duty {

class DutyItem : public rt::Sprite {
public:
    static constexpr int32_t QUEST_TYPE = 1;
    static constexpr int32_t MISSION_TYPE = 2;
    static constexpr int32_t DUTY_TYPE = 3;
    static constexpr const char* BACKGROUND_DARK = "AchievementBackground1";
    static constexpr const char* BACKGROUND_LIGHT = "AchievementBackground2";
    static constexpr const char* DIAMOND_ICON = "DiamondIcon";
    static constexpr const char* RECEIVE_TAB = "ReceiveTab";
    static constexpr uint32_t TEXT_COLOR = 0xDDDDDD;
    static constexpr int TEXT_SIZE = 20;
    static constexpr uint32_t CLAIM_COOLDOWN = 500;
    // Prize of main tasks 0-19: equipment row 1019, then one row further for every 20 tasks.
    static constexpr int32_t QUEST_PRIZE_BASE = 1019;

    DutyItem();

    int32_t kind() const { return kind_; }
    int32_t questID() const { return questID_; }
    void setQuestID(int32_t q);
    void setMissionID(int32_t m);
    int32_t dutyID() const { return dutyID_; }
    void setDutyID(int32_t d);
    // The target level of a mission row.
    int32_t level() const { return level_; }

    // The background picture's library name and the text drawn.
    const char* backgroundName() const { return backgroundName_; }
    const std::string& shownText() const { return shownText_; }
    // The buttons and the claimed marker while shown (their parent is this row).
    bool goShown() const;
    bool getRewardShown() const;
    bool receivedShown() const;

    std::shared_ptr<view::utils::BitmapButton> pbGo, pbGetReward, tabGetReward;
    std::shared_ptr<rt::Bitmap> background, typeIcon, textBitmap, diamondIcon, diamondAmount;
    std::shared_ptr<view::cardBattle::PrizeEquipItem> prize;

private:
    void begin(int32_t kind, int32_t number);
    void setText(const std::string& text);
    void show(const rt::DisplayObjectPtr& child, bool shown);
    void drawQuest();
    void drawMission();
    void drawDuty();
    void onGo();
    void onGetReward();

    int32_t kind_ = 0;
    int32_t questID_ = -1;
    int32_t missionID_ = -1;
    int32_t dutyID_ = 0;
    int32_t level_ = 0;
    const char* backgroundName_ = BACKGROUND_DARK;
    std::string shownText_;
};

}  // namespace view::duty
