#pragma once
// One interface for every way a frame is drawn. Each implementation draws the stage's tree with
// the software rasteriser into a framebuffer (straight-alpha 0xAARRGGBB, stage size); the window
// renderer then presents that same framebuffer, so a window and an offscreen run show the same
// pixels.
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"

namespace rt {

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws one frame of `stage` (background colour, then the tree).
    virtual void render(const Stage& stage) = 0;
    // The pixels of the last frame.
    virtual const BitmapData& framebuffer() const = 0;
};

}  // namespace rt
