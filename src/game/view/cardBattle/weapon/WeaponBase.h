#pragma once
// The attack animation a battle card plays over itself. The card creates one weapon per attack call,
// hands it the targets and their hit values, adds it as its own child (so it moves, tilts and turns
// with the card) and starts it. The weapon plays the attack code's effect, sends flying items and
// hit effects to the window's effect layer and calls back into the card: `onHurt` when a hit lands,
// the end callback when its part of the attack is over.
//
// The card configures a weapon in this order, because setting `type` reads the rest: `onHurt` and
// `onHurtParams` (melee only), `targets`, `targetDamages`, `targetSlots`, `targetDead`,
// `effectContainer`, `setMirrorX`, `setIsMirror`, and `setType` last.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Callback.h"
#include "platform/Geometry.h"
#include "platform/display/Sprite.h"

namespace effect {
class EffectPlayer;
}

namespace view::cardBattle {
class BattleCard;
class HeroSlot;
}  // namespace view::cardBattle

namespace view::cardBattle::weapon {

class WeaponBase : public rt::Sprite {
public:
    using CardPtr = std::shared_ptr<BattleCard>;
    using SlotPtr = std::shared_ptr<HeroSlot>;

    // Calls initView.
    WeaponBase();
    ~WeaponBase() override;
    WeaponBase(const WeaponBase&) = delete;
    WeaponBase& operator=(const WeaponBase&) = delete;

    // The cards struck; index 0 is the main target.
    std::vector<CardPtr> targets;
    // The hero slot of each target, same order.
    std::vector<SlotPtr> targetSlots;
    // Per target: its hit values in hit order.
    std::vector<std::vector<int32_t>> targetDamages;
    // Per target: it dies in this attack.
    std::vector<bool> targetDead;
    // The card's hurt callback and its arguments (none: the callback's defaults).
    rt::Callback onHurt;
    std::optional<rt::Args> onHurtParams;
    // The window's effect layer above the cards.
    std::shared_ptr<rt::DisplayObjectContainer> effectContainer;

    // Restarts the main effect from frame 1.
    virtual void play();
    // The frames mirror horizontally around mirrorX (the enemy side attacks to the left).
    virtual bool isMirror() const;
    virtual void setIsMirror(bool value);
    virtual int mirrorX() const;
    virtual void setMirrorX(int value);
    // The attack code; setting it configures the weapon.
    virtual int32_t type() const;
    virtual void setType(int32_t value);
    // The end callback. In the base, the completion of the main effect.
    virtual rt::Callback onComplete() const;
    virtual void setOnComplete(const rt::Callback& value);
    virtual std::optional<rt::Args> onCompleteParams() const;
    virtual void setOnCompleteParams(const std::optional<rt::Args>& value);

    const std::shared_ptr<effect::EffectPlayer>& effectPlayer() const { return weaponEffect; }

protected:
    struct DeferInit {};
    // For subclasses, whose own constructor calls their initView.
    explicit WeaponBase(DeferInit);

    // Turns off pointer input, creates the main effect (one loop, then it stops) on frame 1.
    virtual void initView();
    // Configures the weapon for _type. Every subclass overrides it; the base throws.
    virtual void updateType();

    // The hurt callback with its arguments, when set.
    void callHurt() const;
    // The same, with the callback and arguments held at the moment of the call to this.
    rt::Callback heldHurt() const;
    // By value: the callback may replace the field it came from.
    static void callBack(rt::Callback fn, std::optional<rt::Args> params) {
        if (fn) fn(params.value_or(rt::Args{}));
    }

    // A routine of this weapon, keyed by the weapon and `name`, for frame scripts, timers and
    // tweens; once the weapon is gone it does nothing.
    template <class F>
    rt::Callback routine(std::string name, F f) {
        std::weak_ptr<rt::DisplayObject> self = weak_from_this();
        return rt::Callback::of(this, std::move(name), [self, f = std::move(f)](const rt::Args& args) mutable {
            auto keep = self.lock();
            if (!keep) return;
            if constexpr (std::is_invocable_v<F&, const rt::Args&>) f(args);
            else f();
        });
    }
    // An effect player of this weapon: `maxLoop` loops, and a file that cannot be loaded counts as
    // played, so that hits land and the attack ends.
    static std::shared_ptr<effect::EffectPlayer> newEffect(int32_t maxLoop = 1);
    // The weapon's origin in the effect layer's coordinates: where launched items start. The layer
    // need not share the stage's origin (the battle window stands left of it on narrow screens).
    rt::Point launchPoint() const;
    // The place of `obj` in its parent, moved by (dx, dy), in the effect layer's coordinates: cards
    // and slots stand in containers of their own.
    rt::Point placeInLayer(const rt::DisplayObject& obj, double dx = 0, double dy = 0) const;
    // The effect layer; the weapon itself while the card has given none.
    rt::DisplayObjectContainer& layer();
    const rt::DisplayObject& layer() const;
    CardPtr mainTarget() const { return targets.empty() ? nullptr : targets.front(); }
    static bool onStage(const rt::DisplayObject* obj);
    static void removeFromParent(rt::DisplayObject* obj);

    std::shared_ptr<effect::EffectPlayer> weaponEffect;
    int32_t _type = 0;
};

}  // namespace view::cardBattle::weapon
