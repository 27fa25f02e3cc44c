#pragma once
// Pointer events. Position fields are filled by the input manager before dispatch; localX/localY
// are in the target's space.
#include "platform/display/DisplayObject.h"

namespace rt {

class MouseEvent : public Event {
public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";

    // Roll events do not bubble; every other mouse event does.
    explicit MouseEvent(std::string type, bool bubbles = true, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    double stageX = 0, stageY = 0;
    double localX = 0, localY = 0;
    bool buttonDown = false;
    int delta = 0;
    bool ctrlKey = false, shiftKey = false, altKey = false;
    // ROLL_OUT / MOUSE_OUT: the object entered; ROLL_OVER / MOUSE_OVER: the object left.
    DisplayObject* relatedObject = nullptr;
    // The pointer that caused the event (0 for the mouse).
    int pointerId = 0;
};

}  // namespace rt
