#pragma once
// A failed input/output operation, with a text a developer can read.
#include <string>

#include "platform/Event.h"

namespace rt {

class IOErrorEvent : public Event {
public:
    IOErrorEvent(std::string type, std::string text, int errorID = 0)
        : Event(std::move(type)), text_(std::move(text)), errorID_(errorID) {}
    const std::string& text() const { return text_; }
    // The HTTP status for an HTTP error reply, else 0.
    int errorID() const { return errorID_; }

private:
    std::string text_;
    int errorID_;
};

}  // namespace rt
