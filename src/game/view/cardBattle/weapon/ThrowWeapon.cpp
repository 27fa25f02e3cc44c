/*
 * Plays ranged attacks: a swing on the weapon's effect player, then an item that flies off and
 * deals the hit when it lands or blows up. updateType picks the route for a code: a frame script
 * sends a missile through launchMissleToTarget while the swing still runs, or the end of the swing
 * calls flyToTarget, which picks the flight. The storm hammer gets neither, so its flight waits
 * for a direct call to flyToTarget. Most flights run in layer(), between launchPoint() and
 * targetX(); the hammer and the bomb box move within the weapon itself. play() restores what the
 * last attack took off the display.
 */
#include "view/cardBattle/weapon/ThrowWeapon.h"

#include <cmath>
#include <numbers>
#include <string>

#include "effect/EffectPlayer.h"
#include "enum/AttackEffectTypeEnum.h"
#include "platform/tween/Tweener.h"
#include "utils/GameResource.h"
#include "view/cardBattle/BattleCard.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/hero/HeroCard.h"

namespace view::cardBattle::weapon {

using enums::AttackEffectTypeEnum;

namespace {
constexpr int32_t HAMMER_RATE = 8;
constexpr double HAMMER_TURN = 52.5, HAMMER_SHIFT = 100, HAMMER_MIRROR_EFFECT_X = -102;
constexpr double HAMMER_FLY_X = -2, HAMMER_FLY_Y = -10;
constexpr double HAMMER_FLY_TURN = 90, HAMMER_FLY_SHIFT = 200, HAMMER_MIRROR_FLY_SHIFT = 170, HAMMER_MIRROR_ITEM_SHIFT = 5;
constexpr double HAMMER_FLIGHT = 0.4, HAMMER_SPIN = 720;
constexpr double HAMMER_PIVOT_X = 40, HAMMER_PIVOT_Y = 30;
constexpr double HAMMER_LAND_X = 2, HAMMER_LAND_Y = 12;
constexpr int32_t SHAMAN_RATE = 12, WARLOCK_RATE = 24, DRAGON_RATE = 12;
constexpr int SHAMAN_INDEX = 4, WARLOCK_INDEX = 8, DRAGON_INDEX = 4;
constexpr double DRAGON_SCALE = 2, WARLOCK_SCALE = 0.5;
// The missile is drawn a quarter turn round: MISSILE_TURN is applied as it stands on one side and
// with its sign changed on the mirrored side.
constexpr double MISSILE_FLIGHT = 0.3, MISSILE_TURN = -90;
constexpr double JAVELIN_FLIGHT = 0.3, JAVELIN_DROP = 50, JAVELIN_END_DELAY = 1;
// The axe makes two full turns in a quarter of a second; AXE_END_DELAY counts from its landing,
// not from its launch.
constexpr double AXE_FLIGHT = 0.25, AXE_SPIN = 720, AXE_END_DELAY = 0.3, AXE_X = 200, AXE_MIRROR_X = -170;
constexpr double BOX_FLIGHT = 0.4, BOX_X = 100;
constexpr double WEB_FLIGHT = 0.3, WEB_SHORT = 100, WEB_MIRROR_LONG = 200;
constexpr double SPEAR_FLIGHT = 0.4;
constexpr double STAFF_END_DELAY = 0.5;
constexpr double HAND_FIRE_X = 20, HAND_FIRE_MIRROR_X = -8, HAND_FIRE_Y = -80;

rt::BitmapDataPtr picture(const char* name) { return utils::GameResource::getBitmapResource(std::string(name)); }

// Half of the distance as a right shift by one bit of the whole distance.
double half(double from, double to) { return static_cast<double>(static_cast<int32_t>(to - from) >> 1); }

// Lists codes whose attack takes weaponEffect off the display, either at the start of the flight
// or, for the dragon, by removal on completion. Without the re-adding in play(), their next swing
// would not be seen.
bool reshowsEffect(int32_t code) {
    switch (code) {
        case AttackEffectTypeEnum::THROW_ATTACK_AXE:
        case AttackEffectTypeEnum::THROW_ATTACK_JAVELIN:
        case AttackEffectTypeEnum::FIRE_DRAGON_ATTACK:
        case AttackEffectTypeEnum::SPIDER_ATTACK:
        case AttackEffectTypeEnum::SPEAR_SKILL1:
        case AttackEffectTypeEnum::SPEAR_SKILL2: return true;
        default: return false;
    }
}
}  // namespace

// The base is built with DeferInit and initView is called here, since virtual calls in a base
// constructor stop at the base.
ThrowWeapon::ThrowWeapon() : WeaponBase(DeferInit{}) { ThrowWeapon::initView(); }

ThrowWeapon::~ThrowWeapon() = default;

void ThrowWeapon::initView() {
    WeaponBase::initView();
    weaponEffect->setFrameRate(FRAME_RATE);
}

// Without a main target the launch point stands in, so the flights that use this still run and
// land, covering just their own fixed offsets.
double ThrowWeapon::targetX() const {
    auto target = mainTarget();
    return target ? placeInLayer(*target).x : launchPoint().x;
}

void ThrowWeapon::updateType() {
    weaponEffect->removeFrameScript(-1);
    weaponEffect->onComplete = {};
    if (auto path = AttackEffectTypeEnum::getAttackEffectPath(_type)) weaponEffect->setEffectFile(*path);
    // Built for any code, but attached just by the shaman, warlock and dragon cases, each at its
    // own frame index.
    auto launch = routine("launchMissleToTarget", [this] { launchMissleToTarget(); });
    switch (_type) {
        case AttackEffectTypeEnum::STORM_HAMMER_SKILL:
            flyItem = std::make_shared<rt::Bitmap>(picture(STORM_HAMMER), true);
            // The hammer takes the effect's place in the child order and so lies beneath it.
            addChildAt(flyItem, getChildIndex(weaponEffect.get()));
            if (isMirror()) {
                flyItem->setScaleX(-1);
                setRotation(-HAMMER_TURN);
                weaponEffect->setX(HAMMER_MIRROR_EFFECT_X);
            } else {
                // The shift adds to the x the weapon has at this moment, so the weapon must be
                // placed before its code is set. The mirrored side leaves x alone and moves the
                // effect within the weapon instead.
                setX(x() + HAMMER_SHIFT);
                setRotation(HAMMER_TURN);
            }
            weaponEffect->setFrameRate(HAMMER_RATE);
            weaponEffect->setMaxLoop(effect::EffectPlayer::DEFAULT_MAX_LOOP);
            break;
        case AttackEffectTypeEnum::THROW_ATTACK_SHAMANATTACK:
            weaponEffect->setFrameRate(SHAMAN_RATE);
            weaponEffect->addFrameScript(SHAMAN_INDEX, launch);
            weaponEffect->onComplete = routine("onShamanAttackComplete", [this] { onShamanAttackComplete(); });
            break;
        case AttackEffectTypeEnum::THROW_ATTACK_WARLOCK:
            weaponEffect->setFrameRate(WARLOCK_RATE);
            weaponEffect->addFrameScript(WARLOCK_INDEX, launch);
            weaponEffect->onComplete = routine("onWarlockAttackComplete", [this] { onWarlockAttackComplete(); });
            break;
        case AttackEffectTypeEnum::FIRE_DRAGON_ATTACK:
            weaponEffect->setFrameRate(DRAGON_RATE);
            // The sign of the x scale does the mirroring here, so the size and the side have to be
            // set together: -2 when mirrored, 2 otherwise.
            weaponEffect->setScaleX(isMirror() ? -DRAGON_SCALE : DRAGON_SCALE);
            weaponEffect->setScaleY(DRAGON_SCALE);
            weaponEffect->setAutoRemoveOnComplete(true);
            weaponEffect->addFrameScript(DRAGON_INDEX, launch);
            break;
        case AttackEffectTypeEnum::THROW_ATTACK_AXE:
        case AttackEffectTypeEnum::THROW_ATTACK_JAVELIN:
        case AttackEffectTypeEnum::SPIDER_ATTACK:
        case AttackEffectTypeEnum::THROW_BOMBBOX_SKILL:
        case AttackEffectTypeEnum::SPEAR_SKILL1:
        case AttackEffectTypeEnum::SPEAR_SKILL2:
            // The swing plays to its end before the item leaves, unlike the missile codes, whose
            // item leaves in the middle of the swing.
            weaponEffect->onComplete = routine("flyToTarget", [this] { flyToTarget(); });
            break;
        default:
            break;
    }
}

void ThrowWeapon::play() {
    if (reshowsEffect(_type) && weaponEffect->parent() != this) addChild(weaponEffect);
    // The staff fire put up at the end of the last swing must go before a new one starts, or it
    // would burn over the moving staff.
    if (_type == AttackEffectTypeEnum::THROW_ATTACK_SHAMANATTACK || _type == AttackEffectTypeEnum::THROW_ATTACK_WARLOCK)
        removeFromParent(staffEffect.get());
    WeaponBase::play();
}

// Missile codes fall through to the default and do nothing here, since their frame script has
// already launched them.
void ThrowWeapon::flyToTarget() {
    switch (_type) {
        case AttackEffectTypeEnum::STORM_HAMMER_SKILL: flyStormHammer(); break;
        case AttackEffectTypeEnum::THROW_ATTACK_JAVELIN: flyJavelin(); break;
        case AttackEffectTypeEnum::THROW_ATTACK_AXE: flyAxe(); break;
        case AttackEffectTypeEnum::THROW_BOMBBOX_SKILL: flyBombBox(); break;
        case AttackEffectTypeEnum::SPIDER_ATTACK: flySpiderWeb(); break;
        case AttackEffectTypeEnum::SPEAR_SKILL1:
        case AttackEffectTypeEnum::SPEAR_SKILL2: flySpear(); break;
        default: break;
    }
}

// Moves the weapon as a whole by one scene width, whatever the target's position, while the hammer
// and its effect spin about one pivot. The three tweens share one duration so that they stop
// together, and the hit hangs on the hammer's own tween. Needs the flyItem made by updateType.
void ThrowWeapon::flyStormHammer() {
    if (!flyItem) return;
    flyItem->setBitmapData(picture(STORM_HAMMER_FLY));
    flyItem->setX(HAMMER_FLY_X);
    flyItem->setY(HAMMER_FLY_Y);
    const double sign = isMirror() ? -1 : 1;
    setRotation(HAMMER_FLY_TURN * sign);
    if (isMirror()) {
        setX(x() - HAMMER_MIRROR_FLY_SHIFT);
        flyItem->setX(flyItem->x() + HAMMER_MIRROR_ITEM_SHIFT);
    } else {
        setX(x() + HAMMER_FLY_SHIFT);
    }
    // x() is read after the shift above, so the flight ends at the old x + 200 + the scene width,
    // or at the old x - 170 - the scene width when mirrored. shared_from_this() requires that a
    // shared_ptr already owns the weapon.
    rt::Tweener::to(shared_from_this(), HAMMER_FLIGHT,
                    rt::TweenOptions().set("x", x() + sign * view::cardBattle::CardBattleWin::BATTLE_SCENE_WIDTH).ease(rt::ease::linear));
    const rt::Point pivot{sign * HAMMER_PIVOT_X, HAMMER_PIVOT_Y};
    const rt::TransformValues turn{std::nullopt, std::nullopt, sign * HAMMER_SPIN};
    rt::Tweener::to(weaponEffect, HAMMER_FLIGHT, rt::TweenOptions().transformAroundPoint(pivot, turn).ease(rt::ease::linear));
    rt::Tweener::to(flyItem, HAMMER_FLIGHT,
                    rt::TweenOptions().transformAroundPoint(pivot, turn).ease(rt::ease::linear).onComplete(
                        routine("onStormHammerFlyEnd", [this] {
                            // Two whole turns bring the hammer back to where it began, so (-2,
                            // -10) ends at (0, 2) with the landing shift, and the mirrored (3,
                            // -10) at (5, 2).
                            flyItem->setBitmapData(picture(STORM_HAMMER));
                            flyItem->setX(flyItem->x() + HAMMER_LAND_X);
                            flyItem->setY(flyItem->y() + HAMMER_LAND_Y);
                            callHurt();
                        })));
}

// Sends an item along a curve through a and b and keeps it pointing the way it moves. The item
// must be in its start position before the call, because the first direction is measured from
// there. For example, a step of (10, -10) gives -45 degrees, and with an offset of -10 the item
// turns to -55.
void ThrowWeapon::flyAlong(const std::shared_ptr<rt::DisplayObject>& item, rt::Point a, rt::Point b, double seconds,
                           double offset, bool linear, const rt::Callback& landed) {
    // Turned along the path: the direction of the last step plus the offset.
    auto last = std::make_shared<rt::Point>(rt::Point{item->x(), item->y()});
    // The update callback holds the item weakly so that the tween's own callback does not keep it
    // alive.
    std::weak_ptr<rt::DisplayObject> weak = item;
    rt::TweenOptions options;
    options.bezierThrough({a, b}).onUpdate(rt::Callback::anonymous([weak, last, offset] {
        auto obj = weak.lock();
        if (!obj) return;
        const double dx = obj->x() - last->x, dy = obj->y() - last->y;
        // An update without movement has no direction; atan2(0, 0) would give 0 and snap the item
        // level for a moment.
        if (dx == 0 && dy == 0) return;
        obj->setRotation(std::atan2(dy, dx) * 180 / std::numbers::pi + offset);
        *last = {obj->x(), obj->y()};
    }));
    if (linear) options.ease(rt::ease::linear);
    options.onComplete(landed);
    rt::Tweener::to(item, seconds, options);
}

// Reuses one bitmap for all throws. With a launch point of (100, 200) and a target x of 500, it
// starts at (160, 250), half() gives 170, and the curve runs through (330, 230) to (450, 260).
void ThrowWeapon::flyJavelin() {
    removeFromParent(weaponEffect.get());
    if (!javelin_) javelin_ = std::make_shared<rt::Bitmap>(picture(JAVELIN), true);
    flyItem = javelin_;
    // The last flight left its turn and flip on the bitmap. They are cleared before the width is
    // read, so the width is that of the level picture.
    javelin_->resetTransform();
    javelin_->setAlpha(1);
    const double width = javelin_->width();
    const rt::Point from = launchPoint();
    const double y = from.y + JAVELIN_DROP;
    double target = targetX();
    rt::Point a, b;
    double offset;
    if (isMirror()) {
        javelin_->setScaleX(-1);
        javelin_->setX(from.x + 150);
        javelin_->setRotation(10);
        // A flipped bitmap reaches to the left of its x, so its end point moves right by one width
        // to bring the tip, not the tail, to the target.
        target += width;
        a = {javelin_->x() + half(javelin_->x(), target), y - 70};
        b = {target, y - 40};
        // Flying left gives a direction near 180, so 170 brings the sum to about 350, the same
        // tilt as the -10 used on the other side.
        offset = 170;
    } else {
        javelin_->setRotation(-10);
        javelin_->setX(from.x + 60);
        a = {javelin_->x() + half(javelin_->x(), target), y - 20};
        b = {target - 50, y + 10};
        offset = -10;
    }
    javelin_->setY(y);
    layer().addChild(javelin_);
    flyAlong(javelin_, a, b, JAVELIN_FLIGHT, offset, false, routine("onJaveFlyEnd", [this] {
                 // The hit falls on landing, while the end callback follows a second later and
                 // leaves time for the target's reaction.
                 callHurt();
                 removeFromParent(javelin_.get());
                 rt::Tweener::delayedCall(JAVELIN_END_DELAY, routine("javelinEnd", [this] {
                                              callBack(onAttackComplete, onAttackCompleteParams);
                                          }));
             }));
}

// Spins the axe by turning a holder and moving that holder in a straight line. With an axe 80 wide
// and a launch x of 100, startX is 300, so the holder goes from 340 to targetX() + 40.
void ThrowWeapon::flyAxe() {
    if (!axe_) {
        axe_ = std::make_shared<rt::Bitmap>(picture(THROWING_AXE), true);
        axeHolder_ = std::make_shared<rt::Sprite>();
        axeHolder_->addChild(axe_);
    }
    flyItem = axe_;
    removeFromParent(weaponEffect.get());
    // The holder turns the axe about its centre: the axe's top-left corner is at (holder - half size).
    const double w = axe_->width(), h = axe_->height();
    const rt::Point from = launchPoint();
    double startX;
    if (isMirror()) {
        axe_->setScaleX(-1);
        // The flipped axe extends left from its x, so starting at +w/2 it covers -w/2 to w/2 and
        // its middle still sits on the holder's origin.
        axe_->setX(w / 2);
        startX = from.x + w + AXE_MIRROR_X;
    } else {
        axe_->setX(-w / 2);
        startX = from.x + AXE_X;
    }
    axe_->setY(-h / 2);
    // Clears the two turns left by the last flight; otherwise the tween to the same rotation would
    // show no spin.
    axeHolder_->resetTransform();
    axeHolder_->setX(startX + w / 2);
    axeHolder_->setY(from.y + h / 2);
    layer().addChild(axeHolder_);
    rt::Tweener::to(axeHolder_, AXE_FLIGHT,
                    rt::TweenOptions()
                        .set("x", targetX() + w / 2)
                        .set("rotation", isMirror() ? -AXE_SPIN : AXE_SPIN)
                        .ease(rt::ease::linear)
                        .onComplete(routine("onAxeFlyEnd", [this] {
                            callHurt();
                            removeFromParent(axeHolder_.get());
                            rt::Tweener::delayedCall(AXE_END_DELAY, routine("axeEnd", [this] {
                                                         callBack(onAttackComplete, onAttackCompleteParams);
                                                     }));
                        })));
}

// Throws the box along a fixed curve in the weapon's own coordinates, without asking for the
// target. The box is therefore a child of the weapon and not of layer().
void ThrowWeapon::flyBombBox() {
    removeFromParent(weaponEffect.get());
    auto box = std::make_shared<rt::Bitmap>(picture(BOMB_BOX), true);
    flyItem = box;
    rt::Point a{280, 0}, b{440, 80};
    double offset = 0;
    if (isMirror()) {
        box->setScaleX(-1);
        a = {-180, 0};
        b = {-350, 80};
        // Leftward flight has a direction near 180, and another 180 makes a full turn, which keeps
        // the flipped box upright.
        offset = 180;
    } else {
        box->setX(BOX_X);
    }
    addChild(box);
    std::weak_ptr<rt::Bitmap> weakBox = box;
    flyAlong(box, a, b, BOX_FLIGHT, offset, true, routine("onBoxFlyEnd", [this, weakBox] {
                 if (auto landed = weakBox.lock()) onBoxFlyEnd(landed);
             }));
}

// Chains two effects at the landing spot and deals the hit at the end of the second. A box that
// lands at (440, 80) opens at (400, 0) and its fuse burns at (390, 0). The position is copied
// first, as the box itself is dropped.
void ThrowWeapon::onBoxFlyEnd(const std::shared_ptr<rt::Bitmap>& box) {
    const double bx = box->x(), by = box->y();
    removeFromParent(box.get());
    auto drop = newEffect(1);
    drop->setEffectFile(DROP_BOMB_BOX);
    drop->setFrameRate(ITEM_RATE);
    drop->setX(bx - 40);
    drop->setY(by - 80);
    std::weak_ptr<effect::EffectPlayer> weakDrop = drop;
    drop->onComplete = routine("onBoxOpened", [this, bx, by] {
        auto fuse = newEffect(2);
        fuse->setEffectFile(BOMB_FUSE);
        fuse->setFrameRate(ITEM_RATE);
        fuse->setX(bx - 50);
        fuse->setY(by - 80);
        fuse->onComplete = routine("onBombExplode", [this] {
            // The opened box stays on show while the fuse burns, so both leave together here,
            // along with whatever else the weapon holds.
            removeChildren();
            callHurt();
        });
        addChild(fuse);
        fuse->play();
    });
    addChild(drop);
    drop->play();
}

// Only x is tweened, so the web flies level at the launch height. It stops 100 short of targetX(),
// or 200 beyond it on the right when mirrored.
void ThrowWeapon::flySpiderWeb() {
    removeFromParent(weaponEffect.get());
    auto web = newEffect(effect::EffectPlayer::DEFAULT_MAX_LOOP);
    flyItem = web;
    web->setEffectFile(SPIDER_WEB);
    web->setFrameRate(ITEM_RATE);
    if (isMirror()) {
        web->setMirrorX(mirrorX());
        web->setIsMirror(true);
    }
    const rt::Point from = launchPoint();
    web->setX(from.x);
    web->setY(from.y);
    layer().addChild(web);
    web->play();
    std::weak_ptr<effect::EffectPlayer> weakWeb = web;
    const double toX = isMirror() ? targetX() + WEB_MIRROR_LONG : targetX() - WEB_SHORT;
    rt::Tweener::to(web, WEB_FLIGHT, rt::TweenOptions().set("x", toX).ease(rt::ease::linear).onComplete(routine("onSpiderHit", [this, weakWeb] {
                        if (auto w = weakWeb.lock()) removeFromParent(w.get());
                        callHurt();
                    })));
}

// The holder flies and turns while the effect inside it carries the mirroring, so the two do not
// interfere. From (100, 200) to a target x of 500 the curve runs through (300, 200) to (440, 240).
void ThrowWeapon::flySpear() {
    removeFromParent(weaponEffect.get());
    auto holder = std::make_shared<rt::Sprite>();
    auto spear = newEffect(effect::EffectPlayer::DEFAULT_MAX_LOOP);
    flyItem = spear;
    spear->setEffectFile(_type == AttackEffectTypeEnum::SPEAR_SKILL2 ? FLY_SPEAR2 : FLY_SPEAR);
    spear->setFrameRate(ITEM_RATE);
    if (isMirror()) {
        spear->setMirrorX(mirrorX());
        spear->setIsMirror(true);
    }
    holder->addChild(spear);
    spear->play();
    const rt::Point from = launchPoint();
    holder->setX(from.x);
    holder->setY(from.y);
    layer().addChild(holder);
    const double target = targetX();
    rt::Point a, b;
    double offset;
    if (isMirror()) {
        a = {from.x + half(from.x, target) + 80, from.y};
        b = {target + 100, from.y + 30};
        offset = 170;
    } else {
        a = {from.x + half(from.x, target), from.y};
        b = {target - 60, from.y + 40};
        offset = -10;
    }
    std::weak_ptr<rt::Sprite> weakHolder = holder;
    std::weak_ptr<effect::EffectPlayer> weakSpear = spear;
    flyAlong(holder, a, b, SPEAR_FLIGHT, offset, false, routine("onSpearSkillFlyEnd", [this, weakHolder, weakSpear] {
                 callHurt();
                 if (auto s = weakSpear.lock()) removeFromParent(s.get());
                 if (auto h = weakHolder.lock()) removeFromParent(h.get());
             }));
}

// Called from a frame script, so the swing goes on while the missile flies. The holder carries
// position, scale and turn, and the effect inside it just plays; the shaman's green ball keeps its
// natural size and angle.
void ThrowWeapon::launchMissleToTarget() {
    const rt::Point from = launchPoint();
    auto holder = std::make_shared<rt::Sprite>();
    const char* file = FIREBALL;
    if (_type == AttackEffectTypeEnum::THROW_ATTACK_SHAMANATTACK) {
        file = GREEN_FIREBALL;
        holder->setX(from.x + (isMirror() ? -90 : 120));
        holder->setY(from.y + 25);
    } else {
        const bool dragon = _type == AttackEffectTypeEnum::FIRE_DRAGON_ATTACK;
        holder->setX(from.x + (dragon ? 115 : 50));
        holder->setY(from.y + (dragon ? 100 : 60));
        const double scale = dragon ? DRAGON_SCALE : WARLOCK_SCALE;
        holder->setScaleX(scale);
        holder->setScaleY(scale);
        holder->setRotation(isMirror() ? -MISSILE_TURN : MISSILE_TURN);
    }
    auto missile = newEffect(effect::EffectPlayer::DEFAULT_MAX_LOOP);
    missile->setEffectFile(file);
    missile->setFrameRate(ITEM_RATE);
    missile->setIsMirror(isMirror());
    holder->addChild(missile);
    layer().addChild(holder);
    missile->play();
    std::weak_ptr<rt::Sprite> weakHolder = holder;
    std::weak_ptr<effect::EffectPlayer> weakMissile = missile;
    rt::Tweener::to(holder, MISSILE_FLIGHT,
                    rt::TweenOptions().set("x", targetX() + view::hero::HeroCard::HALF_WIDTH).ease(rt::ease::linear).onComplete(
                        routine("onMissileEnd", [this, weakHolder, weakMissile] {
                            if (auto m = weakMissile.lock()) removeFromParent(m.get());
                            if (auto h = weakHolder.lock()) removeFromParent(h.get());
                            callHurt();
                        })));
}

// Lights the staff once the swing is over. The effect is made on the first attack and reused, so
// its file and side stay as they were then; it remains until play() takes it off.
void ThrowWeapon::onShamanAttackComplete() {
    if (!staffEffect) {
        staffEffect = newEffect(effect::EffectPlayer::DEFAULT_MAX_LOOP);
        staffEffect->setEffectFile(SHAMAN_STAFF);
        staffEffect->setFrameRate(ITEM_RATE);
        if (isMirror()) {
            staffEffect->setMirrorX(mirrorX());
            staffEffect->setIsMirror(true);
        } else {
            staffEffect->setX(0);
        }
    }
    addChild(staffEffect);
    staffEffect->play();
}

// Puts a fire in the hand after the swing and reports the end of the attack half a second later.
// The hit is not tied to that delay: it comes from the missile launched at index 8.
void ThrowWeapon::onWarlockAttackComplete() {
    if (!staffEffect) {
        staffEffect = newEffect(effect::EffectPlayer::DEFAULT_MAX_LOOP);
        staffEffect->setEffectFile(FIREBALL);
        staffEffect->setFrameRate(ITEM_RATE);
        staffEffect->setX(isMirror() ? HAND_FIRE_MIRROR_X : HAND_FIRE_X);
        staffEffect->setY(HAND_FIRE_Y);
    }
    addChild(staffEffect);
    staffEffect->play();
    rt::Tweener::delayedCall(STAFF_END_DELAY, routine("warlockEnd", [this] { callBack(onAttackComplete, onAttackCompleteParams); }));
}

}  // namespace view::cardBattle::weapon
