#pragma once
// Thrown and cast missiles: the storm hammer flying over the ground, the shaman's, warlock's and
// fire dragon's fireballs, the javelin, the throwing axe, the bomb box, the spider's web and the
// flying spears. The main effect is the throw; the item flies at its completion (flyToTarget), or
// at a frame index for the missiles.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/display/Bitmap.h"
#include "view/cardBattle/weapon/WeaponBase.h"

namespace view::cardBattle::weapon {

class ThrowWeapon : public WeaponBase {
public:
    static constexpr int32_t FRAME_RATE = 24;
    static constexpr int32_t ITEM_RATE = 12;
    static constexpr const char* STORM_HAMMER = "StormHammer";
    static constexpr const char* STORM_HAMMER_FLY = "StormHammerFly";
    static constexpr const char* JAVELIN = "Javelin";
    static constexpr const char* THROWING_AXE = "ThrowingAxe";
    static constexpr const char* BOMB_BOX = "BombBox";
    static constexpr const char* DROP_BOMB_BOX = "app:/effect/dropBombBox.eff";
    static constexpr const char* BOMB_FUSE = "app:/effect/bombFuse.eff";
    static constexpr const char* SPIDER_WEB = "app:/effect/spiderWeb.eff";
    static constexpr const char* FLY_SPEAR = "app:/effect/flySpear.eff";
    static constexpr const char* FLY_SPEAR2 = "app:/effect/flySpear2.eff";
    static constexpr const char* GREEN_FIREBALL = "app:/effect/greenFireball.eff";
    static constexpr const char* FIREBALL = "app:/effect/fireball.eff";
    static constexpr const char* SHAMAN_STAFF = "app:/effect/shamanStaff.eff";

    ThrowWeapon();
    ~ThrowWeapon() override;

    // The item in flight (for the web and the spears, the flying effect player).
    std::shared_ptr<rt::Bitmap> flyItem;
    // The shaman's staff or the warlock's hand fire, shown between attacks.
    std::shared_ptr<effect::EffectPlayer> staffEffect;
    // The end callback and its arguments.
    rt::Callback onAttackComplete;
    std::optional<rt::Args> onAttackCompleteParams;

    void play() override;
    // Starts the flight of the thrown item.
    void flyToTarget();

    rt::Callback onComplete() const override { return onAttackComplete; }
    void setOnComplete(const rt::Callback& value) override { onAttackComplete = value; }
    std::optional<rt::Args> onCompleteParams() const override { return onAttackCompleteParams; }
    void setOnCompleteParams(const std::optional<rt::Args>& value) override { onAttackCompleteParams = value; }

protected:
    void initView() override;
    void updateType() override;

private:
    void launchMissleToTarget();
    void onShamanAttackComplete();
    void onWarlockAttackComplete();
    void flyStormHammer();
    void flyJavelin();
    void flyAxe();
    void flyBombBox();
    void flySpiderWeb();
    void flySpear();
    void onBoxFlyEnd(const std::shared_ptr<rt::Bitmap>& box);
    // Flies `item` along a curve through `a` then `b` in `seconds`, turned along it plus `offset`.
    void flyAlong(const std::shared_ptr<rt::DisplayObject>& item, rt::Point a, rt::Point b, double seconds, double offset,
                  bool linear, const rt::Callback& landed);
    double targetX() const;

    std::shared_ptr<rt::Bitmap> javelin_, axe_;
    std::shared_ptr<rt::Sprite> axeHolder_;
};

}  // namespace view::cardBattle::weapon
