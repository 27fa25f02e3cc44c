/*
 * Stores pixels as tightly packed R, G, B, A bytes and converts them from and to PNG through
 * SDL_image. Decoding runs in stages, each of which can fail with a reason: structure check, size
 * caps, decoding, conversion, row copy. Encoding lends the pixel buffer to an SDL surface and
 * collects the output through a custom SDL_RWops that appends to a vector.
 */
#include "platform/image/RgbaImage.h"

#include "platform/image/PngCheck.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace rt {
namespace {
std::nullopt_t fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

void ensureImageInit() {
    // A function-local static runs its initialiser once, so later calls cost nothing.
    static bool done = [] {
        IMG_Init(IMG_INIT_PNG);
        return true;
    }();
    (void)done;
}

// An SDL_RWops that appends everything written to a vector.
size_t vectorWrite(SDL_RWops* ctx, const void* ptr, size_t size, size_t num) {
    auto* out = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
    const auto* p = static_cast<const uint8_t*>(ptr);
    out->insert(out->end(), p, p + size * num);
    return num;
}
Sint64 vectorSize(SDL_RWops* ctx) { return Sint64(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size()); }
// The stream is append-only: any seek is ignored and the current end is reported.
Sint64 vectorSeek(SDL_RWops* ctx, Sint64, int) { return vectorSize(ctx); }
// Frees the SDL_RWops alone; the vector belongs to encodePng.
int vectorClose(SDL_RWops* ctx) {
    SDL_FreeRW(ctx);
    return 0;
}
}  // namespace

RgbaImage::RgbaImage(int width, int height, uint32_t rgba)
    : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height), pixels_(size_t(width_) * height_ * 4) {
    // The vector's bytes already start as zero.
    if (rgba == 0) return;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) setPixel(x, y, rgba);
}

uint32_t RgbaImage::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Bytes are stored in the order R, G, B, A on any host: 0x11223380 becomes 11 22 33 80. That is
// the layout SDL_PIXELFORMAT_RGBA32 names, so rows can be copied whole.
void RgbaImage::setPixel(int x, int y, uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
    p[0] = uint8_t(rgba >> 24);
    p[1] = uint8_t(rgba >> 16);
    p[2] = uint8_t(rgba >> 8);
    p[3] = uint8_t(rgba);
}

RgbaImage RgbaImage::flippedHorizontally() const {
    RgbaImage out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            std::memcpy(&out.pixels_[(size_t(y) * width_ + (width_ - 1 - x)) * 4], &pixels_[(size_t(y) * width_ + x) * 4], 4);
    return out;
}

std::optional<RgbaImage> RgbaImage::decodePng(const uint8_t* data, size_t size, const Limits& limits,
                                              std::string* error) {
    std::string why;
    auto header = checkPng(data, size, &why);
    if (!header) return fail(error, why);
    uint32_t w = header->width, h = header->height;
    // The caps are applied to the declared size before the decoder allocates anything for it.
    if (w == 0 || h == 0 || w > uint32_t(limits.maxSide) || h > uint32_t(limits.maxSide) ||
        size_t(w) * h > limits.maxPixels)
        return fail(error, "picture too large");
    // SDL_RWFromConstMem takes the size as an int, so a larger one must not reach the cast.
    if (size > size_t(INT32_MAX)) return fail(error, "PNG too large");
    ensureImageInit();
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (!rw) return fail(error, "cannot read PNG");
    SurfacePtr loaded(IMG_LoadPNG_RW(rw));
    SDL_RWclose(rw);
    if (!loaded) return fail(error, "damaged PNG");
    // The copy below relies on w and h from the header, so the decoded surface must agree with
    // them.
    if (loaded->w != int(w) || loaded->h != int(h)) return fail(error, "damaged PNG");
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return fail(error, "cannot convert PNG");
    RgbaImage img{int(w), int(h)};
    SDL_LockSurface(rgba.get());
    // Copied row by row because the surface's pitch may exceed w * 4, while the image has no
    // padding.
    for (uint32_t y = 0; y < h; ++y)
        std::memcpy(&img.pixels_[size_t(y) * w * 4], static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                    size_t(w) * 4);
    SDL_UnlockSurface(rgba.get());
    return img;
}

std::vector<uint8_t> RgbaImage::encodePng() const {
    std::vector<uint8_t> out;
    if (empty()) return out;
    ensureImageInit();
    // The surface borrows pixels_ without copying, and freeing it leaves them alone. The cast is
    // needed because SDL takes a non-const pointer; the surface is just the source here.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_, 32,
                                                    width_ * 4, SDL_PIXELFORMAT_RGBA32));
    if (!s) return out;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return out;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->write = vectorWrite;
    rw->size = vectorSize;
    rw->seek = vectorSeek;
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->close = vectorClose;
    // The last argument makes SDL_image close rw, which frees it through vectorClose. A failed
    // save may leave partial output, so it is dropped.
    if (IMG_SavePNG_RW(s.get(), rw, 1) != 0) out.clear();
    return out;
}

}  // namespace rt
