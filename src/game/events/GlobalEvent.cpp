/*
 * Recreates a sound-setting event from its type and two flags, and formats those same three values
 * as bracketed text.
 */
#include "events/GlobalEvent.h"

namespace events {

std::unique_ptr<GlobalEvent> GlobalEvent::clone() const {
    return std::make_unique<GlobalEvent>(type(), bubbles(), cancelable());
}

std::string GlobalEvent::toString() const {
    return std::string("[GlobalEvent type=\"") + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
           " cancelable=" + (cancelable() ? "true" : "false") + "]";
}

}  // namespace events
