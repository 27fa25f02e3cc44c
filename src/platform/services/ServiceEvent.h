#pragma once
// What a platform service reports back (SDK initialised, login done, token received ...): the
// event type, whether it succeeded, and named fields (token, user id, product id ...).
#include <map>
#include <string>

#include "platform/Event.h"

namespace rt::services {

class ServiceEvent : public Event {
public:
    ServiceEvent(std::string type, bool ok, std::map<std::string, std::string> fields = {})
        : Event(std::move(type)), ok_(ok), fields_(std::move(fields)) {}
    bool ok() const { return ok_; }
    const std::map<std::string, std::string>& fields() const { return fields_; }
    // The field, or "" when absent.
    std::string field(const std::string& name) const;

private:
    bool ok_;
    std::map<std::string, std::string> fields_;
};

}  // namespace rt::services
