/*
 * Counts a number down by heartbeat and redraws it as a bitmap. Setting the time and entering the
 * stage both go through redraw(), which starts the tick; leaving the stage stops it but keeps the
 * value, so a counter that is added again goes on from there.
 */
#include "view/cardBattle/Counter.h"

#include "com/mirastel/utils/BitmapNumeric.h"
#include "managers/HeartbeatManager.h"
#include "model/global/GameConst.h"
#include "platform/tween/Tweener.h"

namespace view::cardBattle {

using model::global::GameConst;

namespace {
constexpr const char* kTick = "Counter.onTick";
constexpr int LAYOUT_SHIFT = 88;
}  // namespace

Counter::Counter() {
    setName("Counter");
    setMouseEnabled(false);
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "Counter.added", [this](rt::Event& e) {
        if (e.target() == this) redraw();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "Counter.removed", [this](rt::Event& e) {
        if (e.target() == this) stopTick();
    });
}

Counter::~Counter() { stopTick(); }

void Counter::setTime(int32_t value) {
    time_ = value;
    redraw();
}

void Counter::redraw() {
    // A zoom still running would go on changing the scale that is reset here.
    rt::Tweener::killTweensOf(this);
    setScaleX(1);
    setScaleY(1);
    setBitmapData(com::mirastel::utils::BitmapNumeric::createGoldNum(time_));
    place();
    if (time_ > 0)
        managers::HeartbeatManager::addTimeCall(TICK, rt::Callback::of(this, kTick, [this] { onTick(); }));
}

void Counter::place() {
    const int shift = GameConst::isIphone5Series() ? 0 : LAYOUT_SHIFT;
    // Uses the current width, so the new digits and a scale of 1 must be set before.
    setX(((GameConst::SCREEN_WIDTH - static_cast<int>(width())) >> 1) + shift);
    setY((GameConst::SCREEN_HEIGHT >> 1) - Y_ABOVE_CENTRE);
}

void Counter::onTick() {
    --time_;
    if (time_ <= 0) {
        time_ = 0;
        setBitmapData(nullptr);
        // Stopped before the event, so that a listener may set a new time without having its tick
        // removed.
        stopTick();
        dispatchEvent(rt::Event(rt::Event::COMPLETE));
        return;
    }
    rt::Tweener::killTweensOf(this);
    setScaleX(1);
    setScaleY(1);
    setBitmapData(com::mirastel::utils::BitmapNumeric::createGoldNum(time_));
    place();
    if (time_ <= ZOOM_FROM)
        rt::Tweener::from(std::static_pointer_cast<rt::Bitmap>(shared_from_this()), ZOOM_TIME,
                          rt::TweenOptions().transformAroundCenter({ZOOM_SCALE, ZOOM_SCALE, std::nullopt}));
}

void Counter::stopTick() { managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kTick}); }

}  // namespace view::cardBattle
