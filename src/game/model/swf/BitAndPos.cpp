/*
 * Repacks a frame's RGBA bytes into 32-bit ARGB words on the first request and hands out that same
 * bitmap afterwards.
 */
#include "model/swf/BitAndPos.h"

namespace model::swf {

const rt::BitmapDataPtr& BitAndPos::bitmap() const {
    if (bitmapCache || !bmpData || bmpData->empty()) return bitmapCache;
    const int w = bmpData->width(), h = bmpData->height();
    auto out = rt::BitmapData::create(w, h, true, 0);
    const uint8_t* src = bmpData->pixels().data();
    uint32_t* dst = out->data();
    for (size_t i = 0, n = size_t(w) * size_t(h); i < n; ++i, src += 4)
        dst[i] = (uint32_t(src[3]) << 24) | (uint32_t(src[0]) << 16) | (uint32_t(src[1]) << 8) | uint32_t(src[2]);
    out->touch();
    bitmapCache = std::move(out);
    return bitmapCache;
}

}  // namespace model::swf
