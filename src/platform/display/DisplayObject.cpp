/*
 * Keeps the transform, bounds, hit testing, mask links, change stamps and event dispatch that
 * objects on the display list share. Setters store a value, bring the matrix into line where it
 * depends on it, and stamp the object and its ancestors, so that a frame can skip unstamped
 * subtrees. Bounds and hit tests both build on the chain of content-to-parent matrices: bounds map
 * content outwards to a target space, hit tests map a stage point inwards through the inverse.
 * Containers extend the walk to children through the virtual methods. The epoch counter is shared
 * by the whole process.
 */
#include "platform/display/DisplayObject.h"

#include <atomic>
#include <cmath>
#include <numbers>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Projection.h"
#include "platform/display/Stage.h"

namespace rt {
namespace {
constexpr double kDeg = std::numbers::pi / 180.0;

// Folds an angle into -180..180 with both ends allowed: 270 becomes -90, while 180 and -180 stay
// as they are. NaN and infinities give 0, which keeps them out of the matrix.
double normaliseDegrees(double d) {
    if (!std::isfinite(d)) return 0;
    d = std::fmod(d, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}
}  // namespace

namespace {
// The stamp changes get now; a renderer's frame closes it (see ChangeTracker).
std::atomic<uint64_t> changeEpoch{1};
}  // namespace

// Stamps this object and its ancestors, stopping at the first that already carries the current
// epoch, so repeated changes within a frame cost one comparison. The early stop holds only while a
// stamped object's ancestors are stamped too.
void DisplayObject::markChanged() {
    const uint64_t now = changeEpoch.load(std::memory_order_relaxed);
    // An ancestor already stamped now has its own ancestors stamped too.
    for (DisplayObject* o = this; o && o->treeStamp_ != now; o = o->parent_) o->treeStamp_ = now;
}

// Returns the epoch that ends, not the new one. If it returns 5, later changes are stamped 6, and
// a subtree stamped 5 or lower has not changed since.
uint64_t DisplayObject::closeChangeEpoch() { return changeEpoch.fetch_add(1, std::memory_order_relaxed); }

// Stamps even though the mask's own look is the same: gaining or losing its role decides whether
// it is drawn itself.
void DisplayObject::changeMaskUse(int delta) {
    maskedBy_ += delta;
    markChanged();
}

DisplayObject::DisplayObject() {
    static std::atomic<uint64_t> count{0};
    // Serials start at 1, so 0 belongs to no object.
    serial_ = count.fetch_add(1, std::memory_order_relaxed) + 1;
}

DisplayObject::~DisplayObject() {
    // The mask is still alive here, since the shared pointer is released only after this body has
    // run.
    if (mask_) mask_->changeMaskUse(-1);
}

// Rebuilds the whole matrix from the separate components. They hold no skew, so skew given through
// setMatrix() is lost at the next change of scale or rotation.
void DisplayObject::recompose() {
    double r = rotation_ * kDeg;
    double cs = std::cos(r), sn = std::sin(r);
    if (rotation_ == 0) cs = 1, sn = 0;
    matrix_ = Matrix{cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, x_, y_};
    markChanged();
}

void DisplayObject::setX(double v) {
    x_ = std::isfinite(v) ? v : 0;
    // Writing only the translation leaves any skew in the matrix intact.
    matrix_.tx = x_;
    markChanged();
}
void DisplayObject::setY(double v) {
    y_ = std::isfinite(v) ? v : 0;
    matrix_.ty = y_;
    markChanged();
}
void DisplayObject::setScaleX(double v) {
    scaleX_ = std::isfinite(v) ? v : 0;
    recompose();
}
void DisplayObject::setScaleY(double v) {
    scaleY_ = std::isfinite(v) ? v : 0;
    recompose();
}
void DisplayObject::setRotation(double degrees) {
    rotation_ = normaliseDegrees(degrees);
    recompose();
}
void DisplayObject::setRotationX(double degrees) {
    rotationX_ = normaliseDegrees(degrees);
    markChanged();
}
void DisplayObject::setAlpha(double v) {
    // The finite test comes first because std::clamp would pass NaN through. Infinity gives 0 too,
    // not 1.
    alpha_ = std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0;
    markChanged();
}

void DisplayObject::setMatrix(const Matrix& m) {
    markChanged();
    matrix_ = m;
    x_ = m.tx;
    y_ = m.ty;
    scaleX_ = std::sqrt(m.a * m.a + m.b * m.b);
    scaleY_ = std::sqrt(m.c * m.c + m.d * m.d);
    double det = m.a * m.d - m.b * m.c;
    // A mirror is always booked on scaleY. A matrix with a = -1, d = 1 reads back as scaleX 1,
    // scaleY -1, rotation 180, which recomposes to the same mirror.
    if (det < 0) scaleY_ = -scaleY_;
    rotation_ = (m.b == 0 && m.a >= 0) ? 0 : std::atan2(m.b, m.a) / kDeg;
}

Matrix DisplayObject::contentToParent() const {
    if (!scrollRect_) return matrix_;
    // The offset is applied before the object's own transform: with a window at x = 10, content at
    // x = 10 lands on the object's origin.
    return Matrix::translation(-scrollRect_->x, -scrollRect_->y).then(matrix_);
}

namespace {
// Set while the bounds of a mask are worked out. A mask lets through what its shapes cover,
// whatever masks they have themselves (the renderer draws a mask without them), so inside it no
// mask cuts the bounds. This also ends the walk where masks mask each other.
thread_local bool inMaskBounds = false;
}  // namespace

Rect DisplayObject::localBoundsIn(const Matrix& toTarget, bool withStrokes) const {
    // this object's content space -> target
    if (scrollRect_) {
        // The window alone sets the bounds, however large or small the content is.
        Rect r = toTarget.transformRect(*scrollRect_);
        return r;
    }
    Rect r = boundsIn(toTarget, withStrokes);
    if (mask_ && !inMaskBounds && !r.isEmpty()) {
        // A mask cuts the bounds down to what it lets through.
        Matrix maskToTarget = maskWorld().then(concatenatedMatrix().inverted()).then(toTarget);
        // Clears the flag on every way out, exceptions included. Plain false is the right value to
        // restore, as this block is entered only while the flag is false.
        struct Within {
            Within() { inMaskBounds = true; }
            ~Within() { inMaskBounds = false; }
        } within;
        r = r.intersection(mask_->localBoundsIn(maskToTarget, withStrokes));
    }
    return r;
}

double DisplayObject::width() const { return localBoundsIn(contentToParent(), true).width; }
double DisplayObject::height() const { return localBoundsIn(contentToParent(), true).height; }

void DisplayObject::setWidth(double w) {
    // Measures without the object's own scale, so the result does not build on the previous one:
    // content 200 wide with scaleX -1 and a width of 50 gets scaleX -0.25. Empty content has
    // nothing to scale and is left alone.
    double own = localBoundsIn(scrollRect_ ? Matrix::translation(-scrollRect_->x, -scrollRect_->y) : Matrix{}, true).width;
    if (own <= 0 || !std::isfinite(w)) return;
    setScaleX((scaleX_ < 0 ? -1 : 1) * w / own);
}
void DisplayObject::setHeight(double h) {
    double own = localBoundsIn(scrollRect_ ? Matrix::translation(-scrollRect_->x, -scrollRect_->y) : Matrix{}, true).height;
    if (own <= 0 || !std::isfinite(h)) return;
    setScaleY((scaleY_ < 0 ? -1 : 1) * h / own);
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = contentToParent();
    for (const DisplayObjectContainer* p = parent_; p; p = p->parent()) m = m.then(p->contentToParent());
    return m;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    if (m.get() == this) return;
    markChanged();
    // The old mask's count must drop while mask_ still holds it, as the assignment may destroy it.
    // Setting the same mask again nets to zero.
    if (mask_) mask_->changeMaskUse(-1);
    mask_ = std::move(m);
    if (mask_) mask_->changeMaskUse(1);
}

std::shared_ptr<DisplayObjectContainer> DisplayObject::parentShared() const {
    if (!parent_) return nullptr;
    // Null also when no shared pointer owns the parent.
    auto sp = parent_->weak_from_this().lock();
    return std::static_pointer_cast<DisplayObjectContainer>(sp);
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* r = this;
    while (r->parent()) r = r->parent();
    return r;
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().transform(p); }
Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().inverted().transform(p); }

Matrix DisplayObject::toSpaceOf(const DisplayObject* targetSpace) const {
    // Bounds are given for the object's content space (scroll offset included), mapped to the
    // target's content space.
    Matrix m = concatenatedMatrix();
    if (targetSpace) m = m.then(targetSpace->concatenatedMatrix().inverted());
    return m;
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return localBoundsIn(toSpaceOf(targetSpace), true);
}
Rect DisplayObject::getRect(const DisplayObject* targetSpace) const {
    return localBoundsIn(toSpaceOf(targetSpace), false);
}

Rect DisplayObject::boundsIn(const Matrix& toTarget, bool withStrokes) const {
    Rect c = contentBounds(withStrokes);
    Rect r = c.isEmpty() ? Rect{} : toTarget.transformRect(c);
    if (c.isEmpty() && (c.width > 0 || c.height > 0)) {
        // A horizontal or vertical line still has an extent along one axis.
        Point a = toTarget.transform({c.x, c.y}), b = toTarget.transform({c.right(), c.bottom()});
        r = Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    return r;
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
    if (!shapeFlag) return getBounds(nullptr).contains(x, y);
    return hitsGlobal(Point{x, y});
}

bool DisplayObject::hitsGlobal(Point global) const {
    if (rotationX_ != 0) {
        // A turned object is hit where its flat self would be under the point seen.
        const auto flat = Projection::flatten(*this, global);
        if (!flat) return false;
        // From here on the flattened point stands in for the one seen, for the scroll window, mask
        // and children alike.
        global = *flat;
    }
    // Clipping by this object's mask and scroll window, then its content and children.
    Matrix world = concatenatedMatrix();
    Point local = world.inverted().transform(global);
    if (scrollRect_ && !scrollRect_->contains(local.x, local.y)) return false;
    if (mask_ && !mask_->hitsAsMaskOf(*this, global)) return false;
    return hitsLocal(local, global);
}

// Reads mask_ unchecked, so callers test it first.
Matrix DisplayObject::maskWorld() const {
    // A mask on the display list clips where it stands; a mask off the list stands in the masked
    // object's parent.
    if (mask_->parent()) return mask_->concatenatedMatrix();
    if (parent_) return mask_->contentToParent().then(parent_->concatenatedMatrix());
    return mask_->contentToParent();
}

// This object's own mask is not consulted, so two objects masking each other do not recurse here.
bool DisplayObject::hitsAsMaskOf(const DisplayObject& masked, Point global) const {
    Matrix world = masked.maskWorld();
    Point local = world.inverted().transform(global);
    if (scrollRect_ && !scrollRect_->contains(local.x, local.y)) return false;
    return hitsLocal(local, global);
}

bool DisplayObject::hitsLocal(Point local, Point global) const { return hitTestContent(local); }

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return !getBounds(nullptr).intersection(other.getBounds(nullptr)).isEmpty();
}

Rect DisplayObject::tweenBounds() const { return localBoundsIn(contentToParent(), true); }

void DisplayObject::setStageRecursive(Stage* s) {
    if (stage_ == s) return;
    Stage* old = stage_;
    // Set before the event goes out, so listeners already see the new stage, or null on removal. A
    // direct move between two stages sends neither event.
    stage_ = s;
    if (old && !s) {
        Event e(Event::REMOVED_FROM_STAGE);
        dispatchEvent(e);
    } else if (s && !old) {
        Event e(Event::ADDED_TO_STAGE);
        dispatchEvent(e);
    }
}

bool DisplayObject::dispatchEvent(Event& event) {
    // Fix the path (and keep every object on it alive) before any listener runs.
    std::vector<std::shared_ptr<const void>> keep;
    std::vector<DisplayObject*> path;  // parents, nearest first
    // An object not owned by a shared pointer adds nothing to the list, and its owner must keep it
    // alive.
    if (auto self = weak_from_this().lock()) keep.push_back(self);
    for (DisplayObjectContainer* p = parent_; p; p = p->parent()) {
        path.push_back(p);
        if (auto sp = p->weak_from_this().lock()) keep.push_back(sp);
    }
    // Lets an event stopped in an earlier dispatch travel again.
    event.resetPropagation();
    event.setTarget(this);
    event.setPhase(EventPhase::Capturing);
    for (auto it = path.rbegin(); it != path.rend() && !event.propagationStopped(); ++it)
        (*it)->invokeListeners(event, true);
    if (!event.propagationStopped()) {
        event.setPhase(EventPhase::AtTarget);
        invokeListeners(event, false);
    }
    if (event.bubbles()) {
        event.setPhase(EventPhase::Bubbling);
        // Walks the recorded path, so a listener that reparents an object does not alter who hears
        // the event.
        for (DisplayObject* p : path) {
            if (event.propagationStopped()) break;
            p->invokeListeners(event, false);
        }
    }
    event.setPhase(EventPhase::None);
    event.setCurrentTarget(nullptr);
    return !event.isDefaultPrevented();
}

std::optional<double> DisplayObject::getTweenProperty(const std::string& n) const {
    if (n == "x") return x_;
    if (n == "y") return y_;
    if (n == "scaleX") return scaleX_;
    if (n == "scaleY") return scaleY_;
    if (n == "rotation") return rotation_;
    if (n == "rotationX") return rotationX_;
    if (n == "alpha") return alpha_;
    if (n == "width") return width();
    if (n == "height") return height();
    if (n == "visible") return visible_ ? 1.0 : 0.0;
    return std::nullopt;
}

// Returns false only for an unknown name; a known one counts as handled even if its setter ignores
// the value. Any nonzero number means visible, so a tween from 0 to 1 shows the object at its
// first step above 0.
bool DisplayObject::setTweenProperty(const std::string& n, double v) {
    if (n == "x") setX(v);
    else if (n == "y") setY(v);
    else if (n == "scaleX") setScaleX(v);
    else if (n == "scaleY") setScaleY(v);
    else if (n == "rotation") setRotation(v);
    else if (n == "rotationX") setRotationX(v);
    else if (n == "alpha") setAlpha(v);
    else if (n == "width") setWidth(v);
    else if (n == "height") setHeight(v);
    else if (n == "visible") setVisible(v != 0);
    else return false;
    return true;
}

}  // namespace rt
