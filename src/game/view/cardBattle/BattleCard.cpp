/*
 * Runs a card's part in a battle: walking, being hit, being knocked back, dying, and appearing or
 * leaving. Walking and shaking are driven by heartbeat calls, hops and fades by tweens, and longer
 * actions are chained through stored callbacks that run when the last step ends. The card itself
 * carries the position, while the walking bob plays on the inner heroCard, so the two do not
 * disturb each other. summon must run before a knock-back can recover, because it records the
 * height to return to.
 */
#include "view/cardBattle/BattleCard.h"

#include <cmath>
#include <numbers>

#include "effect/EffectPlayer.h"
#include "enum/AttackEffectTypeEnum.h"
#include "managers/HeartbeatManager.h"
#include "managers/SoundManager.h"
#include "managers/StageManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/Tweener.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/cardBattle/DamageEffect.h"
#include "view/cardBattle/HeroSlot.h"
#include "view/cardBattle/weapon/ChargeWeapon.h"
#include "view/cardBattle/weapon/MeleeWeapon.h"

namespace view::cardBattle {

using enums::AttackEffectTypeEnum;
using managers::HeartbeatManager;
using rt::Tweener;
using rt::TweenOptions;

namespace {
// Each key has to match the name given to routine() where the call is added, as kMoveStep does
// with "moveStep"; otherwise the removal finds nothing.
constexpr const char* kMoveStep = "BattleCard.moveStep";
constexpr const char* kHurtShake = "BattleCard.onHurtShake";
constexpr const char* kRandomShake = "BattleCard.randomShake";
constexpr const char* kDeadKnockback = "BattleCard.deadKnockback";
constexpr const char* kChargeShadow = "BattleCard.createChargeShadow";
// One full bob is two halves of 0.15 s, 0.3 s in all.
constexpr double kBobLow = 0.98, kBobHigh = 1.02, kBobTime = 0.15;
// The weapon sways about this point of the card with the walk.
constexpr rt::Point kSwayPoint{BattleCard::HALF_WIDTH, BattleCard::CARD_HEIGHT * 0.65};
constexpr double kKnockTilt = 5;
constexpr double kHopTime1 = 0.3, kHopTime2 = 0.15;
constexpr double kHurtTime = 0.2, kHurtScale = 1.2, kHurtAlpha = 0.8;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }
}  // namespace

BattleCard::BattleCard() {
    setName("BattleCard");
    setMouseEnabled(false);
    setMouseChildren(false);
    heroCard = std::make_shared<view::hero::HeroCard>();
    addChild(heroCard);
    HURT_EFFECT = rt::AssetLibrary::getBitmap(HURT_EFFECT_CLASS);
    battleWin_ = managers::StageManager::cardBattleWin();
}

// These calls reach the card through this, so none may outlive it. Frame calls and time calls are
// removed by different functions, hence the two groups; a new repeating call needs its key in the
// right one.
BattleCard::~BattleCard() {
    for (const char* key : {kMoveStep, kRandomShake}) HeartbeatManager::removeFrameCall(rt::CallbackKey{this, key});
    for (const char* key : {kHurtShake, kDeadKnockback, kChargeShadow})
        HeartbeatManager::removeTimeCall(rt::CallbackKey{this, key});
}

void BattleCard::setHero(HeroPtr value) {
    hero_ = std::move(value);
    // Caching is switched off while the content changes and on again after, so the cached picture
    // is made from the new hero.
    heroCard->setCacheAsBitmap(false);
    heroCard->setHero(hero_);
    heroCard->setCacheAsBitmap(true);
}

void BattleCard::setIsMirror(bool value) {
    _isMirror = value;
    heroCard->setIsMirror(value);
}

void BattleCard::setIsMyHero(bool value) { heroCard->setIsMyHero(value); }

// The window's resting x. The stage shake swings about it and returns to it, so it must agree with
// where the layout puts the window.
double BattleCard::stageHomeX() { return CardBattleWin::is960Layout() ? -CardBattleWin::LAYOUT_SHIFT : 0; }

rt::TweenPtr BattleCard::bodyTo(double seconds, rt::Point pivot, const rt::TransformValues& v, rt::Callback done,
                                bool linear) {
    // The tween works on heroCard, so the card's own x and y stay usable for movement while it
    // plays.
    TweenOptions o;
    o.transformAroundPoint(pivot, v);
    if (linear) o.ease(rt::ease::linear);
    if (done) o.onComplete(std::move(done));
    return Tweener::to(heroCard, seconds, std::move(o));
}

void BattleCard::rotateAbout(rt::DisplayObject& obj, double degrees, rt::Point pivot) {
    // The pivot is a point of the object's own space: turn about it first, then place as before.
    obj.setMatrix(rt::Matrix::translation(-pivot.x, -pivot.y)
                      .then(rt::Matrix::rotation(radians(degrees)))
                      .then(rt::Matrix::translation(pivot.x, pivot.y))
                      .then(obj.matrix()));
}

void BattleCard::dropWeapon() {
    // The weapon may hang on another parent than the card, so it is taken off whichever one it
    // has.
    if (!weapon) return;
    if (auto* p = weapon->parent()) p->removeChild(weapon.get());
    weapon.reset();
}

// ---- Movement

void BattleCard::startMove(double targetX, int32_t speed, rt::Callback onEnd, rt::Args onEndParams,
                           rt::Callback onStep, rt::Args onStepParams) {
    // The speed is in pixels per frame and its sign is the direction, which has to point at the
    // target. Everything is stored in fields so that continueMove can take up the same walk after
    // pauseMove.
    movingPosition = targetX;
    onMoveEnd = std::move(onEnd);
    onMoveEndParams = std::move(onEndParams);
    onMoving = std::move(onStep);
    onMovingParams = std::move(onStepParams);
    moveSpeed = speed;
    continueMove();
}

void BattleCard::continueMove() {
    HeartbeatManager::addFrameCall(routine("moveStep", [this] { moveStep(); }));
    cardRun();
}

void BattleCard::moveStep() {
    // The position is tested before the step and not clamped to the target: from 100 to 130 at
    // speed 12 the card goes 112, 124, 136 and ends there on the fourth call. A speed of 0, or one
    // pointing away, ends the move on the first call.
    if ((moveSpeed > 0 && x() < movingPosition) || (moveSpeed < 0 && x() > movingPosition)) {
        setX(x() + moveSpeed);
        if (onMoving) onMoving(onMovingParams);
    } else {
        stopMove();
    }
}

void BattleCard::stopMove() {
    pauseMove();
    moveSpeed = 0;
    movingPosition = 0;
    // The callback is taken out and the fields are cleared before it runs, because it may start
    // the next move; clearing afterwards would wipe that one.
    rt::Callback end = std::move(onMoveEnd);
    rt::Args params = std::move(onMoveEndParams);
    onMoveEnd = {};
    onMoveEndParams.clear();
    onMoving = {};
    onMovingParams.clear();
    if (end) end(params);
}

// Halts the walk but keeps target, speed and callbacks, which is what sets it apart from stopMove.
void BattleCard::pauseMove() {
    HeartbeatManager::removeFrameCall(rt::CallbackKey{this, kMoveStep});
    // The two bob halves start each other on completion, so without the kill the bob would go on
    // after the walk.
    if (movingTween) movingTween->kill();
    movingTween.reset();
    // The bob may stop halfway, so body and weapon are put back to their neutral pose.
    heroCard->resetTransform();
    if (weapon) {
        weapon->setRotation(0);
        weapon->setX(0);
        weapon->setY(0);
    }
}

// Starts the low half of the bob; cardRunEnd plays the high half and calls this again, until
// pauseMove kills the tween.
void BattleCard::cardRun() {
    movingTween = Tweener::to(heroCard, kBobTime,
                              TweenOptions()
                                  .transformAroundPoint(FOOT_POINT(), squash(kBobLow))
                                  .ease(rt::ease::linear)
                                  .onUpdate(routine("onCardRunning", [this] { onCardRunning(); }))
                                  .onComplete(routine("cardRunEnd", [this] { cardRunEnd(); })));
}

void BattleCard::cardRunEnd() {
    movingTween = Tweener::to(heroCard, kBobTime,
                              TweenOptions()
                                  .transformAroundPoint(FOOT_POINT(), squash(kBobHigh))
                                  .ease(rt::ease::linear)
                                  .onUpdate(routine("onCardRunning", [this] { onCardRunning(); }))
                                  .onComplete(routine("cardRun", [this] { cardRun(); })));
}

void BattleCard::onCardRunning() {
    // Only a melee weapon sways; the cast also yields null when there is no weapon.
    if (!std::dynamic_pointer_cast<weapon::MeleeWeapon>(weapon)) return;
    // The angle is in radians: a scaleY of 0.98 gives 0.04, about 2.3 degrees, and 1.02 gives the
    // same the other way. The matrix is built anew each time, so the sway does not accumulate.
    const double turn = (1 - heroCard->scaleY()) * 2;
    weapon->setMatrix(rt::Matrix::translation(-kSwayPoint.x, -kSwayPoint.y)
                          .then(rt::Matrix::rotation(turn))
                          .then(rt::Matrix::translation(kSwayPoint.x, kSwayPoint.y)));
}

// ---- Knock-back

double BattleCard::getKnockbackX(double x) {
    // Keeps each point of a hop inside the battle scene; a card already at the edge hops almost on
    // the spot.
    if (x < CardBattleWin::BATTLE_SCENE_LEFT) return CardBattleWin::BATTLE_SCENE_LEFT;
    if (x > CardBattleWin::BATTLE_SCENE_RIGHT) return CardBattleWin::BATTLE_SCENE_RIGHT;
    return x;
}

void BattleCard::knockedBack(rt::Callback then, rt::Args params) {
    // A walk still running would change x against the hop.
    pauseMove();
    onKnockbackEnd = std::move(then);
    onKnockbackEndParams = std::move(params);
    // The tilt turns about the foot point, so the card leans back without its feet sliding.
    rotateAbout(*this, -kKnockTilt * sign(), FOOT_POINT());
    const double s = sign();
    // Read after the tilt, since turning about a point other than the origin shifts x and y.
    const double x0 = x(), y0 = y();
    Tweener::to(std::static_pointer_cast<BattleCard>(shared_from_this()), kHopTime1,
                TweenOptions()
                    .bezierThrough({{getKnockbackX(x0 - 15 * s), y0 - 30}, {getKnockbackX(x0 - 30 * s), y0}})
                    .onComplete(routine("moveBack", [this] { moveBack(); })));
}

// The second, shorter hop. With a sign of 1 and away from the edges, a card at 400 lands at 370
// after the first hop and at 350 after this one.
void BattleCard::moveBack() {
    const double s = sign();
    const double x0 = x(), y0 = y();
    Tweener::to(std::static_pointer_cast<BattleCard>(shared_from_this()), kHopTime2,
                TweenOptions()
                    .bezierThrough({{getKnockbackX(x0 - 10 * s), y0 - 30}, {getKnockbackX(x0 - 20 * s), y0}})
                    .onComplete(routine("knockbackRecover", [this] { knockbackRecover(); })));
}

void BattleCard::knockbackRecover() {
    setRotation(0);
    // Setting the rotation to 0 does not undo the shift the tilt caused, so the height comes from
    // oldY. The x is left, as the card stays where it was pushed.
    setY(oldY);
    rt::Callback then = std::move(onKnockbackEnd);
    rt::Args params = std::move(onKnockbackEndParams);
    // Cleared before the call, since the callback may lead to another knock-back that stores its
    // own.
    onKnockbackEnd = {};
    onKnockbackEndParams.clear();
    if (then) then(params);
}

// ---- Hits

void BattleCard::targetHurt(int32_t shakeCount, bool showHurt, int32_t index) {
    // A negative index means the main target. In that case i stays 0, so its death flag and damage
    // come from the first entries of the lists.
    CardPtr card;
    SlotPtr slot;
    size_t i = 0;
    if (index < 0) {
        card = mainTarget;
        slot = mainTargetSlot;
    } else {
        i = static_cast<size_t>(index);
        if (i < targets.size()) card = targets[i];
        if (i < targetSlots.size()) slot = targetSlots[i];
    }
    if (card && targetDead && i < targetDead->size()) card->isDead = (*targetDead)[i];
    if (!card || !slot) return;
    std::optional<int32_t> value;
    if (i < targetDamages.size() && !targetDamages[i].empty()) {
        value = targetDamages[i].front();
        // Each call uses up one value: a list of 30 and 20 shows 30 on the first hit, 20 on the
        // second and no number on a third.
        targetDamages[i].erase(targetDamages[i].begin());
        // A card on the stage plays its own reaction; for one that is off it, the number appears
        // at its slot instead.
        if (card->stage())
            card->underHurt(*value, shakeCount, showHurt, attackType);
        else if (effectContainer)
            DamageEffect::showDamage(*value, *effectContainer, slot->x() + SLOT_DAMAGE_X, slot->y() + DAMAGE_Y);
    }
    // Tested after underHurt, which may set isDead itself. For a living card only a positive value
    // lowers the slot's count.
    if (card->isDead)
        slot->setHero(slot->hero());
    else if (value && *value > 0)
        slot->setLifeCount(slot->lifeCount() - *value);
}

void BattleCard::underHurt(int32_t damage, int32_t shakeCount, bool showHurt, int32_t code) {
    // A negative scaleX mirrors the card about its origin, so the flash and the number need
    // shifting to lie over it.
    const double offset = scaleX() < 0 ? FLIPPED_HURT_OFFSET : 0;
    if (effectContainer) {
        if (showHurt) {
            auto flash = std::make_shared<rt::Bitmap>(HURT_EFFECT);
            flash->setName("HurtEffect");
            flash->setX(x() + offset);
            flash->setY(y());
            effectContainer->addChild(flash);
            std::weak_ptr<rt::Bitmap> weak = flash;
            Tweener::to(flash, kHurtTime,
                        TweenOptions()
                            .transformAroundCenter(rt::TransformValues{kHurtScale, kHurtScale, std::nullopt})
                            .set("alpha", kHurtAlpha)
                            .onComplete(rt::Callback::anonymous([weak] {
                                if (auto f = weak.lock())
                                    if (auto* p = f->parent()) p->removeChild(f.get());
                            })));
        }
        DamageEffect::showDamage(damage, *effectContainer, x() + HALF_WIDTH + offset, y() + DAMAGE_Y);
    }
    if (auto sound = AttackEffectTypeEnum::getAttackSound(code)) managers::SoundManager::playSound(*sound);
    // The sound name is copied into the delayed call, which therefore needs neither the hero nor
    // the card when it fires.
    if (hero_ && !hero_->woundSound.empty()) {
        Tweener::delayedCall(WOUND_SOUND_DELAY, rt::Callback::anonymous([name = hero_->woundSound] {
                                 managers::SoundManager::playSound(name);
                             }));
    }
    // Codes above SKILL_START shake the card, codes below it knock the card back. SKILL_START
    // itself and the dual-wield axe give neither reaction here.
    if (code > AttackEffectTypeEnum::SKILL_START) {
        if (shakeCount > 0) {
            cardShakeCount = shakeCount + 1;
            xBeforeShake = x();
            // shakeCount + 1 ticks, the last one back at xBeforeShake.
            HeartbeatManager::addTimeCall(SHAKE_INTERVAL, routine("onHurtShake", [this] { onHurtShake(); }), shakeCount);
        } else if (isDead) {
            die();
        }
    } else if (code < AttackEffectTypeEnum::SKILL_START && code != AttackEffectTypeEnum::MELEE_DUAL_WIELD_AXE) {
        // In this branch death is read from the hero's remaining life, and a card without a hero
        // counts as dead; the skill branch uses the flag set beforehand.
        isDead = !hero_ || hero_->life() <= 0;
        underAttack();
    }
}

// A shakeCount of 3 starts the counter at 4: the ticks at 3, 2 and 1 move right, left and right,
// and the one at 0 restores the exact start and lets a dead card die.
void BattleCard::onHurtShake() {
    --cardShakeCount;
    if (cardShakeCount % 2 == 1) {
        setX(x() + SHAKE_DISTANCE);
    } else if (cardShakeCount == 0) {
        HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kHurtShake});
        setX(xBeforeShake);
        if (isDead) die();
    } else {
        setX(x() - SHAKE_DISTANCE);
    }
}

void BattleCard::underAttack() {
    if (isDead) {
        // A dead card is knocked back after a delay and dies when the hop is over; a living one
        // goes on through continueAttack.
        isPlayingAnimation = false;
        // Once: a second run would tilt the card again and restart its hop.
        HeartbeatManager::addTimeCall(DEAD_KNOCKBACK_DELAY, routine("deadKnockback", [this] {
                                          knockedBack(routine("die", [this] { die(); }));
                                      }),
                                      0);
    } else if (!std::dynamic_pointer_cast<weapon::ChargeWeapon>(weapon)) {
        knockedBack(routine("continueAttack", [this] { continueAttack(); }));
    }
}

// ---- Stage shake and skill mask

void BattleCard::shakeStage() {
    if (!battleWin()) return;
    // Calling this during a shake starts the frame count again, which makes the shake last longer.
    stageShakeCount = 0;
    HeartbeatManager::addFrameCall(routine("randomShake", [this] { randomShake(); }));
}

void BattleCard::randomShake() {
    auto win = battleWin();
    ++stageShakeCount;
    // The last counted frame restores the resting place instead of moving, and the call is also
    // dropped when the window is gone. The place is computed, not remembered, so repeated shakes
    // do not drift.
    if (!win || stageShakeCount >= STAGE_SHAKE_FRAMES) {
        HeartbeatManager::removeFrameCall(rt::CallbackKey{this, kRandomShake});
        if (win) {
            win->setX(stageHomeX());
            win->setY(0);
        }
        return;
    }
    std::uniform_real_distribution<double> r(0, 1);
    // The random offset is centred: a range of 10 would give -5 to 5 about the resting place.
    const double half = STAGE_SHAKE_RANGE / 2;
    win->setX(stageHomeX() - half + r(random_) * STAGE_SHAKE_RANGE);
    win->setY(-half + r(random_) * STAGE_SHAKE_RANGE);
}

void BattleCard::showSkillMask(rt::Callback then, rt::Args params) {
    auto win = battleWin();
    // With no window there is nothing to fade, but the callback still runs, so the action waiting
    // for it goes on.
    if (!win) {
        if (then) then(params);
        return;
    }
    const auto& mask = win->skillMask();
    // Made transparent before it is shown, so it does not appear at full strength for a moment.
    mask->setAlpha(0);
    win->showSkillMask();
    TweenOptions o;
    o.set("alpha", 1);
    if (then) o.onComplete(std::move(then), std::move(params));
    Tweener::to(mask, MASK_FADE_TIME, std::move(o));
}

void BattleCard::hideSkillMask(rt::Callback then, rt::Args params) {
    auto win = battleWin();
    if (!win) {
        if (then) then(params);
        return;
    }
    const auto& mask = win->skillMask();
    mask->setAlpha(1);
    // The window is held weakly, so a fade in progress does not keep it alive; the callback runs
    // even if it has gone.
    std::weak_ptr<CardBattleWin> weakWin = win;
    Tweener::to(mask, MASK_FADE_TIME,
                TweenOptions().set("alpha", 0).onComplete(
                    rt::Callback::anonymous([weakWin, then = std::move(then), params = std::move(params)] {
                        // The mask is taken away only when the fade has finished, otherwise the
                        // fade would not be seen.
                        if (auto w = weakWin.lock()) w->hideSkillMask();
                        if (then) then(params);
                    })));
}

// ---- Death

void BattleCard::die() {
    dropWeapon();
    if (stage()) {
        playCardDieEffect();
        return;
    }
    // Off the stage no effect plays, and nothing else would end the action.
    attackCount = 0;
    endAttack();
}

void BattleCard::playCardDieEffect() {
    // Container and player are built at the first death and kept for later ones.
    if (!cardDieEffect_) {
        cardDieContainer_ = std::make_shared<rt::Sprite>();
        cardDieContainer_->setName("cardDieContainer");
        cardDieContainer_->setScaleX(2);
        cardDieContainer_->setScaleY(2);
        cardDieEffect_ = std::make_shared<effect::EffectPlayer>(1);
        cardDieEffect_->setAutoRemoveOnComplete(true);
        cardDieEffect_->setPlaysThroughFailure(true);
        cardDieEffect_->setEffectFile(DIE_EFFECT);
    }
    // The player removes itself when it completes, so it is added again for each run.
    cardDieContainer_->addChild(cardDieEffect_);
    // The card vanishes at DIE_FRAME, in the course of the effect and not at its end.
    cardDieEffect_->addFrameScript(DIE_FRAME, routine("onDie", [this] { onDie(); }));
    cardDieContainer_->setX(x());
    cardDieContainer_->setY(y());
    if (effectContainer) effectContainer->addChild(cardDieContainer_);
    cardDieEffect_->play(true);
    // With no container on the stage the death is finished here rather than left to the frame
    // script.
    if (!effectContainer || !effectContainer->stage()) onDie();
}

void BattleCard::onDie() {
    if (auto* p = parent()) p->removeChild(this);
    attackCount = 0;
    endAttack();
}

// ---- Summon and recall

void BattleCard::summon(rt::DisplayObjectContainer& container) {
    // A card hit before its first own action recovers from a knock-back to where it was placed.
    oldX = x();
    oldY = y();
    // A non-null container is what marks a summon; recall passes null through the same path.
    playRecallEffect(std::static_pointer_cast<rt::DisplayObjectContainer>(container.shared_from_this()));
}

void BattleCard::recall() {
    // The weapon only leaves the display here; the card still holds it, unlike in dropWeapon.
    if (weapon && weapon->parent() == this) removeChild(weapon.get());
    playRecallEffect(nullptr);
}

void BattleCard::playRecallEffect(const std::shared_ptr<rt::DisplayObjectContainer>& container) {
    // With nowhere to play the effect, the card is added or removed straight away.
    if (!effectContainer || !effectContainer->stage()) {
        onRecallEnd1(container);
        return;
    }
    if (!recallCardEffect_) {
        recallCardEffect_ = std::make_shared<effect::EffectPlayer>(1);
        recallCardEffect_->setPlaysThroughFailure(true);
        recallCardEffect_->setEffectFile(SUMMON_EFFECT);
        recallCardEffect_->setFrameRate(SUMMON_RATE);
    }
    auto& fx = *recallCardEffect_;
    // The player has to stay on the display after the forward run, because onRecallEnd1 plays it
    // backwards from there.
    fx.setAutoRemoveOnComplete(false);
    std::weak_ptr<rt::DisplayObjectContainer> weak = container;
    // Remembered separately because an expired container also locks to null and would otherwise
    // pass for a recall.
    const bool summoning = container != nullptr;
    fx.onComplete = routine("onRecallEnd1", [this, weak, summoning] {
        auto target = weak.lock();
        if (summoning && !target) return;
        onRecallEnd1(target);
    });
    fx.onCompleteParams.reset();
    fx.setX(x() + 4);
    fx.setY(y());
    effectContainer->addChild(recallCardEffect_);
    fx.play(true);
}

void BattleCard::onRecallEnd1(const std::shared_ptr<rt::DisplayObjectContainer>& container) {
    if (container) {
        // Cards summoned together arrive in no fixed order: lower lines go above upper ones.
        auto self = shared_from_this();
        // Taken out before the children are counted, so that the index fits the list without this
        // card; self keeps the card alive meanwhile.
        if (parent() == container.get()) container->removeChild(this);
        int at = container->numChildren();
        for (int i = 0; i < container->numChildren(); ++i)
            if (container->getChildAt(i)->y() > y()) {
                // Among children at y 100, 200 and 300, a card at 200 goes to index 2: above its
                // equal and below the lower line.
                at = i;
                break;
            }
        container->addChildAt(self, at);
    } else if (auto* p = parent()) {
        p->removeChild(this);
    }
    if (!recallCardEffect_) return;
    // Without this the end of the backward run would call this method again.
    recallCardEffect_->onComplete = {};
    recallCardEffect_->setAutoRemoveOnComplete(true);
    recallCardEffect_->playRevers();
}

}  // namespace view::cardBattle
