#pragma once
// Turns pointer and key input into events on the display tree of one stage.
//
// Pointers are the mouse (id 0) or fingers (other ids), in stage coordinates. The first pointer
// that goes down is the primary one and drives the mouse events: MOUSE_DOWN, MOUSE_MOVE,
// MOUSE_UP, CLICK (down and up on the same target), MOUSE_OVER/OUT and ROLL_OVER/OUT (with
// buttonDown set while the primary pointer is pressed). Fingers also get TOUCH_BEGIN/MOVE/END.
// A second finger starts a zoom gesture: GESTURE_ZOOM events with the change of the distance
// between the two fingers. With nothing under the pointer the stage is the target.
//
// Keys go to the whole application first (Application::events()), then to the stage's focus (or
// the stage) and up through its parents. A listener that calls preventDefault() consumes it.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/display/Stage.h"

namespace rt {

class InputManager {
public:
    explicit InputManager(std::shared_ptr<Stage> stage);

    void pointerDown(int id, double x, double y);
    void pointerMove(int id, double x, double y);
    void pointerUp(int id, double x, double y);
    // Forgets every pointer (window lost focus); ends a gesture.
    void cancelPointers();
    void mouseWheel(double x, double y, int delta);

    // True when a listener consumed the key.
    bool keyDown(uint32_t keyCode, uint32_t charCode = 0);
    bool keyUp(uint32_t keyCode, uint32_t charCode = 0);

    // The object that a press at (x, y) targets (the stage when nothing else is hit).
    std::shared_ptr<DisplayObject> hitTest(double x, double y) const;
    static std::shared_ptr<DisplayObject> hitTest(const Stage& stage, double x, double y);

    const std::shared_ptr<Stage>& stage() const { return stage_; }

private:
    struct Pointer {
        double x = 0, y = 0;
        std::weak_ptr<DisplayObject> downTarget;
    };
    void dispatchMouse(const std::shared_ptr<DisplayObject>& target, const char* type, double x, double y,
                       DisplayObject* related = nullptr);
    void dispatchTouch(const std::shared_ptr<DisplayObject>& target, const char* type, int id, double x, double y);
    void updateHover(double x, double y);
    void hoverTo(const std::shared_ptr<DisplayObject>& now, double x, double y);
    void zoomMoved();
    bool dispatchKey(const char* type, uint32_t keyCode, uint32_t charCode);

    std::shared_ptr<Stage> stage_;
    std::map<int, Pointer> pointers_;
    int primary_ = -1;
    bool primaryDown_ = false;
    std::weak_ptr<DisplayObject> hover_;
    // Zoom gesture.
    int zoomA_ = -1, zoomB_ = -1;
    double zoomDistance_ = 0;
    std::weak_ptr<DisplayObject> zoomTarget_;
};

}  // namespace rt
