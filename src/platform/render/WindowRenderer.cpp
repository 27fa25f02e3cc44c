/*
 * Shows the software renderer's picture in an SDL window. open() creates the window and then its
 * renderer; each render() draws into the software framebuffer first, copies the changed pixels to
 * a streaming texture and presents that. The texture is made on the first frame that needs it and
 * again whenever the framebuffer changes size.
 */
#include "platform/render/WindowRenderer.h"

#include <SDL.h>

namespace rt {

WindowRenderer::WindowRenderer() = default;
WindowRenderer::~WindowRenderer() { close(); }

bool WindowRenderer::open(const std::string& title, int width, int height, std::string* error) {
    close();
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        if (error) *error = SDL_GetError();
        return false;
    }
    sdl_ = SDL_CreateRenderer(window_, -1, 0);
    if (!sdl_) {
        if (error) *error = SDL_GetError();
        close();
        return false;
    }
    return true;
}

void WindowRenderer::close() {
    // Destroyed in reverse order of creation: SDL_DestroyRenderer also frees the renderer's
    // textures, so texture_ would dangle if it came second.
    if (texture_) SDL_DestroyTexture(texture_);
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    sdl_ = nullptr;
    window_ = nullptr;
    texW_ = texH_ = 0;
}

void WindowRenderer::render(const Stage& stage) {
    software_.render(stage);
    if (!sdl_) return;
    const BitmapData& fb = software_.framebuffer();
    bool fresh = false;
    if (!texture_ || texW_ != fb.width() || texH_ != fb.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, fb.width(), fb.height());
        texW_ = fb.width();
        texH_ = fb.height();
        // texture_ stays null here, so the next frame tries again.
        if (!texture_) return;
        // A new texture has undefined content, so drawnRects() alone would leave the rest of it
        // unset.
        fresh = true;
    }
    // The framebuffer is opaque (the stage colour is under everything), so straight alpha needs
    // no conversion here. Only what the frame drew goes up; without change the texture holds the
    // last picture and is presented again.
    if (fresh) {
        SDL_UpdateTexture(texture_, nullptr, fb.data(), fb.width() * 4);
    } else {
        for (const raster::IRect& r : software_.drawnRects()) {
            SDL_Rect area{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
            // The source starts at the rectangle's first pixel, but the pitch stays that of a
            // whole framebuffer row. With a width of 800, a rectangle from (10, 20) starts at
            // pixel 20 * 800 + 10 = 16010 and steps 3200 bytes a row.
            SDL_UpdateTexture(texture_, &area, fb.data() + size_t(r.y0) * fb.width() + r.x0, fb.width() * 4);
        }
    }
    SDL_RenderClear(sdl_);
    SDL_RenderCopy(sdl_, texture_, nullptr, nullptr);
    SDL_RenderPresent(sdl_);
}

}  // namespace rt
