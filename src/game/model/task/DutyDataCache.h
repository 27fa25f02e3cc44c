#pragma once
// The player's duties. So far the dispatcher of the duty events: the task replies raise
// DutyEvent.DUTY_UPDATE after a duty list update and DutyEvent.MAIN_TASK after a main-task update.
#include "platform/Event.h"
#include "utils/Singleton.h"

namespace model::task {

class DutyDataCache : public utils::Singleton<DutyDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<DutyDataCache>;

private:
    DutyDataCache() = default;
};

}  // namespace model::task
