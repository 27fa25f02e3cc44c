#pragma once
// The tutorial's controller. So far the two entry points the login uses: the end of the opening
// story and the resumption of the city tutorial, which the tutorial fills in.
#include "utils/Singleton.h"

namespace controller {

class GuideController : public utils::Singleton<GuideController> {
    friend class utils::Singleton<GuideController>;

public:
    // After the opening story: the game server (through a last login in the App Store build), then
    // the tutorial's diamond reward to analytics.
    static constexpr int GUIDE_REWARD_AMOUNT = 200;

    void startRegister();
    // Resumes the city tutorial at the saved step; nothing yet.
    void startCityGuide(int step);

private:
    GuideController() = default;
};

}  // namespace controller
