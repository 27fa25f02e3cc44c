/*
 * Copies a scroll event and writes it out as one line of text, taking the positions from its own
 * fields and the type, flags and phase from the base event.
 */
#include "com/mirastel/components/events/ScrollEvent.h"

#include <sstream>

#include "com/mirastel/utils/NumTool.h"

namespace com::mirastel::components::events {

std::unique_ptr<ScrollEvent> ScrollEvent::clone() const {
    // The constructor takes the position before the two bounds, although the fields are declared
    // bounds first.
    return std::make_unique<ScrollEvent>(type(), _position, _minPosition, _maxPosition, bubbles(), cancelable());
}

std::string ScrollEvent::toString() const {
    using com::mirastel::utils::NumTool;
    std::ostringstream s;
    s << "[ScrollEvent type=\"" << type() << "\" position=" << NumTool::toDecimalText(_position)
      << " minPosition=" << NumTool::toDecimalText(_minPosition)
      << " maxPosition=" << NumTool::toDecimalText(_maxPosition) << " bubbles=" << (bubbles() ? "true" : "false")
      << " cancelable=" << (cancelable() ? "true" : "false") << " eventPhase=" << static_cast<int>(eventPhase())
      << "]";
    return s.str();
}

}  // namespace com::mirastel::components::events
