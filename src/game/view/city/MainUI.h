#pragma once
// The main buttons, opened and closed by the city's drawer button. Besides the buttons it answers
// every battle start of the run, shown or not: a story battle is played at once; for an arena or
// world-map battle the player is asked for 10 seconds whether to command it, and without an answer
// the server fights it alone. It also plays replays and offers four buttons to the tutorial.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "com/mirastel/components/button/PushButton.h"
#include "interfaces/IGuideWindow.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace model::cardBattle {
class BattleVo;
}

namespace view::city {

class LeftPushButton;

class MainUI : public rt::Sprite, public interfaces::IGuideWindow {
public:
    static constexpr const char* SKIN = "MainUISkin";
    static constexpr int32_t CONFIRM_SECONDS = 10;
    static constexpr int32_t CONFIRM_INTERVAL = 1000;
    // GuideControlsEnum ids of this window.
    static constexpr int32_t MAINUI_CITY_BUTTON = 2001, MAINUI_ARMY_BUTTON = 2002, MAINUI_HERO_BUTTON = 2003,
                             MAINUI_DUTY_BUTTON = 2004;

    MainUI();
    ~MainUI() override;

    // IGuideWindow.
    rt::DisplayObjectPtr getControlsByID(int32_t id) override;
    void scrollToControls(const rt::DisplayObjectPtr&) override {}
    void setScrollEnabled(bool) override {}

    using ButtonPtr = std::shared_ptr<com::mirastel::components::button::PushButton>;
    const ButtonPtr& button(const std::string& name) const;
    const std::shared_ptr<LeftPushButton>& achievementButton() const { return achievementButton_; }
    const std::shared_ptr<LeftPushButton>& battleResultButton() const { return battleResultButton_; }
    const std::shared_ptr<LeftPushButton>& dutyButton() const { return dutyButton_; }
    const std::shared_ptr<LeftPushButton>& heroButton() const { return heroButton_; }
    int32_t confirmSeconds() const { return seconds_; }
    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }

private:
    using BattlePtr = std::shared_ptr<model::cardBattle::BattleVo>;

    void onClick(const std::string& name);
    void raise(LeftPushButton& badge);
    void clear(LeftPushButton& badge);
    void setBarsLive(bool live);
    void onBattleStart(const BattlePtr& battle);
    void onReplayStart(const BattlePtr& battle);
    void ask(const BattlePtr& battle, int32_t textID);
    void showQuestion();
    void onCountDown();
    // By value: the battle may be the one held in asked_, which both reset.
    void takeControl(BattlePtr battle);
    void handOver(BattlePtr battle);
    // Whether the battle still runs (a battle of a lost line was forgotten at the next entry).
    static bool held(const BattlePtr& battle);
    void stopCountDown();

    std::shared_ptr<rt::MovieClip> skin_;
    std::map<std::string, ButtonPtr> buttons_;
    std::shared_ptr<LeftPushButton> achievementButton_, battleResultButton_, dutyButton_, heroButton_;
    // Buttons the tutorial wired; all of them take clicks while the bars are live.
    std::set<std::string> wired_;
    bool barsLive_ = false;
    // The battle being asked about, its question's wording and the seconds left.
    BattlePtr asked_;
    std::string question_;
    int32_t seconds_ = 0;
};

}  // namespace view::city
