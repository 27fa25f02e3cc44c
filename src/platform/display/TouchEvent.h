/*
 * Carries a finger's id and its position, in stage coordinates and in the target's own space;
 * InputManager fills the public fields after construction, before dispatching.
 */
#pragma once
// Finger events; the primary finger also drives the mouse events.
#include "platform/display/DisplayObject.h"

namespace rt {

class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_END = "touchEnd";
    static constexpr const char* TOUCH_TAP = "touchTap";

    explicit TouchEvent(std::string type, bool bubbles = true, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    // InputManager sends no touch event for id 0, the mouse.
    int touchPointID = 0;
    bool isPrimaryTouchPoint = false;
    double stageX = 0, stageY = 0;
    double localX = 0, localY = 0;
};

}  // namespace rt
