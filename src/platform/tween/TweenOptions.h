#pragma once
// What a tween does besides its target and duration, built up with chained calls:
//
//   Tweener::to(obj, 0.3, TweenOptions().set("alpha", 0).ease(ease::linear).onComplete(cb, {win}));
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Callback.h"
#include "platform/ColorTransform.h"
#include "platform/Geometry.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenPlugin.h"

namespace rt {

// Scale and rotation for the transform-around plug-ins; an unset field is left as it is.
struct TransformValues {
    std::optional<double> scaleX, scaleY, rotation;
};

struct TweenCall {
    Callback fn;
    Args args;
    void operator()() const {
        if (fn) fn(args);
    }
};

class TweenOptions {
public:
    // End value of a numeric property (the start value for a `from` tween). Setting a name again
    // replaces its value.
    TweenOptions& set(const std::string& property, double value);
    TweenOptions& delay(double d) {
        delay_ = d < 0 ? 0 : d;
        return *this;
    }
    TweenOptions& ease(EaseFn e) {
        ease_ = e ? e : ease::defaultEase;
        return *this;
    }
    // Further cycles after the first; -1 repeats forever.
    TweenOptions& repeat(int n) {
        repeat_ = n < -1 ? -1 : n;
        return *this;
    }
    // Every second cycle plays backwards.
    TweenOptions& yoyo(bool on = true) {
        yoyo_ = on;
        return *this;
    }
    // Duration and delay count frames instead of seconds.
    TweenOptions& useFrames(bool on = true) {
        useFrames_ = on;
        return *this;
    }
    // Whether this tween takes over the properties it writes from older running tweens of the
    // same target (on by default).
    TweenOptions& overwrite(bool on) {
        overwrite_ = on;
        return *this;
    }
    TweenOptions& onStart(Callback fn, Args args = {}) {
        onStart_ = {std::move(fn), std::move(args)};
        return *this;
    }
    TweenOptions& onUpdate(Callback fn, Args args = {}) {
        onUpdate_ = {std::move(fn), std::move(args)};
        return *this;
    }
    TweenOptions& onComplete(Callback fn, Args args = {}) {
        onComplete_ = {std::move(fn), std::move(args)};
        return *this;
    }
    // Called when a reversed tween arrives back at its start.
    TweenOptions& onReverseComplete(Callback fn, Args args = {}) {
        onReverseComplete_ = {std::move(fn), std::move(args)};
        return *this;
    }

    // Plug-ins.
    // The whole colour transform towards `ct`.
    TweenOptions& colorTransform(const ColorTransform& ct);
    // Tint towards colour 0xRRGGBB by `amount` (0 none, 1 the full colour); alpha is left alone.
    TweenOptions& tint(uint32_t rgb, double amount = 1);
    // Brightness on the colour scale 0 black, 1 unchanged, 2 white; alpha is left alone.
    TweenOptions& brightness(double b);
    // Alpha towards `alpha`, with visible false while alpha is 0.
    TweenOptions& autoAlpha(double alpha);
    // Scale and rotation about the centre of the target's bounds (taken at the start).
    TweenOptions& transformAroundCenter(const TransformValues& v);
    // Scale and rotation about `pivot`, a point in the target's parent's space that stays put.
    TweenOptions& transformAroundPoint(const Point& pivot, const TransformValues& v);
    // x and y along a smooth curve from the current position through each point in turn; with
    // `orient`, rotation follows the direction of travel.
    TweenOptions& bezierThrough(std::vector<Point> points, bool orient = false);
    // x and y along quadratic segments: points alternate control point and end point.
    TweenOptions& bezier(std::vector<Point> points, bool orient = false);
    // Every field of the target's matrix towards `m`.
    TweenOptions& matrix(const Matrix& m);
    TweenOptions& plugin(TweenPluginFactory factory) {
        plugins_.push_back(std::move(factory));
        return *this;
    }

    const std::vector<std::pair<std::string, double>>& properties() const { return props_; }
    const std::vector<TweenPluginFactory>& plugins() const { return plugins_; }
    double delayTime() const { return delay_; }
    EaseFn easeFn() const { return ease_; }
    int repeatCount() const { return repeat_; }
    bool isYoyo() const { return yoyo_; }
    bool framesBased() const { return useFrames_; }
    bool overwrites() const { return overwrite_; }
    const TweenCall& startCall() const { return onStart_; }
    const TweenCall& updateCall() const { return onUpdate_; }
    const TweenCall& completeCall() const { return onComplete_; }
    const TweenCall& reverseCompleteCall() const { return onReverseComplete_; }

private:
    std::vector<std::pair<std::string, double>> props_;
    std::vector<TweenPluginFactory> plugins_;
    double delay_ = 0;
    EaseFn ease_ = ease::defaultEase;
    int repeat_ = 0;
    bool yoyo_ = false;
    bool useFrames_ = false;
    bool overwrite_ = true;
    TweenCall onStart_, onUpdate_, onComplete_, onReverseComplete_;
};

}  // namespace rt
