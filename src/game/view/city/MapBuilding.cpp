/*
 * Draws one building plot of the city map as a stack of clips. The setters store state and call
 * redraw, which gives back the old clips, takes new ones for the current state and ends in
 * updateBar. The role's RESOURCE_UPDATE also redraws, since the level-up badge depends on the
 * stock. While an upgrade runs, a time call moves the progress bar on; it is stopped when the plot
 * leaves the stage and set up afresh from the remaining time when it returns.
 */
#include "view/city/MapBuilding.h"

#include <cmath>

#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/components/progressBar/TransparentProgressBar.h"
#include "effect/BlinkEffect.h"
#include "effect/EffectPlayer.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/LandStatusEnum.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/HeartbeatManager.h"
#include "model/city/CityDataCache.h"
#include "model/role/RoleDataCache.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/ObjectPool.h"
#include "view/city/CityMap.h"

namespace view::city {

namespace {
using enums::BuildingEnum;
using enums::BuildingStatusEnum;
const char* const kTicker = "MapBuilding.tick";
const char* const kRuin = "MapBuilding.ruin";

// The hit area of a view: hit where the view draws.
class DrawnArea : public rt::DisplayObject {
public:
    explicit DrawnArea(const MapBuilding* view) : view_(view) {}

protected:
    bool hitsLocal(rt::Point, rt::Point global) const override { return view_->drawnAt(global); }

private:
    const MapBuilding* view_;
};

// Blinking is stopped before the clip is handed back, or it could go on in the clip's next use.
// The caller's pointer is cleared, so a second call does nothing.
void give(std::shared_ptr<MapClip>& clip) {
    if (!clip) return;
    effect::BlinkEffect::stopBlink(clip);
    MapClip::give(clip);
    clip.reset();
}
}  // namespace

rt::BitmapDataPtr MapBuilding::CAN_LEVEL_UP() {
    static rt::BitmapDataPtr image;
    if (!image) image = rt::AssetLibrary::getBitmap(CAN_LEVEL_UP_CLASS);
    return image;
}

MapBuilding::MapBuilding() {
    setMouseChildren(false);
    setHitArea(std::make_shared<DrawnArea>(this));
    model::role::RoleDataCache::getInstance()->addEventListener(events::RoleDataEvent::RESOURCE_UPDATE, this,
                                                                "MapBuilding.redraw", [this](rt::Event&) { redraw(); });
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "added", [this](rt::Event&) { onAddedToStage(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "removed", [this](rt::Event&) { onRemovedFromStage(); });
}

MapBuilding::~MapBuilding() {
    if (model::role::RoleDataCache::hasInstance())
        model::role::RoleDataCache::getInstance()->removeEventListener(events::RoleDataEvent::RESOURCE_UPDATE, this,
                                                                       "MapBuilding.redraw");
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kTicker});
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kRuin});
    if (badge_) effect::BlinkEffect::stopBlink(badge_);
    for (auto* c : {&picture_, &ground_, &buildOverlay_, &upgradeTop_, &upgradeBottom_})
        if (*c) effect::BlinkEffect::stopBlink(*c);
}

void MapBuilding::setBuilding(protocol::city::BuildingPtr b) {
    // No check for an equal value here: the same building object may hold a new level or status,
    // and the picture has to follow.
    building_ = std::move(b);
    redraw();
}

void MapBuilding::setIsOpened(bool v) {
    if (v == isOpened_) return;
    isOpened_ = v;
    redraw();
}

void MapBuilding::setGroundStatus(int32_t v) {
    groundStatus_ = v;
    redraw();
}

void MapBuilding::setIsPort(bool v) {
    if (v == isPort_) return;
    isPort_ = v;
    redraw();
}

void MapBuilding::setShowLevel(bool v) {
    if (v == showLevel_) return;
    showLevel_ = v;
    redraw();
}

// The top and bottom tests go by flag_ alone and can hold without a building; isWall goes by the
// building's id and is false without one.
bool MapBuilding::isWallTop() const { return flag_ == BuildingEnum::FULL_WALL_TOP; }
bool MapBuilding::isWallBottom() const { return flag_ == BuildingEnum::FULL_WALL_BOTTOM; }
bool MapBuilding::isWall() const { return building_ && building_->id == BuildingEnum::WALL; }

// The badge is only taken off, not dropped, so runBadgeTest can reuse it. The bar is left alone
// here because updateBar settles it at the end of redraw.
void MapBuilding::releaseParts() {
    if (badge_) {
        effect::BlinkEffect::stopBlink(badge_);
        if (badge_->parent()) removeChild(badge_.get());
    }
    give(picture_);
    give(ground_);
    give(buildOverlay_);
    give(upgradeTop_);
    give(upgradeBottom_);
}

void MapBuilding::redraw() {
    releaseParts();
    const auto& b = building_;
    if (isOpened_ && b && b->status != BuildingStatusEnum::NULL_STATUS) {
        if (b->level > 0) {
            if (auto kind = BuildingEnum::getViewClassByID(b->id, flag_)) {
                picture_ = MapClip::take(*kind);
                addChild(picture_);
                // Five levels share a frame: levels 1 to 5 give frame 1, level 6 gives ceil(1.2) =
                // 2. Dividing by 5.0 matters, as whole-number division would put levels 1 to 4 on
                // frame 0.
                picture_->gotoAndStop(static_cast<int>(std::ceil(b->level / 5.0)));
            }
            if (b->status == BuildingStatusEnum::UPGRADE && !isWall()) {
                upgradeBottom_ = MapClip::take(MapClip::UPGRADE_IN_PROGRESS_BOTTOM);
                // Index 0 puts this clip behind the picture, while the top clip goes in front.
                // topPoint measures the picture, so that has to be in place first.
                addChildAt(upgradeBottom_, 0);
                upgradeTop_ = MapClip::take(MapClip::UPGRADE_IN_PROGRESS_TOP);
                addChild(upgradeTop_);
                const rt::Point top = topPoint();
                upgradeTop_->setX(top.x);
                upgradeTop_->setY(showProgress_ ? top.y - HAMMER_RISE : top.y + HAMMER_DROP);
            } else if (b->status == BuildingStatusEnum::IDLE) {
                runBadgeTest();
            }
        } else if (!isWall()) {
            buildOverlay_ = MapClip::take(MapClip::BUILD_IN_PROGRESS);
            addChild(buildOverlay_);
        }
    } else if (b && b->id == 0 && b->level == 0) {
        // An entry with id 0 and level 0 is shown as a ruin. It gets here only if the plot is
        // closed or the status is NULL_STATUS, as the first branch takes the rest.
        ground_ = MapClip::take(MapClip::RUIN_VIEW);
        addChild(ground_);
        managers::HeartbeatManager::addTimeCall(RUIN_TIME, rt::Callback::of(this, kRuin, [this] { onRuinTimeout(); }), 0);
    } else if (isOpened_) {
        // OPENED_NOT_BUY wins over the choice between the two cities' grounds. A closed plot
        // without a ruin matches no branch and stays bare.
        MapClip::Kind kind = groundStatus_ == enums::LandStatusEnum::OPENED_NOT_BUY ? MapClip::FORBIDDEN_VIEW
                             : isSecondCity_                                      ? MapClip::EMPTY_GROUND_2
                                                                                  : MapClip::EMPTY_GROUND_1;
        ground_ = MapClip::take(kind);
        addChild(ground_);
    }
    updateBar();
}

bool MapBuilding::drawnAt(rt::Point global) const {
    // The upgrade's top clip, the badge and the bar are left out, so a tap on them alone does not
    // hit the building.
    for (const auto* part : {&picture_, &ground_, &buildOverlay_, &upgradeBottom_})
        if (*part && (*part)->parent() == this && (*part)->visible() && (*part)->drawnAt(global)) return true;
    return false;
}

void MapBuilding::onRuinTimeout() {
    // The call may come after another building was set, so it acts only while a ruin is on view.
    // Dropping the building lets redraw show the plain ground, or nothing if the plot is closed.
    if (!ground_ || ground_->kind() != MapClip::RUIN_VIEW) return;
    building_.reset();
    redraw();
}

bool MapBuilding::canAffordNext() const {
    auto* config = managers::ConfigDataCache::getInstance();
    auto next = config->getBuildInfoByIDAndLevel(building_->id, building_->level + 1);
    if (!next) return false;
    // The badge weighs the town hall's level against the prerequisite level, whatever building the
    // row names; the town hall itself below its top level always passes. A city without a town
    // hall counts as level 0.
    const auto& townHall = model::city::CityDataCache::getInstance()->townHall();
    const int32_t townHallLevel = townHall ? townHall->level : 0;
    const bool isTownHall = townHall && building_ == townHall && townHall->level < TOWN_HALL_TOP_LEVEL;
    if (!isTownHall && townHallLevel < next->upgradePrebuildingLevel()) return false;
    // A stock equal to the cost is enough, as in the upgrade window, which draws an equal cost in
    // the normal colour and lets the player pay it: the badge must not say otherwise.
    const auto* role = model::role::RoleDataCache::getInstance();
    return role->goldCoins() >= next->upgradeCostCoin && role->stone() >= next->upgradeCostStone;
}

void MapBuilding::runBadgeTest() {
    if (isWallTop()) return;
    // shownCity is compared with 1 for a second-city building and 0 for the others. A building of
    // the city not on view gets no badge, and needs a redraw after the switch to be tested again.
    if (CityMap::shownCity() != (isSecondCity_ ? 1 : 0)) return;
    if (!canAffordNext()) return;
    if (!badge_) badge_ = std::make_shared<rt::Bitmap>(CAN_LEVEL_UP());
    rt::Point p = topPoint();
    if (isWallBottom()) {
        badge_->setX(p.x + 530);
        badge_->setY(p.y + 220);
    } else {
        badge_->setX(p.x + 10);
        badge_->setY(p.y + 60);
    }
    addChild(badge_);
    effect::BlinkEffect::startBlink(badge_);
}

rt::Point MapBuilding::topPoint() const {
    const rt::DisplayObject* part = picture_ ? picture_.get() : buildOverlay_.get();
    if (!part) return {-50, -150};
    // Half the width is rounded down: bounds at x -60, y -120 with width 121 give x -60 + 60 = 0
    // and y -170, and a kitchen's point comes down 100 to -70.
    rt::Rect r = part->getBounds(this);
    rt::Point p{r.x + std::floor(r.width / 2), r.y - 50};
    if (picture_ && building_ && building_->id == BuildingEnum::KITCHEN) p.y += 100;
    return p;
}

// False for the wall's top part even while its bar counts, as updateBar does not add that bar to
// the display list.
bool MapBuilding::barShown() const { return bar_ && bar_->parent() == this; }

bool MapBuilding::tickerRunning() const { return managers::HeartbeatManager::hasTimeCall(rt::CallbackKey{this, kTicker}); }

void MapBuilding::stopBarPulses() {
    if (picture_) effect::BlinkEffect::stopBlink(picture_);
    if (!isInWindow_ && buildOverlay_) effect::BlinkEffect::stopBlink(buildOverlay_);
}

void MapBuilding::removeBar() {
    if (!bar_) return;
    stopBarPulses();
    if (bar_->parent()) bar_->parent()->removeChild(bar_.get());
    if (barFrame_ && barFrame_->parent()) barFrame_->parent()->removeChild(barFrame_.get());
    bar_.reset();
    barFrame_.reset();
}

void MapBuilding::updateBar() {
    if (!showProgress_ || !building_ || building_->status != BuildingStatusEnum::UPGRADE) {
        removeBar();
        managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kTicker});
        return;
    }
    auto next = managers::ConfigDataCache::getInstance()->getBuildInfoByIDAndLevel(building_->id, building_->level + 1);
    const int32_t speedPercent = protocol::city::BuildingMessage::effectiveBuildSpeed();
    const double speed = speedPercent / 100.0;
    const int32_t remaining = building_->remainTime();
    // The bar is built and placed once and kept until removeBar; later calls only refresh its
    // numbers, pulses and ticker.
    if (!bar_) {
        bar_ = com::mirastel::components::core::create<com::mirastel::components::progressBar::TransparentProgressBar>();
        bar_->setShowMax(false);
        bar_->setShowAsTime(true);
        bar_->setTextAlign("center");
        bar_->setTextScale(1);
        bar_->setSize(150, 25);
        barFrame_ = rt::SkinLibrary::build(PROGRESS_SKIN);
        rt::Point p = topPoint();
        rt::Point at = isWallBottom() ? rt::Point{p.x + 455, p.y + 210} : rt::Point{p.x - 75, p.y};
        bar_->setX(at.x);
        bar_->setY(at.y);
        barFrame_->setX(at.x - 5.5);
        barFrame_->setY(at.y - 5.5);
        if (!isWallTop()) {
            addChild(barFrame_);
            addChild(bar_);
        }
    }
    const int32_t max = next ? next->upgradeCostTime : 0;
    bar_->setMax(max);
    // With a cost time of 600 and 240 left, the bar stands at 360 of 600.
    bar_->setCurrent(max - remaining);
    if (speed > 1) {
        if (picture_) effect::BlinkEffect::startBlink(picture_);
        if (!isInWindow_ && buildOverlay_) effect::BlinkEffect::startBlink(buildOverlay_);
    } else {
        stopBarPulses();
    }
    // Each tick adds 1 to the bar, so a faster build shortens the interval: 150 percent gives
    // speed 1.5 and a tick every 666 ms.
    const int32_t interval = static_cast<int32_t>(1000.0 / speed);
    managers::HeartbeatManager::addTimeCall(interval, rt::Callback::of(this, kTicker, [this] { tick(); }));
}

void MapBuilding::tick() {
    // Ticks count locally between calls of updateBar, which sets the bar again from remainTime.
    if (!bar_) {
        managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kTicker});
        return;
    }
    bar_->setCurrent(bar_->current() + 1);
}

void MapBuilding::onAddedToStage() {
    // The ticker was stopped off the stage; updateBar catches up on the time that passed, since it
    // starts from remainTime.
    if (building_ && building_->status == BuildingStatusEnum::UPGRADE) updateBar();
}

void MapBuilding::onRemovedFromStage() {
    if (bar_) stopBarPulses();
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kTicker});
}

void MapBuilding::playLevelupEffect() {
    auto player = std::make_shared<effect::EffectPlayer>(1);
    player->setEffectFile(LEVEL_UP_EFFECT);
    player->setFrameRate(18);
    // The player takes itself off when done, so no member has to keep it.
    player->setAutoRemoveOnComplete(true);
    rt::Point p = topPoint();
    player->setX(p.x);
    player->setY(p.y + 20);
    addChild(player);
    player->play();
}

}  // namespace view::city
