#pragma once
// The root of the display list: its size, frame rate, background colour and keyboard focus.
// The process has one main stage (Stage::main()), shared by the launcher and the game module;
// tests may create more. Everything under a stage gets ADDED_TO_STAGE when it joins and
// REMOVED_FROM_STAGE when it leaves, the whole subtree included.
#include <memory>
#include <optional>

#include "platform/display/DisplayObjectContainer.h"

namespace rt {

class Stage : public DisplayObjectContainer {
public:
    Stage(int width = 1024, int height = 768);
    ~Stage() override;

    static std::shared_ptr<Stage> create(int width = 1024, int height = 768) {
        return std::make_shared<Stage>(width, height);
    }
    // The process's stage (created on first use at 1024 x 768).
    static std::shared_ptr<Stage> main();
    // Test-only: drops the main stage so the next main() builds a new one.
    static void resetForTests();

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // Dispatches RESIZE when the size changes.
    void setSize(int width, int height);
    int frameRate() const;
    void setFrameRate(int fps);
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) {
        color_ = rgb;
        markChanged();
    }

    // The object that receives key events first (null: the stage).
    std::shared_ptr<DisplayObject> focus() const { return focus_.lock(); }
    // The old and the new focus may draw themselves differently (an input field's caret).
    void setFocus(const std::shared_ptr<DisplayObject>& obj) {
        if (auto old = focus_.lock()) old->markChanged();
        if (obj) obj->markChanged();
        focus_ = obj;
    }

    // Where objects turned in depth vanish to (stage coordinates): the middle of the top edge
    // unless set.
    Point projectionCenter() const { return projectionCenter_.value_or(Point{width_ / 2.0, 0}); }
    void setProjectionCenter(std::optional<Point> centre) {
        projectionCenter_ = centre;
        markChanged();
    }

private:
    int width_, height_;
    uint32_t color_ = 0x000000;
    std::weak_ptr<DisplayObject> focus_;
    std::optional<Point> projectionCenter_;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace rt
