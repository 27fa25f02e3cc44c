#include "model/swf/BitAndPos.h"

namespace model::swf {
namespace {
rt::BitmapDataPtr displayPixels(const rt::RgbaImage& img) {
    const int w = img.width(), h = img.height();
    auto out = rt::BitmapData::create(w, h, true, 0);
    const uint8_t* src = img.pixels().data();
    uint32_t* dst = out->data();
    for (size_t i = 0, n = size_t(w) * size_t(h); i < n; ++i, src += 4)
        dst[i] = (uint32_t(src[3]) << 24) | (uint32_t(src[0]) << 16) | (uint32_t(src[1]) << 8) | uint32_t(src[2]);
    out->touch();
    return out;
}
}  // namespace

const rt::BitmapDataPtr& BitAndPos::bitmap() const {
    if (bitmapCache || !bmpData || bmpData->empty()) return bitmapCache;
    // Converted when first drawn; a frame that has not been shown for a while gives its display
    // pixels back and is converted again from the frame's picture when it shows again.
    bitmapCache = rt::BitmapData::deferred(bmpData->width(), bmpData->height(), true,
                                           [img = bmpData] { return displayPixels(*img); });
    return bitmapCache;
}

}  // namespace model::swf
