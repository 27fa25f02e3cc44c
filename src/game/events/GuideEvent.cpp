/*
 * Recreates a tutorial event from its type and flags, without handing over the current phase,
 * which toString() does print as a number.
 */
#include "events/GuideEvent.h"

namespace events {

std::unique_ptr<GuideEvent> GuideEvent::clone() const {
    return std::make_unique<GuideEvent>(type(), bubbles(), cancelable());
}

std::string GuideEvent::toString() const {
    return std::string("[GuideEvent type=\"") + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
           " cancelable=" + (cancelable() ? "true" : "false") +
           " eventPhase=" + std::to_string(static_cast<int>(eventPhase())) + "]";
}

}  // namespace events
