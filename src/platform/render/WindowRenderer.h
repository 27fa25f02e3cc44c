#pragma once
// Presents the software renderer's framebuffer in an SDL2 window: what a frame redrew goes up to
// the window's texture, and a frame without change presents the last picture again. When no window can be opened
// (no display, SDL_VIDEODRIVER=dummy) it still renders, offscreen; open() tells which.
#include <memory>
#include <string>

#include "platform/render/SoftwareRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

class WindowRenderer : public Renderer {
public:
    WindowRenderer();
    ~WindowRenderer() override;
    WindowRenderer(const WindowRenderer&) = delete;
    WindowRenderer& operator=(const WindowRenderer&) = delete;

    // Opens a window of this size; false (with the SDL error in `error`) when none can be opened.
    bool open(const std::string& title, int width, int height, std::string* error = nullptr);
    bool hasWindow() const { return window_ != nullptr; }
    void close();

    void render(const Stage& stage) override;
    const BitmapData& framebuffer() const override { return software_.framebuffer(); }

private:
    SoftwareRenderer software_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int texW_ = 0, texH_ = 0;
};

}  // namespace rt
