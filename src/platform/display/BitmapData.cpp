#include "platform/display/BitmapData.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include "platform/display/DisplayObject.h"
#include "platform/render/Raster.h"
#include "platform/render/SoftwareRenderer.h"

namespace rt {

void BitmapData::showChange() {
    for (DisplayObject* o : viewers_.list) o->markChanged();
}

void BitmapData::removeViewer(DisplayObject* o) {
    // The latest viewers usually go first.
    auto& v = viewers_.list;
    for (size_t i = v.size(); i-- > 0;)
        if (v[i] == o) {
            v[i] = v.back();
            v.pop_back();
            return;
        }
}

uint64_t BitmapData::nextVersion() {
    static std::atomic<uint64_t> count{0};
    return count.fetch_add(1, std::memory_order_relaxed) + 1;
}

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent) {
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE ||
        int64_t(width) * height > MAX_PIXELS)
        throw std::invalid_argument("BitmapData: invalid size " + std::to_string(width) + "x" + std::to_string(height));
    if (!transparent_) fillColor |= 0xFF000000u;
    pixels_.assign(size_t(width) * height, fillColor);
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[size_t(y) * width_ + x];
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (!transparent_) argb |= 0xFF000000u;
    uint32_t& p = pixels_[size_t(y) * width_ + x];
    if (p == argb) return;
    p = argb;
    touch();
}

void BitmapData::setPixel(int x, int y, uint32_t rgb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint32_t& p = pixels_[size_t(y) * width_ + x];
    uint32_t v = (p & 0xFF000000u) | (rgb & 0xFFFFFF);
    if (p == v) return;
    p = v;
    touch();
}

void BitmapData::fillRect(const Rect& r, uint32_t argb) {
    raster::IRect c = raster::IRect::of(r).intersect(raster::IRect::full(*this));
    if (c.empty()) return;
    if (!transparent_) argb |= 0xFF000000u;
    for (int y = c.y0; y < c.y1; ++y) std::fill_n(&pixels_[size_t(y) * width_ + c.x0], c.x1 - c.x0, argb);
    touch();
}

void BitmapData::copyPixels(const BitmapData& src, const Rect& srcRect, Point destPoint, bool mergeAlpha) {
    if (disposed_ || src.disposed_) return;
    // Whole-pixel rectangles, cut to both bitmaps.
    int sx = int(std::floor(srcRect.x)), sy = int(std::floor(srcRect.y));
    int w = int(std::floor(srcRect.width)), h = int(std::floor(srcRect.height));
    int dx = int(std::floor(destPoint.x)), dy = int(std::floor(destPoint.y));
    if (sx < 0) w += sx, dx -= sx, sx = 0;
    if (sy < 0) h += sy, dy -= sy, sy = 0;
    if (dx < 0) w += dx, sx -= dx, dx = 0;
    if (dy < 0) h += dy, sy -= dy, dy = 0;
    w = std::min({w, src.width_ - sx, width_ - dx});
    h = std::min({h, src.height_ - sy, height_ - dy});
    if (w <= 0 || h <= 0) return;
    // A copy within one bitmap may overlap: go through a temporary row set.
    std::vector<uint32_t> tmp(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        std::copy_n(&src.pixels_[size_t(sy + y) * src.width_ + sx], w, &tmp[size_t(y) * w]);
    for (int y = 0; y < h; ++y) {
        uint32_t* d = &pixels_[size_t(dy + y) * width_ + dx];
        const uint32_t* s = &tmp[size_t(y) * w];
        for (int x = 0; x < w; ++x) {
            uint32_t v = mergeAlpha ? raster::blend(d[x], s[x]) : s[x];
            d[x] = transparent_ ? v : (v | 0xFF000000u);
        }
    }
    touch();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, const ColorTransform& ct,
                      std::optional<Rect> clipRect, bool) {
    if (disposed_) return;
    SoftwareRenderer::drawObject(*this, source, matrix, ct, clipRect);
    if (!transparent_)
        for (auto& p : pixels_) p |= 0xFF000000u;
    touch();
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, const ColorTransform& ct,
                      std::optional<Rect> clipRect, bool) {
    if (disposed_ || source.disposed_) return;
    raster::IRect clip = raster::IRect::full(*this);
    if (clipRect) clip = clip.intersect(raster::IRect::of(*clipRect));
    raster::drawBitmap(*this, source, matrix, ct, clip);
    if (!transparent_)
        for (auto& p : pixels_) p |= 0xFF000000u;
    touch();
}

void BitmapData::colorTransform(const Rect& r, const ColorTransform& ct) {
    raster::IRect c = raster::IRect::of(r).intersect(raster::IRect::full(*this));
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) {
            uint32_t& p = pixels_[size_t(y) * width_ + x];
            p = raster::applyCT(p, ct);
            if (!transparent_) p |= 0xFF000000u;
        }
    touch();
}

Rect BitmapData::generateFilterRect(const Rect& r, const BitmapFilter& filter) {
    int l, t, rr, b;
    raster::filterSpread(filter, l, t, rr, b);
    return Rect{r.x - l, r.y - t, r.width + l + rr, r.height + t + b};
}

void BitmapData::applyFilter(const BitmapData& src, const Rect& srcRect, Point destPoint, const BitmapFilter& filter) {
    if (disposed_ || src.disposed_) return;
    raster::IRect s = raster::IRect::of(srcRect).intersect(raster::IRect::full(src));
    if (s.empty()) return;
    int l, t, r, b;
    raster::filterSpread(filter, l, t, r, b);
    BitmapData work(s.x1 - s.x0 + l + r, s.y1 - s.y0 + t + b, true, 0);
    work.copyPixels(src, Rect{double(s.x0), double(s.y0), double(s.x1 - s.x0), double(s.y1 - s.y0)},
                    Point{double(l), double(t)});
    raster::applyFilter(work, filter);
    copyPixels(work, work.rect(), Point{destPoint.x - l, destPoint.y - t});
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    if (disposed_) return nullptr;
    auto c = std::make_shared<BitmapData>(width_, height_, transparent_, 0);
    c->pixels_ = pixels_;
    return c;
}

void BitmapData::dispose() {
    disposed_ = true;
    width_ = height_ = 0;
    pixels_.clear();
    pixels_.shrink_to_fit();
    touch();
}

}  // namespace rt
