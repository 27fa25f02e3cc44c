#pragma once
// Tweens a progress bar's value; each step stores the whole part, so the bar redraws only when it
// changes. A new tween of the same bar's value replaces a running one.
#include <memory>

#include "com/mirastel/components/progressBar/ProgressBar.h"

namespace com::mirastel::effect {

class ProgressEffect {
public:
    static void to(const std::shared_ptr<components::progressBar::ProgressBar>& bar, int value, double seconds = 1);
};

}  // namespace com::mirastel::effect
