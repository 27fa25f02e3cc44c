#pragma once
// One row of the early-warning window: who marches on the own city and from where, and how long
// until the army arrives (counting down each second while the row is on the stage), or that it
// turned back or that the fight is over. Takes no mouse input.
#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "protocol/worldMap/AttackWarningMessage.h"

namespace view::worldMap {

class EarlyWarningItem : public rt::Sprite {
public:
    static constexpr const char* SKIN = "EarlyWarningItemSkin";
    static constexpr uint32_t COMING_COLOR = 0xFF0000;
    static constexpr uint32_t OVER_COLOR = 0x333333;
    static constexpr int32_t TICK_MS = 1000;

    EarlyWarningItem();
    ~EarlyWarningItem() override;

    const std::shared_ptr<protocol::worldMap::AttackWarningMessage>& warning() const { return warning_; }
    // Redraws the row at once.
    void setWarning(std::shared_ptr<protocol::worldMap::AttackWarningMessage> value);
    int remainTime() const { return remainTime_; }

    std::shared_ptr<rt::TextField> txAttacker;
    std::shared_ptr<rt::TextField> txTime;

private:
    void draw();
    void tick();
    void startCountDown();
    void stopCountDown();
    void writeTime();

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<protocol::worldMap::AttackWarningMessage> warning_;
    int remainTime_ = 0;
};

}  // namespace view::worldMap
