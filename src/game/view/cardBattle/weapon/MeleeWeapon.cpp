/*
 * Plays close-combat swings on the weapon's effect player and times the hit within the swing.
 * updateType prepares the player for a code: its file, rate, frame scripts that change speed or
 * deal the hit, and an end handler where the code needs one. For codes with a strike file the
 * first play is a wind-up; its end runs the callback, playAttack then swaps in the strike, and the
 * strike's end runs the same callback again, with inStrike_ telling the two ends apart. The blood
 * axe also halts its strike while cut marks stretch and fade, and hits after the last one.
 */
#include "view/cardBattle/weapon/MeleeWeapon.h"

#include <numbers>
#include <random>
#include <string>

#include "effect/EffectPlayer.h"
#include "enum/AttackEffectTypeEnum.h"
#include "platform/tween/Tweener.h"
#include "utils/GameResource.h"

namespace view::cardBattle::weapon {

using enums::AttackEffectTypeEnum;

namespace {
constexpr int TWO_HANDED_LOOPS = 3;
constexpr int TWO_HANDED_RATE = 30;
constexpr int WIND_UP_RATE = 15;
constexpr int RESUME_RATE = 12;
constexpr double FIREBALL_X = 65, FIREBALL_MIRROR_X = -80, FIREBALL_Y = -85;
constexpr double CUT_BASE_X = 120, CUT_MIRROR_BASE_X = -90, CUT_Y = 70;
constexpr double CUT_SCALE = 0.5, CUT_SHIFT_X = -36, CUT_SHIFT_Y = -42;
// Mark i waits 0.2 * i seconds, stretches for 0.05 and fades for 0.4, so the last one (i = 3) ends
// at 0.6 + 0.05 + 0.4 = 1.05 seconds. The strike stands still for that long.
constexpr double CUT_STEP = 0.2, CUT_STRETCH = 2.5, CUT_STRETCH_TIME = 0.05, CUT_FADE_TIME = 0.4;
constexpr int CUT_SLOW_RATE = 5;

// One generator is shared by all melee weapons, and its fixed seed gives the same run of angles
// each time the program starts.
std::mt19937& angles() {
    static std::mt19937 random{1006};
    return random;
}
}  // namespace

// A virtual call made in the base constructor would not reach this class's override, so the base
// gets DeferInit and initView runs here.
MeleeWeapon::MeleeWeapon() : WeaponBase(DeferInit{}) { MeleeWeapon::initView(); }

MeleeWeapon::~MeleeWeapon() = default;

const char* MeleeWeapon::strikeFile(int32_t code) {
    switch (code) {
        case AttackEffectTypeEnum::MELEE_SKILL_FIREAXE: return FIRE_AXE_STRIKE;
        case AttackEffectTypeEnum::MELEE_SKILL_BLOODAXE: return BLOOD_AXE_STRIKE;
        case AttackEffectTypeEnum::MELEE_SKILL_MAGIC_BLADE: return MAGIC_BLADE_STRIKE;
        default: return nullptr;
    }
}

void MeleeWeapon::initView() {
    WeaponBase::initView();
    weaponEffect->setFrameRate(FRAME_RATE);
}

// The end handler is cleared first because the default case sets none of its own and would keep
// the last code's. inStrike_ goes back to false so that the next end counts as a wind-up.
void MeleeWeapon::updateType() {
    weaponEffect->removeFrameScript(-1);
    weaponEffect->onComplete = {};
    inStrike_ = false;
    if (auto path = AttackEffectTypeEnum::getAttackEffectPath(_type)) weaponEffect->setEffectFile(*path);
    weaponEffect->setMaxLoop(1);
    switch (_type) {
        case AttackEffectTypeEnum::MELEE_DUAL_WIELD_AXE:
            weaponEffect->setFrameRate(TWO_HANDED_RATE);
            weaponEffect->setMaxLoop(TWO_HANDED_LOOPS);
            weaponEffect->addFrameScript(4, heldHurt());
            weaponEffect->onComplete = routine("onTwoHandedAttackEnd", [this] { onTwoHandedAttackEnd(); });
            break;
        // The swing drops to rate 5 at index 4, jumps to 30 at index 6 and settles at 12 at index
        // 8, where resumeSpeed also deals the hit. The ball disappears at index 1, as the swing
        // starts.
        case AttackEffectTypeEnum::MELEE_SKILL_FIREHAMMER: {
            weaponEffect->setFrameRate(FRAME_RATE);
            weaponEffect->addFrameScript(1, routine("hideFireball", [this] { hideFireball(); }));
            auto rate = routine("changeFrameRate", [this](const rt::Args& a) { changeFrameRate(rt::arg<double>(a, 0)); });
            weaponEffect->addFrameScript(4, rate, rt::Args{5.0});
            weaponEffect->addFrameScript(6, rate, rt::Args{30.0});
            weaponEffect->addFrameScript(8, routine("resumeSpeed", [this] { resumeSpeed(); }));
            weaponEffect->onComplete = routine("onFireHammerComplete", [this] { onFireHammerComplete(); });
            skillFireBall = newEffect(effect::EffectPlayer::DEFAULT_MAX_LOOP);
            skillFireBall->setEffectFile(FIREBALL_EFFECT);
            skillFireBall->setFrameRate(FRAME_RATE);
            // On the enemy side the ball is flipped about the weapon's axis, like the swing.
            skillFireBall->setMirrorX(mirrorX());
            skillFireBall->setIsMirror(isMirror());
            skillFireBall->setX(isMirror() ? FIREBALL_MIRROR_X : FIREBALL_X);
            skillFireBall->setY(FIREBALL_Y);
            skillFireBall->play();
            addChild(skillFireBall);
            break;
        }
        case AttackEffectTypeEnum::MELEE_SKILL_FIREAXE:
        case AttackEffectTypeEnum::MELEE_SKILL_BLOODAXE:
        case AttackEffectTypeEnum::MELEE_SKILL_MAGIC_BLADE: {
            weaponEffect->setFrameRate(WIND_UP_RATE);
            weaponEffect->onComplete = routine("onWindUpOrStrikeEnd", [this] { onWindUpOrStrikeEnd(); });
            // The strike's frames load now, so that the strike finds them ready or shares the load.
            strikeLoad_ = newEffect();
            strikeLoad_->setEffectFile(strikeFile(_type));
            // The marks are prepared here but shown by playCutHit, which makes new ones for later
            // strikes because onCutHitEnd lets these go.
            if (_type == AttackEffectTypeEnum::MELEE_SKILL_BLOODAXE) {
                auto picture = utils::GameResource::getBitmapResource(std::string(CUT_HIT));
                for (auto& mark : cutHits) mark = std::make_shared<rt::Bitmap>(picture, true);
            }
            break;
        }
        default:
            weaponEffect->setFrameRate(FRAME_RATE);
            weaponEffect->addFrameScript(6, heldHurt());
            break;
    }
}

// Without a strike file this is a plain play(). For the other codes the wind-up must have ended:
// the scripts added here count frames of the strike file, so they go on just before the swap and
// come off when the strike ends.
void MeleeWeapon::playAttack() {
    const char* strike = strikeFile(_type);
    if (!strike) {
        play();
        return;
    }
    auto rate = routine("changeFrameRate", [this](const rt::Args& a) { changeFrameRate(rt::arg<double>(a, 0)); });
    auto resume = routine("resumeSpeed", [this] { resumeSpeed(); });
    switch (_type) {
        case AttackEffectTypeEnum::MELEE_SKILL_FIREAXE:
            weaponEffect->addFrameScript(1, rate, rt::Args{5.0});
            weaponEffect->addFrameScript(3, rate, rt::Args{30.0});
            weaponEffect->addFrameScript(5, resume);
            break;
        case AttackEffectTypeEnum::MELEE_SKILL_BLOODAXE:
            weaponEffect->addFrameScript(1, rate, rt::Args{5.0});
            weaponEffect->addFrameScript(3, rate, rt::Args{30.0});
            weaponEffect->addFrameScript(7, routine("playCutHit", [this] { playCutHit(); }));
            break;
        default:
            weaponEffect->addFrameScript(1, rate, rt::Args{10.0});
            weaponEffect->addFrameScript(2, rate, rt::Args{30.0});
            weaponEffect->addFrameScript(7, resume);
            break;
    }
    // Set before the strike plays, because the wind-up and the strike end in the same handler.
    inStrike_ = true;
    weaponEffect->setEffectFile(strike);
    weaponEffect->setCurrentFrame(1);
    weaponEffect->play();
}

void MeleeWeapon::changeFrameRate(double rate) { weaponEffect->setFrameRate(rate); }

void MeleeWeapon::resumeSpeed() {
    weaponEffect->setFrameRate(RESUME_RATE);
    callHurt();
}

void MeleeWeapon::hideFireball() {
    if (skillFireBall) skillFireBall->setVisible(false);
}

void MeleeWeapon::onTwoHandedAttackEnd() {
    weaponEffect->setCurrentFrame(1);
    callBack(callback, callbackParams);
}

// Brings back the ball that hideFireball hid at index 1, so the hammer is ready for another swing
// before the callback runs.
void MeleeWeapon::onFireHammerComplete() {
    weaponEffect->setCurrentFrame(1);
    if (skillFireBall) skillFireBall->setVisible(true);
    callBack(callback, callbackParams);
}

// Runs at the end of the wind-up and again at the end of the strike. After a strike, the wind-up
// file is restored and the strike's scripts are removed before the callback, so that a callback
// which plays the weapon again starts from a plain wind-up.
void MeleeWeapon::onWindUpOrStrikeEnd() {
    if (inStrike_) {
        inStrike_ = false;
        if (auto path = AttackEffectTypeEnum::getAttackEffectPath(_type)) weaponEffect->setEffectFile(*path);
        weaponEffect->removeFrameScript(-1);
    } else {
        weaponEffect->setCurrentFrame(1);
    }
    callBack(callback, callbackParams);
}

// Holds the strike at index 7 until onCutHitEnd plays it on; the frames that remain then run at
// rate 5.
void MeleeWeapon::playCutHit() {
    weaponEffect->stop();
    weaponEffect->setFrameRate(CUT_SLOW_RATE);
    const double baseX = isMirror() ? CUT_MIRROR_BASE_X : CUT_BASE_X;
    std::uniform_real_distribution<double> angle(0, std::numbers::pi);
    for (int i = 0; i < CUT_HITS; ++i) {
        auto& mark = cutHits[static_cast<size_t>(i)];
        if (!mark) mark = std::make_shared<rt::Bitmap>(utils::GameResource::getBitmapResource(std::string(CUT_HIT)), true);
        // The order of the steps makes each mark turn about a point inside itself. Picture point
        // (72, 84) scales to (36, 42), shifts to (0, 0), stays there under any rotation and ends
        // at (120, 70), or (-90, 70) when mirrored.
        mark->setMatrix(rt::Matrix::scaling(CUT_SCALE, CUT_SCALE)
                            .then(rt::Matrix::translation(CUT_SHIFT_X, CUT_SHIFT_Y))
                            .then(rt::Matrix::rotation(angle(angles())))
                            .then(rt::Matrix::translation(baseX, CUT_Y)));
        mark->setAlpha(1);
        addChild(mark);
        rt::Tweener::to(mark, CUT_STRETCH_TIME,
                        rt::TweenOptions()
                            .delay(CUT_STEP * i)
                            .transformAroundCenter({CUT_STRETCH, std::nullopt, std::nullopt})
                            .onComplete(routine("onCutHitComplete" + std::to_string(i), [this, i] { onCutHitComplete(i); })));
    }
}

void MeleeWeapon::onCutHitComplete(int index) {
    auto& mark = cutHits[static_cast<size_t>(index)];
    if (!mark) return;
    rt::Tweener::to(mark, CUT_FADE_TIME,
                    rt::TweenOptions().set("alpha", 0).onComplete(
                        routine("onCutHitEnd" + std::to_string(index), [this, index] { onCutHitEnd(index); })));
}

void MeleeWeapon::onCutHitEnd(int index) {
    auto& mark = cutHits[static_cast<size_t>(index)];
    removeFromParent(mark.get());
    // The delays grow with the index and the durations are equal, so the last mark is the last to
    // finish. Earlier marks just leave the display.
    if (index != CUT_HITS - 1) return;
    for (auto& m : cutHits) m.reset();
    weaponEffect->play();
    callHurt();
}

}  // namespace view::cardBattle::weapon
