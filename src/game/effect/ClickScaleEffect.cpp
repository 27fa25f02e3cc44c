/*
 * Scales an object about a point and back with two chained tweens, the second started by the first
 * one's completion. The caller's callback is handed to the second tween.
 */
#include "effect/ClickScaleEffect.h"

#include "platform/tween/Tweener.h"

namespace effect {

void ClickScaleEffect::startEffect(const rt::DisplayObjectPtr& obj, const rt::Point& point, const rt::Point& scale,
                                   rt::Callback onDone, rt::Args params) {
    if (!obj) return;
    std::weak_ptr<rt::DisplayObject> weak = obj;
    auto back = rt::Callback::anonymous([weak, point, onDone = std::move(onDone), params = std::move(params)] {
        // Only a weak reference is held, so an object gone by now ends the chain without onDone.
        auto o = weak.lock();
        if (!o) return;
        rt::Tweener::to(o, STEP_TIME,
                        rt::TweenOptions().transformAroundPoint(point, {1.0, 1.0, std::nullopt}).onComplete(onDone, params));
    });
    rt::Tweener::to(obj, STEP_TIME,
                    rt::TweenOptions().transformAroundPoint(point, {scale.x, scale.y, std::nullopt}).onComplete(back));
}

}  // namespace effect
