#pragma once
// Daily duties, building-mission chests, main tasks and the monthly check-in: the requests (133,
// 135-140) and the replies 111 and 113-116 into DutyDataCache. Each request returns false, and does nothing else, while
// not connected. A reply from another role than the last one's drops that role's task state first.
#include <cstdint>

#include "utils/Singleton.h"

namespace controller {

class DutyController : public utils::Singleton<DutyController> {
    friend class utils::Singleton<DutyController>;

public:
    bool getDutyStatus();
    bool getDutyReward(int id);
    bool getMissionReward(int buildingID, int level);
    bool getMainTaskStatus();
    bool getMainTaskReward(int id);
    // Today's check-in (false) or a re-check-in paid with diamonds (true). The analytics of the
    // check-in days held now go first, whatever the server answers.
    bool checkInToday(bool type);
    // Claims check-in chest `index` (0 to 4).
    bool getFifthReward(int index);

    // Resets the task state when another role than the last one's is in the game.
    void ensureRole();

private:
    DutyController();

    int32_t roleID_ = 0;
};

}  // namespace controller
