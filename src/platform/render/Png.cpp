/*
 * Moves pixels between BitmapData and PNG by way of SDL surfaces in ARGB8888, whose 32-bit words
 * match the bitmap's own. Reading from a file and decoding from memory end in the same conversion
 * step, which takes over the loaded surface, checks its size and copies its rows into a new
 * bitmap. Failures come back as null or false, with a message if the caller passed a string for
 * it.
 */
#include "platform/render/Png.h"

#include "platform/image/PngCheck.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace rt::png {
namespace {
void setError(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
}

// Owns `loaded` from here on and frees it whether or not the conversion works, so a caller must
// not use it again.
std::shared_ptr<BitmapData> fromSurface(SDL_Surface* loaded, std::string* error) {
    if (!loaded) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        setError(error, "PNG conversion failed");
        return nullptr;
    }
    std::shared_ptr<BitmapData> bmp;
    // The product is taken in 64 bits, as two large sides could overflow an int.
    if (s->w <= 0 || s->h <= 0 || s->w > BitmapData::MAX_SIDE || s->h > BitmapData::MAX_SIDE ||
        int64_t(s->w) * s->h > BitmapData::MAX_PIXELS) {
        if (error) *error = "PNG too large";
    } else {
        bmp = std::make_shared<BitmapData>(s->w, s->h, true, 0);
        SDL_LockSurface(s);
        // Copied row by row because pitch counts bytes and may include padding after the pixels.
        for (int y = 0; y < s->h; ++y)
            std::memcpy(bmp->data() + size_t(y) * s->w, static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch,
                        size_t(s->w) * 4);
        SDL_UnlockSurface(s);
    }
    SDL_FreeSurface(s);
    return bmp;
}
}  // namespace

bool write(const BitmapData& bmp, const std::string& path, std::string* error) {
    if (bmp.disposed() || bmp.width() == 0) {
        if (error) *error = "empty bitmap";
        return false;
    }
    // The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it;
    // freeing the surface leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bmp.data()), bmp.width(), bmp.height(), 32,
                                                        bmp.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        setError(error, "cannot wrap bitmap");
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        setError(error, "cannot write " + path);
        return false;
    }
    return true;
}

std::shared_ptr<BitmapData> read(const std::string& path, std::string* error) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        setError(error, "cannot read " + path);
        return nullptr;
    }
    return fromSurface(s, error);
}

std::shared_ptr<BitmapData> decode(const void* data, size_t size, std::string* error) {
    if (!data || size == 0 || size > INT32_MAX) {
        if (error) *error = "empty PNG data";
        return nullptr;
    }
    std::string why;
    // Reading the header first refuses an image by its declared size before SDL_image allocates
    // its pixels.
    auto header = checkPng(static_cast<const uint8_t*>(data), size, &why);
    if (!header || header->width > uint32_t(BitmapData::MAX_SIDE) || header->height > uint32_t(BitmapData::MAX_SIDE) ||
        int64_t(header->width) * header->height > int64_t(BitmapData::MAX_PIXELS)) {
        setError(error, header ? "PNG too large" : why);
        return nullptr;
    }
    // The cast fits because sizes over INT32_MAX were turned away above. The 1 passed below makes
    // the loader close `rw`, on failure as well.
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_Surface* s = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
    if (!s) {
        setError(error, "malformed PNG");
        return nullptr;
    }
    return fromSurface(s, error);
}

}  // namespace rt::png
