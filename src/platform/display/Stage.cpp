/*
 * Holds the process-wide stage and keeps every stage at least 1 x 1. Frame rate is not stored per
 * stage: both accessors go to the Application, so all stages share it.
 */
#include "platform/display/Stage.h"

#include "platform/Application.h"

namespace rt {
namespace {
std::shared_ptr<Stage>& mainSlot() {
    static std::shared_ptr<Stage> s;
    return s;
}
}  // namespace

Stage::Stage(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    // The stage is on itself.
    DisplayObject::setStageRecursive(this);
}

Stage::~Stage() { clearStageQuietly(); }

std::shared_ptr<Stage> Stage::main() {
    auto& s = mainSlot();
    if (!s) s = std::make_shared<Stage>();
    return s;
}

void Stage::resetForTests() { mainSlot().reset(); }

void Stage::setSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Compared after clamping, so setSize(0, 0) on a 1 x 1 stage dispatches no RESIZE.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    Event e(Event::RESIZE);
    dispatchEvent(e);
}

int Stage::frameRate() const { return Application::instance().frameRate(); }
void Stage::setFrameRate(int fps) { Application::instance().setFrameRate(fps); }

}  // namespace rt
