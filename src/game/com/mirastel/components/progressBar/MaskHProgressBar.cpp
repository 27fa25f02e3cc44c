/*
 * Shows progress by narrowing the fill's scroll rectangle, and keeps a requested width only as a
 * factor of the fill's natural width.
 */
#include "com/mirastel/components/progressBar/MaskHProgressBar.h"

namespace com::mirastel::components::progressBar {

void MaskHProgressBar::initView() {
    MaskProgressBar::initView();
    originSize = _background->width();
    // The qualified calls measure the skin itself, because the overridden width() depends on
    // scaleRate. This also makes the first draw.
    setSize(static_cast<int>(rt::DisplayObject::width()), static_cast<int>(rt::DisplayObject::height()));
}

void MaskHProgressBar::updateMaskRect(double ratio) {
    if (!maskRect || !_background) return;
    maskRect->width = ratio * originSize;
    _background->setScrollRect(maskRect);
}

void MaskHProgressBar::setSize(int width, int height) {
    setScaleX(1);
    setScaleY(1);
    if (!_background) return;
    // A fill of no width has nothing to scale against.
    scaleRate = originSize > 0 ? width / originSize : 1;
    updateProgress();
    placeTextVertically(height);
}

}  // namespace com::mirastel::components::progressBar
