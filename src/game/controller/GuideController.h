#pragma once
// The tutorial's controller. So far the entry points the login and the city use: the end of the
// opening story, the resumption of the city tutorial (which the tutorial fills in) and the end of
// the city tutorial.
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
    // Step 35 is saved and the tutorial's reward taken: the city scene wires all its taps.
    void finishCityGuide();

private:
    GuideController() = default;
};

}  // namespace controller
