#pragma once
// One hero standing on the battle ground while a round plays back. The window creates one card per
// hero of each side, places, summons and recalls it and starts its actions; the card walks or
// charges, carries the weapon of its current attack above its body, takes hits (number, flash,
// sounds, then a knock-back or a shake), shakes the window on heavy blows, fades the window's skill
// mask, dies with an effect and ends each action by running onAttackComplete once.
//
// BattleCard.cpp: body, movement, hits, shakes, skill mask, death, summon and recall.
// BattleCardAttack.cpp: actions, the weapon of each attack code, hit counts and hit values.
// BattleCardSequences.cpp: the sequence of each weapon kind and its hit routines.
//
// Own cards stand on the left and attack to the right; a mirrored card (the enemy side) uses the
// opposite sign for x offsets, speeds and turns. Frame steps and timers are keyed by card and
// routine, so cards never disturb each other and a restarted routine replaces its own.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "model/hero/HeroVo.h"
#include "platform/Callback.h"
#include "platform/Geometry.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"
#include "view/hero/HeroCard.h"

namespace effect {
class EffectPlayer;
}

namespace view::cardBattle {

namespace weapon {
class WeaponBase;
}

class CardBattleWin;
class HeroSlot;

class BattleCard : public rt::Sprite {
public:
    using HeroPtr = std::shared_ptr<model::hero::HeroVo>;
    using CardPtr = std::shared_ptr<BattleCard>;
    using SlotPtr = std::shared_ptr<HeroSlot>;
    using WeaponPtr = std::shared_ptr<weapon::WeaponBase>;

    static constexpr int MOVE_SPEED = 4;
    static constexpr int CHARGE_SPEED = 17;
    static constexpr double CARD_WIDTH = view::hero::HeroCard::CARD_WIDTH;
    static constexpr double HALF_WIDTH = view::hero::HeroCard::HALF_WIDTH;
    static constexpr double CARD_HEIGHT = view::hero::HeroCard::CARD_HEIGHT;
    // |card x - main target x| below this: in strike range (1.3 card widths).
    static constexpr double STRIKE_RANGE = 135.2;
    static constexpr int32_t DEFAULT_SHAKE = 4;
    static constexpr double SHAKE_DISTANCE = 29;
    static constexpr int32_t SHAKE_INTERVAL = 50;
    static constexpr int32_t STAGE_SHAKE_FRAMES = 5;
    static constexpr double STAGE_SHAKE_RANGE = 40;
    static constexpr int32_t DEAD_KNOCKBACK_DELAY = 10;
    static constexpr double MASK_FADE_TIME = 0.5;
    static constexpr double FLIPPED_HURT_OFFSET = -140;
    static constexpr double DAMAGE_Y = -10;
    static constexpr double SLOT_DAMAGE_X = 60;
    static constexpr double WOUND_SOUND_DELAY = 0.3;
    static constexpr const char* HURT_EFFECT_CLASS = "com.mirastel.ui.cardBattle.HurtEffect";
    static constexpr const char* CAST_HIGHLIGHT_CLASS = "com.mirastel.ui.cardBattle.CastHighLight";
    static constexpr const char* CHARGE_SHADOW_CLASS = "com.mirastel.ui.battle.ChargeShadow";
    static constexpr const char* DIE_EFFECT = "app:/effect/die.eff";
    static constexpr const char* SUMMON_EFFECT = "app:/effect/summonCard2.eff";
    static constexpr int DIE_FRAME = 2;
    static constexpr double SUMMON_RATE = 30;
    // The bottom centre of the body: squashes and tilts pivot on it.
    static rt::Point FOOT_POINT() { return {HALF_WIDTH, CARD_HEIGHT}; }

    BattleCard();
    ~BattleCard() override;

    std::shared_ptr<view::hero::HeroCard> heroCard;
    // The weapon of the current attack, a child above the body.
    WeaponPtr weapon;
    // The window's effect layers above and below the cards; set by the window.
    std::shared_ptr<rt::DisplayObjectContainer> effectContainer;
    std::shared_ptr<rt::DisplayObjectContainer> bottomEffectContainer;

    // The current action.
    int32_t attackType = 0;
    std::function<void()> attackFunction;
    std::vector<CardPtr> targets;
    std::vector<SlotPtr> targetSlots;
    // Per target, the hit values not yet shown, first hit first.
    std::vector<std::vector<int32_t>> targetDamages;
    std::optional<std::vector<bool>> targetDead;
    CardPtr mainTarget;
    SlotPtr mainTargetSlot;
    int32_t attackCount = 0;
    bool chargeHasAttacked = false;
    double oldX = 0, oldY = 0;

    // From the start of an action until it ends.
    bool isPlayingAnimation = false;
    // Run once when the current action ends, then cleared.
    rt::Callback onAttackComplete;
    std::optional<rt::Args> onAttackCompleteParams;
    // The hero is dead, or dies from the hit being shown.
    bool isDead = false;

    HeroPtr hero() const { return hero_; }
    // Redraws the body once and holds it as one snapshot.
    void setHero(HeroPtr value);
    bool isMirror() const { return _isMirror; }
    void setIsMirror(bool value);
    bool isMyHero() const { return heroCard->isMyHero(); }
    void setIsMyHero(bool value);

    // Plays the summon effect; the card joins `container` when its forward play ends.
    void summon(rt::DisplayObjectContainer& container);
    // Takes the weapon off and plays the recall effect, which takes the card off the ground.
    void recall();
    // Drops what ties the card to the battle (targets, slots, the weapon, the pending callbacks),
    // so that cards that struck each other don't keep each other alive once the window lets them go.
    void releaseBattle();

    // An action of `count` attacks from where the card stands; `damages` and `dead` by target.
    void attackNow(int32_t code, const std::vector<CardPtr>& targets, const std::vector<SlotPtr>& targetSlots,
                   const std::vector<int32_t>& damages, std::optional<std::vector<bool>> dead, int32_t count = 1);
    // An action of two attacks after walking up to the main target.
    void moveToAttack(int32_t code, const std::vector<CardPtr>& targets, const std::vector<int32_t>& damages,
                      std::optional<std::vector<bool>> dead, const std::vector<SlotPtr>& targetSlots);

    // One hit on this card.
    void underHurt(int32_t damage, int32_t shakeCount = DEFAULT_SHAKE, bool showHurt = true, int32_t code = 0);
    // The reaction to a normal hit: knock-back (and death), or none while charging.
    void underAttack();
    // Shakes the battle window for four frames.
    void shakeStage();
    // Delivers the next hit value of a target (-1: the main target).
    void targetHurt(int32_t shakeCount = DEFAULT_SHAKE, bool showHurt = true, int32_t index = -1);

    // Movement: x steps by `speed` each frame of the loop until it reaches `targetX`.
    void startMove(double targetX, int32_t speed = MOVE_SPEED, rt::Callback onEnd = {}, rt::Args onEndParams = {},
                   rt::Callback onStep = {}, rt::Args onStepParams = {});
    void stopMove();
    void pauseMove();
    bool isMoving() const { return moveSpeed != 0; }
    void knockedBack(rt::Callback then = {}, rt::Args params = {});
    void die();

    // Fades the window's skill mask in or out in 0.5 s, then runs `then`.
    void showSkillMask(rt::Callback then = {}, rt::Args params = {});
    void hideSkillMask(rt::Callback then = {}, rt::Args params = {});

    // Hits per target of a normal attack: doubled when both sides live, or for an archer against
    // a living non-archer.
    int32_t checkHurtCount(int32_t n) const;
    // `damage` over `n` hits: the first takes the remainder.
    static std::vector<int32_t> splitDamage(int32_t damage, int32_t n);

    // The window the card shakes and darkens, when it still exists.
    std::shared_ptr<CardBattleWin> battleWin() const { return battleWin_.lock(); }
    // Where the window stands when not shaken.
    static double stageHomeX();
    const std::shared_ptr<effect::EffectPlayer>& cardDieEffect() const { return cardDieEffect_; }
    const std::shared_ptr<effect::EffectPlayer>& recallCardEffect() const { return recallCardEffect_; }

private:
    // BattleCard.cpp
    template <class F>
    rt::Callback routine(const char* name, F&& f);
    void continueMove();
    void moveStep();
    void cardRun();
    void cardRunEnd();
    void onCardRunning();
    static double getKnockbackX(double x);
    void moveBack();
    void knockbackRecover();
    void onHurtShake();
    void randomShake();
    void playCardDieEffect();
    void onDie();
    void playRecallEffect(const std::shared_ptr<rt::DisplayObjectContainer>& container);
    void onRecallEnd1(const std::shared_ptr<rt::DisplayObjectContainer>& container);
    void dropWeapon();
    double sign() const { return _isMirror ? -1 : 1; }
    // Tweens of the body's scale and rotation about a point of the card.
    rt::TweenPtr bodyTo(double seconds, rt::Point pivot, const rt::TransformValues& v, rt::Callback done = {},
                        bool linear = false);
    static void rotateAbout(rt::DisplayObject& obj, double degrees, rt::Point pivot);
    static rt::TransformValues turn(double degrees) { return {std::nullopt, std::nullopt, degrees}; }
    static rt::TransformValues squash(double scaleY) { return {std::nullopt, scaleY, std::nullopt}; }

    // BattleCardAttack.cpp
    void changeWeapon(int32_t code, const std::vector<CardPtr>& targets, const std::vector<SlotPtr>& slots,
                      const std::vector<int32_t>& damages, std::optional<std::vector<bool>> dead);
    void startAttack();
    void endAttack();
    void continueAttack();
    void checkDistance();
    void walkToMainTarget();
    rt::Callback endAttackRoutine();
    // Mask out, then end the action.
    rt::Callback maskOutThenEnd();
    rt::Callback targetHurtRoutine();

    // BattleCardSequences.cpp
    void archerAttack();
    void archerAttack2();
    void onArcherAttackEnd1();
    void onArcherAttackEnd2();
    void onArcherAttackLaunch();
    void onSkillAttack(int32_t shakeCount);
    void onStrafeAttack(const rt::Args& args);
    void onFireArrowAttack();
    void onCourageArrowAttack();
    void onBlackArrowAttack();
    void meleeAttack();
    void jumpOver();
    void onMeleeEnd1();
    void onMeleeEnd2();
    void onMeleeEnd3();
    void onMeleeEnd4();
    void onMeleeEnd5();
    void onMeleeEnd6();
    void onMeleeEnd7();
    void onMeleeEnd8();
    void meleeBack();
    void onMeleebackEnd();
    void onDualWieldAxeAttacked();
    void chargeAttack();
    void chargeEnd1();
    void checkChargeTarget();
    void chargeEnd2();
    void chargeEnd3();
    void createChargeShadow();
    void throwAttack();
    void startThrow();
    void throwAttackEnd3();
    void onShamanAttack();
    void onBombAttack();
    void onSpiderWebHit();
    void onFireDragonAttack();
    void onSpearSkillAttack(const char* file, double rate);
    void castSkill();
    void castSkill2();
    void castBuffEnd2();
    void onMagicAttack();
    // Plays `file` once at the main target (or its slot, or `at`), then runs `then`.
    void playTargetEffect(const std::string& file, double rate, rt::Callback then = {}, double dx = 0, double dy = 0,
                          double scale = 1, bool backwards = false, std::shared_ptr<rt::DisplayObject> at = nullptr);
    bool isWindUpSkill() const;

    HeroPtr hero_;
    bool _isMirror = false;
    std::weak_ptr<CardBattleWin> battleWin_;

    rt::Callback onKnockbackEnd;
    rt::Args onKnockbackEndParams;
    double movingPosition = 0;
    rt::Callback onMoveEnd;
    rt::Args onMoveEndParams;
    rt::Callback onMoving;
    rt::Args onMovingParams;
    int32_t moveSpeed = 0;
    rt::TweenPtr movingTween;
    int32_t cardShakeCount = 0;
    double xBeforeShake = 0;
    int32_t stageShakeCount = 0;
    std::shared_ptr<effect::EffectPlayer> cardDieEffect_;
    std::shared_ptr<rt::Sprite> cardDieContainer_;
    std::shared_ptr<effect::EffectPlayer> recallCardEffect_;
    rt::BitmapDataPtr HURT_EFFECT;

    static inline std::mt19937 random_{52};
};

// A routine of this card, keyed by its name; it does nothing once the card is gone.
template <class F>
rt::Callback BattleCard::routine(const char* name, F&& f) {
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    return rt::Callback::of(this, std::string("BattleCard.") + name,
                            [self, g = std::forward<F>(f)](const rt::Args& args) mutable {
                                if (!self.lock()) return;
                                if constexpr (std::is_invocable_v<F, const rt::Args&>) g(args);
                                else g();
                            });
}

}  // namespace view::cardBattle
