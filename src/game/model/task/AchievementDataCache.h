#pragma once
// The player's achievements by id. Updating a row's flags raises AchievementEvent.ACHIEVEMENT_UPDATE
// with the row.
#include <cstdint>
#include <map>
#include <memory>

#include "model/task/AchievementVo.h"
#include "platform/Event.h"
#include "utils/Singleton.h"

namespace model::task {

class AchievementDataCache : public utils::Singleton<AchievementDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<AchievementDataCache>;

public:
    // Null for an id without a row.
    std::shared_ptr<AchievementVo> getAchievementByID(int32_t id) const;
    // Stores the flags of achievement `id` (a row is made on first use) and announces the row.
    void updateAchievement(int32_t id, bool isFinished, bool hasGetReward);

private:
    AchievementDataCache() = default;
    std::map<int32_t, std::shared_ptr<AchievementVo>> achievements_;
};

}  // namespace model::task
