#include "platform/services/StandIn.h"

#include "platform/Application.h"
#include "platform/services/ServiceEvent.h"

namespace rt::services {

StandIn::StandIn(EventDispatcher& events) : events_(events) {}

StandIn::~StandIn() { *alive_ = false; }

void StandIn::answer(const std::string& type, bool ok, std::map<std::string, std::string> fields) {
    if (immediate_) {
        ServiceEvent e(type, ok, std::move(fields));
        events_.dispatchEvent(e);
        return;
    }
    // A stand-in destroyed before the frame answers nothing.
    Application::instance().post([alive = alive_, &events = events_, type, ok, fields = std::move(fields)] {
        if (!*alive) return;
        ServiceEvent e(type, ok, fields);
        events.dispatchEvent(e);
    });
}

}  // namespace rt::services
