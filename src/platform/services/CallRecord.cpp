/*
 * Stores recorded calls in arrival order and copies them out by name, and also defines the field
 * lookup of ServiceEvent. Searches scan the whole list and keep its order, so the results can be
 * compared directly with an expected sequence.
 */
#include "platform/services/CallRecord.h"

#include "platform/services/ServiceEvent.h"

namespace rt::services {

void CallRecord::add(std::string name, std::vector<std::string> args) {
    calls_.push_back({std::move(name), std::move(args)});
}

// One entry per call, repeats included: login, pay, login gives three names, and callsOf("login")
// gives two calls.
std::vector<std::string> CallRecord::names() const {
    std::vector<std::string> out;
    out.reserve(calls_.size());
    for (const auto& c : calls_) out.push_back(c.name);
    return out;
}

std::vector<Call> CallRecord::callsOf(const std::string& name) const {
    std::vector<Call> out;
    for (const auto& c : calls_) {
        if (c.name == name) out.push_back(c);
    }
    return out;
}

// An absent field and one stored as empty text give the same result here; fields() tells them
// apart.
std::string ServiceEvent::field(const std::string& name) const {
    auto it = fields_.find(name);
    return it == fields_.end() ? std::string() : it->second;
}

}  // namespace rt::services
