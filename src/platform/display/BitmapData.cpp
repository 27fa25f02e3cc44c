/*
 * Holds ARGB pixels and the operations on them, and can let go of pixels that it knows how to make
 * again. A bitmap with a remake function that no stage shows waits in unshown(); releaseUnshown()
 * frees its pixels after enough frames, and restore() fills them in again. Code here calls
 * resident() before reading its pixels and own() before changing them, since a changed picture can
 * no longer be remade. Changes end with touch().
 */
#include "platform/display/BitmapData.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/Log.h"
#include "platform/display/DisplayObject.h"
#include "platform/render/Raster.h"
#include "platform/render/SoftwareRenderer.h"

namespace rt {

// Walks the live list, so markChanged() must not add or remove viewers of this bitmap.
void BitmapData::showChange() {
    for (DisplayObject* o : viewers_.list) o->markChanged();
}

void BitmapData::removeViewer(DisplayObject* o) {
    // The latest viewers usually go first.
    auto& v = viewers_.list;
    for (size_t i = v.size(); i-- > 0;)
        if (v[i] == o) {
            // Filling the gap with the last entry avoids shifting the rest; the order of viewers
            // is not kept.
            v[i] = v.back();
            v.pop_back();
            return;
        }
}

// One counter for all bitmaps, starting at 1, so a number is handed out only once.
uint64_t BitmapData::nextVersion() {
    static std::atomic<uint64_t> count{0};
    return count.fetch_add(1, std::memory_order_relaxed) + 1;
}

namespace {
std::atomic<int64_t> livePixelBytes{0};

// Remakeable bitmaps that no Bitmap on a stage shows.
std::unordered_set<const BitmapData*>& unshown() {
    // Never destroyed, so bitmaps that die during program exit can still erase themselves from it.
    static auto* set = new std::unordered_set<const BitmapData*>();
    return *set;
}

// std::hash is only sure to repeat within one run, which is enough to compare pixels before
// release and after remaking.
uint64_t hashOf(const uint32_t* p, size_t n) {
    return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(p), n * sizeof(uint32_t)));
}
}  // namespace

BitmapData::BitmapData(const BitmapData& other)
    : width_(other.width_), height_(other.height_), transparent_(other.transparent_), disposed_(other.disposed_),
      version_(other.version_) {
    // The source may have let its pixels go, so they are brought back before copying. The copy
    // keeps the version but takes neither the remake function nor the shown count, so its pixels
    // stay in memory.
    other.resident();
    pixels_ = other.pixels_;
}

BitmapData::~BitmapData() {
    if (residency_.remake) unshown().erase(this);
}

void BitmapData::setRemake(std::function<std::shared_ptr<BitmapData>()> remake) {
    // Pixels that were let go must be made by the old function before it is replaced.
    resident();
    residency_.remake = std::move(remake);
    if (!residency_.remake) unshown().erase(this);
    else if (residency_.shown == 0) unshown().insert(this);
}

void BitmapData::noteShown(int delta) {
    residency_.shown = std::max(0, residency_.shown + delta);
    // Stamped on showing and on hiding, so the wait in releaseUnshown() counts from the last
    // change.
    residency_.used = frame_;
    if (!residency_.remake) return;
    if (residency_.shown > 0) unshown().erase(this);
    else unshown().insert(this);
}

uint64_t BitmapData::releaseUnshown(uint64_t now, uint64_t unshownFrames) {
    if (now < frame_)  // a new run of frames (the application was made again): count from now
        for (const BitmapData* b : unshown()) b->residency_.used = now;
    frame_ = now;
    uint64_t freed = 0;
    for (auto it = unshown().begin(); it != unshown().end();) {
        const BitmapData& b = **it;
        // Nothing to free here. Such a bitmap joins the set again through restore() or
        // noteShown().
        if (b.residency_.released || b.pixels_.empty()) {
            it = unshown().erase(it);
            continue;
        }
        // The min() keeps the unsigned difference from wrapping. With used 100 and a wait of 60
        // frames, frame 159 gives 59 and keeps the pixels; frame 160 gives 60 and frees them.
        if (now - std::min(now, b.residency_.used) < unshownFrames) {
            ++it;
            continue;
        }
        // Remembered so that restore() can tell whether the remade picture is the same.
        b.residency_.check = hashOf(b.pixels_.data(), b.pixels_.size());
        b.residency_.checked = true;
        freed += b.pixels_.capacity() * sizeof(uint32_t);
        // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
        decltype(b.pixels_)().swap(b.pixels_);
        b.residency_.released = true;
        it = unshown().erase(it);
    }
#if defined(__GLIBC__)
    // Large pictures come from the heap's own pages once the allocator has seen them freed; give
    // those pages back to the system too.
    if (freed > 0) ::malloc_trim(0);
#endif
    return freed;
}

// Const because reading a pixel may lead here; the picture counts as unchanged, so touch() is not
// called.
void BitmapData::restore() const {
    residency_.released = false;
    std::shared_ptr<BitmapData> again = residency_.remake ? residency_.remake() : nullptr;
    if (again && again->width_ == width_ && again->height_ == height_) {
        again->resident();
        // Takes the pixels out of the returned bitmap, so the remake function must return one that
        // nobody else needs.
        pixels_ = std::move(again->pixels_);
    } else {
        // Without a fitting picture the bitmap becomes transparent black at its full size, so
        // pixel indexes stay in range.
        pixels_.assign(size_t(width_) * height_, 0);
    }
    // A deferred bitmap has no hash before its first release, so its first making is not compared.
    if (residency_.checked && hashOf(pixels_.data(), pixels_.size()) != residency_.check)
        log::error("BitmapData: a picture made again differs from the one let go (" + std::to_string(width_) + "x" +
                   std::to_string(height_) + ")");
    // Until it is shown again it may be let go again.
    if (residency_.shown == 0 && residency_.remake) unshown().insert(this);
}

// Makes the pixels permanent before a change. resident() comes first because it may need the
// remake function that is dropped next; afterwards releaseUnshown() no longer finds this bitmap.
void BitmapData::own() {
    resident();
    if (!residency_.remake) return;
    residency_.remake = nullptr;
    unshown().erase(this);
}

void BitmapData::count(int64_t bytes) { livePixelBytes.fetch_add(bytes, std::memory_order_relaxed); }

// A total below 0 reads as 0 instead of wrapping to a huge unsigned number.
uint64_t BitmapData::liveBytes() { return uint64_t(std::max<int64_t>(0, livePixelBytes.load(std::memory_order_relaxed))); }

BitmapData::BitmapData(NoPixels, int width, int height, bool transparent)
    : width_(width), height_(height), transparent_(transparent) {
    // Checked before any pixels are allocated, and for deferred bitmaps too. The product is taken
    // in 64 bits so that it cannot overflow.
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE ||
        int64_t(width) * height > MAX_PIXELS)
        throw std::invalid_argument("BitmapData: invalid size " + std::to_string(width) + "x" + std::to_string(height));
}

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : BitmapData(NoPixels{}, width, height, transparent) {
    // Opaque bitmaps keep alpha at FF in every pixel: a fill of 0x00112233 is stored as
    // 0xFF112233.
    if (!transparent_) fillColor |= 0xFF000000u;
    pixels_.assign(size_t(width) * height, fillColor);
}

std::shared_ptr<BitmapData> BitmapData::deferred(int width, int height, bool transparent,
                                                 std::function<std::shared_ptr<BitmapData>()> remake) {
    std::shared_ptr<BitmapData> b(new BitmapData(NoPixels{}, width, height, transparent));
    b->residency_.remake = std::move(remake);
    // Starts as if already let go, so the picture is first made when its pixels are needed.
    b->residency_.released = true;
    return b;
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    // Outside the bitmap reads give 0. This also covers a disposed bitmap, whose sides are 0.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    resident();
    return pixels_[size_t(y) * width_ + x];
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (!transparent_) argb |= 0xFF000000u;
    own();
    uint32_t& p = pixels_[size_t(y) * width_ + x];
    // An equal value returns before touch(), so no change is noted.
    if (p == argb) return;
    p = argb;
    touch();
}

void BitmapData::setPixel(int x, int y, uint32_t rgb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    own();
    uint32_t& p = pixels_[size_t(y) * width_ + x];
    // Keeps the alpha that is there: 0x80112233 set to 0x445566 becomes 0x80445566.
    uint32_t v = (p & 0xFF000000u) | (rgb & 0xFFFFFF);
    if (p == v) return;
    p = v;
    touch();
}

void BitmapData::fillRect(const Rect& r, uint32_t argb) {
    raster::IRect c = raster::IRect::of(r).intersect(raster::IRect::full(*this));
    if (c.empty()) return;
    if (!transparent_) argb |= 0xFF000000u;
    own();
    for (int y = c.y0; y < c.y1; ++y) std::fill_n(&pixels_[size_t(y) * width_ + c.x0], c.x1 - c.x0, argb);
    touch();
}

void BitmapData::copyPixels(const BitmapData& src, const Rect& srcRect, Point destPoint, bool mergeAlpha) {
    if (disposed_ || src.disposed_) return;
    // Whole-pixel rectangles, cut to both bitmaps.
    int sx = int(std::floor(srcRect.x)), sy = int(std::floor(srcRect.y));
    int w = int(std::floor(srcRect.width)), h = int(std::floor(srcRect.height));
    int dx = int(std::floor(destPoint.x)), dy = int(std::floor(destPoint.y));
    // Cutting one side moves the other along. A source x of -2 with width 10 and target x 5
    // becomes source 0, width 8, target 7, so each pixel still lands where it would have.
    if (sx < 0) w += sx, dx -= sx, sx = 0;
    if (sy < 0) h += sy, dy -= sy, sy = 0;
    if (dx < 0) w += dx, sx -= dx, dx = 0;
    if (dy < 0) h += dy, sy -= dy, dy = 0;
    w = std::min({w, src.width_ - sx, width_ - dx});
    h = std::min({h, src.height_ - sy, height_ - dy});
    if (w <= 0 || h <= 0) return;
    src.resident();
    own();
    // A copy within one bitmap may overlap: go through a temporary row set.
    std::vector<uint32_t> tmp(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        std::copy_n(&src.pixels_[size_t(sy + y) * src.width_ + sx], w, &tmp[size_t(y) * w]);
    for (int y = 0; y < h; ++y) {
        uint32_t* d = &pixels_[size_t(dy + y) * width_ + dx];
        const uint32_t* s = &tmp[size_t(y) * w];
        for (int x = 0; x < w; ++x) {
            uint32_t v = mergeAlpha ? raster::blend(d[x], s[x]) : s[x];
            // Blending or copying may bring in lower alpha, so an opaque target sets it back to
            // FF.
            d[x] = transparent_ ? v : (v | 0xFF000000u);
        }
    }
    touch();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, const ColorTransform& ct,
                      std::optional<Rect> clipRect, bool) {
    if (disposed_) return;
    own();
    SoftwareRenderer::drawObject(*this, source, matrix, ct, clipRect);
    // The renderer may have written other alpha values, so the whole opaque bitmap is set back to
    // FF.
    if (!transparent_)
        for (auto& p : pixels_) p |= 0xFF000000u;
    touch();
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, const ColorTransform& ct,
                      std::optional<Rect> clipRect, bool) {
    if (disposed_ || source.disposed_) return;
    own();
    raster::IRect clip = raster::IRect::full(*this);
    // The clip can only shrink the area; it stays within this bitmap.
    if (clipRect) clip = clip.intersect(raster::IRect::of(*clipRect));
    raster::drawBitmap(*this, source, matrix, ct, clip);
    if (!transparent_)
        for (auto& p : pixels_) p |= 0xFF000000u;
    touch();
}

void BitmapData::colorTransform(const Rect& r, const ColorTransform& ct) {
    raster::IRect c = raster::IRect::of(r).intersect(raster::IRect::full(*this));
    own();
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) {
            uint32_t& p = pixels_[size_t(y) * width_ + x];
            p = raster::applyCT(p, ct);
            if (!transparent_) p |= 0xFF000000u;
        }
    touch();
}

// Grows the rectangle by the filter's reach on each side: with 4 on every side, a 20x20 area at
// 10,10 becomes 28x28 at 6,6.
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
    // Transparent, and larger than the source area by the filter's reach, so the effect has room
    // to spread. It must meet the size limits as well, or its constructor throws.
    BitmapData work(s.x1 - s.x0 + l + r, s.y1 - s.y0 + t + b, true, 0);
    work.copyPixels(src, Rect{double(s.x0), double(s.y0), double(s.x1 - s.x0), double(s.y1 - s.y0)},
                    Point{double(l), double(t)});
    raster::applyFilter(work, filter);
    // The offset undoes the added margin: with a reach of 4 and a target of 50,50, the work bitmap
    // goes to 46,46 and its content starts at 50,50.
    copyPixels(work, work.rect(), Point{destPoint.x - l, destPoint.y - t});
}

// Gives none for a disposed bitmap. The clone has its own pixels and no remake function, so
// changes on either side stay apart.
std::shared_ptr<BitmapData> BitmapData::clone() const {
    if (disposed_) return nullptr;
    resident();
    auto c = std::make_shared<BitmapData>(width_, height_, transparent_, 0);
    c->pixels_ = pixels_;
    return c;
}

void BitmapData::dispose() {
    // Drops the remake function, so the picture cannot come back after disposal.
    own();
    disposed_ = true;
    // Zero sides make the pixel methods' range checks turn every position away, so they do not
    // index the empty vector.
    width_ = height_ = 0;
    pixels_.clear();
    pixels_.shrink_to_fit();
    touch();
}

}  // namespace rt
