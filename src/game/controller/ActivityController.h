#pragma once
// The activities: the login-streak day and its claim, the notice board, compensation gifts, gift
// codes, the activity status, the gift package and the lottery. Replies go to ActivityDataCache
// (the streak day opens its window); confirmations show the green tip. Requests made while not
// connected are dropped. A reply from another role than the last one's drops that role's
// activity state first.
#include <cstdint>
#include <string>

#include "utils/Singleton.h"

namespace controller {

class ActivityController : public utils::Singleton<ActivityController> {
    friend class utils::Singleton<ActivityController>;

public:
    void getDailyReward();
    void startLottery();
    void buyLottery();
    void getLotteryReward();
    void getPackageReward();
    void getNoticeContent();
    // The code is sent as typed (an empty one included).
    void getPlatformGift(const std::string& code);
    void getRecieveGift(int32_t id);

    void ensureRole();

private:
    ActivityController();
    void onDailyReward(int32_t day);

    int32_t roleID_ = 0;
};

}  // namespace controller
