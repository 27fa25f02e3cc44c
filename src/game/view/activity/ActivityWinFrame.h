#pragma once
// The frame of the activity windows (potion, compensation gifts, gift code): a full-screen window
// whose layout skin is centred on the 1136 x 640 layout, with the skin's close button. Each window
// wires the close button and fills the skin with its own content.
#include <memory>
#include <string>

#include "com/mirastel/components/button/PushButton.h"
#include "platform/display/MovieClip.h"
#include "view/utils/FullScreenWin.h"

namespace view::activity {

class ActivityWinFrame : public view::utils::FullScreenWin {
public:
    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbClose;

protected:
    ActivityWinFrame(std::string className, const char* skinName);
};

}  // namespace view::activity
