#pragma once
// One day's card of the login-streak window: the today or other-day background, the title "第N天"
// with the day's Chinese numeral, up to NUM_REWARD_MAX reward lines (food, stone, gold, diamonds,
// then the equipment, each only when above 0) and the claimed overlay. Takes no input.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "model/config/activity/DailyRewardVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace view::utils {
class BitmapLabel;
}

namespace view::activity {

class DailyRewardItem : public rt::Sprite {
public:
    using Row = std::shared_ptr<model::config::activity::DailyRewardVo>;
    static constexpr size_t NUM_REWARD_MAX = 3;
    static constexpr const char* TODAY = "com.mirastel.ui.activity.DailyRewardToday";
    static constexpr const char* OTHER_DAY = "com.mirastel.ui.activity.DailyRewardOtherDay";
    static constexpr const char* DISABLED = "com.mirastel.ui.activity.DailyRewardDisabled";
    static constexpr const char* EQUIP_ICON = "com.mirastel.ui.equip.icon.";
    static constexpr double ICON_CENTER_X = 50, FIRST_LINE_Y = 70, LINE_PITCH = 55, AMOUNT_X = 90;

    struct Line {
        std::shared_ptr<rt::Bitmap> icon, amount;
    };

    DailyRewardItem();

    const Row& reward() const { return reward_; }
    void setReward(Row row);
    bool isToday() const { return isToday_; }
    void setIsToday(bool v);
    bool hasGet() const { return hasGet_; }
    void setHasGet(bool v);

    std::shared_ptr<rt::Bitmap> background, disabledMask;
    std::shared_ptr<view::utils::BitmapLabel> title;
    std::array<Line, NUM_REWARD_MAX> lines;
    // What each line shows, top first: "food", "stone", "gold", "diamond" or "equip:<id>", with its amount;
    // empty for a line left over.
    const std::array<std::pair<std::string, int32_t>, NUM_REWARD_MAX>& shownLines() const { return shown_; }

private:
    void draw();

    Row reward_;
    bool isToday_ = false;
    bool hasGet_ = false;
    std::array<std::pair<std::string, int32_t>, NUM_REWARD_MAX> shown_{};
};

}  // namespace view::activity
