#pragma once
// What both arena pages do: locked while the town hall is below level 3, else waiting (the
// count-down to the next opening at 08:30 or 18:30, Go and Retreat) or started; the medal score
// with the food, stone and gold it earns; an army picker with arrows over every army; Go after its
// checks hands the army to the expedition window, Retreat asks to leave the arena queue. The
// layouts differ in their skin only.
#include <memory>
#include <string>
#include <vector>

#include "interfaces/IArenaPage.h"
#include "interfaces/IExpeditionPage.h"
#include "model/army/ArmyVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "view/army/ArmyHeroItem.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/TimeCounter.h"

namespace view::arena {

class ArenaPageBase : public rt::Sprite, public interfaces::IExpeditionPage, public interfaces::IArenaPage {
public:
    using ArmyPtr = std::shared_ptr<model::army::ArmyVo>;
    static constexpr int32_t ARENA_TOWN_HALL_LEVEL = 3;

    ~ArenaPageBase() override;

    std::optional<rt::Point> getNextAvailableHeroSlot() override;
    void addHero(const std::shared_ptr<model::hero::HeroVo>&) override {}
    void clearHeros() override {}
    void show(rt::DisplayObjectContainer* parent, int index) override;
    void remove() override;

    const std::shared_ptr<view::army::ArmyHeroItem>& selectedArmy() const { return selectedArmy_; }
    const std::vector<ArmyPtr>& allIdleArmys() const { return allIdleArmys_; }

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txOpening, txJoin;
    std::shared_ptr<rt::DisplayObject> pbLeft, pbRight, armyListContainer;
    std::shared_ptr<view::utils::TimeCounter> txRemainTime;
    std::shared_ptr<rt::Bitmap> txMedal, icoFood, icoStone, icoGold, txFood, txStone, txGold;
    std::shared_ptr<view::utils::BitmapButton> pbGo, pbRetreat;

protected:
    ArenaPageBase(const std::string& className, const std::string& skinName);

private:
    void updateOpening();
    void updateMedal();
    void updateArmies();
    void onClick(rt::DisplayObject* target);
    void onGo();
    void listenTownHall(bool on);
    void onAdded();
    void onRemoved();

    std::shared_ptr<view::army::ArmyHeroItem> selectedArmy_;
    std::vector<ArmyPtr> allIdleArmys_;
    double medalRight_ = 0;
    bool listening_ = false;
    bool townHallListening_ = false;
};

}  // namespace view::arena
