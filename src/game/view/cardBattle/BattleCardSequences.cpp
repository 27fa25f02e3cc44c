// The attack sequence of each weapon kind: how the card moves and turns around its weapon, which
// routines it hands the weapon, and the hit routines that land damage and end the action.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "effect/EffectPlayer.h"
#include "enum/AttackEffectTypeEnum.h"
#include "enum/SoundEnum.h"
#include "managers/HeartbeatManager.h"
#include "managers/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/Tweener.h"
#include "view/cardBattle/BattleCard.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/cardBattle/HeroSlot.h"
#include "view/cardBattle/weapon/ArcherWeapon.h"
#include "view/cardBattle/weapon/ChargeWeapon.h"
#include "view/cardBattle/weapon/MagicWeapon.h"
#include "view/cardBattle/weapon/MeleeWeapon.h"
#include "view/cardBattle/weapon/ThrowWeapon.h"

namespace view::cardBattle {

using E = enums::AttackEffectTypeEnum;
using managers::HeartbeatManager;
using rt::Tweener;
using rt::TweenOptions;

namespace {
// In the card's own coordinates, as bodyTo expects; archers tilt about it instead of the foot
// point.
constexpr rt::Point kCentre{BattleCard::HALF_WIDTH, BattleCard::CARD_HEIGHT / 2};
// A jump over to the other side covers the full scene width, and its highest point lies halfway.
constexpr double kLeap = CardBattleWin::BATTLE_SCENE_WIDTH;
constexpr double kLeapMid = kLeap / 2;
constexpr double kShadowScale = 2;
constexpr int32_t kShadowInterval = 80;
constexpr int32_t kShadowCount = 15;
constexpr double kChargeLean = 4.7;

std::string effectPath(const char* name) { return std::string("app:/effect/") + name + ".eff"; }

// For these codes the weapon reports both the hit and the end of the attack. The gun is not among
// them: its hit lands from the body sequence in onArcherAttackEnd2.
bool isBowCode(int32_t code) {
    switch (code) {
        case E::ARCHER_ATTACK_BOW:
        case E::ARCHER_ATTACK_CROSSBOW:
        case E::ARCHER_ATTACK_CROSSBOW2:
        case E::ARCHER_ATTACK_ORCBOW:
        case E::ARCHER_ATTACK_BOW3:
        case E::ARCHER_ATTACK_BOW2:
            return true;
        default:
            return false;
    }
}
}  // namespace

// These skills play the weapon once before the jump and again after the return, so
// weapon->onComplete is given a new routine at each stage.
bool BattleCard::isWindUpSkill() const {
    return attackType == E::MELEE_SKILL_FIREAXE || attackType == E::MELEE_SKILL_BLOODAXE ||
           attackType == E::MELEE_SKILL_MAGIC_BLADE;
}

// ---- Archers

void BattleCard::archerAttack() {
    if (isBowCode(attackType)) {
        weapon->onHurt = targetHurtRoutine();
        weapon->setOnComplete(endAttackRoutine());
    } else if (attackType == E::ARCHER_SKILL_MACHINE_CROSSBOW) {
        weapon->onHurt = routine("onSkillAttack", [this](const rt::Args& a) {
            onSkillAttack(rt::arg<int32_t>(a, 0, DEFAULT_SHAKE));
        });
        // Three is the shake count that onSkillAttack reads as its first argument.
        weapon->onHurtParams = rt::Args{int32_t{3}};
        weapon->setOnComplete(maskOutThenEnd());
    } else if (attackType == E::ARCHER_SKILL_STRAFE) {
        weapon->onHurt = routine("onStrafeAttack", [this](const rt::Args& a) { onStrafeAttack(a); });
        weapon->setOnComplete(maskOutThenEnd());
    } else if (attackType == E::ARCHER_SKILL_FIREARROW) {
        // The three arrow skills set no completion on the weapon; their hit routine ends the
        // action once the explosion has played.
        weapon->onHurt = routine("onFireArrowAttack", [this] { onFireArrowAttack(); });
    } else if (attackType == E::ARCHER_SKILL_COURAGEARROW) {
        weapon->onHurt = routine("onCourageArrowAttack", [this] { onCourageArrowAttack(); });
    } else if (attackType == E::ARCHER_SKILL_BLACKARROW) {
        weapon->onHurt = routine("onBlackArrowAttack", [this] { onBlackArrowAttack(); });
    }
    // A skill darkens the window first and goes on from the end of that fade; a normal attack goes
    // on at once.
    if (attackType > E::SKILL_START) showSkillMask(routine("archerAttack2", [this] { archerAttack2(); }));
    else archerAttack2();
}

void BattleCard::archerAttack2() {
    // The mask fade takes time, and releaseBattle may have dropped the weapon meanwhile.
    if (!weapon) return;
    weapon->play();
    // An own card tilts to -6 degrees, eases to -4 and returns to 0 in 0.2, 0.2 and 0.5 s; a
    // mirrored card uses +6 and +4.
    bodyTo(0.2, kCentre, turn(-6 * sign()), routine("onArcherAttackEnd1", [this] { onArcherAttackEnd1(); }),
           true);
}

void BattleCard::onArcherAttackEnd1() {
    bodyTo(0.2, kCentre, turn(-4 * sign()), routine("onArcherAttackEnd2", [this] { onArcherAttackEnd2(); }),
           true);
}

void BattleCard::onArcherAttackEnd2() {
    if (!weapon) return;
    // When the weapon has a completion routine, that routine ends the action; otherwise a normal
    // attack ends with this last body turn. Letting both end it would run endAttack twice for one
    // attack.
    const bool ends = !weapon->onComplete() && attackType < E::SKILL_START;
    // The gun's hit and recoil come before the tween below, which then brings the body from the
    // recoil angle back to 0.
    if (!weapon->onComplete() && attackType == E::ARCHER_ATTACK_GUN) onArcherAttackLaunch();
    bodyTo(0.5, kCentre, turn(0), ends ? endAttackRoutine() : rt::Callback{}, true);
}

void BattleCard::onArcherAttackLaunch() {
    targetHurt();
    // Set at once and not tweened, so the recoil shows as a jerk.
    rotateAbout(*heroCard, -15 * sign(), kCentre);
}

// Each call shakes the window once and lands the next hit value of every target.
void BattleCard::onSkillAttack(int32_t shakeCount) {
    shakeStage();
    for (size_t i = 0; i < targets.size(); ++i) targetHurt(shakeCount, true, static_cast<int32_t>(i));
}

// The first argument is the card or slot that was struck, the second says whether a hit value
// lands with it. Without the second there is only the shake and the explosion.
void BattleCard::onStrafeAttack(const rt::Args& args) {
    shakeStage();
    std::shared_ptr<rt::DisplayObject> object;
    int32_t index = -1;
    if (!args.empty()) {
        // any_cast on a pointer returns null for another type instead of throwing, so a card is
        // tried first and then a slot. A card or slot not in the lists leaves index at -1, the
        // main target.
        if (const auto* card = std::any_cast<CardPtr>(&args[0])) {
            object = *card;
            auto it = std::find(targets.begin(), targets.end(), *card);
            if (*card && it != targets.end()) index = static_cast<int32_t>(it - targets.begin());
        } else if (const auto* slot = std::any_cast<SlotPtr>(&args[0])) {
            object = *slot;
            auto it = std::find(targetSlots.begin(), targetSlots.end(), *slot);
            if (*slot && it != targetSlots.end()) index = static_cast<int32_t>(it - targetSlots.begin());
        }
    }
    if (rt::arg<bool>(args, 1, false)) targetHurt(0, false, index);
    // If nothing was passed, object is null and playTargetEffect picks the main target or its
    // slot.
    playTargetEffect(effectPath("strafeExplode"), 12, {}, 0, 0, 1, false, object);
}

void BattleCard::onFireArrowAttack() {
    // The hit lands 0.2 s into the burn, while the end of the action waits for the burn effect
    // itself.
    Tweener::delayedCall(0.2, routine("fireArrowHit", [this] { targetHurt(DEFAULT_SHAKE, false); }));
    playTargetEffect(effectPath("cardBurn"), 12, maskOutThenEnd(), -20, -10, 2);
}

void BattleCard::onCourageArrowAttack() {
    targetHurt(3, false);
    playTargetEffect(effectPath("blueExplode"), 12, maskOutThenEnd(), 0, 0, 2);
}

void BattleCard::onBlackArrowAttack() {
    targetHurt(3, false);
    playTargetEffect(effectPath("blackExplode"), 12, maskOutThenEnd(), 0, 0, 1);
}

// ---- Melee

void BattleCard::meleeAttack() {
    // The fire hammer jumps once the mask is in. A wind-up skill plays its weapon while the mask
    // fades in and jumps when the weapon is done. Any other melee attack stands in range already
    // and starts with the strike.
    if (attackType == E::MELEE_SKILL_FIREHAMMER) {
        showSkillMask(routine("jumpOver", [this] { jumpOver(); }));
    } else if (isWindUpSkill()) {
        weapon->setOnComplete(routine("jumpOver", [this] { jumpOver(); }));
        weapon->play();
        showSkillMask();
    } else {
        onMeleeEnd3();
    }
}

void BattleCard::jumpOver() {
    // The weapon plays again for the strike, and its old completion would start a second jump.
    if (isWindUpSkill() && weapon) weapon->setOnComplete({});
    // A crouch to 95 % height before take-off; onMeleeEnd2 stretches the body again after landing.
    bodyTo(0.1, FOOT_POINT(), squash(0.95), routine("onMeleeEnd1", [this] { onMeleeEnd1(); }));
}

void BattleCard::onMeleeEnd1() {
    const double s = sign();
    // The path runs through a point half a scene width ahead and 120 higher, then comes down a
    // full scene width ahead at the starting height. A mirrored card goes the other way.
    Tweener::to(std::static_pointer_cast<BattleCard>(shared_from_this()), 0.3,
                TweenOptions()
                    .bezierThrough({{x() + kLeapMid * s, y() - 120}, {x() + kLeap * s, y()}})
                    .onComplete(routine("onMeleeEnd2", [this] { onMeleeEnd2(); })));
}

void BattleCard::onMeleeEnd2() {
    bodyTo(0.1, FOOT_POINT(), squash(1), routine("onMeleeEnd3", [this] { onMeleeEnd3(); }));
}

// Entry point of the strike for every melee code, with or without a jump before it. The body turns
// and the weapon's own animation run side by side, and only one of the two leads on to the end.
void BattleCard::onMeleeEnd3() {
    auto melee = std::dynamic_pointer_cast<weapon::MeleeWeapon>(weapon);
    if (!melee) return;
    const double s = sign();
    auto next = routine("onMeleeEnd4", [this] { onMeleeEnd4(); });
    if (attackType == E::MELEE_DUAL_WIELD_AXE) {
        // The body stays still for this weapon, so its completion alone ends the attack.
        melee->setOnComplete(routine("onDualWieldAxeAttacked", [this] { onDualWieldAxeAttacked(); }));
    } else if (attackType == E::MELEE_SKILL_FIREHAMMER) {
        bodyTo(0.1, FOOT_POINT(), squash(0.92), next);
    } else if (isWindUpSkill()) {
        // For wind-up skills the weapon's completion starts the way back; the body turns merely
        // accompany the strike.
        melee->setOnComplete(routine("meleeBack", [this] { meleeBack(); }));
        bodyTo(0.2, FOOT_POINT(), turn(-3 * s), next);
    } else {
        bodyTo(0.2, FOOT_POINT(), turn(-2 * s), next);
    }
    // Started after the completion routines are set, so that the end of the animation finds the
    // right one.
    melee->playAttack();
}

// The fire hammer straightens from its crouch; the others swing forward from their backward tilt,
// an own card from -2 or -3 to 4.5 degrees.
void BattleCard::onMeleeEnd4() {
    if (attackType == E::MELEE_SKILL_FIREHAMMER)
        bodyTo(0.05, FOOT_POINT(), squash(1), routine("onMeleeEnd5", [this] { onMeleeEnd5(); }));
    else
        bodyTo(0.1, FOOT_POINT(), turn(4.5 * sign()), routine("onMeleeEnd5", [this] { onMeleeEnd5(); }));
}

void BattleCard::onMeleeEnd5() {
    const double s = sign();
    const rt::Point foot = FOOT_POINT();
    // Three ways on: the fire hammer continues its chain, a wind-up skill only straightens because
    // its weapon's completion calls meleeBack, and a plain attack ends here after 0.2 + 0.1 + 0.2
    // s of turns. Ending a wind-up skill here would finish the action while the card is still
    // across the field.
    if (attackType == E::MELEE_SKILL_FIREHAMMER)
        bodyTo(0.1, {foot.x - 15 * s, foot.y - 80}, turn(-5.5 * s),
               routine("onMeleeEnd6", [this] { onMeleeEnd6(); }));
    else if (isWindUpSkill())
        bodyTo(0.5, foot, turn(0));
    else
        bodyTo(0.2, foot, turn(0), endAttackRoutine());
}

void BattleCard::onMeleeEnd6() {
    const rt::Point foot = FOOT_POINT();
    // The pivot differs from step to step of the hammer blow, so the body shifts as well as turns.
    // onMeleebackEnd puts it back to 0, 0.
    bodyTo(0.2, {foot.x, foot.y - 20}, turn(-11.3 * sign()), routine("onMeleeEnd7", [this] { onMeleeEnd7(); }));
}

void BattleCard::onMeleeEnd7() {
    const rt::Point foot = FOOT_POINT();
    bodyTo(0.05, {foot.x, foot.y + 40}, turn(20.5 * sign()), routine("onMeleeEnd8", [this] { onMeleeEnd8(); }));
}

void BattleCard::onMeleeEnd8() {
    const rt::Point foot = FOOT_POINT();
    // The body is pressed to 94 % at once as the blow lands, then grows back to full height while
    // its tilt goes to 0.
    heroCard->setScaleY(0.94);
    bodyTo(0.4, {foot.x, foot.y + 85}, rt::TransformValues{std::nullopt, 1.0, 0.0}, routine("onMeleeEnd8Done", [this] {
               // The mask is gone before the jump home, which is why onMeleebackEnd ends this
               // skill without fading it again.
               hideSkillMask(routine("meleeBack", [this] { meleeBack(); }));
           }));
}

void BattleCard::meleeBack() {
    // A scale of -1 flips the card about its x, so it would cover the space to the left of x.
    // Moving it one width right keeps it in place: a card 104 wide at 300 covers 300 to 404, and
    // flipped at 404 it covers the same.
    setScaleX(-1);
    setX(x() + CARD_WIDTH);
    const double s = sign();
    // The path starts from the shifted x set above. After a jump from oldX it ends at oldX +
    // CARD_WIDTH, where the flipped card covers its home place.
    Tweener::to(std::static_pointer_cast<BattleCard>(shared_from_this()), 0.3,
                TweenOptions()
                    .delay(0.165)
                    .bezierThrough({{x() - kLeapMid * s, y() - 200}, {x() - kLeap * s, y()}})
                    .onComplete(routine("onMeleebackEnd", [this] { onMeleebackEnd(); })));
}

void BattleCard::onMeleebackEnd() {
    // Unflipping and setting oldX together leave a card that jumped from oldX where it appeared to
    // be. After a walk before the jump, they also return it to the place where the action began.
    setScaleX(1);
    heroCard->setX(0);
    heroCard->setY(0);
    setX(oldX);
    setY(oldY);
    if (isWindUpSkill()) {
        if (!weapon) return;
        // The weapon plays its closing part, and only then does the mask fade and the action end.
        weapon->setOnComplete(maskOutThenEnd());
        weapon->play();
    } else if (attackType == E::MELEE_SKILL_FIREHAMMER) {
        // A pause of half a second after landing; nothing else is left to play.
        Tweener::delayedCall(0.5, endAttackRoutine());
    }
}

void BattleCard::onDualWieldAxeAttacked() {
    if (mainTarget) {
        const auto& h = mainTarget->hero();
        // Worked out from the hero's life, with a missing hero counted as dead. It is set before
        // endAttack, whose follow-up skips a further attack on a dead target.
        mainTarget->isDead = !h || h->life() <= 0;
        mainTarget->underAttack();
    }
    endAttack();
}

// ---- Charges

void BattleCard::chargeAttack() {
    // The two beasts start running when the body has leaned forward. The other chargers lean as
    // well, but wait for the weapon's opening animation to finish.
    const bool beast = attackType == E::BEAR_CHARGE || attackType == E::LEOPARD_CHARGE;
    bodyTo(0.3, FOOT_POINT(), turn(kChargeLean * sign()),
           beast ? routine("chargeEnd1", [this] { chargeEnd1(); }) : rt::Callback{});
    if (!beast) {
        weapon->setOnComplete(routine("chargeEnd1", [this] { chargeEnd1(); }));
        weapon->play();
    }
}

void BattleCard::chargeEnd1() {
    auto charge = std::dynamic_pointer_cast<weapon::ChargeWeapon>(weapon);
    if (!charge) return;
    // A beast's weapon starts its animation with the run. The others have played theirs, and the
    // completion is cleared so that it cannot start the charge again.
    if (attackType == E::BEAR_CHARGE || attackType == E::LEOPARD_CHARGE) charge->play();
    else charge->setOnComplete({});
    charge->startCharge();
    // Cleared before each pass, so checkChargeTarget can land one hit on the way out and one on
    // the way back.
    chargeHasAttacked = false;
    // If the target is gone by now, the charge has no distance to cover and goes straight to its
    // return.
    const double targetX = mainTarget ? mainTarget->x() : x();
    startMove(targetX, _isMirror ? -CHARGE_SPEED : CHARGE_SPEED, routine("chargeEnd2", [this] { chargeEnd2(); }), {},
              routine("checkChargeTarget", [this] { checkChargeTarget(); }));
    if (attackType == E::CHARGE_ATTACK_SPEAR3)
        HeartbeatManager::addTimeCall(kShadowInterval, routine("createChargeShadow", [this] { createChargeShadow(); }),
                                      kShadowCount - 1);
}

// Runs at the steps of both passes. The flag keeps a pass to one hit, since the card stays within
// STRIKE_RANGE for several steps at 17 a step, and a target that is already dead is passed by.
void BattleCard::checkChargeTarget() {
    if (chargeHasAttacked || !mainTarget || mainTarget->isDead) return;
    if (std::abs(x() - mainTarget->x()) < STRIKE_RANGE) {
        chargeHasAttacked = true;
        targetHurt();
    }
}

void BattleCard::chargeEnd2() {
    managers::SoundManager::playSound(enums::SoundEnum::ATT_CHARGBACK);
    setScaleX(-1);
    // Keeps the flipped card on the spot, as in meleeBack. The shift puts x about 104 from a
    // target just reached, which is within 135.2, so the second hit comes right at the start of
    // the return.
    setX(x() + CARD_WIDTH);
    chargeHasAttacked = false;
    // Inside a flipped card a turn shows in the opposite direction, so the negated angle keeps the
    // lean pointing the same way on screen.
    heroCard->setRotation(-kChargeLean * sign());
    // The run ends one width right of home because the card is flipped: with oldX 100 it stops at
    // 204 and covers 100 to 204, so chargeEnd3 can unflip it and set 100 without a visible jump.
    startMove(oldX + CARD_WIDTH, _isMirror ? CHARGE_SPEED : -CHARGE_SPEED,
              routine("chargeEnd3", [this] { chargeEnd3(); }), {},
              routine("checkChargeTarget", [this] { checkChargeTarget(); }));
}

void BattleCard::chargeEnd3() {
    // Only this step needs the weapon; the card is put back and the action ended even if it has
    // been dropped.
    if (auto charge = std::dynamic_pointer_cast<weapon::ChargeWeapon>(weapon)) charge->stopCharge();
    setScaleX(1);
    setX(oldX);
    setY(oldY);
    heroCard->setRotation(0);
    heroCard->setX(0);
    endAttack();
}

void BattleCard::createChargeShadow() {
    if (!bottomEffectContainer) return;
    auto shadow = std::make_shared<rt::Bitmap>(rt::AssetLibrary::getBitmap(CHARGE_SHADOW_CLASS));
    shadow->setName("ChargeShadow");
    // The shadow lies in another container, so the body's origin is taken through global
    // coordinates into that container's own.
    const rt::Point at = bottomEffectContainer->globalToLocal(heroCard->localToGlobal({0, 0}));
    shadow->setRotation(heroCard->rotation());
    // Follows the card's flip, so shadows on the way back face the same way as the card.
    shadow->setScaleX(scaleX() < 0 ? -kShadowScale : kShadowScale);
    shadow->setScaleY(kShadowScale);
    shadow->setX(at.x);
    shadow->setY(at.y);
    bottomEffectContainer->addChild(shadow);
    // The callback holds the shadow weakly and so does not keep it alive; after 0.2 s of fading
    // the shadow leaves its container.
    std::weak_ptr<rt::Bitmap> weak = shadow;
    Tweener::to(shadow, 0.2, TweenOptions().set("alpha", 0.25).onComplete(rt::Callback::anonymous([weak] {
        if (auto s = weak.lock())
            if (auto* p = s->parent()) p->removeChild(s.get());
    })));
}

// ---- Throws

void BattleCard::throwAttack() {
    // The storm hammer starts its weapon animation during the fade, while the other skills wait
    // until the mask is in. Normal throws need no mask.
    switch (attackType) {
        case E::STORM_HAMMER_SKILL:
            weapon->play();
            showSkillMask(routine("startThrow", [this] { startThrow(); }));
            break;
        case E::THROW_BOMBBOX_SKILL:
        case E::SPEAR_SKILL1:
        case E::SPEAR_SKILL2:
            showSkillMask(routine("startThrow", [this] { startThrow(); }));
            break;
        default:
            startThrow();
            break;
    }
}

void BattleCard::startThrow() {
    auto thrower = std::dynamic_pointer_cast<weapon::ThrowWeapon>(weapon);
    if (!thrower) return;
    thrower->play();
    // For the three plain throws the weapon reports both the hit and the end. The other listed
    // codes set only the hit routine, which ends the action itself, for most of them after an
    // effect.
    switch (attackType) {
        case E::THROW_ATTACK_AXE:
        case E::THROW_ATTACK_WARLOCK:
        case E::THROW_ATTACK_JAVELIN:
            thrower->onHurt = targetHurtRoutine();
            thrower->setOnComplete(endAttackRoutine());
            break;
        case E::THROW_ATTACK_SHAMANATTACK:
            thrower->onHurt = routine("onShamanAttack", [this] { onShamanAttack(); });
            break;
        case E::FIRE_DRAGON_ATTACK:
            thrower->onHurt = routine("onFireDragonAttack", [this] { onFireDragonAttack(); });
            break;
        case E::SPIDER_ATTACK:
            thrower->onHurt = routine("onSpiderWebHit", [this] { onSpiderWebHit(); });
            break;
        case E::STORM_HAMMER_SKILL:
            thrower->onHurt = routine("throwAttackEnd3", [this] { throwAttackEnd3(); });
            break;
        case E::THROW_BOMBBOX_SKILL:
            thrower->onHurt = routine("onBombAttack", [this] { onBombAttack(); });
            break;
        case E::SPEAR_SKILL1:
            thrower->onHurt = routine("onSpearSkillAttack", [this] { onSpearSkillAttack("spearExplode", 12); });
            break;
        case E::SPEAR_SKILL2:
            // Named differently from the routine of the first spear skill, because routines are
            // keyed by name.
            thrower->onHurt = routine("onSpearSkill2Attack", [this] { onSpearSkillAttack("spearExplode2", 18); });
            break;
        default:
            break;
    }
    if (attackType == E::STORM_HAMMER_SKILL) {
        std::weak_ptr<weapon::ThrowWeapon> weak = thrower;
        // The hammer is first swung back for 0.3 s and released at the end of the swing. If the
        // weapon has been dropped by then, nothing flies.
        Tweener::to(thrower, 0.3,
                    TweenOptions()
                        .transformAroundPoint({40, 60}, turn(-43.4 * sign()))
                        .onComplete(rt::Callback::anonymous([weak] {
                            if (auto w = weak.lock()) w->flyToTarget();
                        })));
    }
    // The whole card swings about its bottom centre.
    auto self = std::static_pointer_cast<BattleCard>(shared_from_this());
    // This tween moves the card itself, so the pivot is in the parent's coordinates, unlike those
    // of bodyTo. It is worked out once and shared by the three turns, so that all of them swing
    // about the same point.
    const rt::Point pivot{x() + width() / 2, y() + height()};
    const double s = sign();
    // An own card goes to -4, then 4.5, then 0 degrees in 0.2, 0.1 and 0.2 s. The swing does not
    // end the action; the weapon or its hit routine does.
    Tweener::to(self, 0.2,
                TweenOptions()
                    .transformAroundPoint(pivot, turn(-4 * s))
                    .onComplete(routine("throwAttackEnd1", [this, pivot, s] {
                        auto me = std::static_pointer_cast<BattleCard>(shared_from_this());
                        Tweener::to(me, 0.1,
                                    TweenOptions()
                                        .transformAroundPoint(pivot, turn(4.5 * s))
                                        .onComplete(routine("throwAttackEnd2", [this, pivot] {
                                            Tweener::to(std::static_pointer_cast<BattleCard>(shared_from_this()), 0.2,
                                                        TweenOptions().transformAroundPoint(pivot, turn(0)));
                                        })));
                    })));
}

void BattleCard::throwAttackEnd3() {
    shakeStage();
    targetHurt(0, false);
    // The steps follow one another: explosion, half a second of rest, weapon taken off, mask out,
    // end of the action.
    playTargetEffect(effectPath("hammerExplode"), 12, routine("throwAttackEnd4", [this] {
                         Tweener::delayedCall(0.5, routine("throwAttackEnd5", [this] {
                                                  // The weapon is removed from whatever parent it has
                                                  // at that moment, which need not be this card.
                                                  if (weapon)
                                                      if (auto* p = weapon->parent()) p->removeChild(weapon.get());
                                                  hideSkillMask(endAttackRoutine());
                                              }));
                     }));
}

void BattleCard::onShamanAttack() {
    targetHurt(3, false);
    playTargetEffect(effectPath("greenExplode"), 12, endAttackRoutine());
}

void BattleCard::onBombAttack() {
    shakeStage();
    targetHurt(0, false);
    playTargetEffect(effectPath("bombExplode"), 12, maskOutThenEnd());
}

void BattleCard::onSpiderWebHit() {
    targetHurt();
    // The same effect serves both sides: a mirrored card plays it forwards and an own card
    // backwards.
    playTargetEffect(effectPath("spiderWebHit"), 18, endAttackRoutine(), 0, 0, 1, !_isMirror);
}

void BattleCard::onFireDragonAttack() {
    targetHurt();
    // No effect is played here, so the action ends together with the hit.
    endAttack();
}

void BattleCard::onSpearSkillAttack(const char* file, double rate) {
    shakeStage();
    targetHurt(0, false);
    playTargetEffect(effectPath(file), rate, maskOutThenEnd());
}

// ---- Skills and buffs

void BattleCard::castSkill() {
    // A code with a buff effect is cast without darkening the window, and so castBuffEnd2 ends it
    // without a mask fade.
    if (E::getBuffEffect(attackType)) castSkill2();
    else showSkillMask(routine("castSkill2", [this] { castSkill2(); }));
}

void BattleCard::castSkill2() {
    if (!weapon) return;
    weapon->play();
    // The listed skills end when the weapon finishes. MAGIC_SKILL ends through its hit routine,
    // and any other code goes on to castBuffEnd2 for its sound and effect.
    switch (attackType) {
        case E::CHAIN_LIGHTNING_SKILL:
        case E::SKILL_CONDEMN:
        case E::SKILL_BLESSING:
        case E::BUFF_SKILL_PUNISHMENT:
        case E::SKILL_HURRICANE:
            weapon->setOnComplete(maskOutThenEnd());
            break;
        case E::MAGIC_SKILL:
            weapon->onHurt = routine("onMagicAttack", [this] { onMagicAttack(); });
            break;
        default:
            weapon->setOnComplete(routine("castBuffEnd2", [this] { castBuffEnd2(); }));
            break;
    }
    auto self = std::static_pointer_cast<BattleCard>(shared_from_this());
    // The caster lights up and returns to normal brightness within 0.4 s, beside the weapon's
    // animation; the end of the action does not wait for it.
    Tweener::to(self, 0.2, TweenOptions().brightness(1.7).onComplete(routine("castSkillEnd1", [this] {
        Tweener::to(std::static_pointer_cast<BattleCard>(shared_from_this()), 0.2, TweenOptions().brightness(1));
    })));
}

void BattleCard::castBuffEnd2() {
    if (auto sound = E::getAttackSound(attackType)) managers::SoundManager::playSound(*sound);
    // The buff effect plays on the main target at double size and its end ends the action. Without
    // such an effect there is nothing to wait for.
    if (auto buff = E::getBuffEffect(attackType)) playTargetEffect(*buff, 12, endAttackRoutine(), 0, 0, 2);
    else endAttack();
    // The call above may already have ended the action and run onAttackComplete, so the target and
    // container are checked here and not earlier.
    if (attackType != E::BUFF_SKILL_ABSOLUTEDEFENSE || !mainTarget || !effectContainer) return;
    auto light = std::make_shared<rt::Bitmap>(rt::AssetLibrary::getBitmap(CAST_HIGHLIGHT_CLASS));
    light->setName("CastHighLight");
    light->setScaleX(2);
    light->setScaleY(2);
    light->setX(mainTarget->x());
    light->setY(mainTarget->y());
    light->setRotation(mainTarget->rotation());
    // Starts invisible, brightens over 0.7 s and fades again over another 0.7 s, apart from the
    // action's own end.
    light->setAlpha(0);
    effectContainer->addChild(light);
    std::weak_ptr<rt::Bitmap> weak = light;
    Tweener::to(light, 0.7, TweenOptions().set("alpha", 1).onComplete(rt::Callback::anonymous([weak] {
        if (auto l = weak.lock()) Tweener::to(l, 0.7, TweenOptions().set("alpha", 0));
    })));
}

void BattleCard::onMagicAttack() {
    targetHurt(0, false);
    playTargetEffect(effectPath("magicExplode"), 12, maskOutThenEnd());
    // The shake follows 0.3 s after the hit, while the explosion is starting to play.
    Tweener::delayedCall(0.3, routine("magicShake", [this] { shakeStage(); }));
}

// ---- Effects on a target

void BattleCard::playTargetEffect(const std::string& file, double rate, rt::Callback then, double dx, double dy,
                                  double scale, bool backwards, std::shared_ptr<rt::DisplayObject> at) {
    // A caller's object comes first, then the main target while it is on the stage, then its slot,
    // so the effect still has a place when the target's card has left the ground.
    if (!at) {
        if (mainTarget && mainTarget->stage()) at = mainTarget;
        else if (mainTargetSlot && mainTargetSlot->stage()) at = mainTargetSlot;
    }
    if (!at || !effectContainer || !effectContainer->stage()) {
        // Callers hang the end of their action on `then`, so it must run even when nothing can be
        // shown; otherwise the action would never finish.
        if (then) then();
        return;
    }
    auto fx = std::make_shared<effect::EffectPlayer>(1);
    fx->setAutoRemoveOnComplete(true);
    fx->setPlaysThroughFailure(true);
    fx->setEffectFile(file);
    fx->setFrameRate(rate);
    fx->setScaleX(scale);
    fx->setScaleY(scale);
    // The position is used in effectContainer without conversion, so that layer must share its
    // origin with the layer of the target. For the fire arrow, a target at 400, 200 puts the
    // effect at 380, 190.
    fx->setX(at->x() + dx);
    fx->setY(at->y() + dy);
    // Handed over before play, so that the end of the effect finds it.
    fx->onComplete = std::move(then);
    effectContainer->addChild(fx);
    if (backwards) fx->playRevers(true);
    else fx->play(true);
}

}  // namespace view::cardBattle
