#pragma once
// One achievement ("Achievement.txt", keyed by id). The loaded row also holds the player's state:
// progress, hasGetReward and isFinished are written from the server's replies.
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::config::task {

class AchievementVo : public RowOf<AchievementVo> {
public:
    int32_t id = 0;
    std::string name;
    std::string description;
    int32_t progress = 0;
    int32_t maxProgress = 0;
    int32_t rewardDiamond = 0;
    int32_t rewardExp = 0;
    bool hasGetReward = false;
    bool isFinished = false;
    int32_t order = 0;

    static const FieldTable& fields();
};

}  // namespace model::config::task
