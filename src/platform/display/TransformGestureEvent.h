#pragma once
// Two-finger gestures. GESTURE_ZOOM carries the change of the finger distance since the last zoom
// event as scaleX = scaleY (1.1: fingers 10 % further apart), dispatched on the object under the
// fingers' midpoint when the second finger went down.
#include "platform/display/DisplayObject.h"

namespace rt {

enum class GesturePhase { Begin, Update, End };

class TransformGestureEvent : public Event {
public:
    static constexpr const char* GESTURE_ZOOM = "gestureZoom";

    explicit TransformGestureEvent(std::string type, bool bubbles = true, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    GesturePhase phase = GesturePhase::Update;
    double scaleX = 1, scaleY = 1;
    double stageX = 0, stageY = 0;
    double localX = 0, localY = 0;
};

}  // namespace rt
