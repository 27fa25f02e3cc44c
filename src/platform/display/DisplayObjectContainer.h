#pragma once
// A display object with an ordered child list (index 0 is drawn first, the last on top).
// Misuse (a null child, an index out of range, a child that is not ours, adding an ancestor)
// throws std::invalid_argument or std::out_of_range and leaves the tree unchanged.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace rt {

class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    // Adding a child that has a parent takes it from there first. Returns the child.
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
    DisplayObjectPtr removeChild(const DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    // Removes the children with indices begin..end (inclusive, clipped to the list).
    void removeChildren(int begin = 0, int end = INT_MAX);

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObjectPtr getChildAt(int index) const;
    // The first child with this name, or null.
    DisplayObjectPtr getChildByName(const std::string& name) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    void swapChildrenAt(int i, int j);
    // True for the object itself and any descendant.
    bool contains(const DisplayObject* obj) const;
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    bool isInteractive() const override { return true; }
    const DisplayObjectContainer* asContainer() const override { return this; }

    void setStageRecursive(Stage* s) override;
    void clearStageQuietly() override;

protected:
    bool hitsLocal(Point local, Point global) const override;
    Rect boundsIn(const Matrix& toTarget, bool withStrokes) const override;

private:
    int indexOf(const DisplayObject* child) const;
    void checkCanAdd(const DisplayObjectPtr& child) const;

    std::vector<DisplayObjectPtr> children_;
    bool mouseChildren_ = true;
};

using DisplayObjectContainerPtr = std::shared_ptr<DisplayObjectContainer>;

}  // namespace rt
