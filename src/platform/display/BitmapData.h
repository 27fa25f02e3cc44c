#pragma once
// Pixels. Stored row-major as 32-bit 0xAARRGGBB with straight (not premultiplied) alpha, which
// is what getPixel32/setPixel32 read and write. An opaque bitmap (transparent = false) keeps
// alpha at 255. Sizes are limited to 8191 per side and 16777215 pixels in total; a bad size
// throws std::invalid_argument. Reads and writes outside the bitmap do nothing (reads give 0).
// After dispose() the bitmap is 0 x 0 and every operation on it does nothing.
#include <cstdint>
#include <functional>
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

    // Raw access (row-major, width() * height() values). Writing access makes the pixels the
    // bitmap's own (see setRemake).
    uint32_t* data() {
        own();
        return pixels_.data();
    }
    const uint32_t* data() const {
        resident();
        return pixels_.data();
    }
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

    // Pixels that can be made again: while no Bitmap on a stage shows this bitmap, its pixels may
    // be let go (releaseUnshown) and are made again by `remake` the next time they are read, with
    // the same version. `remake` must give the same pixels at the same size every time (library
    // pictures: a packaged PNG, a placeholder). Any change to the bitmap drops `remake`.
    void setRemake(std::function<std::shared_ptr<BitmapData>()> remake);
    // A remakeable bitmap whose pixels are made only when first read (a library picture that may
    // never be shown). A bad size throws std::invalid_argument.
    static std::shared_ptr<BitmapData> deferred(int width, int height, bool transparent,
                                                std::function<std::shared_ptr<BitmapData>()> remake);
    bool remakeable() const { return static_cast<bool>(residency_.remake); }
    // Whether the pixels are in memory.
    bool isResident() const { return !residency_.released; }
    // Bookkeeping of the Bitmaps on a stage that show this bitmap; called by Bitmap only.
    void noteShown(int delta);
    // Lets go of the pixels of the remakeable bitmaps that nothing on a stage shows and that were
    // neither shown nor read for at least `unshownFrames` frames (frame numbers as `now`); the
    // bytes let go.
    static uint64_t releaseUnshown(uint64_t now, uint64_t unshownFrames);

    BitmapData(const BitmapData& other);
    BitmapData& operator=(const BitmapData&) = delete;
    ~BitmapData();

    // The pixel memory of every bitmap alive in the process, in bytes (memory reports).
    static uint64_t liveBytes();
    // This bitmap's pixel memory in bytes.
    size_t bytes() const { return pixels_.capacity() * sizeof(uint32_t); }

    // Pixel storage that keeps liveBytes() (an allocator, so that copies and moves count too).
    template <typename T>
    struct CountedAllocator {
        using value_type = T;
        CountedAllocator() = default;
        template <typename U>
        CountedAllocator(const CountedAllocator<U>&) {}
        T* allocate(size_t n) {
            count(int64_t(n * sizeof(T)));
            return std::allocator<T>().allocate(n);
        }
        void deallocate(T* p, size_t n) {
            count(-int64_t(n * sizeof(T)));
            std::allocator<T>().deallocate(p, n);
        }
        template <typename U>
        bool operator==(const CountedAllocator<U>&) const { return true; }
    };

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
    static void count(int64_t bytes);
    struct NoPixels {};
    BitmapData(NoPixels, int width, int height, bool transparent);
    // Makes released pixels again (reading).
    void resident() const {
        residency_.used = frame_;
        if (residency_.released) restore();
    }
    void restore() const;
    // Before a change: the pixels are resident and from now on the bitmap's own.
    void own();

    struct Residency {
        std::function<std::shared_ptr<BitmapData>()> remake;
        int shown = 0;          // Bitmaps on a stage that show it
        bool released = false;  // the pixels were let go
        bool checked = false;   // `check` holds the hash of the pixels let go
        uint64_t check = 0;     // to check what is made again
        uint64_t used = 0;      // the last frame its pixels were read or it was shown
    };
    static inline uint64_t frame_ = 0;  // the frame releaseUnshown last ran in

    int width_ = 0, height_ = 0;
    bool transparent_ = true;
    bool disposed_ = false;
    mutable std::vector<uint32_t, CountedAllocator<uint32_t>> pixels_;
    uint64_t version_ = nextVersion();
    Viewers viewers_;
    mutable Residency residency_;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace rt
