#pragma once
// One card of the VIP book (levels 1 to 12): the level in yellow digits and the card picture; on
// odd levels the hero it brings, on even levels a button that shows its gift package. A reached
// card (open) shows its open face, the player's VIP level in blue digits and a claim button, grey
// below the claimable level and green from it on.
#include <cstdint>
#include <functional>
#include <memory>

#include "model/config/king/VIPVo.h"
#include "com/mirastel/components/button/PushButton.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace view::hero {
class HeroCard;
}
namespace view::utils {
class BitmapButton;
}

namespace view::shop {

class VipDetailCard : public rt::Sprite {
public:
    using ButtonPtr = std::shared_ptr<com::mirastel::components::button::PushButton>;
    static constexpr const char* SKIN = "VipWinSkin";

    // `dragging` tells whether the VIP book is being dragged; taps are ignored then.
    explicit VipDetailCard(std::function<bool()> dragging = {});

    int32_t vipLevel() const { return vipLevel_; }
    void setVipLevel(int32_t level);
    bool open() const { return open_; }
    void setOpen(bool value);

    std::shared_ptr<rt::MovieClip> skin;
    rt::DisplayObjectPtr vipOpen, vipClose;
    ButtonPtr openGift, closeGift;
    std::shared_ptr<rt::Bitmap> levelNumber, cardPicture, currentLevel;
    std::shared_ptr<view::hero::HeroCard> heroCard;
    // The claim button of the last drawing (null while closed).
    std::shared_ptr<view::utils::BitmapButton> pbGetGift;
    bool claimable() const;

private:
    void draw();
    bool ignoreTap() const { return dragging_ && dragging_(); }
    void onGetGift();
    void onGiftButton();
    void onHeroCard();

    std::function<bool()> dragging_;
    int32_t vipLevel_ = 0;
    std::shared_ptr<model::config::king::VIPVo> row_;
    bool open_ = false;
};

}  // namespace view::shop
