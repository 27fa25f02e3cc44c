#pragma once
// Casts over the caster: buffs the card shows itself afterwards, the chain lightning hopping from
// target to target, the two-stage magic strike, the area skills and the spread buffs, which strike
// or mark every target themselves.
#include <cstdint>
#include <optional>
#include <string>

#include "view/cardBattle/weapon/WeaponBase.h"

namespace view::cardBattle::weapon {

class MagicWeapon : public WeaponBase {
public:
    static constexpr int32_t FRAME_RATE = 24;
    static constexpr int32_t EFFECT_RATE = 12;
    static constexpr int LIGHTNING_INDEX = 6;
    static constexpr int EXPLODE_NEXT_INDEX = 2;
    static constexpr double LIGHTNING_LENGTH = 155;
    static constexpr double HURT_DELAY = 0.15;
    static constexpr double TARGET_STEP = 0.2;
    static constexpr double END_DELAY = 1;
    static constexpr const char* LIGHTNING = "app:/effect/lightning.eff";
    static constexpr const char* LIGHTNING_EXPLODE = "app:/effect/lightningExplode.eff";
    static constexpr const char* CAST_MAGIC = "app:/effect/castMagic.eff";

    MagicWeapon();
    ~MagicWeapon() override;

    // The end callback and its arguments of the codes that strike or mark their targets.
    rt::Callback onEffectEnd;
    std::optional<rt::Args> onEffectEndParams;

    rt::Callback onComplete() const override;
    void setOnComplete(const rt::Callback& value) override;
    std::optional<rt::Args> onCompleteParams() const override;
    void setOnCompleteParams(const std::optional<rt::Args>& value) override;

    // The codes whose end callback is onEffectEnd.
    static bool endsByItself(int32_t code);

protected:
    void initView() override;
    void updateType() override;

private:
    struct Target {
        CardPtr card;
        SlotPtr slot;
        int32_t value = 0;
        bool dead = false;
    };
    Target targetAt(size_t index) const;
    Target takeFront();
    void lightningNextTarget(std::optional<rt::Point> start);
    void launchLightning(rt::Point from, rt::Point to);
    void playExplodeEffect(rt::Point at);
    void hurt(const Target& target, rt::Point at);
    void attackAllTarget();
    void buffTargets();
    void playEffectAt(const Target& target, double x, double y, const std::string& file, int32_t rate = FRAME_RATE,
                      double scale = 1);
    void onCastMagicEnd();
    void endAfterTargets(size_t n);
};

}  // namespace view::cardBattle::weapon
