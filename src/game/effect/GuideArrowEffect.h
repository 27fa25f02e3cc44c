#pragma once
// The tutorial's pointer: either the tap animation centred on the origin, or the sliding arrow
// whose bottom-right corner starts at the origin and runs `sliderWidth` to the right over and over.
// Takes no touches.
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace effect {

class GuideArrowEffect : public rt::Sprite {
public:
    static constexpr const char* ARROW_CLASS = "GuideArrow";
    static constexpr const char* CLICK_SIZE_CLASS = "GuideArrow1";
    static constexpr const char* CLICK_SKIN = "GuideClick";
    static constexpr double SLIDE_TIME = 2;

    GuideArrowEffect();
    ~GuideArrowEffect() override;

    bool isSlider() const { return _isSlider; }
    // A new value redraws; the same value does nothing.
    void setIsSlider(bool v);

    // How far the sliding arrow travels (read at the next redraw).
    double sliderWidth = 0;

    std::shared_ptr<rt::Bitmap> arrow;
    std::shared_ptr<rt::MovieClip> arrowClick;
    const rt::TweenPtr& tween() const { return tween_; }

private:
    void redraw();
    void stopSlide();

    bool _isSlider = false;
    rt::TweenPtr tween_;
};

}  // namespace effect
