#pragma once
// The login-streak window: one half-size card per daily-reward row in day order, four to a row
// (each further row shifted right), and the sign-in button below, centred on the screen, which
// claims on every tap. Built once from the table; it has no close control (the claim's
// confirmation, its refusal as already taken, a new entry into the game or another window closes
// it; only its panel takes taps). setDay marks the days
// before as claimed and the day as today; a day outside the cards changes nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace view::utils {
class BitmapButton;
}

namespace view::activity {

class DailyRewardItem;

class DailyRewardWin : public rt::Sprite {
public:
    static constexpr const char* SKIN = "DailyRewardSkin";
    static constexpr int32_t COLUMNS = 4;
    static constexpr double CARD_SCALE = 0.5, COLUMN_PITCH = 155, ROW_PITCH = 145, ROW_SHIFT = 80;
    static constexpr double CARDS_X = 78, CARDS_Y = 66, BUTTON_Y = 396;

    DailyRewardWin();

    void setDay(int32_t day);

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<view::utils::BitmapButton> pbSignIn;
    const std::vector<std::shared_ptr<DailyRewardItem>>& cards() const { return cards_; }

private:
    std::vector<std::shared_ptr<DailyRewardItem>> cards_;
};

}  // namespace view::activity
