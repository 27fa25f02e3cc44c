/*
 * Accompanies a card's run with its weapon effect, dust and, for one type, a spinning hammer.
 * updateType loads the effect and sets how often it loops; startCharge and stopCharge then bracket
 * the run. loopsThroughRun decides both the loop count and whether stopCharge has to end the
 * effect by hand.
 */
#include "view/cardBattle/weapon/ChargeWeapon.h"

#include <cmath>
#include <string>

#include "effect/EffectPlayer.h"
#include "enum/AttackEffectTypeEnum.h"
#include "platform/tween/Tweener.h"
#include "utils/GameResource.h"

namespace view::cardBattle::weapon {

using enums::AttackEffectTypeEnum;

namespace {
constexpr double HAMMER_X = 90, HAMMER_MIRROR_X = -10, HAMMER_Y = 60;
}

ChargeWeapon::ChargeWeapon() : WeaponBase(DeferInit{}) { ChargeWeapon::initView(); }

ChargeWeapon::~ChargeWeapon() = default;

bool ChargeWeapon::loopsThroughRun(int32_t code) {
    return code == AttackEffectTypeEnum::BEAR_CHARGE || code == AttackEffectTypeEnum::LEOPARD_CHARGE;
}

void ChargeWeapon::initView() {
    WeaponBase::initView();
    weaponEffect->setFrameRate(FRAME_RATE);
}

void ChargeWeapon::updateType() {
    if (auto path = AttackEffectTypeEnum::getAttackEffectPath(_type)) weaponEffect->setEffectFile(*path);
    weaponEffect->setMaxLoop(loopsThroughRun(_type) ? effect::EffectPlayer::DEFAULT_MAX_LOOP : 1);
}

void ChargeWeapon::startCharge() {
    playDustEffect();
    if (_type != AttackEffectTypeEnum::CHARGE_ATTACK_METEORHAMMER) return;
    meteorHammer = std::make_shared<rt::Bitmap>(utils::GameResource::getBitmapResource(std::string(METEOR_HAMMER)), true);
    meteorHammer->setX(isMirror() ? HAMMER_MIRROR_X : HAMMER_X);
    meteorHammer->setY(HAMMER_Y);
    addChild(meteorHammer);
    // The pivot is the middle of the hammer's top edge, rounded down: a width of 45 puts it 22 to
    // the right of x.
    const rt::Point pivot{meteorHammer->x() + std::floor(meteorHammer->width() / 2), meteorHammer->y()};
    rt::Tweener::to(meteorHammer, SPIN_TIME,
                    rt::TweenOptions()
                        .transformAroundPoint(pivot, {std::nullopt, std::nullopt, isMirror() ? -SPIN_DEGREES : SPIN_DEGREES})
                        .ease(rt::ease::linear));
}

void ChargeWeapon::stopCharge() {
    stopDustEffect();
    // Other types play their effect just once and need no stop here.
    if (!loopsThroughRun(_type)) return;
    weaponEffect->stop();
    removeFromParent(weaponEffect.get());
}

void ChargeWeapon::playDustEffect() {
    // Clears any earlier dust, so a repeated startCharge leaves one player running.
    stopDustEffect();
    dustEffect = newEffect(effect::EffectPlayer::DEFAULT_MAX_LOOP);
    dustEffect->setEffectFile(DUST_EFFECT);
    dustEffect->setFrameRate(DUST_RATE);
    dustEffect->setMirrorX(mirrorX());
    dustEffect->setIsMirror(isMirror());
    addChild(dustEffect);
    dustEffect->play();
}

void ChargeWeapon::stopDustEffect() {
    if (!dustEffect) return;
    dustEffect->stop();
    removeFromParent(dustEffect.get());
    dustEffect.reset();
}

}  // namespace view::cardBattle::weapon
