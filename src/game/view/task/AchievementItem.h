#pragma once
// One achievement row: the background by the achievement's index in the full list (even dark, odd
// light), the state icon (claimed, claimable, not reached), the name centred in the first 112 px,
// the experience above the diamond reward at the right, the description, the claim marker and the
// progress "n/max" centred on the row. The row takes the taps; the window decides what they do.
#include <cstdint>
#include <memory>

#include "model/config/task/AchievementVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace view::task {

class AchievementItem : public rt::Sprite {
public:
    using Row = std::shared_ptr<model::config::task::AchievementVo>;
    static constexpr const char* SKIN = "AchievementItemSkin";
    static constexpr const char* BACKGROUND_DARK = "com.mirastel.ui.achievement.AchievementBackground1";
    static constexpr const char* BACKGROUND_LIGHT = "com.mirastel.ui.achievement.AchievementBackground2";
    static constexpr const char* HAS_GET_REWARD = "com.mirastel.ui.achievement.HasGetReward";
    static constexpr const char* CAN_GET_REWARD = "com.mirastel.ui.achievement.CanGetReward";
    static constexpr const char* CAN_NOT_GET_REWARD = "com.mirastel.ui.achievement.CanNotGetReward";
    static constexpr int32_t ROW_WIDTH = 700;
    static constexpr int32_t NAME_WIDTH = 112;

    AchievementItem();

    const Row& achievement() const { return achievement_; }
    // Redraws the row (a null row clears it).
    void setAchievement(Row row);
    int32_t indexColor() const { return indexColor_; }
    void setIndexColor(int32_t index);
    // Redraws from the row record (icon, progress, marker).
    void redraw() { draw(); }

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txDescription;
    rt::DisplayObjectPtr canRecieve;
    std::shared_ptr<rt::Bitmap> background, stateIcon, nameBitmap, expBitmap, diamondBitmap, progressBitmap;
    // The library name of the background and of the state icon shown (empty: none).
    const std::string& backgroundName() const { return backgroundName_; }
    const std::string& stateIconName() const { return stateIconName_; }

private:
    void draw();

    Row achievement_;
    int32_t indexColor_ = 0;
    std::string backgroundName_, stateIconName_;
};

}  // namespace view::task
