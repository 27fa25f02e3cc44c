#pragma once
// One daily duty ("Duty.txt", positional). The loaded row also holds the player's state.
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::config::task {

class DutyVo : public RowOf<DutyVo> {
public:
    int32_t id = 0;
    std::string type;
    std::string description;
    int32_t progress = 0;
    int32_t maxProgress = 0;
    int32_t rewardDiamond = 0;
    bool hasGetReward = false;
    bool isFinished = false;

    static const FieldTable& fields();
};

}  // namespace model::config::task
