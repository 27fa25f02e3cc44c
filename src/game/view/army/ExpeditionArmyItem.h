#pragma once
// One army slot of the army page: the army's name, up to five hero heads, a status line and the
// remaining march time with its count-down, or the line of an empty (or VIP-locked) slot. It takes
// in the hero the page hands it, takes a hero out by a tap on its head, disbands with its close
// button, and offers retreat and fast march where the army's status allows them. It subscribes to
// no events: the page gives it its army again after every change.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "com/mirastel/components/button/PushButton.h"
#include "model/army/ArmyVo.h"
#include "platform/Callback.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "view/utils/BitmapButton.h"

namespace view::army {

class ExpeditionArmyItem : public rt::Sprite {
public:
    static constexpr const char* SKIN = "ExpeditionArmyItemSkin";
    static constexpr const char* BACKGROUND = "com.mirastel.ui.army.ArmyBackground";
    static constexpr const char* SELECTED_BACKGROUND = "com.mirastel.ui.army.ArmySelectedBackground";
    static constexpr int WIDTH = 560;
    static constexpr double HEAD_SCALE = 0.8;
    static constexpr double HEAD_SPACING = 72;
    static constexpr double HEAD_X = 16;
    static constexpr double HEAD_Y = 44;
    static constexpr const char* RESOURCE_CELL_NAME = "资源矿";
    // VIP levels from which the fourth and the fifth slot are no longer shown as locked.
    static constexpr int32_t FOURTH_SLOT_VIP = 1;
    static constexpr int32_t FIFTH_SLOT_VIP = 3;

    ExpeditionArmyItem();
    ~ExpeditionArmyItem() override;

    const std::shared_ptr<model::army::ArmyVo>& army() const { return army_; }
    void setArmy(std::shared_ptr<model::army::ArmyVo> value);
    bool selected() const { return selected_; }
    void setSelected(bool value);
    int32_t open() const { return open_; }
    void setOpen(int32_t value) { open_ = value; }
    int32_t remainTime() const { return remainTime_; }

    // The page hands over a hero in no army while this slot is selected.
    void setHeads(const std::shared_ptr<model::hero::HeroVo>& hero);

    // The remaining march time of the army: the mean speed of its heroes over the distance from
    // the own city to the target, less the time since it left; never below 0. `heroes` is set to
    // the number of heroes present.
    static int32_t getTime(const model::army::ArmyVo& army, int* heroes = nullptr);

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::Bitmap> background;
    std::shared_ptr<rt::TextField> txIndex;
    std::shared_ptr<rt::TextField> txStatus;
    std::shared_ptr<rt::TextField> txTime;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbClose;
    std::array<std::shared_ptr<rt::Sprite>, model::army::ArmyVo::HERO_SLOTS> heroHeads;
    std::shared_ptr<rt::Bitmap> txArmyStatus;
    std::shared_ptr<view::utils::BitmapButton> pbRetreat;
    std::shared_ptr<view::utils::BitmapButton> pbFastArrive;

private:
    void updateView();
    void clear();
    void showHeads();
    void showStatus();
    void startCountDown();
    void stopCountDown();
    void onTimerTick();
    void onRemoveClick(int place);
    void onPbClosedClick();
    void onRetreatClick();
    void onFastArriveClick();
    rt::Callback tick();

    std::shared_ptr<model::army::ArmyVo> army_;
    bool selected_ = false;
    int32_t open_ = 0;
    int32_t remainTime_ = 0;
};

}  // namespace view::army
