#pragma once
// A display object that shows only its vector drawing. Not interactive: a hit on a shape makes
// its container the target.
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace rt {

class Shape : public DisplayObject {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    const Graphics* contentGraphics() const override { return &graphics_; }
    Rect contentBounds(bool withStrokes) const override { return graphics_.bounds(withStrokes); }
    bool hitTestContent(Point local) const override { return graphics_.hitTest(local); }

private:
    Graphics graphics_{this};
};

using ShapePtr = std::shared_ptr<Shape>;

}  // namespace rt
