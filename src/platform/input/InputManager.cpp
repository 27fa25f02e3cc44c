/*
 * Turns raw pointer, wheel and key input into events on the display tree. Pointer calls find the
 * topmost target with findTarget, then send touch events and, for the primary pointer, mouse
 * events; hoverTo derives the over and out events from the change of target. Pointer id 0 is the
 * mouse, other ids are fingers. The first pointer down becomes primary, and a second one starts a
 * zoom gesture that holds back mouse moves until either finger lifts. Targets are kept as weak
 * references, so an object removed and freed between two calls is simply skipped.
 */
#include "platform/input/InputManager.h"

#include <cmath>
#include <vector>

#include "platform/Application.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Projection.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TransformGestureEvent.h"

namespace rt {
namespace {

// Content means something was hit that cannot be a target itself, such as a Shape; the container
// above then decides. Containers return Target or None, never Content.
enum class Hit { None, Content, Target };
struct HitResult {
    Hit kind = Hit::None;
    const DisplayObject* target = nullptr;
};

// Topmost first. A hit on content (drawing, bitmap, non-interactive child) makes the nearest
// mouse-enabled container the target; a disabled container's own drawing lets the press through.
HitResult findTarget(const DisplayObject& o, Point global) {
    if (!o.visible() || o.isMask()) return {};
    if (o.isTurned()) {
        // Through the projection's inverse: the point where the flat object would be hit.
        const auto flat = Projection::flatten(o, global);
        if (!flat) return {};
        // From here on the flattened point stands in for the original, for the children too, since
        // the matrices below leave the turn out.
        global = *flat;
    }
    Matrix world = o.concatenatedMatrix();
    Point local = world.inverted().transform(global);
    if (o.scrollRect() && !o.scrollRect()->contains(local.x, local.y)) return {};
    if (o.mask() && !o.mask()->hitsAsMaskOf(o, global)) return {};
    auto* c = dynamic_cast<const DisplayObjectContainer*>(&o);
    if (!c) {
        if (!o.hitTestContent(local)) return {};
        if (o.isInteractive()) return o.mouseEnabled() ? HitResult{Hit::Target, &o} : HitResult{};
        return {Hit::Content, nullptr};
    }
    // What this container answers when it is hit itself. With mouseEnabled off it is None, so the
    // caller goes on to look at siblings underneath.
    HitResult self = o.mouseEnabled() ? HitResult{Hit::Target, &o} : HitResult{};
    if (auto* sprite = dynamic_cast<const Sprite*>(&o); sprite && sprite->hitArea()) {
        // The hit area decides for the sprite; children still take their own presses.
        if (c->mouseChildren())
            for (auto it = c->children().rbegin(); it != c->children().rend(); ++it) {
                HitResult r = findTarget(**it, global);
                if (r.kind == Hit::Target) return r;
            }
        return sprite->hitArea()->hitsGlobal(global) ? self : HitResult{};
    }
    // Children are drawn in list order, so walking backwards meets the topmost first.
    for (auto it = c->children().rbegin(); it != c->children().rend(); ++it) {
        HitResult r = findTarget(**it, global);
        if (r.kind == Hit::None) continue;
        // With mouseChildren off, a hit on any child counts as a hit on this container.
        if (!c->mouseChildren()) return self;
        if (r.kind == Hit::Target) return r;
        return self;  // content of a non-interactive child
    }
    if (o.hitTestContent(local)) return self;
    return {};
}

// Holds shared pointers so that the objects outlive listeners that remove them while the chain is
// being walked.
std::vector<std::shared_ptr<DisplayObject>> chainOf(const std::shared_ptr<DisplayObject>& o) {
    std::vector<std::shared_ptr<DisplayObject>> out;
    for (DisplayObject* p = o.get(); p; p = p->parent())
        if (auto sp = p->weak_from_this().lock()) out.push_back(sp);
    return out;  // target first, root last
}

}  // namespace

InputManager::InputManager(std::shared_ptr<Stage> stage) : stage_(std::move(stage)) {}

// Falls back to the stage when nothing was hit, so a press on empty space still has a target.
std::shared_ptr<DisplayObject> InputManager::hitTest(const Stage& stage, double x, double y) {
    HitResult r = findTarget(stage, Point{x, y});
    const DisplayObject* t = r.kind == Hit::Target && r.target ? r.target : &stage;
    // Null only for a stage not owned by a shared_ptr; every child is.
    return std::const_pointer_cast<DisplayObject>(t->weak_from_this().lock());
}

std::shared_ptr<DisplayObject> InputManager::hitTest(double x, double y) const {
    if (!stage_) return nullptr;
    return hitTest(*stage_, x, y);
}

void InputManager::dispatchMouse(const std::shared_ptr<DisplayObject>& target, const char* type, double x, double y,
                                 DisplayObject* related) {
    if (!target) return;
    std::string t = type;
    // Roll events do not bubble because hoverTo sends one to each object concerned; bubbling would
    // deliver them to ancestors again.
    bool bubbles = t != MouseEvent::ROLL_OVER && t != MouseEvent::ROLL_OUT;
    MouseEvent e(t, bubbles);
    e.stageX = x;
    e.stageY = y;
    Point local = target->globalToLocal(Point{x, y});
    e.localX = local.x;
    e.localY = local.y;
    e.buttonDown = primaryDown_;
    e.relatedObject = related;
    e.pointerId = primary_ < 0 ? 0 : primary_;
    target->dispatchEvent(e);
}

void InputManager::dispatchTouch(const std::shared_ptr<DisplayObject>& target, const char* type, int id, double x,
                                 double y) {
    // Id 0 is the mouse, which produces no touch events.
    if (!target || id == 0) return;
    TouchEvent e(type);
    e.touchPointID = id;
    e.isPrimaryTouchPoint = id == primary_;
    e.stageX = x;
    e.stageY = y;
    Point local = target->globalToLocal(Point{x, y});
    e.localX = local.x;
    e.localY = local.y;
    target->dispatchEvent(e);
}

void InputManager::updateHover(double x, double y) { hoverTo(hitTest(x, y), x, y); }

// Moves the hover from the old target to the new one; null means the pointer has left. With chains
// a, p, stage and b, p, stage, a gets MOUSE_OUT and ROLL_OUT, then b gets MOUSE_OVER and
// ROLL_OVER, while p gets no roll event because it stays under the pointer.
void InputManager::hoverTo(const std::shared_ptr<DisplayObject>& now, double x, double y) {
    std::shared_ptr<DisplayObject> old = hover_.lock();
    if (now == old) return;
    // Stored before any dispatch, so a listener that triggers another hover update starts from the
    // new target.
    hover_ = now;
    auto oldChain = old ? chainOf(old) : std::vector<std::shared_ptr<DisplayObject>>{};
    auto newChain = now ? chainOf(now) : std::vector<std::shared_ptr<DisplayObject>>{};
    auto inChain = [](const std::vector<std::shared_ptr<DisplayObject>>& ch, const DisplayObject* o) {
        for (auto& c : ch)
            if (c.get() == o) return true;
        return false;
    };
    if (old) dispatchMouse(old, MouseEvent::MOUSE_OUT, x, y, now.get());
    // ROLL_OUT from the old target up to (not including) the common ancestor.
    for (auto& o : oldChain) {
        if (inChain(newChain, o.get())) break;
        dispatchMouse(o, MouseEvent::ROLL_OUT, x, y, now.get());
    }
    if (now) dispatchMouse(now, MouseEvent::MOUSE_OVER, x, y, old.get());
    // ROLL_OVER from below the common ancestor down to the new target.
    std::vector<std::shared_ptr<DisplayObject>> entering;
    for (auto& o : newChain) {
        if (inChain(oldChain, o.get())) break;
        entering.push_back(o);
    }
    // The chain runs from target to root, so it is reversed to let outer objects hear ROLL_OVER
    // first.
    for (auto it = entering.rbegin(); it != entering.rend(); ++it)
        dispatchMouse(*it, MouseEvent::ROLL_OVER, x, y, old.get());
}

void InputManager::pointerDown(int id, double x, double y) {
    if (!stage_) return;
    Pointer& p = pointers_[id];
    p.x = x;
    p.y = y;
    std::shared_ptr<DisplayObject> target = hitTest(x, y);
    // Remembered for pointerUp, which compares it with the release target to decide on a CLICK.
    p.downTarget = target;
    dispatchTouch(target, TouchEvent::TOUCH_BEGIN, id, x, y);
    if (primary_ < 0) {
        primary_ = id;
        primaryDown_ = true;
        updateHover(x, y);
        dispatchMouse(target, MouseEvent::MOUSE_DOWN, x, y);
    } else if (id != primary_ && zoomA_ < 0 && pointers_.count(primary_)) {
        // Second finger: a zoom gesture on what lies under the two fingers' midpoint.
        zoomA_ = primary_;
        // zoomA_ at or above 0 marks a running gesture, so a third finger does not start another.
        // The target found here stays the same for the whole gesture, even if the fingers move off
        // it.
        zoomB_ = id;
        const Pointer& a = pointers_[zoomA_];
        zoomDistance_ = std::hypot(a.x - x, a.y - y);
        zoomTarget_ = hitTest((a.x + x) / 2, (a.y + y) / 2);
        auto zt = zoomTarget_.lock();
        if (zt) {
            TransformGestureEvent e(TransformGestureEvent::GESTURE_ZOOM);
            e.phase = GesturePhase::Begin;
            e.stageX = (a.x + x) / 2;
            e.stageY = (a.y + y) / 2;
            zt->dispatchEvent(e);
        }
    }
}

void InputManager::zoomMoved() {
    auto zt = zoomTarget_.lock();
    const Pointer& a = pointers_[zoomA_];
    const Pointer& b = pointers_[zoomB_];
    double d = std::hypot(a.x - b.x, a.y - b.y);
    // No ratio can be formed with a zero distance, so the new distance just becomes the base for
    // the next move. Fingers going from 100 to 0 and then to 50 apart send nothing; the next move
    // is measured from 50.
    if (zoomDistance_ <= 0 || d <= 0) {
        zoomDistance_ = d;
        return;
    }
    // The scale is relative to the previous move, not to the start: distances 100, 110, 121 give
    // 1.1 and 1.1 again, so listeners multiply the values up.
    double scale = d / zoomDistance_;
    zoomDistance_ = d;
    if (!zt || scale == 1) return;
    TransformGestureEvent e(TransformGestureEvent::GESTURE_ZOOM);
    e.phase = GesturePhase::Update;
    e.scaleX = e.scaleY = scale;
    e.stageX = (a.x + b.x) / 2;
    e.stageY = (a.y + b.y) / 2;
    Point local = zt->globalToLocal(Point{e.stageX, e.stageY});
    e.localX = local.x;
    e.localY = local.y;
    zt->dispatchEvent(e);
}

void InputManager::pointerMove(int id, double x, double y) {
    if (!stage_) return;
    bool known = pointers_.count(id) > 0;
    if (id != 0 && !known) return;  // a finger that never went down
    if (known) {
        pointers_[id].x = x;
        pointers_[id].y = y;
        dispatchTouch(hitTest(x, y), TouchEvent::TOUCH_MOVE, id, x, y);
    }
    if (zoomA_ >= 0 && (id == zoomA_ || id == zoomB_)) {
        zoomMoved();
        return;  // a two-finger gesture does not move the mouse
    }
    // Without a primary pointer, the mouse still hovers and sends MOUSE_MOVE with no button held.
    if (id == primary_ || (primary_ < 0 && id == 0)) {
        updateHover(x, y);
        // Looked up again because the hover listeners may have changed the tree.
        dispatchMouse(hitTest(x, y), MouseEvent::MOUSE_MOVE, x, y);
    }
}

void InputManager::pointerUp(int id, double x, double y) {
    if (!stage_) return;
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    std::shared_ptr<DisplayObject> downTarget = it->second.downTarget.lock();
    // Erased before any dispatch, so listeners already find this pointer gone. The down target was
    // locked first because the entry held it.
    pointers_.erase(it);
    std::shared_ptr<DisplayObject> target = hitTest(x, y);
    dispatchTouch(target, TouchEvent::TOUCH_END, id, x, y);
    if (zoomA_ >= 0 && (id == zoomA_ || id == zoomB_)) {
        if (auto zt = zoomTarget_.lock()) {
            TransformGestureEvent e(TransformGestureEvent::GESTURE_ZOOM);
            e.phase = GesturePhase::End;
            zt->dispatchEvent(e);
        }
        // Either finger lifting ends the gesture. If it was the primary one, the mouse release
        // below still follows.
        zoomA_ = zoomB_ = -1;
        zoomTarget_.reset();
    }
    if (id != primary_) return;
    primaryDown_ = false;
    dispatchMouse(target, MouseEvent::MOUSE_UP, x, y);
    // A click needs press and release on the same object; sliding off before release gives just
    // MOUSE_UP. primary_ is cleared afterwards so that both events still carry the pointer's id.
    if (target && target == downTarget) dispatchMouse(target, MouseEvent::CLICK, x, y);
    primary_ = -1;
    // The mouse keeps hovering; a finger leaves.
    if (id != 0)
        hoverTo(nullptr, x, y);
    else
        updateHover(x, y);
}

// Forgets all pointers without dispatching anything. A later pointerUp for one of them finds no
// entry and returns.
void InputManager::cancelPointers() {
    pointers_.clear();
    primary_ = -1;
    primaryDown_ = false;
    zoomA_ = zoomB_ = -1;
    zoomTarget_.reset();
}

void InputManager::mouseWheel(double x, double y, int delta) {
    if (!stage_) return;
    auto target = hitTest(x, y);
    if (!target) return;
    MouseEvent e(MouseEvent::MOUSE_WHEEL);
    e.stageX = x;
    e.stageY = y;
    Point local = target->globalToLocal(Point{x, y});
    e.localX = local.x;
    e.localY = local.y;
    e.delta = delta;
    e.buttonDown = primaryDown_;
    target->dispatchEvent(e);
}

// Sends a key to the application's dispatcher and then, as a second event, to the focus. Stopping
// propagation on the first keeps the key from the tree. The result is true if a listener prevented
// the default on either event.
bool InputManager::dispatchKey(const char* type, uint32_t keyCode, uint32_t charCode) {
    KeyboardEvent e(type, keyCode, charCode);
    // The whole application hears keys first, whatever has the focus.
    Application::instance().events().dispatchEvent(e);
    bool consumed = e.isDefaultPrevented();
    if (e.propagationStopped() || !stage_) return consumed;
    std::shared_ptr<DisplayObject> focus = stage_->focus();
    // A focus that has left this stage no longer counts; the stage takes the key instead.
    if (!focus || focus->stage() != stage_.get()) focus = stage_;
    KeyboardEvent onTree(type, keyCode, charCode);
    focus->dispatchEvent(onTree);
    return consumed || onTree.isDefaultPrevented();
}

bool InputManager::keyDown(uint32_t keyCode, uint32_t charCode) {
    return dispatchKey(KeyboardEvent::KEY_DOWN, keyCode, charCode);
}
bool InputManager::keyUp(uint32_t keyCode, uint32_t charCode) {
    return dispatchKey(KeyboardEvent::KEY_UP, keyCode, charCode);
}

}  // namespace rt
