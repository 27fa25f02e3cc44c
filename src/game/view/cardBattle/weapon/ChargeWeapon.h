#pragma once
// The run of a cavalry or beast card: the code's effect (looping through the run for the bear and
// leopard charges, once before it for the others), dust under the runner and, for the meteor
// hammer, the hammer spinning over the card.
#include <cstdint>
#include <memory>

#include "platform/display/Bitmap.h"
#include "view/cardBattle/weapon/WeaponBase.h"

namespace view::cardBattle::weapon {

class ChargeWeapon : public WeaponBase {
public:
    static constexpr int32_t FRAME_RATE = 24;
    static constexpr int32_t DUST_RATE = 12;
    static constexpr const char* DUST_EFFECT = "app:/effect/dust.eff";
    static constexpr const char* METEOR_HAMMER = "MeteorHammer";
    static constexpr double SPIN_TIME = 1.5;
    static constexpr double SPIN_DEGREES = 1800;

    ChargeWeapon();
    ~ChargeWeapon() override;

    std::shared_ptr<effect::EffectPlayer> dustEffect;
    std::shared_ptr<rt::Bitmap> meteorHammer;

    // When the run begins and when the card is back in place.
    void startCharge();
    void stopCharge();

    // The bear and leopard charges loop their effect through the run.
    static bool loopsThroughRun(int32_t code);

protected:
    void initView() override;
    void updateType() override;

private:
    void playDustEffect();
    void stopDustEffect();
};

}  // namespace view::cardBattle::weapon
