#pragma once
// The king banner in the city's head-up display: the portrait on its background, the VIP level,
// the painted king level with its title, one star slot with the star count, the player's name and
// the pair of city buttons. A tap within the background's rectangle (on its transparent pixels
// too) opens the king window. Subscribed to the king data, the role name and building updates only
// while on the stage; each coming onto the stage refreshes it in full.
#include <memory>

#include "com/mirastel/components/button/PushButton.h"
#include "effect/EffectPlayer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "protocol/city/BuildingMessage.h"
#include "view/king/StarLevelIcon.h"

namespace rt {
class MouseEvent;
}

namespace view::king {

class RoleKingBanner : public rt::Sprite {
public:
    static constexpr const char* SKIN = "RoleKingSkin";
    static constexpr const char* BACKGROUND = "com.mirastel.ui.king.RoleHeadBackground";
    static constexpr const char* HEAD_FILE = "app:/effect/kingHead.eff";
    static constexpr int HEAD_FRAME_OFFSET = 6;
    static constexpr double HEAD_SCALE = 0.78;
    static constexpr double BACKGROUND_X = 10;
    static constexpr int NAME_LENGTH = 6;

    RoleKingBanner();
    ~RoleKingBanner() override;

    // A name cut to its first NAME_LENGTH characters followed by "..", when it is longer.
    static std::string shortName(const std::string& name);

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbMainCity, pbSecondCity;
    rt::DisplayObjectPtr nullPlace;
    std::shared_ptr<rt::TextField> txPlayerName, txStarLevel;
    std::shared_ptr<rt::Bitmap> background;
    std::shared_ptr<rt::Sprite> headContainer;
    std::shared_ptr<effect::EffectPlayer> head;
    std::shared_ptr<rt::Bitmap> vipNumber, kingLevel;
    std::shared_ptr<StarLevelIcon> star;

private:
    void onAdded();
    void onRemoved();
    void refreshRole();
    void refreshName();
    void checkSecondCity(const protocol::city::BuildingPtr& townHall);
    void onClick(rt::MouseEvent& e);
};

}  // namespace view::king
