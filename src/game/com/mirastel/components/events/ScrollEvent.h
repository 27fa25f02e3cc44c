#pragma once
// Raised by the swipe panes (SCROLL: window position, 0, largest position) and the recycled list
// (ITEM_SCROLL: first bound entry, 0, number of entries) on themselves; it does not bubble.
#include <memory>
#include <string>

#include "platform/Event.h"

namespace com::mirastel::components::events {

class ScrollEvent : public rt::Event {
public:
    static constexpr const char* SCROLL = "component_scroll";
    static constexpr const char* ITEM_SCROLL = "component_item_scroll";

    ScrollEvent(std::string type, double position, double minPosition, double maxPosition, bool bubbles = false,
                bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable),
          _minPosition(minPosition),
          _maxPosition(maxPosition),
          _position(position) {}

    double minPosition() const { return _minPosition; }
    double maxPosition() const { return _maxPosition; }
    double position() const { return _position; }

    std::unique_ptr<ScrollEvent> clone() const;
    std::string toString() const;

private:
    double _minPosition;
    double _maxPosition;
    double _position;
};

}  // namespace com::mirastel::components::events
