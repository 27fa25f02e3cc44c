#pragma once
// One hero standing on the battle ground while a round plays back. The window creates one card per
// hero of each side, places, summons and recalls it and starts its attacks.
//
// This body is the plain one: the card is the hero's card picture; summon and recall take effect
// at once; an action shows one damage number per target, lowers or refreshes the target slots and
// ends ACTION_TIME ms later, running onAttackComplete once.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/hero/HeroVo.h"
#include "platform/Callback.h"
#include "platform/Geometry.h"
#include "platform/display/Sprite.h"
#include "view/hero/HeroCard.h"

namespace view::cardBattle {

class HeroSlot;

class BattleCard : public rt::Sprite {
public:
    using HeroPtr = std::shared_ptr<model::hero::HeroVo>;
    using CardPtr = std::shared_ptr<BattleCard>;
    using SlotPtr = std::shared_ptr<HeroSlot>;

    static constexpr int MOVE_SPEED = 4;
    static constexpr int CHARGE_SPEED = 17;
    static constexpr int32_t ACTION_TIME = 500;
    static constexpr double HALF_WIDTH = view::hero::HeroCard::HALF_WIDTH;
    static rt::Point FOOT_POINT() { return {view::hero::HeroCard::HALF_WIDTH, view::hero::HeroCard::CARD_HEIGHT}; }

    BattleCard();
    ~BattleCard() override;

    std::shared_ptr<view::hero::HeroCard> heroCard;
    // The window's effect layers above and below the cards; set by the window.
    std::shared_ptr<rt::DisplayObjectContainer> effectContainer;
    std::shared_ptr<rt::DisplayObjectContainer> bottomEffectContainer;
    // From the start of an action until it ends.
    bool isPlayingAnimation = false;
    // Run once when the current action ends, then cleared.
    rt::Callback onAttackComplete;
    std::optional<rt::Args> onAttackCompleteParams;
    // The hero is dead, or dies from the hit being shown.
    bool isDead = false;

    HeroPtr hero() const { return hero_; }
    void setHero(HeroPtr value);
    bool isMirror() const { return _isMirror; }
    void setIsMirror(bool value);
    bool isMyHero() const { return heroCard->isMyHero(); }
    void setIsMyHero(bool value);

    // Joins `container` (after the summon effect).
    void summon(rt::DisplayObjectContainer& container);
    // Leaves the ground (after the recall effect).
    void recall();

    // An attack from where the card stands on each target: `damages` and `dead` by target.
    void attackNow(int32_t attackType, const std::vector<CardPtr>& targets, const std::vector<SlotPtr>& targetSlots,
                   const std::vector<int32_t>& damages, std::optional<std::vector<bool>> dead, int32_t attackCount = 1);
    // Walks up to the target and attacks.
    void moveToAttack(int32_t attackType, const std::vector<CardPtr>& targets, const std::vector<int32_t>& damages,
                      std::optional<std::vector<bool>> dead, const std::vector<SlotPtr>& targetSlots);

    // One hit on this card: its damage number.
    void underHurt(int32_t damage, int32_t shakeCount = 4, bool showHurt = true, int32_t attackType = 0);
    void shakeStage() {}

    int32_t attackType() const { return attackType_; }
    int32_t attackCount() const { return attackCount_; }

private:
    void startAction(int32_t attackType, const std::vector<CardPtr>& targets, const std::vector<SlotPtr>& targetSlots,
                     const std::vector<int32_t>& damages, std::optional<std::vector<bool>> dead, int32_t attackCount);
    void targetHurt(size_t index);
    void endAction();

    HeroPtr hero_;
    bool _isMirror = false;
    int32_t attackType_ = 0;
    int32_t attackCount_ = 0;
    std::vector<CardPtr> targets_;
    std::vector<SlotPtr> targetSlots_;
    std::vector<int32_t> targetDamages_;
    std::optional<std::vector<bool>> targetDead_;
};

}  // namespace view::cardBattle
