#pragma once
// One achievement with the player's progress flags.
#include <cstdint>

namespace model::task {

class AchievementVo {
public:
    int32_t id = 0;
    bool isFinished = false;
    bool hasGetReward = false;
};

}  // namespace model::task
