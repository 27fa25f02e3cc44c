#pragma once
// The gift-code window: an input field of at most 60 characters and a GET button that sends the
// field's text unchanged (an empty one too). The field keeps its text between openings; the close
// button toggles the window shut.
#include <memory>

#include "com/mirastel/components/button/PushButton.h"
#include "platform/display/MovieClip.h"
#include "view/activity/ActivityWinFrame.h"
#include "platform/text/TextField.h"

namespace view::utils {
class BitmapButton;
}

namespace view::activity {

class ExchangeWin : public ActivityWinFrame {
public:
    static constexpr const char* SKIN = "Activation";
    static constexpr int MAX_CODE_CHARS = 60;

    ExchangeWin();

    std::shared_ptr<rt::TextField> txInput;
    std::shared_ptr<view::utils::BitmapButton> pbGet;
};

}  // namespace view::activity
