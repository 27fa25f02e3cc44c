/*
 * Shows a countdown as a bitmap and lowers it by one at each heartbeat call while on the stage.
 * Off the stage the ticking stops, and onAdded makes up for the absence from lastUpdateTime, which
 * redraw refreshes. _speed sets both the tick interval and how fast the absence counts.
 */
#include "view/utils/TimeCounter.h"

#include <algorithm>
#include <cmath>

#include "com/mirastel/utils/BitmapNumeric.h"
#include "com/mirastel/utils/DateTool.h"
#include "managers/HeartbeatManager.h"
#include "platform/Application.h"

namespace view::utils {

using managers::HeartbeatManager;

namespace {
int32_t now() { return rt::Application::instance().getTimer(); }
}  // namespace

// The key must match the one in tickCallback, whose callback holds a plain pointer to this object.
TimeCounter::~TimeCounter() { HeartbeatManager::removeTimeCall(rt::CallbackKey{this, "onTick"}); }

void TimeCounter::initView() {
    redraw();
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "onAdded", [this](rt::Event&) { onAdded(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "onRemoved", [this](rt::Event&) { stopTick(); });
}

rt::Callback TimeCounter::tickCallback() {
    return rt::Callback::of(this, "onTick", [this] { onTick(); });
}

int32_t TimeCounter::interval() const {
    // The negated test also catches NaN. A result of 0 means no ticking, while a speed of 2 gives
    // 500 ms.
    if (!(_speed > 0) || !std::isfinite(_speed)) return 0;
    // At least 1 ms, so that a very high speed still leaves the frame loop its turn.
    return std::max<int32_t>(1, static_cast<int32_t>(std::min(1000.0 / _speed, 2147483647.0)));
}

void TimeCounter::setTime(int seconds) {
    seconds = std::max(0, seconds);
    // An unchanged value leaves the running tick and its phase alone.
    if (seconds == _time) return;
    lastUpdateTime = now();
    const int old = _time;
    _time = seconds;
    if (seconds == 0)
        stopTick();
    else if (old == 0 && stage())
        startTick();
    redraw();
}

void TimeCounter::setSpeed(double factor) {
    _speed = factor;
    if (_time > 0 && stage()) startTick();
}

void TimeCounter::startTick() {
    const int32_t ms = interval();
    if (ms == 0) {
        stopTick();
        return;
    }
    HeartbeatManager::addTimeCall(ms, tickCallback());
    ticking_ = true;
}

void TimeCounter::stopTick() {
    HeartbeatManager::removeTimeCall(rt::CallbackKey{this, "onTick"});
    ticking_ = false;
}

void TimeCounter::onTick() {
    _time = std::max(0, _time - 1);
    redraw();
    if (_time == 0) stopTick();
}

void TimeCounter::redraw() {
    lastUpdateTime = now();
    setBitmapData(com::mirastel::utils::BitmapNumeric::generate(
        com::mirastel::utils::DateTool::secondToString(static_cast<uint32_t>(_time))));
}

void TimeCounter::onAdded() {
    const double elapsed = interval() > 0 ? (now() - lastUpdateTime) / 1000.0 * _speed : 0;
    // Away for 3700 ms at speed 2, the counter loses trunc(7.4) = 7; the cap keeps the cast within
    // int.
    const int lost = static_cast<int>(std::min(std::trunc(elapsed), 2147483647.0));
    _time = std::max(0, _time - std::max(0, lost));
    redraw();
    if (_time > 0) startTick();
}

}  // namespace view::utils
