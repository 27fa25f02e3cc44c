#include "platform/display/Bitmap.h"

namespace rt {

Rect Bitmap::contentBounds(bool) const {
    if (!bitmapData_ || bitmapData_->disposed()) return {};
    return bitmapData_->rect();
}

bool Bitmap::hitTestContent(Point local) const { return contentBounds(false).contains(local.x, local.y); }

}  // namespace rt
