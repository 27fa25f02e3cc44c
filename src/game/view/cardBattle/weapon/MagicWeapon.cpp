/*
 * Plays a spell's cast effect and then carries it to the targets. Chain lightning consumes the
 * target lists one entry at a time, each explosion starting the next hop, while area and buff
 * spells copy every target into staggered delayed calls. These spells finish through onEffectEnd,
 * so the completion accessors route by _type, and the type has to be set before the callback.
 * MAGIC_SKILL instead plays a second effect on the same player and reports onHurt when that is
 * done.
 */
#include "view/cardBattle/weapon/MagicWeapon.h"

#include <cmath>
#include <numbers>

#include "effect/EffectPlayer.h"
#include "enum/AttackEffectTypeEnum.h"
#include "enum/SoundEnum.h"
#include "managers/SoundManager.h"
#include "platform/tween/Tweener.h"
#include "view/cardBattle/BattleCard.h"
#include "view/cardBattle/DamageEffect.h"
#include "view/cardBattle/HeroSlot.h"
#include "view/hero/HeroCard.h"

namespace view::cardBattle::weapon {

using enums::AttackEffectTypeEnum;
using view::hero::HeroCard;

namespace {
constexpr int32_t CHAIN_RATE = 12, STRIKE_RATE = 20, HURRICANE_RATE = 12;
// Offsets into a slot, used when its card is off stage.
constexpr double SLOT_HOP = 50, SLOT_AREA = 40, SLOT_BUFF_X = 75, SLOT_BUFF_Y = 60;
constexpr double BUFF_X = 26, BUFF_Y = 32.5;
constexpr double AREA_SCALE = 2;
}  // namespace

MagicWeapon::MagicWeapon() : WeaponBase(DeferInit{}) { MagicWeapon::initView(); }

MagicWeapon::~MagicWeapon() = default;

// For these types the end of the cast effect is not the end of the spell, so the caller's
// completion is kept in onEffectEnd until the targets have been served.
bool MagicWeapon::endsByItself(int32_t code) {
    switch (code) {
        case AttackEffectTypeEnum::CHAIN_LIGHTNING_SKILL:
        case AttackEffectTypeEnum::SKILL_BLESSING:
        case AttackEffectTypeEnum::SKILL_HURRICANE:
        case AttackEffectTypeEnum::SKILL_CONDEMN:
        case AttackEffectTypeEnum::BUFF_SKILL_PUNISHMENT: return true;
        default: return false;
    }
}

rt::Callback MagicWeapon::onComplete() const {
    if (endsByItself(_type)) return onEffectEnd;
    // This type uses weaponEffect's completion for its own steps, so a caller's callback is
    // neither stored nor returned.
    if (_type == AttackEffectTypeEnum::MAGIC_SKILL) return {};
    return WeaponBase::onComplete();
}

void MagicWeapon::setOnComplete(const rt::Callback& value) {
    if (endsByItself(_type)) onEffectEnd = value;
    else if (_type != AttackEffectTypeEnum::MAGIC_SKILL) WeaponBase::setOnComplete(value);
}

std::optional<rt::Args> MagicWeapon::onCompleteParams() const {
    if (endsByItself(_type)) return onEffectEndParams;
    if (_type == AttackEffectTypeEnum::MAGIC_SKILL) return std::nullopt;
    return WeaponBase::onCompleteParams();
}

void MagicWeapon::setOnCompleteParams(const std::optional<rt::Args>& value) {
    if (endsByItself(_type)) onEffectEndParams = value;
    else if (_type != AttackEffectTypeEnum::MAGIC_SKILL) WeaponBase::setOnCompleteParams(value);
}

void MagicWeapon::initView() {
    WeaponBase::initView();
    weaponEffect->setFrameRate(FRAME_RATE);
    weaponEffect->setAutoRemoveOnComplete(true);
}

void MagicWeapon::updateType() {
    weaponEffect->removeFrameScript(-1);
    // Besides the scripts, the former type's completion has to go, because not every case below
    // sets a new one.
    weaponEffect->onComplete = {};
    if (auto path = AttackEffectTypeEnum::getAttackEffectPath(_type)) weaponEffect->setEffectFile(*path);
    switch (_type) {
        case AttackEffectTypeEnum::CHAIN_LIGHTNING_SKILL:
            weaponEffect->setFrameRate(CHAIN_RATE);
            weaponEffect->addFrameScript(LIGHTNING_INDEX,
                                         routine("lightningNextTarget", [this] { lightningNextTarget(std::nullopt); }));
            break;
        case AttackEffectTypeEnum::MAGIC_SKILL:
            weaponEffect->setFrameRate(STRIKE_RATE);
            // onCastMagicEnd plays its second effect on this same player, so it must not remove
            // itself after the first.
            weaponEffect->setAutoRemoveOnComplete(false);
            weaponEffect->onComplete = routine("onCastMagicEnd", [this] { onCastMagicEnd(); });
            break;
        case AttackEffectTypeEnum::SKILL_BLESSING:
        case AttackEffectTypeEnum::BUFF_SKILL_PUNISHMENT:
            weaponEffect->onComplete = routine("buffTargets", [this] { buffTargets(); });
            break;
        case AttackEffectTypeEnum::SKILL_HURRICANE:
            weaponEffect->setFrameRate(HURRICANE_RATE);
            weaponEffect->onComplete = routine("attackAllTarget", [this] { attackAllTarget(); });
            break;
        case AttackEffectTypeEnum::SKILL_CONDEMN:
            weaponEffect->onComplete = routine("attackAllTarget", [this] { attackAllTarget(); });
            break;
        default:
            break;
    }
}

// Gathers one target from four parallel lists. Each list is checked on its own, so a short one
// leaves that field at its default; of a target's damages only the first is used.
MagicWeapon::Target MagicWeapon::targetAt(size_t index) const {
    Target t;
    if (index < targets.size()) t.card = targets[index];
    if (index < targetSlots.size()) t.slot = targetSlots[index];
    if (index < targetDamages.size() && !targetDamages[index].empty()) t.value = targetDamages[index].front();
    if (index < targetDead.size()) t.dead = targetDead[index];
    return t;
}

// Copies the entry before erasing, then drops the front of each non-empty list so that the same
// index still means the same target.
MagicWeapon::Target MagicWeapon::takeFront() {
    Target t = targetAt(0);
    if (!targets.empty()) targets.erase(targets.begin());
    if (!targetSlots.empty()) targetSlots.erase(targetSlots.begin());
    if (!targetDamages.empty()) targetDamages.erase(targetDamages.begin());
    if (!targetDead.empty()) targetDead.erase(targetDead.begin());
    return t;
}

// One hop of the chain. The explosion it starts calls it again with the point just struck, so two
// targets take three calls: two strikes, then an empty list that runs onEffectEnd. Only the first
// call comes without a start and sets out from the launch point moved by half a card.
void MagicWeapon::lightningNextTarget(std::optional<rt::Point> start) {
    if (targets.empty()) {
        callBack(onEffectEnd, onEffectEndParams);
        return;
    }
    const rt::Point from = start.value_or(rt::Point{launchPoint().x + HeroCard::HALF_WIDTH, launchPoint().y + HeroCard::HALF_HEIGHT});
    Target target = takeFront();
    rt::Point to = from;
    if (onStage(target.card.get())) to = placeInLayer(*target.card, HeroCard::HALF_WIDTH, HeroCard::HALF_HEIGHT);
    else if (target.slot) to = placeInLayer(*target.slot, SLOT_HOP, SLOT_HOP);
    launchLightning(from, to);
    playExplodeEffect(to);
    // The card is marked at the strike, so it already knows whether it dies when the delayed hurt
    // reaches it.
    if (target.card) target.card->isDead = target.dead;
    // The target is captured by value, since its entry has already left the lists.
    rt::Tweener::delayedCall(HURT_DELAY, routine("lightningHurt", [this, target, to] { hurt(target, to); }));
}

void MagicWeapon::launchLightning(rt::Point from, rt::Point to) {
    auto holder = std::make_shared<rt::Sprite>();
    auto lightning = newEffect(1);
    lightning->setEffectFile(LIGHTNING);
    lightning->setFrameRate(EFFECT_RATE);
    lightning->setAutoRemoveOnComplete(true);
    // The empty holder goes with its lightning.
    std::weak_ptr<rt::Sprite> weakHolder = holder;
    lightning->onComplete = rt::Callback::anonymous([weakHolder] {
        if (auto h = weakHolder.lock()) removeFromParent(h.get());
    });
    holder->addChild(lightning);
    holder->setX(from.x);
    holder->setY(from.y);
    const double dx = to.x - from.x, dy = to.y - from.y;
    // The bolt is stretched and turned about its start. For 30 across and 40 down the distance is
    // 50, so the scale is 50 / LIGHTNING_LENGTH and the turn about 53 degrees.
    holder->setScaleX(std::hypot(dx, dy) / LIGHTNING_LENGTH);
    holder->setRotation(std::atan2(dy, dx) * 180 / std::numbers::pi);
    layer().addChild(holder);
    lightning->play();
}

void MagicWeapon::playExplodeEffect(rt::Point at) {
    managers::SoundManager::playSound(enums::SoundEnum::LIGHTNING);
    auto explode = newEffect(1);
    explode->setEffectFile(LIGHTNING_EXPLODE);
    explode->setFrameRate(EFFECT_RATE);
    explode->setAutoRemoveOnComplete(true);
    explode->setX(at.x);
    explode->setY(at.y);
    // This script keeps the chain going: the next bolt leaves from here before the explosion need
    // be over.
    explode->addFrameScript(EXPLODE_NEXT_INDEX, routine("lightningNextTarget", [this, at] { lightningNextTarget(at); }));
    layer().addChild(explode);
    explode->play();
}

// A card on stage takes the hurt itself; otherwise the number is shown at the given point. The
// slot is updated in either case: a survivor with 10 life hit for 3 is left with 7, while a dead
// one has its hero set again.
void MagicWeapon::hurt(const Target& target, rt::Point at) {
    if (onStage(target.card.get())) target.card->underHurt(target.value, 0, false, _type);
    else DamageEffect::showDamage(target.value, layer(), at.x, at.y);
    if (target.card) target.card->shakeStage();
    if (!target.slot) return;
    if (target.dead) target.slot->setHero(target.slot->hero());
    else target.slot->setLifeCount(target.slot->lifeCount() - target.value);
}

// Starts one explosion per target, each TARGET_STEP after the one before, without emptying the
// lists as the chain does.
void MagicWeapon::attackAllTarget() {
    const std::string file = AttackEffectTypeEnum::getExplodeEffect(_type).value_or("");
    const size_t n = targets.size();
    for (size_t i = 0; i < n; ++i) {
        const Target target = targetAt(i);
        rt::Point at{0, 0};
        if (onStage(target.card.get())) at = placeInLayer(*target.card, HeroCard::HALF_WIDTH, HeroCard::HALF_HEIGHT);
        else if (target.slot) at = placeInLayer(*target.slot, SLOT_AREA, SLOT_AREA);
        rt::Tweener::delayedCall(TARGET_STEP * static_cast<double>(i), routine("playEffectAt" + std::to_string(i), [this, target, at, file] {
                                     playEffectAt(target, at.x, at.y, file, EFFECT_RATE, AREA_SCALE);
                                 }));
    }
    endAfterTargets(n);
}

void MagicWeapon::buffTargets() {
    const std::string file = AttackEffectTypeEnum::getBuffEffect(_type).value_or("");
    const double scale = _type == AttackEffectTypeEnum::SKILL_BLESSING ? 1 : 2;
    const size_t n = targets.size();
    for (size_t i = 0; i < n; ++i) {
        Target target = targetAt(i);
        // A zero value makes playEffectAt return before the hurt, so a buff shows its effect and
        // changes neither life nor isDead.
        target.value = 0;
        target.dead = false;
        rt::Point at{0, 0};
        if (onStage(target.card.get())) {
            const rt::Point corner = placeInLayer(*target.card, BUFF_X, BUFF_Y);
            at = {std::trunc(corner.x), std::trunc(corner.y)};
        } else if (target.slot) {
            at = placeInLayer(*target.slot, SLOT_BUFF_X, SLOT_BUFF_Y);
        }
        rt::Tweener::delayedCall(TARGET_STEP * static_cast<double>(i), routine("playEffectAt" + std::to_string(i), [this, target, at, file, scale] {
                                     playEffectAt(target, at.x, at.y, file, EFFECT_RATE, scale);
                                 }));
    }
    endAfterTargets(n);
}

// Targets start at steps 0 to n - 1, so the end comes END_DELAY plus one step after the last
// start. With no targets it comes after END_DELAY alone.
void MagicWeapon::endAfterTargets(size_t n) {
    rt::Tweener::delayedCall(END_DELAY + TARGET_STEP * static_cast<double>(n),
                             routine("onEffectEnd", [this] { callBack(onEffectEnd, onEffectEndParams); }));
}

void MagicWeapon::playEffectAt(const Target& target, double x, double y, const std::string& file, int32_t rate, double scale) {
    auto effect = newEffect(1);
    effect->setEffectFile(file);
    effect->setFrameRate(rate);
    effect->setAutoRemoveOnComplete(true);
    effect->setX(x);
    effect->setY(y);
    effect->setScaleX(scale);
    effect->setScaleY(scale);
    layer().addChild(effect);
    effect->play();
    // Leaving here also keeps isDead as it was for a target that takes no damage.
    if (target.value <= 0) return;
    if (target.card) target.card->isDead = target.dead;
    // Unlike the lightning, the hurt comes with the start of the effect, without HURT_DELAY.
    hurt(target, {x, y});
}

void MagicWeapon::onCastMagicEnd() {
    weaponEffect->setEffectFile(CAST_MAGIC);
    // Replacing the completion keeps this method from running again when the second effect ends.
    // onHurt and its arguments are taken now, so they must be set before the first effect is over.
    weaponEffect->onComplete = onHurt;
    weaponEffect->onCompleteParams = onHurtParams;
    weaponEffect->setMaxLoop(1);
    weaponEffect->setAutoRemoveOnComplete(true);
    if (weaponEffect->parent() != this) addChild(weaponEffect);
    weaponEffect->setCurrentFrame(1);
    weaponEffect->play();
}

}  // namespace view::cardBattle::weapon
