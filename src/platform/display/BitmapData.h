#pragma once
// Pixels. Stored row-major as 32-bit 0xAARRGGBB with straight (not premultiplied) alpha, which
// is what getPixel32/setPixel32 read and write. An opaque bitmap (transparent = false) keeps
// alpha at 255. Sizes are limited to 8191 per side and 16777215 pixels in total; a bad size
// throws std::invalid_argument. Reads and writes outside the bitmap do nothing (reads give 0).
// After dispose() the bitmap is 0 x 0 and every operation on it does nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ColorTransform.h"
#include "platform/Filters.h"
#include "platform/Geometry.h"

namespace rt {

class DisplayObject;

class BitmapData {
public:
    static constexpr int MAX_SIDE = 8191;
    static constexpr int64_t MAX_PIXELS = 16777215;

    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);
    static std::shared_ptr<BitmapData> create(int width, int height, bool transparent = true,
                                              uint32_t fillColor = 0xFFFFFFFF) {
        return std::make_shared<BitmapData>(width, height, transparent, fillColor);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    Rect rect() const { return Rect{0, 0, double(width_), double(height_)}; }
    bool disposed() const { return disposed_; }

    uint32_t getPixel32(int x, int y) const;
    uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void setPixel32(int x, int y, uint32_t argb);
    void setPixel(int x, int y, uint32_t rgb);

    void fillRect(const Rect& r, uint32_t argb);
    // Copies a rectangle of `src` to `destPoint`. With mergeAlpha the source is drawn over the
    // destination; without, it replaces it. Overlapping copies within one bitmap are safe.
    void copyPixels(const BitmapData& src, const Rect& srcRect, Point destPoint, bool mergeAlpha = false);
    // Draws `source` (with its children, colour transform, masks and filters, but not its own
    // position) through `matrix` and `ct`, clipped to `clipRect`.
    void draw(const DisplayObject& source, const Matrix& matrix = {}, const ColorTransform& ct = {},
              std::optional<Rect> clipRect = std::nullopt, bool smoothing = false);
    void draw(const BitmapData& source, const Matrix& matrix = {}, const ColorTransform& ct = {},
              std::optional<Rect> clipRect = std::nullopt, bool smoothing = false);
    void colorTransform(const Rect& r, const ColorTransform& ct);
    // Writes `src`'s rectangle seen through `filter` at destPoint (the filter's spread is cut off
    // at this bitmap's edges; see generateFilterRect).
    void applyFilter(const BitmapData& src, const Rect& srcRect, Point destPoint, const BitmapFilter& filter);
    // The rectangle a filter's result covers for a source rectangle.
    static Rect generateFilterRect(const Rect& sourceRect, const BitmapFilter& filter);
    std::shared_ptr<BitmapData> clone() const;
    void dispose();

    // Raw access (row-major, width() * height() values).
    uint32_t* data() { return pixels_.data(); }
    const uint32_t* data() const { return pixels_.data(); }
    // Changes on every change (caches key on it). Versions come from one process-wide count, so
    // no two bitmaps, nor two states of one bitmap, share a version.
    uint64_t version() const { return version_; }
    void touch() {
        version_ = nextVersion();
        if (!viewers_.list.empty()) showChange();
    }
    // Display objects showing these pixels, stamped when they change (Bitmap registers itself).
    void addViewer(DisplayObject* o) { viewers_.list.push_back(o); }
    void removeViewer(DisplayObject* o);

private:
    static uint64_t nextVersion();
    void showChange();

    // A copy of the pixels has no viewers of its own; an assignment keeps the viewers it had.
    struct Viewers {
        std::vector<DisplayObject*> list;
        Viewers() = default;
        Viewers(const Viewers&) {}
        Viewers& operator=(const Viewers&) { return *this; }
    };

    int width_ = 0, height_ = 0;
    bool transparent_ = true;
    bool disposed_ = false;
    std::vector<uint32_t> pixels_;
    uint64_t version_ = nextVersion();
    Viewers viewers_;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace rt
