#include "platform/display/Bitmap.h"

namespace rt {

Bitmap::Bitmap(BitmapDataPtr data, bool smoothing) : bitmapData_(std::move(data)), smoothing_(smoothing) {
    if (bitmapData_) bitmapData_->addViewer(this);
}

Bitmap::~Bitmap() {
    if (bitmapData_) bitmapData_->removeViewer(this);
}

void Bitmap::setBitmapData(BitmapDataPtr d) {
    if (d == bitmapData_) return;
    if (bitmapData_) bitmapData_->removeViewer(this);
    bitmapData_ = std::move(d);
    if (bitmapData_) bitmapData_->addViewer(this);
    markChanged();
}

Rect Bitmap::contentBounds(bool) const {
    if (!bitmapData_ || bitmapData_->disposed()) return {};
    return bitmapData_->rect();
}

bool Bitmap::hitTestContent(Point local) const { return contentBounds(false).contains(local.x, local.y); }

}  // namespace rt
