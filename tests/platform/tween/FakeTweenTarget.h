#pragma once
// A plain object with the numeric properties of a display object and a matrix built from them
// (scale, then rotation, then translation), for testing tweens without a display tree.
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "platform/tween/TweenTarget.h"

namespace tweentest {

class FakeTweenTarget : public rt::TweenTarget {
public:
    std::map<std::string, double> props{{"x", 0},      {"y", 0},        {"scaleX", 1}, {"scaleY", 1},
                                        {"rotation", 0}, {"alpha", 1}, {"visible", 1}};
    double width = 0, height = 0;  // size of the unscaled content, drawn from the origin
    rt::ColorTransform color;
    rt::Matrix lastMatrix;
    int writes = 0;

    std::optional<double> getTweenProperty(const std::string& name) const override {
        auto it = props.find(name);
        if (it == props.end()) return std::nullopt;
        return it->second;
    }
    bool setTweenProperty(const std::string& name, double v) override {
        auto it = props.find(name);
        if (it == props.end()) return false;
        it->second = v;
        ++writes;
        return true;
    }
    rt::ColorTransform tweenColorTransform() const override { return color; }
    void setTweenColorTransform(const rt::ColorTransform& c) override { color = c; }
    rt::Matrix tweenMatrix() const override {
        double r = props.at("rotation") * std::numbers::pi / 180;
        return rt::Matrix::scaling(props.at("scaleX"), props.at("scaleY"))
            .then(rt::Matrix::rotation(r))
            .then(rt::Matrix::translation(props.at("x"), props.at("y")));
    }
    void setTweenMatrix(const rt::Matrix& m) override { lastMatrix = m; }
    rt::Rect tweenBounds() const override { return tweenMatrix().transformRect(rt::Rect{0, 0, width, height}); }

    double operator[](const std::string& name) const { return props.at(name); }
};

}  // namespace tweentest
