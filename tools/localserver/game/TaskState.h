#pragma once
// The task and check-in state of the roles for the run, made on first use from the world file's
// "tasks" section:
//   "tasks": {"roles": [{"role": 1001, "finishedDuties": [1, 3], "claimedDuties": [3],
//             "strengthTimes": 1, "makeTimes": 2, "mainTasksDone": [0, 1], "mainTasksClaimed": [1],
//             "checkInDays": 12, "rechecks": 0, "chests": 1}]}
// Duty ids 1-31 (bit d of the sets), main tasks 0-127 (bit q of four words), chest bits 0-4.
// A role the section does not name starts with nothing done.
#include <array>
#include <cstdint>

#include "world/World.h"

namespace localserver::game {

struct TaskState {
    uint32_t finishedDuties = 0, claimedDuties = 0;
    int64_t strengthTimes = 0, makeTimes = 0;
    std::array<uint32_t, 4> mainDone{}, mainClaimed{};
    int64_t checkInDays = 0, rechecks = 0;
    uint32_t chests = 0;
    // The server day (seconds / 86400) of the last check-in of today's kind (-1: none), and the
    // month (year x 12 + month) the check-in counts belong to (-1: the first one seen).
    int64_t checkedDay = -1, month = -1;
};

TaskState& taskState(world::World& world, int64_t roleID);

}  // namespace localserver::game
