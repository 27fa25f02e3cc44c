/*
 * Keeps its BitmapData informed of who shows it: viewers are told of pixel changes, and
 * noteShown() counts those on a stage. Each +1 must be matched by a -1 when the Bitmap leaves the
 * stage, changes its data or is destroyed.
 */
#include "platform/display/Bitmap.h"

namespace rt {

Bitmap::Bitmap(BitmapDataPtr data, bool smoothing) : bitmapData_(std::move(data)), smoothing_(smoothing) {
    if (bitmapData_) bitmapData_->addViewer(this);
}


Rect Bitmap::contentBounds(bool) const {
    if (!bitmapData_ || bitmapData_->disposed()) return {};
    return bitmapData_->rect();
}

Bitmap::~Bitmap() {
    if (!bitmapData_) return;
    bitmapData_->removeViewer(this);
    if (stage()) bitmapData_->noteShown(-1);
}

void Bitmap::setBitmapData(BitmapDataPtr d) {
    // Setting the same data again changes no count and marks nothing.
    if (d == bitmapData_) return;
    if (bitmapData_) {
        bitmapData_->removeViewer(this);
        if (stage()) bitmapData_->noteShown(-1);
    }
    bitmapData_ = std::move(d);
    if (bitmapData_) {
        bitmapData_->addViewer(this);
        if (stage()) bitmapData_->noteShown(+1);
    }
    markChanged();
}

void Bitmap::setStageRecursive(Stage* s) {
    // Counted before the stage events, whose listeners may change the bitmap data.
    if (bitmapData_ && (stage() != nullptr) != (s != nullptr)) bitmapData_->noteShown(s ? +1 : -1);
    DisplayObject::setStageRecursive(s);
}

void Bitmap::clearStageQuietly() {
    if (stage() && bitmapData_) bitmapData_->noteShown(-1);
    DisplayObject::clearStageQuietly();
}

bool Bitmap::hitTestContent(Point local) const { return contentBounds(false).contains(local.x, local.y); }

}  // namespace rt
