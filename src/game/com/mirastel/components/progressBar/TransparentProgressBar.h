#pragma once
// The layouts' see-through horizontal bar: a masked bar on its own skin, 150 x 25 by default.
// With showMax off and showAsTime on its text is the time left (max - current, not below 0) as
// hh:mm:ss; the text turns red while current is above max.
#include "com/mirastel/components/progressBar/MaskHProgressBar.h"

namespace com::mirastel::components::progressBar {

class TransparentProgressBar : public MaskHProgressBar {
public:
    static constexpr const char* SKIN = "com.mirastel.ui.common.TransparentProgressBarSkin";
    TransparentProgressBar() : MaskHProgressBar(SKIN) {}
};

}  // namespace com::mirastel::components::progressBar
