/*
 * Draws an army's march as a dashed line in coordinates relative to the own city and slides the
 * portrait along it by server time. A new army or being put on the stage rebuilds everything: the
 * old drawing, timer and portrait go first, then the dashes are drawn, the travel time is worked
 * out from the heroes' speeds, and a heartbeat call is registered if the march is still under way.
 * A tick computes the position afresh from the departure time, so a late or missed tick leaves no
 * drift.
 */
#include "view/worldMap/WorldMapExpeditionLine.h"

#include <algorithm>
#include <cmath>

#include "enum/HeroStatusEnum.h"
#include "managers/HeartbeatManager.h"
#include "model/global/ServerTimeData.h"
#include "model/role/RoleDataCache.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "utils/GameResource.h"

namespace view::worldMap {
namespace {
using enums::HeroStatusEnum;
bool returning(int32_t s) {
    return s == HeroStatusEnum::WORLD_EXPEDITION_RETURNING || s == HeroStatusEnum::WORLD_RESOURCE_RETURNING;
}
bool going(int32_t s) { return s == HeroStatusEnum::WORLD_EXPEDITION_GOING || s == HeroStatusEnum::WORLD_RESOURCE_GOING; }
constexpr const char* TICK = "WorldMapExpeditionLine.tick";
}  // namespace

WorldMapExpeditionLine::WorldMapExpeditionLine() {
    setName("WorldMapExpeditionLine");
    head = std::make_shared<rt::Bitmap>(utils::GameResource::getResourceByID(
        utils::GameResource::PLAYER_CHAT_HEAD, model::role::RoleDataCache::getInstance()->headID()));
    head->setScaleX(0.5);
    head->setScaleY(0.5);
    setMouseEnabled(false);
    setMouseChildren(false);
    // An event whose target is another object, such as the head that updateView adds and removes,
    // must not start the drawing again.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "WorldMapExpeditionLine.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) updateView();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "WorldMapExpeditionLine.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) stopTicking();
    });
}

// The heartbeat callback holds a plain pointer to this object, so it has to be gone before the
// object is.
WorldMapExpeditionLine::~WorldMapExpeditionLine() { stopTicking(); }

void WorldMapExpeditionLine::setArmy(std::shared_ptr<model::army::ArmyVo> value) {
    army_ = std::move(value);
    updateView();
}

void WorldMapExpeditionLine::updateView() {
    graphics().clear();
    // Stopped ahead of the early returns below, so that a line without an army or heroes keeps no
    // timer.
    stopTicking();
    if (head->parent()) removeChild(head);
    if (!army_) {
        totalTime_ = currentTime_ = 0;
        endPixelPoint_.reset();
        return;
    }
    const auto* role = model::role::RoleDataCache::getInstance();
    // Widened to 64 bits before subtracting, so far-apart coordinates cannot overflow. With the
    // city at (10, 20) and the target at (13, 24) the end point is (480, 640).
    const int64_t dx = int64_t{army_->targetX} - role->worldMapX(), dy = int64_t{army_->targetY} - role->worldMapY();
    endPixelPoint_ = rt::Point{static_cast<double>(dx * CELL), static_cast<double>(dy * CELL)};
    const rt::Point origin{0, 0};
    // The arrow heads follow the drawing direction, so a returning army's line starts at the
    // target. Any other status, marching or not, gets the outgoing form.
    if (returning(army_->status)) {
        graphics().lineStyle(THICKNESS, RETURNING_COLOR);
        drawDashed(graphics(), *endPixelPoint_, origin);
    } else {
        graphics().lineStyle(THICKNESS, GOING_COLOR);
        drawDashed(graphics(), origin, *endPixelPoint_);
    }
    graphics().lineStyle();

    int64_t sum = 0, count = 0;
    for (const auto& h : army_->heroList)
        if (h) {
            sum += h->moveSpeed;
            ++count;
        }
    if (count == 0) {
        totalTime_ = currentTime_ = 0;
        return;  // the dashes alone
    }
    // Whole-number average: speeds 50 and 61 give 55. A distance of 1000 then takes trunc(1000 /
    // 55 * 60) = 1090 seconds. An average of zero or less gives 0, which updatePosition takes as
    // no march to show.
    const int64_t speed = sum / count;
    const double distance =
        std::trunc(std::sqrt(static_cast<double>(dx * dx + dy * dy)) * model::worldMap::WorldMapDataCache::distancePerGrid());
    // Clamped so that a far target or a slow army cannot overflow the count.
    totalTime_ = speed > 0 ? static_cast<int>(std::clamp(std::trunc(distance / static_cast<double>(speed) * 60), 0.0, 2e9)) : 0;
    updatePosition();
    // updatePosition has just refreshed currentTime_, so a finished march starts no timer. Off the
    // stage none starts either; the added-to-stage handler runs updateView again.
    if (totalTime_ > 0 && currentTime_ < totalTime_ && stage())
        managers::HeartbeatManager::addTimeCall(TICK_MS, rt::Callback::of(this, TICK, [this] { updatePosition(); }));
}

void WorldMapExpeditionLine::drawDashed(rt::Graphics& g, rt::Point a, rt::Point b) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    auto at = [&](double d) { return rt::Point{a.x + (b.x - a.x) * d / length, a.y + (b.y - a.y) * d / length}; };
    // The body moves d to the dash's end and the loop header adds the gap: a length of 50 gives
    // dashes 0 to 20 and 40 to 50. At length 0 the body is skipped, so at() never divides by zero.
    for (double d = 0; d < length; d += GAP) {
        const rt::Point from = at(d);
        d = std::min(d + DASH, length);
        const rt::Point to = at(d);
        g.moveTo(from.x, from.y);
        g.lineTo(to.x, to.y);
        performArrowDrawing(g, from.x, from.y, to.x, to.y);
    }
}

void WorldMapExpeditionLine::performArrowDrawing(rt::Graphics& g, double x1, double y1, double x2, double y2) {
    const double theta = std::atan2(y2 - y1, x2 - x1), c = std::cos(theta), s = std::sin(theta);
    // Both barbs end ARROW back along the dash and ARROW to its side: for a dash from (0, 0) to
    // (20, 0) they are at (15, 5) and (15, -5).
    g.moveTo(x2 - ARROW * c - ARROW * s, y2 - ARROW * s + ARROW * c);
    g.lineTo(x2, y2);
    g.lineTo(x2 - ARROW * c + ARROW * s, y2 - ARROW * s - ARROW * c);
}

void WorldMapExpeditionLine::updatePosition() {
    if (!army_ || !endPixelPoint_ || totalTime_ <= 0) return;
    currentTime_ = model::global::ServerTimeData::currentSeverSeconds() - army_->leaveTime;
    double f = static_cast<double>(currentTime_) / totalTime_;
    // A departure time ahead of the server clock holds the portrait at its starting point.
    if (f < 0) f = 0;
    if (f >= 1) {
        f = 1;
        stopTicking();
    }
    const rt::Point end = *endPixelPoint_;
    rt::Point p;
    // With the end at (480, 640) and a quarter of the time gone, a going army is at (120, 160) and
    // a returning one at (360, 480).
    if (going(army_->status))
        p = rt::Point{f * end.x, f * end.y};
    else if (returning(army_->status))
        p = rt::Point{end.x - f * end.x, end.y - f * end.y};
    else
        return;  // no march: the portrait stays
    if (!head->parent()) addChild(head);
    head->setX(p.x - static_cast<int>(head->width() / 2));
    head->setY(p.y - static_cast<int>(head->height() / 2));
}

// The key must be the same object and name as in the registration, or the timer would run on.
void WorldMapExpeditionLine::stopTicking() { managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, TICK}); }

}  // namespace view::worldMap
