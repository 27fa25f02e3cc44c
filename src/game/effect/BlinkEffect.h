#pragma once
// Endless brightness and alpha pulses, and a single short brightening. Each object has at most one
// registered pulse in EFFECT_LIST, which holds the objects weakly.
#include <map>
#include <memory>

#include "platform/Callback.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"

namespace effect {

class BlinkEffect {
public:
    static constexpr double PULSE_TIME = 1;
    static constexpr double PULSE_BRIGHTNESS = 1.5;
    static constexpr double ONCE_TIME = 0.1;

    struct Entry {
        std::weak_ptr<rt::DisplayObject> obj;
        rt::TweenPtr tween;
    };
    static inline std::map<const rt::DisplayObject*, Entry> EFFECT_LIST;

    // Brightness 1 -> 1.5 -> 1 ..., 1 s each way, linear; replaces a pulse `obj` already has.
    static void startBlink(const rt::DisplayObjectPtr& obj);
    // Stops the registered pulse and gives `obj` the neutral colour transform.
    static void stopBlink(const rt::DisplayObjectPtr& obj);
    // Alpha from its current value to 0 and back, 1 s each way, linear.
    static void startAlpha(const rt::DisplayObjectPtr& obj);
    // Stops the registered pulse; the alpha stays where it is.
    static void stopAlpha(const rt::DisplayObjectPtr& obj);
    // 0.1 s to brightness 1.5, 0.1 s back to 1, then `onDone(params)`.
    static void blinkOnce(const rt::DisplayObjectPtr& obj, rt::Callback onDone = {}, rt::Args params = {});

    static bool hasEffect(const rt::DisplayObject* obj) { return registered(obj) != nullptr; }
    // Test-only: stops and forgets every pulse.
    static void resetForTests();

private:
    static Entry* registered(const rt::DisplayObject* obj);
    // Stops and forgets the registered pulse of `obj`; false when there is none.
    static bool unregister(const rt::DisplayObject* obj);
    static void put(const rt::DisplayObjectPtr& obj, rt::TweenPtr tween);
};

}  // namespace effect
