#pragma once
// The achievements: the configuration's own rows keyed by id (their progress and flags hold the
// server's state) and every row in display order, ascending by `order` with equal orders by id,
// fixed at construction. Each applied refresh entry raises AchievementEvent.ACHIEVEMENT_UPDATE
// with its row before the next entry applies.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/config/task/AchievementVo.h"
#include "platform/Event.h"
#include "protocol/achievement/AchievementDetailMessage.h"
#include "utils/Singleton.h"

namespace model::task {

class AchievementDataCache : public utils::Singleton<AchievementDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<AchievementDataCache>;

public:
    using Row = std::shared_ptr<config::task::AchievementVo>;

    // Entries whose id has no row are skipped without an event.
    void updateAchievements(const std::vector<protocol::achievement::AchievementDetailMessage>& list);
    const std::vector<Row>& getMyAchievements() const { return ordered_; }
    // Null for an id without a row.
    Row getAchievementByID(int32_t id) const;
    // Another role entered the game: progress and both flags return to their start values.
    void resetRoleData();

private:
    AchievementDataCache();
    std::vector<Row> ordered_;
};

}  // namespace model::task
