#pragma once
// The card picture of a hero (104 x 130): portrait in a border of its race, and what its users
// switch on: the side icon (own side blue, enemy red), a mirrored portrait, the selection border,
// a grey overlay, a tavern badge and a progress bar below the card. The portrait, border and side
// icon can be replaced by one snapshot bitmap (battle cards while they move). Taps are its users'.
#include <cstdint>
#include <memory>
#include <optional>

#include "com/mirastel/components/progressBar/ProgressBar.h"
#include "effect/EffectPlayer.h"
#include "model/config/hero/HeroTypeVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace view::hero {

class HeroCard : public rt::Sprite {
public:
    using HeroPtr = std::shared_ptr<const model::config::hero::HeroTypeVo>;

    static constexpr int CARD_WIDTH = 104;
    static constexpr int CARD_HEIGHT = 130;
    static constexpr int HALF_WIDTH = CARD_WIDTH / 2;
    static constexpr int HALF_HEIGHT = CARD_HEIGHT / 2;
    static constexpr const char* BORDER_EFFECT = "app:/effect/redBorderEffect.eff";
    static constexpr const char* BLUE_SIDE_ICON = "com.mirastel.ui.hero.BlueSideIcon";
    static constexpr const char* RED_SIDE_ICON = "com.mirastel.ui.hero.RedSideIcon";
    static constexpr const char* HAS_RECRUIT = "com.mirastel.ui.hero.HasRecruit";
    static constexpr const char* UNRECRUIT = "com.mirastel.ui.hero.Unrecruit";
    static constexpr const char* LOCKING = "com.mirastel.ui.hero.Locking";
    static constexpr const char* PROGRESS_BAR_SKIN = "com.mirastel.ui.hero.HeroProgressBar";
    static constexpr double SIDE_ICON_Y = 98;
    static constexpr double BAR_Y = 130;

    HeroCard();

    const HeroPtr& hero() const { return hero_; }
    void setHero(HeroPtr value);
    bool isMyHero() const { return isMyHero_.value_or(false); }
    void setIsMyHero(bool value);
    bool isMirror() const { return isMirror_; }
    void setIsMirror(bool value);
    bool selected() const { return selected_; }
    void setSelected(bool value);
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    bool cacheAsBitmap() const { return snapshot_ != nullptr; }
    void setCacheAsBitmap(bool value);

    // 430 HasRecruit, 431 Unrecruit, 432 Locking; any other id shows the badge empty.
    void setTavernStatus(int32_t status);
    // Moves the bar toward the percentage; at exactly 100 the bar goes for good.
    void setProgressBar(int32_t percentage);

    // Layers, for tests and the battle scene.
    const std::shared_ptr<rt::Bitmap>& portrait() const { return portrait_; }
    const std::shared_ptr<rt::Bitmap>& raceBorder() const { return race_; }
    const std::shared_ptr<rt::Bitmap>& sideIcon() const { return side_; }
    const std::shared_ptr<rt::Bitmap>& snapshot() const { return snapshot_; }
    const std::shared_ptr<rt::Bitmap>& grayOverlay() const { return gray_; }
    const std::shared_ptr<rt::Bitmap>& badge() const { return badge_; }
    const std::shared_ptr<com::mirastel::components::progressBar::ProgressBar>& progressBar() const { return bar_; }
    const std::shared_ptr<effect::EffectPlayer>& border() const { return border_; }

    // The two side icons every card shares.
    static rt::BitmapDataPtr blueSideIcon();
    static rt::BitmapDataPtr redSideIcon();

private:
    void draw();
    void placePortrait();
    void showSide();
    void buildLayers();
    void dropLayers();
    int badgeIndex() const;

    HeroPtr hero_;
    std::optional<bool> isMyHero_;
    bool isMirror_ = false;
    bool selected_ = false;
    bool enabled_ = false;
    bool barDone_ = false;
    std::shared_ptr<rt::Bitmap> portrait_, race_, side_, snapshot_, gray_, badge_;
    std::shared_ptr<effect::EffectPlayer> border_;
    std::shared_ptr<com::mirastel::components::progressBar::ProgressBar> bar_;
};

}  // namespace view::hero
