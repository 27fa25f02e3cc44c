#pragma once
// The activities: the login-streak day and its claim, the notice board, compensation gifts, gift
// codes, the activity status, the gift package and the lottery. Replies go to ActivityDataCache
// (the streak day opens its window); confirmations show the green tip. Requests made while not
// connected are dropped. A reply from another role than the last one's drops that role's
// activity state first.
//
// The login-streak window has no close control: the claim's confirmation closes it, and so does
// the refusal of a claim as already taken (the day was claimed, its confirmation lost with an
// earlier line, say), and a new entry into the game, which opens it again with the streak day
// when the day is still to be claimed.
#include <cstdint>
#include <string>

#include "utils/Singleton.h"

namespace controller {

class ActivityController : public utils::Singleton<ActivityController> {
    friend class utils::Singleton<ActivityController>;

public:
    // The server's refusal of a reward that was claimed already.
    static constexpr int REWARD_TAKEN_CODE = 30;

    ~ActivityController() override;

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
    // A new entry into the game begins: the entry's lists replace the held ones, and the
    // login-streak window closes.
    void beginEntry();

private:
    ActivityController();
    void onDailyReward(int32_t day);
    void onRewardTaken();
    void closeStreakWindow();

    int32_t roleID_ = 0;
    // A streak claim went out and its answer has not come yet.
    bool streakClaimPending_ = false;
};

}  // namespace controller
