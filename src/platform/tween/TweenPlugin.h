#pragma once
// A plug-in animates something other than one numeric property (a colour transform, a path, the
// whole matrix...). A tween makes its own plug-in objects from the factories in its options.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/TweenTarget.h"

namespace rt {

class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    // The property names this plug-in writes. A newer tween of the same target that writes any of
    // them takes them over, and this plug-in stops.
    virtual std::vector<std::string> claims() const = 0;
    // Reads the start state from the target; runs once, on the tween's first frame.
    virtual void init(TweenTarget& target) = 0;
    // Writes the state at eased progress `ratio` (0 the start, 1 the end; may overshoot).
    virtual void update(TweenTarget& target, double ratio) = 0;
};

using TweenPluginFactory = std::function<std::unique_ptr<TweenPlugin>()>;

inline double lerp(double a, double b, double r) { return a + (b - a) * r; }

}  // namespace rt
