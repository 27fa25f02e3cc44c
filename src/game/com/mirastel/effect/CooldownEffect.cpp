/*
 * Runs a timed overlay: start records the clock and hooks onFrame to every frame, onFrame redraws
 * the sector from the time elapsed, and stop unhooks it. The centre and half-axes come from
 * setSize, so drawing needs only the current angle. Both events are sent after the state has
 * changed, so listeners see the new isCooling.
 */
#include "com/mirastel/effect/CooldownEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/Application.h"

namespace com::mirastel::effect {
namespace {
constexpr double DEG = 3.14159265358979323846 / 180.0;
}

CooldownEffect::CooldownEffect(double width, double height, bool isRect_, bool isAnti_) {
    setMouseEnabled(false);
    setMouseChildren(false);
    isRect = isRect_;
    isAnti = isAnti_;
    setSize(width, height);
}

CooldownEffect::~CooldownEffect() { removeEventListener(rt::Event::ENTER_FRAME, this, "CooldownEffect.onFrame"); }

void CooldownEffect::setSize(double width, double height) {
    if (height == 0) height = width;
    if (isRect) {
        // These half-axes make the ellipse pass through the rectangle's corners: a 60 x 60 area
        // gets 42.4, the distance from centre to corner. The scroll rectangle cuts off what sticks
        // out.
        a = width * std::sqrt(0.5);
        b = height * std::sqrt(0.5);
    } else {
        a = width / 2;
        b = height / 2;
    }
    basePos = rt::Point{width / 2, height / 2};
    rect = rt::Rect{0, 0, width, height};
    setScrollRect(rect);
}

void CooldownEffect::report(const char* type) {
    rt::Event e(type);
    dispatchEvent(e);
}

void CooldownEffect::start(int duration_, int delay_, bool force) {
    int now = rt::Application::instance().getTimer();
    if (!force && isCooling) {
        int left = duration + delay - (now - startTime);
        // A running cooldown with more time left wins: with 4000 ms left, 3000 is ignored while
        // 4000 takes over, after stop has reported the end of the old one. With force this check
        // is skipped and no end is reported.
        if (duration_ + delay_ < left) return;
        stop();
    }
    duration = duration_;
    delay = delay_;
    startTime = now;
    isCooling = true;
    addEventListener(rt::Event::ENTER_FRAME, this, "CooldownEffect.onFrame", [this](rt::Event&) { onFrame(); });
    report(COOLDOWN_START);
}

void CooldownEffect::stop() {
    isCooling = false;
    removeEventListener(rt::Event::ENTER_FRAME, this, "CooldownEffect.onFrame");
    report(COOLDOWN_END);
}

void CooldownEffect::reset() {
    stop();
    graphics().clear();
}

void CooldownEffect::onFrame() {
    auto& g = graphics();
    // Clearing before the time check leaves the overlay empty when the cooldown ends.
    g.clear();
    int elapsed = rt::Application::instance().getTimer() - startTime - delay;
    if (elapsed >= duration) {
        stop();
        return;
    }
    // During the delay elapsed is not positive and progress stays 0. Past that, duration exceeds
    // elapsed, so the divisor cannot be 0.
    double progress = elapsed <= 0 ? 0 : static_cast<double>(elapsed) * 360.0 / duration;
    g.beginFill(0xFFCCCC, 0);
    if (isRect) g.drawRect(0, 0, rect.width, rect.height);
    else g.drawEllipse(0, 0, rect.width, rect.height);
    g.endFill();

    // A quarter of the way through, progress is 90: isAnti draws 90 degrees clockwise, otherwise
    // 270 are drawn counterclockwise, leaving the first quarter clear.
    double angle = std::min(360.0, isAnti ? progress : 360 - progress);
    double direction = isAnti ? 1 : -1;
    double cx = basePos.x, cy = basePos.y;
    g.lineStyle(0, 0, 0);
    g.beginFill(color, alphaC);
    g.moveTo(cx, cy);
    g.lineTo(cx + a * std::cos(startFrom * DEG), cy + b * std::sin(startFrom * DEG));
    // Each curve spans at most 45 degrees, so 270 takes 6 pieces and 100 takes 3.
    int n = std::min(8, static_cast<int>(std::ceil(std::abs(angle) / 45)));
    if (n > 0) {
        double step = angle / n;
        double theta = startFrom;
        // The control point lies where the tangents at both ends of the piece meet, slightly
        // outside the ellipse.
        double ctrl = 1 / std::cos(step / 2 * DEG);
        for (int i = 0; i < n; ++i) {
            theta += direction * step;
            double mid = theta - direction * step / 2;
            g.curveTo(cx + a * ctrl * std::cos(mid * DEG), cy + b * ctrl * std::sin(mid * DEG), cx + a * std::cos(theta * DEG),
                      cy + b * std::sin(theta * DEG));
        }
    }
    g.lineTo(cx, cy);
    g.endFill();
}

}  // namespace com::mirastel::effect
