/*
 * Fires an archer's projectiles in step with the drawing animation. Setting the type makes
 * updateType load the effect and hang launch routines on its frames; when playback reaches such a
 * frame, the routine builds arrows and hands them to the tweener. Hits are reported through
 * callHurt or onHurt while arrows fly or land. The repeating skills send the effect back to
 * PAUSE_INDEX and count their launches in repeatCount, which tells them when to stop looping and
 * when to run callback.
 */
#include "view/cardBattle/weapon/ArcherWeapon.h"

#include <any>
#include <array>
#include <cmath>
#include <numbers>

#include "effect/EffectPlayer.h"
#include "enum/AttackEffectTypeEnum.h"
#include "managers/HeartbeatManager.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/Tweener.h"
#include "utils/GameResource.h"
#include "view/cardBattle/BattleCard.h"
#include "view/cardBattle/HeroSlot.h"
#include "view/hero/HeroCard.h"

namespace view::cardBattle::weapon {

using enums::AttackEffectTypeEnum;
using managers::HeartbeatManager;

namespace {
constexpr double ARROW_DROP = 50;
constexpr double ARROW_FLIGHT = 0.1;
constexpr double SHAKE_FADE = 1;
constexpr double VOLLEY_FLIGHT = 0.2;
// Half of VOLLEY_FLIGHT, so a volley hurts while its arrows are still in the air.
constexpr double VOLLEY_HIT_DELAY = 0.1;
constexpr double FIRST_TURN = -8, THIRD_TURN = 11;
constexpr double HOLDER_X = 220, HOLDER_MIRROR_X = 80, HOLDER_Y = 70;
// The x ends are in the weapon's own coordinates, since createArrow adds its holders to the weapon
// and not to the layer.
constexpr double LIGHT_TO_X = 900, LIGHT_MIRROR_TO_X = -700, LIGHT_RISE = 50, LIGHT_SINK = 60;
constexpr double SKILL_TO_X = 450, SKILL_MIRROR_TO_X = -200, SKILL_RISE = 40, SKILL_SINK = 50;
constexpr double STRAFE_X = 129, STRAFE_MIRROR_X = 0, STRAFE_Y = 40;
constexpr double STRAFE_FLIGHT = 0.2;
}  // namespace

// A virtual call made while the base is being constructed cannot reach this class's override, so
// initView is called from here.
ArcherWeapon::ArcherWeapon() : WeaponBase(DeferInit{}) { ArcherWeapon::initView(); }

ArcherWeapon::~ArcherWeapon() = default;

void ArcherWeapon::initView() {
    WeaponBase::initView();
    weaponEffect->setFrameRate(FRAME_RATE);
}

void ArcherWeapon::updateType() {
    // Scripts of the former type must go first, or its launch routine could fire along with the
    // new one.
    weaponEffect->removeFrameScript(-1);
    if (auto path = AttackEffectTypeEnum::getAttackEffectPath(_type)) weaponEffect->setEffectFile(*path);
    switch (_type) {
        case AttackEffectTypeEnum::ARCHER_ATTACK_BOW:
        case AttackEffectTypeEnum::ARCHER_ATTACK_CROSSBOW:
        case AttackEffectTypeEnum::ARCHER_ATTACK_CROSSBOW2:
        case AttackEffectTypeEnum::ARCHER_ATTACK_ORCBOW:
        case AttackEffectTypeEnum::ARCHER_ATTACK_BOW3:
        case AttackEffectTypeEnum::ARCHER_ATTACK_BOW2:
            weaponEffect->addFrameScript(LAUNCH_INDEX, routine("launchArrow", [this] { launchArrow(); }));
            break;
        case AttackEffectTypeEnum::ARCHER_SKILL_MACHINE_CROSSBOW:
            // Playback first halts at index 8, resumes after PAUSE_TIME and then reaches the
            // launch at index 11.
            weaponEffect->addFrameScript(PAUSE_INDEX, routine("pauseEffect", [this] { pauseEffect(); }));
            weaponEffect->addFrameScript(LAUNCH_INDEX, routine("repeatEffect", [this] { repeatEffect(); }));
            break;
        case AttackEffectTypeEnum::ARCHER_SKILL_STRAFE:
            weaponEffect->addFrameScript(PAUSE_INDEX, routine("pauseEffect", [this] { pauseEffect(); }));
            weaponEffect->addFrameScript(LAUNCH_INDEX, routine("strafeRepeat", [this] { strafeRepeat(); }));
            break;
        case AttackEffectTypeEnum::ARCHER_SKILL_FIREARROW:
        case AttackEffectTypeEnum::ARCHER_SKILL_COURAGEARROW:
        case AttackEffectTypeEnum::ARCHER_SKILL_BLACKARROW:
            weaponEffect->addFrameScript(LAUNCH_INDEX, routine("launchFireArrow", [this] { launchFireArrow(); }));
            break;
        default:
            break;
    }
}

void ArcherWeapon::launchArrow() {
    auto target = mainTarget();
    if (!target) return;
    const rt::Point from = launchPoint();
    auto arrow = std::make_shared<rt::Bitmap>(utils::GameResource::getBitmapResource(std::string(MISSILE)), true);
    arrow->setX(from.x);
    arrow->setY(from.y + ARROW_DROP);
    // The arrow's origin stops at the card's near edge: the left one normally, and the right one,
    // a card width further, when the shot comes from the other side. A scaleX of -1 flips the
    // bitmap about its origin, so its body then lies to the left of x.
    double toX = placeInLayer(*target).x;
    if (isMirror()) {
        arrow->setScaleX(-1);
        toX += view::hero::HeroCard::CARD_WIDTH;
    }
    layer().addChild(arrow);
    std::weak_ptr<rt::Bitmap> weakArrow = arrow;
    rt::Tweener::to(arrow, ARROW_FLIGHT,
                    rt::TweenOptions().set("x", toX).ease(rt::ease::linear).onComplete(routine("onArrowAttackEnd", [this, weakArrow, toX] {
                        auto landed = weakArrow.lock();
                        // The height has to be read before the arrow is dropped; if the arrow is
                        // already gone, the shake is placed at 0.
                        const double y = landed ? landed->y() : 0;
                        removeFromParent(landed.get());
                        callHurt();
                        auto shake = newEffect(1);
                        shake->setEffectFile(ARROW_SHAKE);
                        shake->setIsMirror(isMirror());
                        shake->setX(toX);
                        shake->setY(y);
                        layer().addChild(shake);
                        shake->play();
                        std::weak_ptr<effect::EffectPlayer> weakShake = shake;
                        // The end callback waits for the shake to fade, so it comes 0.1 + 1 = 1.1
                        // of tween time after the launch, while the hurt is reported at 0.1.
                        rt::Tweener::to(shake, SHAKE_FADE,
                                        rt::TweenOptions().set("alpha", 0).onComplete(routine("onArrowFadeOut", [this, weakShake] {
                                            if (auto s = weakShake.lock()) removeFromParent(s.get());
                                            callBack(callback, callbackParams);
                                        })));
                    })));
}

void ArcherWeapon::pauseEffect() {
    weaponEffect->stop();
    HeartbeatManager::addTimeCall(PAUSE_TIME, routine("resumeEffect", [this] { weaponEffect->play(); }), 0);
    // The pause is used once: nextAttack restarts from this very index and would otherwise be held
    // again on every repeat.
    weaponEffect->removeFrameScript(PAUSE_INDEX);
}

void ArcherWeapon::nextAttack() {
    weaponEffect->setCurrentFrame(PAUSE_INDEX);
    weaponEffect->play();
}

// Runs each time playback reaches LAUNCH_INDEX. Launches 1 and 2 halt the effect and schedule
// nextAttack, which replays indexes 8 to 11 and so comes back here; launch 3 drops the scripts and
// lets the effect play out.
void ArcherWeapon::repeatEffect() {
    ++repeatCount;
    // Copied because repeatCount may have moved on by the time this volley lands; only the copy
    // equal to VOLLEYS may run the end callback.
    const int32_t volley = repeatCount;
    if (volley == VOLLEYS) {
        weaponEffect->removeFrameScript(-1);
    } else {
        weaponEffect->stop();
        HeartbeatManager::addTimeCall(PAUSE_TIME, routine("nextAttack", [this] { nextAttack(); }), 0);
    }
    launchVolley(LIGHT_ARROW, 1, isMirror() ? LIGHT_MIRROR_TO_X : LIGHT_TO_X, LIGHT_RISE, LIGHT_SINK,
                 "onLightArrowEnd" + std::to_string(volley), routine("onLightArrowEnd" + std::to_string(volley), [this, volley] {
                     if (volley == VOLLEYS) callBack(callback, callbackParams);
                 }));
    rt::Tweener::delayedCall(VOLLEY_HIT_DELAY, routine("volleyHurt" + std::to_string(volley), [this] { callHurt(); }));
}

// Shoots one arrow per pass through LAUNCH_INDEX, 2 * n in all. With three targets, arrows 1 to 3
// go to indexes 0 to 2, and arrows 4 to 6 go to 0 to 2 again. The size is read anew for each
// arrow, so targets must keep its length until the last one is launched.
void ArcherWeapon::strafeRepeat() {
    const int32_t n = static_cast<int32_t>(targets.size());
    // n divides below, so an empty list has to leave before the modulo.
    if (n == 0) {
        weaponEffect->removeFrameScript(-1);
        return;
    }
    ++repeatCount;
    const int32_t k = repeatCount;
    if (k == 2 * n) {
        weaponEffect->removeFrameScript(-1);
    } else {
        weaponEffect->stop();
        // Unlike repeatEffect, this goes back at once, without waiting PAUSE_TIME.
        nextAttack();
    }
    const size_t index = static_cast<size_t>((k - 1) % n);
    const auto& card = targets[index];
    SlotPtr slot = index < targetSlots.size() ? targetSlots[index] : nullptr;
    // Holds either the card or the slot, so whoever handles onHurt must check which type it was
    // given. The slot stands in when the card is off stage.
    std::any aimed;
    const rt::DisplayObject* place = nullptr;
    if (onStage(card.get())) {
        aimed = card;
        place = card.get();
    } else if (slot) {
        aimed = slot;
        place = slot.get();
    } else {
        aimed = card;
        place = card.get();
    }
    const rt::Point from = launchPoint();
    // With neither card nor slot the aim stays at the launch point.
    rt::Point aim = from;
    if (place) {
        const rt::Point centre = placeInLayer(*place, place->width() / 2, place->height() / 2);
        aim = {std::trunc(centre.x), std::trunc(centre.y)};
    }

    auto holder = std::make_shared<rt::Sprite>();
    auto arrow = newEffect(effect::EffectPlayer::DEFAULT_MAX_LOOP);
    arrow->setEffectFile(STRAFE_ARROW);
    arrow->setFrameRate(STRAFE_RATE);
    holder->addChild(arrow);
    arrow->play();
    holder->setX(from.x + (isMirror() ? STRAFE_MIRROR_X : STRAFE_X));
    holder->setY(from.y + STRAFE_Y);
    // Degrees from the holder's start to the aim: 100 right and 100 down gives 45, and straight
    // left gives 180. The turn alone points the arrow at its target, so no mirroring is set.
    holder->setRotation(std::atan2(aim.y - holder->y(), aim.x - holder->x()) * 180 / std::numbers::pi);
    layer().addChild(holder);
    std::weak_ptr<rt::Sprite> weakHolder = holder;
    rt::Tweener::to(holder, STRAFE_FLIGHT,
                    rt::TweenOptions().set("x", aim.x).set("y", aim.y).ease(rt::ease::linear).onComplete(
                        routine("onStrafeArrowEnd" + std::to_string(k), [this, weakHolder, aimed, k, n] {
                            if (auto h = weakHolder.lock()) removeFromParent(h.get());
                            // The flag is true on the second pass: with three targets, from arrow
                            // 4 on.
                            callBack(onHurt, rt::Args{aimed, k > n});
                            if (k == 2 * n) callBack(callback, callbackParams);
                        })));
}

void ArcherWeapon::launchFireArrow() {
    // updateType hooks this routine to three types only, so the defaults serve the black arrow.
    const char* file = BLACK_ARROW;
    double scale = 1;
    if (_type == AttackEffectTypeEnum::ARCHER_SKILL_FIREARROW) {
        file = BURN_ARROW;
        scale = 2;
    } else if (_type == AttackEffectTypeEnum::ARCHER_SKILL_COURAGEARROW) {
        file = BLUE_ARROW;
        scale = 2;
    }
    launchVolley(file, scale, isMirror() ? SKILL_MIRROR_TO_X : SKILL_TO_X, SKILL_RISE, SKILL_SINK, "onFireArrowEnd", {});
    rt::Tweener::delayedCall(VOLLEY_HIT_DELAY, routine("fireArrowHurt", [this] { callHurt(); }));
}

// The holder carries position, scale and turn, while the mirroring is set on the effect inside it,
// so launchVolley can rotate and move the holder without touching the effect.
std::shared_ptr<rt::Sprite> ArcherWeapon::createArrow(const std::string& file, double scale) {
    auto holder = std::make_shared<rt::Sprite>();
    auto arrow = newEffect(effect::EffectPlayer::DEFAULT_MAX_LOOP);
    arrow->setEffectFile(file);
    arrow->setFrameRate(ARROW_RATE);
    holder->addChild(arrow);
    arrow->play();
    if (isMirror()) {
        arrow->setIsMirror(true);
        holder->setX(HOLDER_MIRROR_X);
    } else {
        holder->setX(HOLDER_X);
    }
    holder->setY(HOLDER_Y);
    holder->setScaleX(scale);
    holder->setScaleY(scale);
    addChild(holder);
    return holder;
}

void ArcherWeapon::launchVolley(const std::string& file, double scale, double toX, double rise, double sink,
                                const std::string& name, const rt::Callback& landed) {
    const double sign = isMirror() ? -1 : 1;
    std::array<std::shared_ptr<rt::Sprite>, 3> arrows{createArrow(file, scale), createArrow(file, scale), createArrow(file, scale)};
    // The middle arrow stays level. Mirroring reverses the turns, so -8 becomes 8.
    arrows[0]->setRotation(FIRST_TURN * sign);
    arrows[2]->setRotation(THIRD_TURN * sign);
    // Light arrows all start at y 70 and end at 20, 70 and 130.
    const std::array<double, 3> dy{-rise, 0, sink};
    std::array<std::weak_ptr<rt::Sprite>, 3> weak{arrows[0], arrows[1], arrows[2]};
    for (size_t i = 0; i < arrows.size(); ++i) {
        rt::TweenOptions options;
        options.set("x", toX).set("y", arrows[i]->y() + dy[i]).ease(rt::ease::linear);
        // All three flights last equally long, so the last arrow's end stands for the whole volley
        // and landed runs once.
        if (i == arrows.size() - 1)
            options.onComplete(routine(name, [weak, landed] {
                for (const auto& w : weak)
                    if (auto a = w.lock()) removeFromParent(a.get());
                landed();
            }));
        rt::Tweener::to(arrows[i], VOLLEY_FLIGHT, options);
    }
}

}  // namespace view::cardBattle::weapon
