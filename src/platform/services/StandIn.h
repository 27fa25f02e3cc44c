#pragma once
// Common part of the recording stand-ins: the call record and the delivery of answers. Answers
// come at the start of the next frame (as a real SDK answers later, from its own thread), or at
// once with setImmediateAnswers(true).
#include <map>
#include <memory>
#include <string>

#include "platform/Event.h"
#include "platform/services/CallRecord.h"

namespace rt::services {

class StandIn {
public:
    virtual ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    const CallRecord& record() const { return record_; }
    CallRecord& record() { return record_; }
    void setImmediateAnswers(bool on) { immediate_ = on; }

protected:
    explicit StandIn(EventDispatcher& events);
    // Dispatches a ServiceEvent on the service, now or at the next frame.
    void answer(const std::string& type, bool ok, std::map<std::string, std::string> fields = {});

    CallRecord record_;

private:
    EventDispatcher& events_;
    bool immediate_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rt::services
