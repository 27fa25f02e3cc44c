#pragma once
// One of the five places per side of the battle window: the hero's battle head on its side's
// background (own blue, enemy red, an enemy boss green), the first skill's icon pulsing while the
// hero has the power to cast it, the unit-type icon and a life bar. Without a living hero it shows
// nothing (its line still in play) or the death image (a closed line); a hero dying on a line in
// play fades out under the summon effect. The slot takes presses as a whole.
#include <cstdint>
#include <memory>

#include "com/mirastel/components/progressBar/ProgressBar.h"
#include "effect/EffectPlayer.h"
#include "model/hero/HeroVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "view/cardBattle/TweenCount.h"

namespace view::cardBattle {

class HeroSlot : public rt::Sprite {
public:
    using HeroPtr = std::shared_ptr<model::hero::HeroVo>;

    static constexpr int WIDTH = 106;
    static constexpr int HEIGHT = 97;
    static constexpr const char* BLUE_BACKGROUND = "com.mirastel.ui.cardBattle.BlueSlot";
    static constexpr const char* RED_BACKGROUND = "com.mirastel.ui.cardBattle.RedSlot";
    static constexpr const char* GREEN_BACKGROUND = "com.mirastel.ui.cardBattle.GreenSlot";
    static constexpr const char* DEAD_BACKGROUND = "com.mirastel.ui.cardBattle.DeathImg";
    static constexpr const char* LIFE_PROGRESS = "com.mirastel.battle.LifeProgress";
    static constexpr const char* SUMMON_EFFECT = "app:/effect/summon.eff";
    static constexpr double FADE_TIME = 0.5;
    static constexpr double LIFE_TIME = 1;
    static constexpr double PULSE_TIME = 0.5;
    static constexpr double PULSE_BRIGHTNESS = 1.5;
    static constexpr double SKILL_SCALE = 0.7;

    HeroSlot();
    ~HeroSlot() override;

    int32_t index = -1;

    const HeroPtr& hero() const { return _hero; }
    // Redraws the slot; setting the hero it holds again is the refresh the cards use.
    void setHero(HeroPtr value);
    bool isBlue() const { return _isBlue; }
    void setIsBlue(bool value);
    bool isEmptySlot() const { return _isEmptySlot; }
    void setIsEmptySlot(bool value);
    int32_t lifeCount() const { return _lifeCount; }
    // Stored at once; the bar counts from the previous value to it in 1 s.
    void setLifeCount(int32_t value);
    void playSummonEffect();

    // Parts, for tests and the window.
    const std::shared_ptr<rt::Sprite>& container() const { return container_; }
    const std::shared_ptr<rt::Bitmap>& background() const { return background_; }
    const std::shared_ptr<rt::Bitmap>& heroImg() const { return heroImg_; }
    const std::shared_ptr<rt::Bitmap>& icoSkill() const { return icoSkill_; }
    const std::shared_ptr<rt::Bitmap>& unitIcon() const { return unitIcon_; }
    const std::shared_ptr<com::mirastel::components::progressBar::ProgressBar>& lifeProgress() const {
        return lifeProgress_;
    }
    bool isPulsing() const { return static_cast<bool>(skillTween_); }
    bool isFading() const { return static_cast<bool>(dieTween_); }

private:
    void updateView();
    void clear();
    void clearParts();
    void onCardDie();
    void clearSkillTween();
    void startSkillTween();
    void updateUnitCount();
    const std::shared_ptr<effect::EffectPlayer>& getSummonEffect();

    std::shared_ptr<rt::Sprite> container_;
    std::shared_ptr<rt::Bitmap> background_, heroImg_, icoSkill_, unitIcon_;
    rt::TweenPtr skillTween_;
    rt::TweenPtr dieTween_;
    std::shared_ptr<effect::EffectPlayer> summonEffect_;
    HeroPtr _hero;
    bool _isBlue = false;
    bool _isEmptySlot = false;
    int32_t _lifeCount = 0;
    std::shared_ptr<TweenCount> tweenObj_;
    std::shared_ptr<com::mirastel::components::progressBar::ProgressBar> lifeProgress_;
};

}  // namespace view::cardBattle
