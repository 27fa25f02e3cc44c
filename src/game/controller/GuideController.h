#pragma once
// The city tutorial's step machine. It shows guide scripts through the tutorial overlay, waits for
// the effect of what a script led the player to do (a building finished, a hero recruited, soldiers
// trained and given, an army formed, the two story battles, a stone smelted, the task window) and
// then starts the next script, saving the player's progress as the guide step. It also carries the
// end of the opening story.
//
// A watcher is one subscription of one handler to one event; arming it again changes nothing.
// Everything armed belongs to the role that entered last: a logout disarms every watcher, drops the
// pending delayed start and takes the overlay off without its completion, and the counters start
// again when another role enters.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "interfaces/IGuideScene.h"
#include "platform/Callback.h"
#include "platform/Event.h"
#include "utils/Singleton.h"

namespace controller {

class GuideController : public utils::Singleton<GuideController> {
    friend class utils::Singleton<GuideController>;

public:
    // After the opening story: the game server (through a last login in the App Store build), then
    // the tutorial's diamond reward to analytics.
    static constexpr int GUIDE_REWARD_AMOUNT = 200;
    static constexpr int32_t DELAY_START_MS = 500;
    static constexpr int32_t MAX_CLICK_TIMES = 5;

    void startRegister();
    // Resumes the city tutorial at the saved step (once per entry into the game).
    void startCityGuide(int step);
    // Shows a script; `params` are handed to `onComplete` when its last step completes. A guide id
    // without a row starts nothing.
    void startGuide(int guideID, bool canSkip = false, const rt::Callback& onComplete = {},
                    std::optional<rt::Args> params = std::nullopt);
    void saveGuideStep(int step);
    // The account leaves: nothing armed for it may act any more.
    void onLogout();
    // Whether the city tutorial was resumed at the last entry and has not ended since.
    bool inCityTutorial() const { return inCityTutorial_; }
    // The game is entered again after a lost line while the tutorial runs: what it waited for may
    // be gone with the line (the server's city, heroes and battles are what the entry reports), so
    // it starts again at the step the entry brings, as at a fresh start: nothing armed, no delayed
    // script, no overlay, and the counters from 0.
    void restartAtEntry();

    int currentStep() const { return currentStep_; }
    int clickTimes() const { return clickTimes_; }
    int fightTimes() const { return fightTimes_; }
    // Whether a handler is subscribed to an event (for tests and the debug view).
    bool isArmed(const std::string& handler, const std::string& type) const;
    int armedCount() const { return static_cast<int>(watchers_.size()); }

    // Test-only: the screen the machine talks to (the game's one when none is set).
    void setSceneForTests(std::shared_ptr<interfaces::IGuideScene> scene) { scene_ = std::move(scene); }

    ~GuideController() override;

private:
    GuideController();

    interfaces::IGuideScene& scene();

    // Chain helpers: `startGuide` as a completion that starts the next script or runs an operation.
    rt::Callback startGuideCallback();
    rt::Callback callbackOf(const char* name, void (GuideController::*method)());
    void startGuideLater(int guideID);

    // A data cache is named by its look-up, so that a watcher never outlives the cache it is on.
    using CacheOf = rt::EventDispatcher* (*)(bool create);
    void arm(const std::string& handler, CacheOf cache, const std::string& type,
             void (GuideController::*method)(rt::Event&), int priority = 0);
    void arm(const std::string& handler, const std::shared_ptr<rt::EventDispatcher>& source, const std::string& type,
             void (GuideController::*method)(rt::Event&));
    void subscribe(rt::EventDispatcher* source, const std::string& handler, const std::string& type,
                   void (GuideController::*method)(rt::Event&), int priority);
    void disarm(const std::string& handler, const std::string& type);
    void disarmAll();

    void armBuilding();
    void armHeroRecruited();
    void armUnit();
    void armHeroUpdate();
    void armCopyStart();

    // Watchers.
    void onBuildingUpdate(rt::Event& e);
    void onHeroRecruited(rt::Event& e);
    void onHeroUpdate(rt::Event& e);
    void onUnitUpdate(rt::Event& e);
    void onArmyUpdate(rt::Event& e);
    void onStoneAdded(rt::Event& e);
    void onCopyStart(rt::Event& e);
    void onFirstFightEnd(rt::Event& e);
    void onCardSlotChange(rt::Event& e);
    void onSecondFightEnd(rt::Event& e);
    void goonSecondCopy(rt::Event& e);
    void waitForCopyPage(rt::Event& e);
    void onSecondCopyStart(rt::Event& e);
    void onRealBattleEnd(rt::Event& e);
    void onBattleExit(rt::Event& e);
    void onGuideGetReward(rt::Event& e);

    // Make-stone entry and taps.
    void enterMakeStone();
    void makeStone();
    void sendMakeStone();
    // Script 2's start arms the building watcher for the gold mine.
    void startBuildGoldMine();

    static bool hasHero2();

    struct Watcher {
        std::weak_ptr<rt::EventDispatcher> window;
        CacheOf cache = nullptr;
        rt::EventDispatcher* cacheArmedOn = nullptr;
    };

    int currentStep_ = 0;
    int clickTimes_ = 0;
    int fightTimes_ = 0;
    int32_t roleID_ = 0;
    bool inCityTutorial_ = false;
    // (handler, event type) -> where it is subscribed.
    std::map<std::pair<std::string, std::string>, Watcher> watchers_;
    std::shared_ptr<interfaces::IGuideScene> scene_;
};

}  // namespace controller
