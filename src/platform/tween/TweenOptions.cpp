/*
 * Collects numeric end values and turns each plug-in request into a factory stored by plugin().
 * The factories hold their arguments by value, so they do not depend on the caller's objects and
 * can run later, when a tween is constructed from the options. Every call returns the same options
 * object for chaining.
 */
#include "platform/tween/TweenOptions.h"

#include "platform/tween/plugins/AutoAlphaPlugin.h"
#include "platform/tween/plugins/BezierPlugin.h"
#include "platform/tween/plugins/ColorTransformPlugin.h"
#include "platform/tween/plugins/MatrixPlugin.h"
#include "platform/tween/plugins/TransformAroundPlugin.h"

namespace rt {

// A repeated name keeps its first place in the list: x to 1, y to 2, then x to 5 leaves x 5, y 2.
TweenOptions& TweenOptions::set(const std::string& property, double value) {
    for (auto& p : props_) {
        if (p.first == property) {
            p.second = value;
            return *this;
        }
    }
    props_.emplace_back(property, value);
    return *this;
}

TweenOptions& TweenOptions::colorTransform(const ColorTransform& ct) {
    return plugin([ct] { return std::make_unique<ColorTransformPlugin>(ct, false); });
}

TweenOptions& TweenOptions::tint(uint32_t rgb, double amount) {
    // The transform is worked out once here, and each plug-in made later receives a copy of it.
    ColorTransform ct = ColorTransformPlugin::tintTransform(rgb, amount);
    return plugin([ct] { return std::make_unique<ColorTransformPlugin>(ct, true); });
}

TweenOptions& TweenOptions::brightness(double b) {
    ColorTransform ct = ColorTransformPlugin::brightnessTransform(b);
    return plugin([ct] { return std::make_unique<ColorTransformPlugin>(ct, true); });
}

TweenOptions& TweenOptions::autoAlpha(double alpha) {
    return plugin([alpha] { return std::make_unique<AutoAlphaPlugin>(alpha); });
}

TweenOptions& TweenOptions::transformAroundCenter(const TransformValues& v) {
    // Without a pivot the plug-in has to find the centre itself, since no target is known yet.
    return plugin([v] { return std::make_unique<TransformAroundPlugin>(std::nullopt, v); });
}

TweenOptions& TweenOptions::transformAroundPoint(const Point& pivot, const TransformValues& v) {
    return plugin([pivot, v] { return std::make_unique<TransformAroundPlugin>(pivot, v); });
}

TweenOptions& TweenOptions::bezierThrough(std::vector<Point> points, bool orient) {
    // The points move into the factory but are copied into each plug-in, so the factory can run
    // more than once.
    return plugin([points = std::move(points), orient] { return std::make_unique<BezierPlugin>(points, true, orient); });
}

TweenOptions& TweenOptions::bezier(std::vector<Point> points, bool orient) {
    return plugin([points = std::move(points), orient] { return std::make_unique<BezierPlugin>(points, false, orient); });
}

TweenOptions& TweenOptions::matrix(const Matrix& m) {
    return plugin([m] { return std::make_unique<MatrixPlugin>(m); });
}

}  // namespace rt
