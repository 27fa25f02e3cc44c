#pragma once
// A container with its own vector drawing (under its children). `hitArea` replaces the sprite's
// own hit test by another object's drawn area; `buttonMode` marks the sprite as a button (the
// desktop shows a hand cursor over it).
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace rt {

class Sprite : public DisplayObjectContainer {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }
    const std::shared_ptr<DisplayObject>& hitArea() const { return hitArea_; }
    void setHitArea(std::shared_ptr<DisplayObject> area) { hitArea_ = std::move(area); }

    const Graphics* contentGraphics() const override { return &graphics_; }
    Rect contentBounds(bool withStrokes) const override { return graphics_.bounds(withStrokes); }
    bool hitTestContent(Point local) const override { return graphics_.hitTest(local); }

protected:
    bool hitsLocal(Point local, Point global) const override {
        if (hitArea_) return hitArea_->hitsGlobal(global);
        return DisplayObjectContainer::hitsLocal(local, global);
    }

private:
    Graphics graphics_{this};
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
    std::shared_ptr<DisplayObject> hitArea_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace rt
