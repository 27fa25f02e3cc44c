#pragma once
// The scene-switch page: a white page over the whole screen with the logo blinking in its middle.
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace view::loading {

class SwitchPage : public rt::Sprite {
public:
    static constexpr const char* LOGO_CLASS = "LoadingLogoImg";
    static constexpr double BLINK_TIME = 0.5;
    static constexpr double BLINK_ALPHA = 0.3;

    SwitchPage();
    ~SwitchPage() override;

    // Logo alpha to 1, then 1 -> 0.3 -> 1 ... every 0.5 s for as long as the page is on the stage.
    void startBlinkLogo();

    const std::shared_ptr<rt::Bitmap>& logo() const { return logo_; }
    const rt::TweenPtr& logoTween() const { return logoTween_; }

private:
    void stopBlinkLogo();
    std::shared_ptr<rt::Bitmap> logo_;
    rt::TweenPtr logoTween_;
};

}  // namespace view::loading
