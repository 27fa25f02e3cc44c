/*
 * Hands the bar's "current" to the tweener by name, unless there is no bar or it already holds the
 * value.
 */
#include "com/mirastel/effect/ProgressEffect.h"

#include "platform/tween/Tweener.h"

namespace com::mirastel::effect {

void ProgressEffect::to(const std::shared_ptr<components::progressBar::ProgressBar>& bar, int value, double seconds) {
    if (!bar || bar->current() == value) return;
    rt::Tweener::to(bar, seconds, rt::TweenOptions().set("current", value));
}

}  // namespace com::mirastel::effect
