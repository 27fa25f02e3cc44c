#pragma once
// The king window: portrait, title and name, the experience bar of the current level, the stars
// held against the level's maximum, and what the next level brings (its title, its full star row
// and its physical-power cap) under a fixed explanation of star levels. Built once by the main
// game layer; subscribed to the king data and the role name only while it is on the stage, and
// refreshed in full each time it comes onto it.
#include <memory>

#include "com/mirastel/components/button/PushButton.h"
#include "effect/EffectPlayer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "view/king/StarLevelIcon.h"

namespace com::mirastel::components::progressBar {
class MaskHProgressBar;
}

namespace view::king {

class KingWin : public rt::Sprite {
public:
    static constexpr const char* SKIN = "KingSkin";
    static constexpr const char* HEAD_FILE = "app:/effect/kingHead.eff";

    KingWin();
    ~KingWin() override;

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txInformation, txName, txCurrent, txNext;
    std::shared_ptr<com::mirastel::components::progressBar::MaskHProgressBar> pbExp;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbClose;
    std::shared_ptr<effect::EffectPlayer> head;
    std::shared_ptr<StarLevelIcon> currentStars, nextStars;
    std::shared_ptr<rt::Bitmap> nextPowerIcon, nextPowerNumber;

private:
    void onAdded();
    void onRemoved();
    void refresh();
    void refreshName();
    void clear();
    void clearNext();
};

}  // namespace view::king
