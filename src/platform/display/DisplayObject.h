#pragma once
// The base of everything on the display list. A parent owns its children through std::shared_ptr;
// the parent and stage back links are raw pointers that the tree clears when a child leaves it (and
// that a container clears in its destructor), so they never dangle.
//
// Transform: x, y, scaleX, scaleY (negative mirrors), rotation in degrees, applied as
// scale -> rotate -> translate. setMatrix() accepts any affine matrix (skew included); the
// components then read back from the matrix.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ColorTransform.h"
#include "platform/Event.h"
#include "platform/Filters.h"
#include "platform/Geometry.h"
#include "platform/tween/TweenTarget.h"

namespace rt {

class DisplayObjectContainer;
class Stage;

class DisplayObject : public EventDispatcher, public TweenTarget, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    // A number no other display object of the process has had (change tracking keys on it).
    uint64_t serial() const { return serial_; }
    // Any change of what this object draws, of its children or of their order stamps it and its
    // ancestors with the current change epoch; a renderer's frame closes the epoch. A subtree
    // whose stamp is no newer than the epoch a frame closed draws as it did then, as far as its
    // own state goes (see ChangeTracker).
    uint64_t treeStamp() const { return treeStamp_; }
    void markChanged();
    // Ends the current epoch and returns it.
    static uint64_t closeChangeEpoch();

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    double x() const { return x_; }
    void setX(double v);
    double y() const { return y_; }
    void setY(double v);
    double scaleX() const { return scaleX_; }
    void setScaleX(double v);
    double scaleY() const { return scaleY_; }
    void setScaleY(double v);
    // Degrees, kept in -180..180.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    // A turn about the horizontal axis, in degrees (kept in -180..180), seen in perspective
    // (Projection): the content turns about the line y = rotationXAxis of its own space; at
    // negative angles the part above that line leans away from the eye. Applied before the
    // transform above. Drawn and hit through the projection; bounds stay those of the flat object.
    double rotationX() const { return rotationX_; }
    void setRotationX(double degrees);
    double rotationXAxis() const { return rotationXAxis_; }
    void setRotationXAxis(double localY) {
        rotationXAxis_ = std::isfinite(localY) ? localY : 0;
        markChanged();
    }
    bool isTurned() const { return rotationX_ != 0; }
    // 0..1 (values outside are clamped).
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v) {
        visible_ = v;
        markChanged();
    }

    // Width and height of the bounds in the parent's space; setting one scales the object.
    double width() const;
    void setWidth(double w);
    double height() const;
    void setHeight(double h);

    // The local transform (this object's space -> its parent's space).
    const Matrix& matrix() const { return matrix_; }
    void setMatrix(const Matrix& m);
    // Position 0, 0, scale 1, no rotation or skew.
    void resetTransform() { setMatrix(Matrix{}); }
    // This object's space -> the root's (stage) space.
    Matrix concatenatedMatrix() const;

    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct) {
        colorTransform_ = ct;
        markChanged();
    }
    const FilterList& filters() const { return filters_; }
    void setFilters(FilterList f) {
        filters_ = std::move(f);
        markChanged();
    }

    // Any display object may mask another (a MovieClip mask shows its current frame). A mask
    // is not drawn itself; its filled area clips drawing and hits of the masked object.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> m);
    // Whether this object currently masks another.
    bool isMask() const { return maskedBy_ > 0; }

    // A window on this object's content: drawn at the origin, clipped to its size. The rectangle is
    // copied when applied.
    const std::optional<Rect>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rect> r) {
        scrollRect_ = r;
        markChanged();
    }

    // Pointer input. Only interactive objects (containers, and what else says so) become targets.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    virtual bool isInteractive() const { return false; }
    // This object as a container, or null (cheaper than a dynamic_cast in the renderers' walks).
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }

    // The text this object shows (a text field's, a painted label's), for descriptions of the
    // stage; empty for objects that show none.
    virtual std::string displayedText() const { return {}; }

    DisplayObjectContainer* parent() const { return parent_; }
    std::shared_ptr<DisplayObjectContainer> parentShared() const;
    Stage* stage() const { return stage_; }
    // The topmost ancestor (this object when it has no parent).
    const DisplayObject* root() const;

    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // Bounds of this object and its children in `targetSpace` (null: the root's space). getRect
    // leaves out line widths.
    Rect getBounds(const DisplayObject* targetSpace) const;
    Rect getRect(const DisplayObject* targetSpace) const;
    // A point in the root's space. Without `shapeFlag` the bounding box counts; with it the drawn
    // area (fills of any alpha, lines, bitmap rectangles), clipped by masks and scroll windows.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;

    // What the renderer draws of this object itself (before its children): a vector drawing
    // and/or a bitmap placed by contentBitmapMatrix() (bitmap pixels -> content space).
    virtual const class Graphics* contentGraphics() const { return nullptr; }
    virtual const class BitmapData* contentBitmap() const { return nullptr; }
    virtual Matrix contentBitmapMatrix() const { return {}; }

    // Bounds (scroll window, content, children, mask) through `toTarget` (content space -> target).
    Rect localBoundsIn(const Matrix& toTarget, bool withStrokes) const;

    // Bounds of this object's own content (not its children) in its own space.
    virtual Rect contentBounds(bool withStrokes) const { return {}; }
    // Whether the object's own content (not its children) covers a point of its own space.
    virtual bool hitTestContent(Point local) const { return false; }

    // Capture (root to parent), target and bubble (parent to root) phases. The path is fixed before
    // the first listener runs; every object on it stays alive until the dispatch returns.
    bool dispatchEvent(Event& event) override;
    using EventDispatcher::dispatchEvent;

    // TweenTarget.
    std::optional<double> getTweenProperty(const std::string& name) const override;
    bool setTweenProperty(const std::string& name, double value) override;
    ColorTransform tweenColorTransform() const override { return colorTransform_; }
    void setTweenColorTransform(const ColorTransform& ct) override { setColorTransform(ct); }
    Matrix tweenMatrix() const override { return matrix_; }
    void setTweenMatrix(const Matrix& m) override { setMatrix(m); }
    Rect tweenBounds() const override;

    // Bookkeeping of the tree; called by containers and the stage only.
    void attachToParent(DisplayObjectContainer* p) { parent_ = p; }
    virtual void setStageRecursive(Stage* s);
    // Forgets the stage without events (teardown).
    virtual void clearStageQuietly() { stage_ = nullptr; }
    void changeMaskUse(int delta);

    // Local transform including the scroll window's offset: content space -> parent space.
    Matrix contentToParent() const;
    // Hit test of the drawn area at a point of the root's space, clipped by mask and scroll window.
    bool hitsGlobal(Point global) const;
    // The same for this object used as the mask of `masked`.
    bool hitsAsMaskOf(const DisplayObject& masked, Point global) const;
    // The mask's content space -> the root's space (requires a mask).
    Matrix maskWorld() const;

protected:
    // Drawn area at a point of this object's content space (`global` for children).
    virtual bool hitsLocal(Point local, Point global) const;
    // Bounds of the subtree in the space given by `toTarget` (this object's space -> target).
    virtual Rect boundsIn(const Matrix& toTarget, bool withStrokes) const;
    friend class DisplayObjectContainer;

private:
    void recompose();
    Matrix toSpaceOf(const DisplayObject* targetSpace) const;

    uint64_t serial_;
    uint64_t treeStamp_ = 0;
    std::string name_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    double rotationX_ = 0, rotationXAxis_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    Matrix matrix_;
    ColorTransform colorTransform_;
    FilterList filters_;
    std::shared_ptr<DisplayObject> mask_;
    int maskedBy_ = 0;
    std::optional<Rect> scrollRect_;
    DisplayObjectContainer* parent_ = nullptr;
    Stage* stage_ = nullptr;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace rt
