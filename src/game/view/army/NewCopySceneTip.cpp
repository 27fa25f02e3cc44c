/*
 * Runs the bobbing arrow from a frame callback that is registered when the sprite joins the stage
 * and dropped when it leaves or is destroyed.
 */
#include "view/army/NewCopySceneTip.h"

#include <cmath>

#include "managers/HeartbeatManager.h"
#include "utils/GameResource.h"

namespace view::army {
namespace {
constexpr const char* FRAME_CALL = "NewCopySceneTip.frame";
}

NewCopySceneTip::NewCopySceneTip() {
    setName("NewCopySceneTip");
    // Taps go past the arrow to whatever lies beneath it, so it cannot block the map.
    setMouseEnabled(false);
    setMouseChildren(false);
    arrow_ = std::make_shared<rt::Bitmap>(::utils::GameResource::getBitmapResource(std::string(ASSET)));
    arrow_->setX(ARROW_X);
    addChild(arrow_);
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "NewCopySceneTip.added", [this](rt::Event& e) {
        if (e.target() != static_cast<rt::EventDispatcher*>(this)) return;
        managers::HeartbeatManager::addFrameCall(rt::Callback::of(this, FRAME_CALL, [this] { onFrame(); }));
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "NewCopySceneTip.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) stop();
    });
}

NewCopySceneTip::~NewCopySceneTip() { stop(); }

void NewCopySceneTip::stop() { managers::HeartbeatManager::removeFrameCall(rt::CallbackKey{this, FRAME_CALL}); }

// Odd heights go down, even ones up: 2, 4 .. 20, then 19, 17 .. 1, and again.
void NewCopySceneTip::onFrame() {
    double y = arrow_->y();
    // The two ends switch parity: 20 becomes 21 and steps to 19, while 1 becomes 0 and steps to 2,
    // so the direction needs no field of its own.
    if (y >= 20) y = 21;
    else if (y <= 1) y = 0;
    const bool odd = static_cast<int64_t>(std::llround(y)) % 2 != 0;
    arrow_->setY(odd ? y - 2 : y + 2);
}

}  // namespace view::army
