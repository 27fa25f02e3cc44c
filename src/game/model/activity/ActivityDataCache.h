#pragma once
// The activities' data. So far the texts of the compensation gifts received (empty when none).
#include <string>
#include <vector>

#include "platform/Event.h"
#include "utils/Singleton.h"

namespace model::activity {

class ActivityDataCache : public utils::Singleton<ActivityDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<ActivityDataCache>;

public:
    std::vector<std::string> repairList;

private:
    ActivityDataCache() = default;
};

}  // namespace model::activity
