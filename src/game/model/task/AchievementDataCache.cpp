#include "model/task/AchievementDataCache.h"

#include "events/AchievementEvent.h"

namespace model::task {

std::shared_ptr<AchievementVo> AchievementDataCache::getAchievementByID(int32_t id) const {
    auto it = achievements_.find(id);
    return it == achievements_.end() ? nullptr : it->second;
}

void AchievementDataCache::updateAchievement(int32_t id, bool isFinished, bool hasGetReward) {
    auto& row = achievements_[id];
    if (!row) {
        row = std::make_shared<AchievementVo>();
        row->id = id;
    }
    row->isFinished = isFinished;
    row->hasGetReward = hasGetReward;
    events::AchievementEvent e(events::AchievementEvent::ACHIEVEMENT_UPDATE, row);
    dispatchEvent(e);
}

}  // namespace model::task
