#pragma once
// One server of the server window's list: its name on the ServerItemSkin and a badge of its status
// right of it (BoomFull for 0, packed; EasyEnter for 1; any other status leaves the badge as it
// was).
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace view::login {

class ServerItem : public rt::Sprite {
public:
    static constexpr const char* SKIN = "ServerItemSkin";
    static constexpr const char* BADGE_FULL = "BoomFull";
    static constexpr const char* BADGE_EASY = "EasyEnter";

    explicit ServerItem(std::string serverName);

    const std::string& serverName() const { return serverName_; }
    int status() const { return status_; }
    void setStatus(int value);
    // The badge's picture name; none while no badge was drawn.
    const std::string& badgeName() const { return badgeName_; }

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txLabel;
    std::shared_ptr<rt::Bitmap> badge;

private:
    std::string serverName_;
    std::string badgeName_;
    int status_ = 0;
};

}  // namespace view::login
