/*
 * Shows one of two tutorial pointers, a clip or an arrow moved by a repeating tween, and keeps at
 * most one of them as a child. The constructor, setIsSlider() and the added-to-stage listener all
 * go through redraw(), which ends the running slide before it swaps the children. Leaving the
 * stage ends the slide, and coming back starts it afresh.
 */
#include "effect/GuideArrowEffect.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/skin/SkinLibrary.h"
#include "platform/tween/Tweener.h"

namespace effect {

namespace {
const char* const kStageOwner = "GuideArrowEffect";
}

GuideArrowEffect::GuideArrowEffect() {
    setName("GuideArrowEffect");
    setMouseEnabled(false);
    setMouseChildren(false);
    arrow = std::make_shared<rt::Bitmap>(rt::AssetLibrary::findBitmap(ARROW_CLASS));
    arrow->setName("arrow");
    arrow->setSmoothing(true);
    arrowClick = rt::SkinLibrary::exists(CLICK_SKIN) ? rt::SkinLibrary::build(CLICK_SKIN) : std::make_shared<rt::MovieClip>();
    arrowClick->setName("arrowClick");
    int w = 0, h = 0;
    if (auto size = rt::AssetLibrary::findBitmap(CLICK_SIZE_CLASS)) {
        w = size->width();
        h = size->height();
    }
    // Half the size, rounded down: a width of 75 gives x = -37. Without the size bitmap the offset
    // is 0.
    arrowClick->setX(-(w >> 1));
    arrowClick->setY(-(h >> 1));
    addEventListener(rt::Event::ADDED_TO_STAGE, kStageOwner, "added", [this](rt::Event& e) {
        if (e.target() == this) redraw();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, kStageOwner, "removed", [this](rt::Event& e) {
        if (e.target() == this) stopSlide();
    });
    redraw();
}

GuideArrowEffect::~GuideArrowEffect() { stopSlide(); }

void GuideArrowEffect::setIsSlider(bool v) {
    if (v == _isSlider) return;
    _isSlider = v;
    redraw();
}

void GuideArrowEffect::stopSlide() {
    if (tween_) tween_->kill();
    tween_.reset();
}

void GuideArrowEffect::redraw() {
    // Comes first so that an old tween and a new one never both drive the arrow's x.
    stopSlide();
    if (_isSlider) {
        if (arrowClick->parent()) removeChild(arrowClick.get());
        arrowClick->stop();
        if (!arrow->parent()) addChild(arrow);
        arrow->setScaleY(1);
        // Puts the arrow back at its start, so a new run doesn't begin where the last one stopped.
        // An arrow 40 wide with sliderWidth 100 runs from -40 to 60.
        arrow->setX(-arrow->width());
        arrow->setY(-arrow->height());
        // Runs from the left end to the right end, then jumps back and runs again.
        tween_ = rt::Tweener::to(arrow, SLIDE_TIME, rt::TweenOptions().set("x", arrow->x() + sliderWidth).repeat(-1));
    } else {
        if (arrow->parent()) removeChild(arrow.get());
        if (!arrowClick->parent()) addChild(arrowClick);
        arrowClick->play();
    }
}

}  // namespace effect
