#pragma once
// What the tweening package needs of an object it animates. Display objects implement it; tests
// and non-visual objects may too. Tweens hold their targets weakly (std::weak_ptr<TweenTarget>).
// Numeric properties are named like the display object's own
// ("x", "y", "scaleX", "scaleY", "rotation", "alpha", "width", "height", "visible" as 0/1, ...).
#include <memory>
#include <optional>
#include <string>

#include "platform/ColorTransform.h"
#include "platform/Geometry.h"

namespace rt {

class TweenTarget {
public:
    virtual ~TweenTarget() = default;
    // None when the object has no such numeric property.
    virtual std::optional<double> getTweenProperty(const std::string& name) const = 0;
    // Returns false when the object has no such numeric property.
    virtual bool setTweenProperty(const std::string& name, double value) = 0;

    // Colour-transform plug-in.
    virtual ColorTransform tweenColorTransform() const { return {}; }
    virtual void setTweenColorTransform(const ColorTransform&) {}
    // Matrix and transform-around plug-ins: the object's own transform in its parent's space.
    virtual Matrix tweenMatrix() const { return {}; }
    virtual void setTweenMatrix(const Matrix&) {}
    // Bounds in the parent's space (transform around centre).
    virtual Rect tweenBounds() const { return {}; }
};

}  // namespace rt
