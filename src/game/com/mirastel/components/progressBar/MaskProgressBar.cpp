/*
 * Picks the fill and its optional mask from the skin, then turns current and max into a ratio that
 * drives either the mask's frame or the subclass's clip rectangle.
 */
#include "com/mirastel/components/progressBar/MaskProgressBar.h"

#include <algorithm>
#include <stdexcept>

namespace com::mirastel::components::progressBar {

void MaskProgressBar::initView() {
    ProgressBar::initView();
    _background = numChildren() > 0 ? getChildAt(0) : nullptr;
    // The base has already added its text, so in a skin without pictures the first child is the
    // text itself.
    if (!_background || _background == txProgress) throw std::runtime_error("component error");
    mask_ = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("mcMask"));
    if (mask_ && mask_ != _background) {
        mask_->stop();
        _background->setMask(mask_);
    } else {
        mask_.reset();
        maskRect = rt::Rect{0, 0, _background->width(), _background->height()};
    }
}

void MaskProgressBar::updateProgress() {
    ProgressBar::updateProgress();
    double ratio = _max == 0 ? 0 : static_cast<double>(_current) / _max;
    ratio = std::clamp(ratio, 0.0, 1.0);
    // With 11 frames and a ratio of 0.55, int(5.5) + 1 selects frame 6.
    if (mask_ && mask_->totalFrames() > 1)
        mask_->gotoAndStop(static_cast<int>(ratio * (mask_->totalFrames() - 1)) + 1);
    else
        updateMaskRect(ratio);
}

}  // namespace com::mirastel::components::progressBar
