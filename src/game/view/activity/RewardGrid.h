#pragma once
// One day of the check-in calendar: the day's number, the reward's icon and amount from the
// check-in table, and a tick once the day is checked in. Takes no clicks.
#include <cstdint>
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace view::activity {

class RewardGrid : public rt::Sprite {
public:
    static constexpr const char* SKIN = "GridSkin";
    static constexpr const char* EMPTY_CHECK = "EmptyCheck";
    static constexpr const char* UN_CHECK = "UnCheck";
    static constexpr const char* CHECKED = "Checked";
    // The day whose amount is shown ten times over.
    static constexpr int32_t TENFOLD_DAY = 26;

    RewardGrid();

    int32_t day() const { return day_; }
    // Shows day `d` and its reward; a day without a table row shows its number alone.
    void setDay(int32_t d);
    bool checked() const { return checked_; }
    void setChecked(bool value);
    // The library name of the background shown.
    const char* backgroundName() const { return backgroundName_; }

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txDay, txNum;
    rt::DisplayObjectPtr duigou;
    std::shared_ptr<rt::Bitmap> background, icon;

private:
    void setBackground(const char* name);

    int32_t day_ = 0;
    bool checked_ = false;
    const char* backgroundName_ = EMPTY_CHECK;
};

}  // namespace view::activity
