/*
 * Keeps an ordered, shared-ownership child list in step with the parent and stage that every child
 * records about itself. Adding checks first, detaches the child from its old parent, inserts it,
 * sends ADDED and then passes the stage down; removing sends REMOVED and clears the stage before
 * the child leaves the list. Listeners run in the middle of both and may change the tree, so the
 * code looks up parents and indices again after events.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/Stage.h"

namespace rt {

DisplayObjectContainer::~DisplayObjectContainer() {
    // No events from a container being destroyed: its listeners may be gone already.
    for (auto& c : children_) {
        // A child that is also held elsewhere outlives this container and would otherwise keep a
        // parent pointer to a dead object.
        c->attachToParent(nullptr);
        c->clearStageQuietly();
    }
}

int DisplayObjectContainer::indexOf(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::checkCanAdd(const DisplayObjectPtr& child) const {
    if (!child) throw std::invalid_argument("addChild: null child");
    if (dynamic_cast<const Stage*>(child.get())) throw std::invalid_argument("addChild: a stage cannot be a child");
    // contains() climbs from this container to the root, so it is true when the child is one of
    // our ancestors. Such a cycle would make every later climb endless.
    auto* asContainer = dynamic_cast<const DisplayObjectContainer*>(child.get());
    if (child.get() == this || (asContainer && asContainer->contains(this)))
        throw std::invalid_argument("addChild: a container cannot hold itself or an ancestor");
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    // A child already here only moves, so its last valid index is one lower. With 3 children, a
    // new one goes to index 3 and an existing one to index 2. Null passes through to the check in
    // addChildAt.
    return addChildAt(child, child && child->parent() == this ? numChildren() - 1 : numChildren());
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    checkCanAdd(child);
    // A child that is already ours is just reordered: no ADDED or REMOVED event and no stage
    // change.
    if (child->parent() == this) {
        if (index < 0 || index >= numChildren()) throw std::out_of_range("addChildAt: index out of range");
        setChildIndex(child.get(), index);
        return child;
    }
    if (index < 0 || index > numChildren()) throw std::out_of_range("addChildAt: index out of range");
    if (DisplayObjectContainer* old = child->parent()) old->removeChild(child.get());
    children_.insert(children_.begin() + index, child);
    child->attachToParent(this);
    markChanged();
    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    // A listener of ADDED may already have moved the child on.
    if (child->parent() == this) child->setStageRecursive(stage());
    return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& child) { return removeChild(child.get()); }

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObject* child) {
    int i = indexOf(child);
    if (i < 0) throw std::invalid_argument("removeChild: not a child of this container");
    return removeChildAt(i);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("removeChildAt: index out of range");
    DisplayObjectPtr child = children_[index];  // keeps it alive through the events
    // Sent while the child is still in the list and has its parent, so the event can bubble
    // through this container.
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    child->setStageRecursive(nullptr);
    // Listeners may have reordered the list; remove the child wherever it is now.
    int now = indexOf(child.get());
    // A negative index means that a listener already took the child out, and that call did the
    // detaching.
    if (now >= 0) {
        children_.erase(children_.begin() + now);
        child->attachToParent(nullptr);
        markChanged();
    }
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end) {
    if (children_.empty()) return;
    begin = std::max(begin, 0);
    end = std::min(end, numChildren() - 1);
    // Goes from back to front so that a removal does not shift the indices still to come. With 5
    // children and the range 1 to 3, it removes 3, 2, 1 and leaves the old 0 and 4. The size is
    // tested each time because listeners may shorten the list.
    for (int i = end; i >= begin; --i)
        if (i < numChildren()) removeChildAt(i);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("getChildAt: index out of range");
    return children_[index];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    int i = indexOf(child);
    if (i < 0) throw std::invalid_argument("getChildIndex: not a child of this container");
    return i;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    int i = getChildIndex(child);
    if (index < 0 || index >= numChildren()) throw std::out_of_range("setChildIndex: index out of range");
    // This copy keeps the child alive between the erase and the insert.
    DisplayObjectPtr c = children_[i];
    children_.erase(children_.begin() + i);
    // The index counts in the final list, so it needs no adjustment after the erase: moving A to 2
    // in A, B, C gives B, C, then B, C, A.
    children_.insert(children_.begin() + index, c);
    markChanged();
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

void DisplayObjectContainer::swapChildrenAt(int i, int j) {
    if (i < 0 || j < 0 || i >= numChildren() || j >= numChildren())
        throw std::out_of_range("swapChildrenAt: index out of range");
    std::swap(children_[i], children_[j]);
    markChanged();
}

bool DisplayObjectContainer::contains(const DisplayObject* obj) const {
    for (const DisplayObject* o = obj; o; o = o->parent())
        if (o == this) return true;
    return false;
}

void DisplayObjectContainer::setStageRecursive(Stage* s) {
    // Stops here without visiting the children, which relies on the subtree already sharing this
    // container's stage.
    if (stage() == s) return;
    bool leaving = !s;
    // Parent first, then its children, for both events.
    DisplayObject::setStageRecursive(s);
    // Stage listeners may add or remove children, which would invalidate iteration over the live
    // list. Children that have left by their turn are skipped, and on entering, the stage is read
    // afresh in case a listener changed it.
    std::vector<DisplayObjectPtr> snapshot = children_;
    for (auto& c : snapshot)
        if (c->parent() == this) c->setStageRecursive(leaving ? nullptr : stage());
}

void DisplayObjectContainer::clearStageQuietly() {
    DisplayObject::clearStageQuietly();
    for (auto& c : children_) c->clearStageQuietly();
}

Rect DisplayObjectContainer::boundsIn(const Matrix& toTarget, bool withStrokes) const {
    Rect r = DisplayObject::boundsIn(toTarget, withStrokes);
    // Each child's matrix is applied before the one to the target. Invisible children are not
    // filtered out here.
    for (auto& c : children_) r = r.united(c->localBoundsIn(c->contentToParent().then(toTarget), withStrokes));
    return r;
}

bool DisplayObjectContainer::hitsLocal(Point local, Point global) const {
    // Runs from the topmost child down and tests this object's own content last, since that lies
    // beneath the children.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const DisplayObject& c = **it;
        if (!c.visible() || c.isMask()) continue;
        if (c.hitsGlobal(global)) return true;
    }
    return hitTestContent(local);
}

}  // namespace rt
