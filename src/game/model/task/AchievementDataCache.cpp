/*
 * Writes the server's achievement state into the configuration's shared rows and reports it row by
 * row. The display list points at the same row objects, so a change made by id shows there without
 * a new sort.
 */
#include "model/task/AchievementDataCache.h"

#include <algorithm>

#include "events/AchievementEvent.h"
#include "managers/ConfigDataCache.h"

namespace model::task {

AchievementDataCache::AchievementDataCache() {
    ordered_ = managers::ConfigDataCache::getInstance()->getAllAchievements().inIdOrder();
    // The rows arrive in id order and a stable sort keeps that among equals: ids 1, 2, 3 with
    // orders 2, 1, 1 become 2, 3, 1.
    std::stable_sort(ordered_.begin(), ordered_.end(), [](const Row& a, const Row& b) { return a->order < b->order; });
}

AchievementDataCache::Row AchievementDataCache::getAchievementByID(int32_t id) const {
    return managers::ConfigDataCache::getInstance()->getAllAchievements().get(id);
}

void AchievementDataCache::updateAchievements(const std::vector<protocol::achievement::AchievementDetailMessage>& list) {
    for (const auto& entry : list) {
        Row row = getAchievementByID(entry.id);
        if (!row) continue;
        row->progress = entry.currentProgress;
        row->hasGetReward = entry.isGetReward;
        row->isFinished = entry.isFinished;
        events::AchievementEvent e(events::AchievementEvent::ACHIEVEMENT_UPDATE, row);
        dispatchEvent(e);
    }
}

// Raises no event, so views have to read the rows again.
void AchievementDataCache::resetRoleData() {
    for (const Row& row : ordered_) {
        row->progress = 0;
        row->hasGetReward = false;
        row->isFinished = false;
    }
}

}  // namespace model::task
