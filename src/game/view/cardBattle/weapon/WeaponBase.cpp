/*
 * Gives attack animations their shared base: one main effect player added as a child, plus helpers
 * that call hurt callbacks and convert places into the effect layer. Mirroring, the end callback
 * and its arguments are passed straight to that player here, so a subclass that ends later than
 * its main effect overrides those accessors. The card's last setup call, setType, leads to
 * updateType, and play then starts the effect.
 */
#include "view/cardBattle/weapon/WeaponBase.h"

#include "effect/EffectPlayer.h"
#include "exception/InheritError.h"
#include "platform/display/Stage.h"

namespace view::cardBattle::weapon {

// Subclasses take the DeferInit constructor instead, so the main effect is not created here and
// then again by their own initView.
WeaponBase::WeaponBase() { WeaponBase::initView(); }

WeaponBase::WeaponBase(DeferInit) {}

WeaponBase::~WeaponBase() = default;

void WeaponBase::initView() {
    setMouseEnabled(false);
    setMouseChildren(false);
    weaponEffect = newEffect(1);
    weaponEffect->setCurrentFrame(1);
    addChild(weaponEffect);
}

void WeaponBase::updateType() { throw exception::InheritError(exception::InheritError::MUST_OVERRIDE); }

void WeaponBase::play() {
    weaponEffect->setCurrentFrame(1);
    weaponEffect->play();
}

bool WeaponBase::isMirror() const { return weaponEffect->isMirror(); }
void WeaponBase::setIsMirror(bool value) { weaponEffect->setIsMirror(value); }
int WeaponBase::mirrorX() const { return weaponEffect->mirrorX(); }
void WeaponBase::setMirrorX(int value) { weaponEffect->setMirrorX(value); }

int32_t WeaponBase::type() const { return _type; }
void WeaponBase::setType(int32_t value) {
    // Stored first, because updateType takes no argument and works from _type.
    _type = value;
    updateType();
}

rt::Callback WeaponBase::onComplete() const { return weaponEffect->onComplete; }
void WeaponBase::setOnComplete(const rt::Callback& value) { weaponEffect->onComplete = value; }
std::optional<rt::Args> WeaponBase::onCompleteParams() const { return weaponEffect->onCompleteParams; }
void WeaponBase::setOnCompleteParams(const std::optional<rt::Args>& value) { weaponEffect->onCompleteParams = value; }

void WeaponBase::callHurt() const { callBack(onHurt, onHurtParams); }

rt::Callback WeaponBase::heldHurt() const {
    if (!onHurt) return {};
    // The callback and arguments are copied into the closure, so a hit that lands later still uses
    // them after onHurt has been replaced.
    return rt::Callback::of(this, "heldHurt", [fn = onHurt, params = onHurtParams.value_or(rt::Args{})] { fn(params); });
}

std::shared_ptr<effect::EffectPlayer> WeaponBase::newEffect(int32_t maxLoop) {
    auto player = std::make_shared<effect::EffectPlayer>(maxLoop);
    player->setPlaysThroughFailure(true);
    return player;
}

rt::Point WeaponBase::launchPoint() const { return layer().globalToLocal(localToGlobal({0, 0})); }

rt::Point WeaponBase::placeInLayer(const rt::DisplayObject& obj, double dx, double dy) const {
    const rt::Point at{obj.x() + dx, obj.y() + dy};
    const rt::DisplayObject* space = obj.parent();
    // Without a parent, or inside the layer itself, the coordinates need no conversion: an object
    // at (100, 50) with dx 10 gives (110, 50). Otherwise the point goes through global coordinates
    // into the layer.
    if (!space || space == &layer()) return at;
    return layer().globalToLocal(space->localToGlobal(at));
}

rt::DisplayObjectContainer& WeaponBase::layer() {
    if (effectContainer) return *effectContainer;
    return *this;
}

const rt::DisplayObject& WeaponBase::layer() const {
    if (effectContainer) return *effectContainer;
    return *this;
}

bool WeaponBase::onStage(const rt::DisplayObject* obj) { return obj && obj->stage(); }

void WeaponBase::removeFromParent(rt::DisplayObject* obj) {
    if (obj && obj->parent()) obj->parent()->removeChild(obj);
}

}  // namespace view::cardBattle::weapon
