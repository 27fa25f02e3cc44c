#pragma once
// A plain number for the tweening package to animate (the property "count"): counting labels and
// bars read it on each update.
#include <optional>
#include <string>

#include "platform/tween/TweenTarget.h"

namespace view::cardBattle {

class TweenCount : public rt::TweenTarget {
public:
    double count = 0;

    std::optional<double> getTweenProperty(const std::string& name) const override {
        if (name == "count") return count;
        return std::nullopt;
    }
    bool setTweenProperty(const std::string& name, double value) override {
        if (name != "count") return false;
        count = value;
        return true;
    }
};

}  // namespace view::cardBattle
