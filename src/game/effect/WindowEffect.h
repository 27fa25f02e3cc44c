#pragma once
// Fades windows in when they open and out before they are taken away (0.3 s, the tweening
// package's default ease).
#include "platform/display/DisplayObjectContainer.h"

namespace effect {

class WindowEffect {
public:
    static constexpr double FADE_TIME = 0.3;
    // Adds `win` to `container` and fades it in from hidden; nothing when it is already a child.
    static void open(const rt::DisplayObjectPtr& win, const std::shared_ptr<rt::DisplayObjectContainer>& container);
    // Fades `win` out (hidden at 0), then takes it off its parent if it still has one; nothing for
    // an object without a parent.
    static void close(const rt::DisplayObjectPtr& win);
};

}  // namespace effect
