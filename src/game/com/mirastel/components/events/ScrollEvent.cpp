#include "com/mirastel/components/events/ScrollEvent.h"

#include <sstream>

namespace com::mirastel::components::events {

std::unique_ptr<ScrollEvent> ScrollEvent::clone() const {
    return std::make_unique<ScrollEvent>(type(), _position, _minPosition, _maxPosition, bubbles(), cancelable());
}

std::string ScrollEvent::toString() const {
    std::ostringstream s;
    s << "[ScrollEvent type=\"" << type() << "\" position=" << _position << " minPosition=" << _minPosition
      << " maxPosition=" << _maxPosition << " bubbles=" << (bubbles() ? "true" : "false")
      << " cancelable=" << (cancelable() ? "true" : "false") << " eventPhase=" << static_cast<int>(eventPhase())
      << "]";
    return s.str();
}

}  // namespace com::mirastel::components::events
