#pragma once
// Change tracking of the display tree, for a renderer that redraws only what changed.
//
// collect() looks at the tree as the renderer draws it, piece by piece: an object's own drawing
// (its vector drawing and bitmap), and the layer of an object with filters or a mask. For each
// piece it keeps what decides its pixels (its matrix on the stage, its colour transform, the clip
// of the scroll windows above it, the versions of its vector drawing and of its bitmaps' pixels,
// and for a layer its filters and its place) and the area of the stage it can cover. Compared with
// the previous call, a piece that changed marks the area it covered before and the area it covers
// now; one that appeared or went marks its area; one that moved in the drawing order past others
// marks its area. Areas inside layers grow by the reach of the layers' filters.
//
// Tracking is by value, from one frame to the next: a listener added, a name set, a property set
// to the value it has, or a change undone before the next frame marks nothing. Bitmap pixels are
// seen through BitmapData::version(), so code that writes pixels through data() calls touch().
//
// A subtree of the flat part of the tree (outside layers) whose change stamp (see
// DisplayObject::treeStamp) is no newer than the last frame, walked then in the same place and
// look of its parent, with no mask, turn or bitmap fill inside, is taken whole from the last
// frame without a visit.
//
// When the pieces that changed in place cover most of the frame's drawn area (their areas added
// up), the frame is given as the whole stage at once: each changed piece lies wholly inside what
// is drawn again, so drawing the changed areas alone would save little and cost their
// bookkeeping.
//
// One tracker belongs to one renderer: the changes are those since that renderer's last frame.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Raster.h"

namespace rt {

class Stage;

class ChangeTracker {
public:
    ChangeTracker();
    ~ChangeTracker();
    ChangeTracker(const ChangeTracker&) = delete;
    ChangeTracker& operator=(const ChangeTracker&) = delete;

    // Appends to `out` the areas of the stage (pixels) whose picture may differ from the one at the
    // previous call. The first call, and one after a change of the stage's size or colour, gives
    // the whole stage.
    void collect(const Stage& stage, std::vector<raster::IRect>& out);
    // Forgets the last frame: the next collect() gives the whole stage.
    void reset();
    // Share of the drawn area (the pieces' areas added up) past which a frame counts as mostly
    // changed, and is drawn whole.
    static constexpr double kMostlyChanged = 0.75;
    // Whether the last collect() gave the whole stage because most of the drawn area changed.
    bool mostlyChanged() const;
    // The change epoch the last collect() closed (see DisplayObject::closeChangeEpoch).
    uint64_t closedEpoch() const;
    // Pieces seen by the last collect() (for tests and benchmarks).
    size_t pieceCount() const;
    // Objects the last collect() looked at; a subtree without change since the frame before is
    // taken whole from it, its objects unvisited (for tests and benchmarks).
    size_t walkedCount() const;

    // A place in the drawing order of the flat part of the tree (outside layers): just before an
    // object, with `pieces` pieces drawn before it.
    struct Cut {
        std::vector<uint64_t> chain;  // serials from the stage down to the object
        std::vector<int> path;        // child indices from the stage down to it, in that frame
        size_t pieces = 0;
    };
    // The top object (on the flat part) holding the largest piece the last collect() found
    // changed, with the pieces before it; lifted to the outermost of its containers below the
    // stage all of whose pieces changed with it (a container whose colour changes, say).
    const std::optional<Cut>& largestChange() const;
    // Asks each following collect() where the objects of these cuts (by `chain`) stand.
    void watch(std::vector<Cut> cuts);
    // After a collect(): the path to the object of watched cut `i` in this frame, else null; and
    // the pieces before it.
    const std::vector<int>* watchedPath(size_t i) const;
    size_t watchedPieces(size_t i) const;
    // The marks of the last collect() made by pieces before the first watched object, in this
    // frame or (by its `pieces`) in the one before.
    const std::vector<raster::IRect>& changedUnderWatched() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace rt
