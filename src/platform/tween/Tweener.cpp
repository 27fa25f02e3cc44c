/*
 * Builds tweens and puts them on the shared scheduler, returning the handle for later control.
 * Delayed calls are tweens of zero duration whose delay does the waiting.
 */
#include "platform/tween/Tweener.h"

namespace rt {
namespace {
// hasTarget is true even for a null pointer, which makes the tween end quietly instead of acting
// as a delayed call.
TweenPtr start(const std::shared_ptr<TweenTarget>& target, double duration, TweenOptions options, bool from) {
    auto t = std::make_shared<Tween>(target, true, duration, std::move(options), from);
    Juggler::shared().add(t);
    return t;
}
}  // namespace

TweenPtr Tweener::to(const std::shared_ptr<TweenTarget>& target, double seconds, TweenOptions options) {
    return start(target, seconds, std::move(options), false);
}

TweenPtr Tweener::from(const std::shared_ptr<TweenTarget>& target, double seconds, TweenOptions options) {
    return start(target, seconds, std::move(options), true);
}

TweenPtr Tweener::delayedCall(double seconds, Callback fn, Args args) {
    auto t = std::make_shared<Tween>(std::weak_ptr<TweenTarget>{}, false, 0,
                                     TweenOptions().delay(seconds).onComplete(std::move(fn), std::move(args)), false);
    Juggler::shared().add(t);
    return t;
}

// With 3 frames, time_ runs -3, -2, -1, 0 and completes on the third advance.
TweenPtr Tweener::delayedCallFrames(int frames, Callback fn, Args args) {
    // Zero duration after a delay of n frames: due on the n-th advance after this one.
    auto t = std::make_shared<Tween>(
        std::weak_ptr<TweenTarget>{}, false, 0,
        TweenOptions().useFrames().delay(frames < 1 ? 1 : frames).onComplete(std::move(fn), std::move(args)), false);
    Juggler::shared().add(t);
    return t;
}

}  // namespace rt
