#pragma once
// Achievements: the reward claim and the Facebook step go to the server; the refresh reply goes to
// AchievementDataCache. A refresh for another role than the one seen last resets the rows first.
#include <cstdint>

#include "utils/Singleton.h"

namespace protocol::achievement {
class AchievementMessage;
}

namespace controller {

class AchievementController : public utils::Singleton<AchievementController> {
    friend class utils::Singleton<AchievementController>;

public:
    // Logs the claim and sends CMD_C2S_ACHIEVEMENT_ITEM; the result of sendMessage.
    bool getReward(int32_t id);
    // CMD_C2S_SET_FACEBOOK with `value` as one byte.
    void sendFacebookAchievement(int32_t value);

    void onRefresh(protocol::achievement::AchievementMessage& message);

private:
    AchievementController();
    int32_t roleID_ = 0;
};

}  // namespace controller
