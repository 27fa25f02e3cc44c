#pragma once
// One friend or alliance member in the chat window's row list: a small head and the name, coloured
// by sex and presence. Selection brightens an online player's row and darkens an offline one's.
#include <memory>

#include "model/social/PlayerVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace view::social {

class FriendItem : public rt::Sprite {
public:
    static constexpr double WIDTH = 300;
    static constexpr double HEIGHT = 50;
    static constexpr const char* HEAD_CLASS = "com.mirastel.ui.chat.PlayerHead";

    FriendItem();

    const std::shared_ptr<model::social::PlayerVo>& player() const { return player_; }
    void setPlayer(std::shared_ptr<model::social::PlayerVo> player);
    // The name the row shows (painted into a bitmap).
    std::string displayedText() const override;
    bool selected() const { return selected_; }
    void setSelected(bool selected);
    // Plain colours, or darkened (an offline row of a rebuilt list).
    void setDarkened(bool dark);
    // The name's colour for the player as drawn.
    static uint32_t nameColor(const model::social::PlayerVo& p);

private:
    std::shared_ptr<model::social::PlayerVo> player_;
    std::shared_ptr<rt::Bitmap> head_, name_;
    bool selected_ = false;
};

}  // namespace view::social
