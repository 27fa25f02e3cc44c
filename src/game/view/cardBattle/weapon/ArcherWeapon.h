#pragma once
// Bows, crossbows and guns, and the archer skills: arrows launched at index 11 of the draw, the
// machine crossbow's three light-arrow volleys, the strafe passing twice over every target and the
// fire, courage and black arrow volleys.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "view/cardBattle/weapon/WeaponBase.h"

namespace view::cardBattle::weapon {

class ArcherWeapon : public WeaponBase {
public:
    static constexpr int32_t FRAME_RATE = 20;
    static constexpr int32_t ARROW_RATE = 12;
    static constexpr int32_t STRAFE_RATE = 24;
    static constexpr int LAUNCH_INDEX = 11;
    static constexpr int PAUSE_INDEX = 8;
    static constexpr int32_t PAUSE_TIME = 300;
    static constexpr int VOLLEYS = 3;
    static constexpr const char* MISSILE = "Missile1";
    static constexpr const char* ARROW_SHAKE = "app:/effect/arrowShake.eff";
    static constexpr const char* LIGHT_ARROW = "app:/effect/lightArrow.eff";
    static constexpr const char* STRAFE_ARROW = "app:/effect/strafeArrow.eff";
    static constexpr const char* BURN_ARROW = "app:/effect/burnArrow.eff";
    static constexpr const char* BLUE_ARROW = "app:/effect/blueArrow.eff";
    static constexpr const char* BLACK_ARROW = "app:/effect/blackArrow.eff";

    ArcherWeapon();
    ~ArcherWeapon() override;

    // The end callback and its arguments.
    rt::Callback callback;
    std::optional<rt::Args> callbackParams;
    // Volleys or strafe arrows launched so far.
    int32_t repeatCount = 0;

    rt::Callback onComplete() const override { return callback; }
    void setOnComplete(const rt::Callback& value) override { callback = value; }
    std::optional<rt::Args> onCompleteParams() const override { return callbackParams; }
    void setOnCompleteParams(const std::optional<rt::Args>& value) override { callbackParams = value; }

protected:
    void initView() override;
    void updateType() override;

private:
    void launchArrow();
    void pauseEffect();
    void nextAttack();
    void repeatEffect();
    void strafeRepeat();
    void launchFireArrow();
    // A holder on the weapon with a looping arrow effect of `file`.
    std::shared_ptr<rt::Sprite> createArrow(const std::string& file, double scale = 1);
    // Three arrows turned and flying to `toX` of the weapon, the first rising and the third sinking;
    // `landed` runs when the third lands, after the three are removed.
    void launchVolley(const std::string& file, double scale, double toX, double rise, double sink,
                      const std::string& name, const rt::Callback& landed);
};

}  // namespace view::cardBattle::weapon
