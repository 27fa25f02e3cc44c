#pragma once
// A push button with a badge: the wrapper takes the button's place and position in its parent,
// holds the button at its own origin and shows the picture TIP_CLASS at (button width - 25, 0)
// while `num` is not 0. The count itself is never drawn. The wrapper takes no taps; the button does.
#include <cstdint>
#include <memory>

#include "com/mirastel/components/button/PushButton.h"
#include "platform/display/Sprite.h"

namespace view::city {

class LeftPushButton : public rt::Sprite {
public:
    static constexpr const char* TIP_CLASS = "com.mirastel.ui.common.TipButton";
    static constexpr double BADGE_INSET = 25;

    // Given none, the wrapper stays empty. Built through create, which also puts it in the button's place.
    explicit LeftPushButton(std::shared_ptr<com::mirastel::components::button::PushButton> button = nullptr);
    static std::shared_ptr<LeftPushButton> create(std::shared_ptr<com::mirastel::components::button::PushButton> button);

    int32_t num() const { return num_; }
    void setNum(int32_t value);

    const std::shared_ptr<com::mirastel::components::button::PushButton>& button() const { return button_; }
    const std::shared_ptr<rt::Sprite>& badgeSlot() const { return badgeSlot_; }
    bool badgeShown() const { return badgeSlot_ && badgeSlot_->numChildren() > 0; }

private:
    std::shared_ptr<com::mirastel::components::button::PushButton> button_;
    std::shared_ptr<rt::Sprite> badgeSlot_;
    int32_t num_ = 0;
};

}  // namespace view::city
