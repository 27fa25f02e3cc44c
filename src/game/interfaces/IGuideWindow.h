#pragma once
// What a window offers the tutorial overlay: the controls a guide step names, bringing one into
// view, and locking the window's ways out while a step points into it.
#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace interfaces {

class IGuideWindow {
public:
    virtual ~IGuideWindow() = default;
    // The control named by a control id (window id x 1000 + n), whether or not it is on the stage
    // at the moment; null for an id the window does not know.
    virtual rt::DisplayObjectPtr getControlsByID(int32_t id) = 0;
    // Brings the control into view (windows that do not scroll do nothing).
    virtual void scrollToControls(const rt::DisplayObjectPtr& control) = 0;
    // false while a step points into the window, true again when it ends.
    virtual void setScrollEnabled(bool enabled) = 0;
};

}  // namespace interfaces
