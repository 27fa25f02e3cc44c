#pragma once
// Close-combat strikes. Plain codes hit at index 6 of their effect; the two-handed axe plays three
// loops and hits at index 4 of each; the fire hammer slows its swing and hits at index 8; the fire
// axe, blood axe and magic blade play a wind-up file, then (playAttack) a strike file of their own.
// The end callback is kept here, apart from the effect player, whose completion drives the steps.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/display/Bitmap.h"
#include "view/cardBattle/weapon/WeaponBase.h"

namespace view::cardBattle::weapon {

class MeleeWeapon : public WeaponBase {
public:
    static constexpr int32_t FRAME_RATE = 24;
    static constexpr const char* FIREBALL_EFFECT = "app:/effect/fireball.eff";
    static constexpr const char* FIRE_AXE_STRIKE = "app:/effect/fireAxe.eff";
    static constexpr const char* BLOOD_AXE_STRIKE = "app:/effect/bloodAxeAttack.eff";
    static constexpr const char* MAGIC_BLADE_STRIKE = "app:/effect/magicBladeAttack.eff";
    static constexpr const char* CUT_HIT = "CutHit";
    static constexpr int CUT_HITS = 4;

    MeleeWeapon();
    ~MeleeWeapon() override;

    // The end callback and its arguments.
    rt::Callback callback;
    std::optional<rt::Args> callbackParams;
    // Fire hammer only.
    std::shared_ptr<effect::EffectPlayer> skillFireBall;
    // Blood axe only: four marks sharing one picture.
    std::array<std::shared_ptr<rt::Bitmap>, CUT_HITS> cutHits;

    // The strike, once the card has closed in on the target.
    void playAttack();

    rt::Callback onComplete() const override { return callback; }
    void setOnComplete(const rt::Callback& value) override { callback = value; }
    std::optional<rt::Args> onCompleteParams() const override { return callbackParams; }
    void setOnCompleteParams(const std::optional<rt::Args>& value) override { callbackParams = value; }

    // The strike file of a wind-up code, or null for the others.
    static const char* strikeFile(int32_t code);

protected:
    void initView() override;
    void updateType() override;

private:
    void changeFrameRate(double rate);
    void resumeSpeed();
    void hideFireball();
    void onTwoHandedAttackEnd();
    void onFireHammerComplete();
    // The wind-up and strike end of the fire axe, blood axe and magic blade.
    void onWindUpOrStrikeEnd();
    void playCutHit();
    void onCutHitComplete(int index);
    void onCutHitEnd(int index);

    bool inStrike_ = false;
    // Holds the strike file's load from the moment the code is set.
    std::shared_ptr<effect::EffectPlayer> strikeLoad_;
};

}  // namespace view::cardBattle::weapon
