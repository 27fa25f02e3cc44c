#pragma once
// The pop-up that describes a hero type: its full-length picture with the lower right part faded
// out, base values, leadership at level 1, title, skill icon and skill description. Built once and
// shown as the tip layer's extra window; its close button takes it away.
#include <memory>

#include "com/mirastel/components/button/PushButton.h"
#include "effect/EffectPlayer.h"
#include "model/config/hero/HeroTypeVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace view::hero {

class HeroDetailWin : public rt::Sprite {
public:
    using HeroPtr = std::shared_ptr<const model::config::hero::HeroTypeVo>;
    static constexpr const char* SKIN = "HeroDetailInfoSkin";
    static constexpr const char* PICTURE_FILE = "app:/effect/HeroFull.eff";

    HeroDetailWin();

    const HeroPtr& hero() const { return hero_; }
    void setHero(HeroPtr value);

    // A copy of the frame whose lower right part fades out over 10 columns and vanishes: the
    // rectangle from x = 60 + w / 2, y = h - 242 (row 0 when that is negative), 180 x 242 cut at
    // the right edge; column c of it keeps alpha x (10 - c) / 10, from column 10 on none. The
    // frame itself is not changed.
    static rt::BitmapDataPtr fadeCopy(const rt::BitmapData& frame);

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txLife, txPhysicalDefense, txPhysicalDamage, txMagicDamage, txMagicDefense,
        txMoveSpeed, txInfantryLeadership, txArcherLeadership, txCavalryLeadership, txJob, txSkillDesc;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbClose;
    // The picture's frames; the faded copy of the shown frame is `picture`.
    std::shared_ptr<effect::EffectPlayer> player;
    std::shared_ptr<rt::Bitmap> picture;
    std::shared_ptr<rt::Bitmap> skillIcon;

private:
    void showPicture();

    HeroPtr hero_;
};

}  // namespace view::hero
