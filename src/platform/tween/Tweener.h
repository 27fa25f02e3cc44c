#pragma once
// The tweening package's entry points, all on the shared scheduler (Juggler::shared()), which the
// Application's Tween phase advances every frame.
//
//   Tweener::to(obj, 0.5, TweenOptions().set("y", 100).onComplete(done));
//   Tweener::from(win, 0.3, TweenOptions().autoAlpha(0));
//   Tweener::delayedCall(2.5, Callback::of(this, "fadeTip", [this] { fadeTip(); }));
//   Tweener::delayedCallFrames(1, next);
#include <memory>

#include "platform/tween/Juggler.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"

namespace rt {

class Tweener {
public:
    // From the target's current values to the option values over `seconds` (frames with
    // useFrames). A null target gives a tween that ends on its first frame without callbacks.
    static TweenPtr to(const std::shared_ptr<TweenTarget>& target, double seconds, TweenOptions options = {});
    // From the option values to the target's current values; the start state shows at once.
    static TweenPtr from(const std::shared_ptr<TweenTarget>& target, double seconds, TweenOptions options = {});
    // Calls `fn(args)` after `seconds`.
    static TweenPtr delayedCall(double seconds, Callback fn, Args args = {});
    // Calls `fn(args)` on the `frames`-th frame from now (at least the next one).
    static TweenPtr delayedCallFrames(int frames, Callback fn, Args args = {});

    static void killTweensOf(const TweenTarget* target) { Juggler::shared().killTweensOf(target); }
    static void killTweensOf(const std::shared_ptr<TweenTarget>& target) { killTweensOf(target.get()); }
    static void killDelayedCallsTo(const CallbackKey& key) { Juggler::shared().killDelayedCallsTo(key); }
    static void killDelayedCallsTo(const Callback& fn) { killDelayedCallsTo(fn.key()); }
    static bool isTweening(const TweenTarget* target) { return Juggler::shared().isTweening(target); }
    static bool isTweening(const std::shared_ptr<TweenTarget>& target) { return isTweening(target.get()); }

    // Test-only: drops every scheduled tween and call.
    static void resetForTests() { Juggler::shared().clear(); }
};

}  // namespace rt
