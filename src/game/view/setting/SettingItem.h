#pragma once
// One row of the settings list: its text on the row's layout and the row's control at (486, 2).
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace view::setting {

class SettingItem : public rt::Sprite {
public:
    static constexpr const char* SKIN = "SettingItemSkin";
    static constexpr double BUTTON_X = 486, BUTTON_Y = 2;

    SettingItem();

    const std::string& text() const { return text_; }
    void setText(const std::string& value);
    const rt::DisplayObjectPtr& button() const { return button_; }
    // A different control takes the place of the previous one (removed when it is this row's child).
    void setButton(rt::DisplayObjectPtr value);

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txContent;

private:
    std::string text_;
    rt::DisplayObjectPtr button_;
};

}  // namespace view::setting
