#pragma once
// The offscreen renderer: walks the tree and rasterises it into its framebuffer.
//
// A frame redraws only what changed since the renderer's last frame (see ChangeTracker): the
// changed rectangles, merged into a few, each filled with the stage colour and drawn with every
// object that meets it. The pixels are those of a full redraw; a frame without change draws
// nothing and keeps the last picture.
//
// Rules (fixed, so frames are reproducible): bitmaps sample the nearest texel at each pixel
// centre; vector fills cover the pixels whose centres lie inside (even-odd rule), no
// anti-aliasing; lines are filled outlines at least one pixel wide with round joins; an object
// with filters or a mask is drawn into a layer first, the filters run on the layer, the mask cuts
// it (a mask pixel with any alpha keeps the pixel) and the layer is drawn over what lies below;
// scroll windows clip to their rectangle's bounds on screen.
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/ChangeTracker.h"
#include "platform/render/Raster.h"
#include "platform/render/Renderer.h"

namespace rt {

class DisplayObject;

class SoftwareRenderer : public Renderer {
public:
    SoftwareRenderer() = default;
    void render(const Stage& stage) override;
    const BitmapData& framebuffer() const override;

    // Draws `obj` (its own transform left out, its children, filters and mask included) into
    // `target` through `matrix` and `ct`, clipped to `clip`. BitmapData::draw uses this.
    static void drawObject(BitmapData& target, const DisplayObject& obj, const Matrix& matrix,
                           const ColorTransform& ct, std::optional<Rect> clip);
    // Number of bitmap and vector draws of the last render() (for tests and benchmarks).
    size_t drawCount() const { return drawCount_; }
    // The rectangles (framebuffer pixels) the last render() drew; empty when nothing changed.
    const std::vector<raster::IRect>& drawnRects() const { return drawn_; }
    int64_t drawnPixels() const;
    // Redraw the whole picture every frame instead (the reference the tracked frames must equal).
    void setFullRedraw(bool full);
    bool fullRedraw() const { return fullRedraw_; }

private:
    std::unique_ptr<BitmapData> fb_;
    size_t drawCount_ = 0;
    bool fullRedraw_ = false;
    ChangeTracker tracker_;
    std::vector<raster::IRect> changes_;
    std::vector<raster::IRect> drawn_;
};

}  // namespace rt
