#pragma once
// The offscreen renderer: walks the tree and rasterises it into its framebuffer.
//
// A frame redraws only what changed since the renderer's last frame (see ChangeTracker): the
// changed rectangles, merged into a few, each filled with the stage colour and drawn with every
// object that meets it. The pixels are those of a full redraw; a frame without change draws
// nothing and keeps the last picture (but for one that ends a run of busy frames, below).
//
// When most of what is drawn changed, the frame is drawn whole, and so are the frames after it,
// without the tracker: the draw itself weighs, by the objects' change stamps, how much changed.
// The first frame where less changed ends the run (drawn whole too); the tracker starts afresh
// from it, and the next frame is tracked as usual.
//
// When the frames keep changing one object the most (a glowing target), what is drawn before it
// is kept in a still picture: a changed area then starts from the still picture's pixels
// instead of the stage colour, and only that object and what is drawn after it are drawn again.
// What changes under it is drawn again into the picture first, in its own areas only; the
// picture is dropped when the object leaves, the pieces before it come or go, or all that lies
// under it changed (it would be drawn whole again); it is not made on a frame drawn whole. The
// object is the whole object that changes (a container whose colour changes), not the largest
// piece inside it, so that nothing of it lies in the picture.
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
    // Pieces (see ChangeTracker) the still picture holds; 0 when there is none.
    size_t stillPieces() const;
    // Pieces the last tracked frame had.
    size_t pieceCount() const { return tracker_.pieceCount(); }

private:
    void dropStill();
    void drawStill(const Stage& stage, const std::vector<raster::IRect>& rects, const std::vector<int>& path);
    // Keeps, makes or drops the still picture after a collect(); returns the path to the first
    // object drawn over it, or null when there is none.
    const std::vector<int>* updateStill(const Stage& stage, bool resized);

    std::unique_ptr<BitmapData> fb_;
    size_t drawCount_ = 0;
    bool fullRedraw_ = false;
    ChangeTracker tracker_;
    std::vector<raster::IRect> changes_;
    std::vector<raster::IRect> drawn_;
    std::unique_ptr<BitmapData> still_;
    std::optional<ChangeTracker::Cut> stillCut_;  // what still_ holds: all drawn before this object
    std::optional<ChangeTracker::Cut> lowest_;    // the object holding the largest change lately
    int stillFrames_ = 0;                         // frames in a row it did
    // In a run of frames where most of the drawing changes: drawn whole without tracking, the
    // tracker's state left stale until the run ends.
    bool busy_ = false;
    uint64_t busyEpoch_ = 0;  // the change epoch the last frame closed
};

}  // namespace rt
