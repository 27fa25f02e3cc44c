#pragma once
// A short bounce of a pressed object about a fixed point before its action runs.
#include "platform/Callback.h"
#include "platform/Geometry.h"
#include "platform/display/DisplayObject.h"

namespace effect {

class ClickScaleEffect {
public:
    static constexpr double STEP_TIME = 0.1;
    // 0.1 s to `scale` (x and y factors) about `point` (in the parent's space; it stays in place),
    // 0.1 s back to scale 1 about the same point, then `onDone(params)`.
    static void startEffect(const rt::DisplayObjectPtr& obj, const rt::Point& point, const rt::Point& scale,
                            rt::Callback onDone = {}, rt::Args params = {});
};

}  // namespace effect
