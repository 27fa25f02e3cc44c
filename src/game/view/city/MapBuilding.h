#pragma once
// One place of the city: a building at its level, a building under construction or upgrade with
// its count-down bar, the ruin of a removed building, an empty plot, a plot still to be bought, or
// nothing for a closed plot. Over an idle building a pulsing badge shows that the next level can
// be afforded now; a level gained plays a short effect. Also the small building picture of the
// building windows. The view's parts come from the object pool and go back on every redraw; the
// whole view is one click target.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Geometry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "protocol/city/BuildingMessage.h"
#include "view/city/MapClip.h"

namespace com::mirastel::components::progressBar {
class TransparentProgressBar;
}

namespace view::city {

class MapBuilding : public rt::Sprite {
public:
    static constexpr int AREA_WIDTH = 235;
    static constexpr int AREA_HEIGHT = 118;
    static constexpr const char* CAN_LEVEL_UP_CLASS = "com.mirastel.buildingView.CanUpgrade";
    static constexpr const char* PROGRESS_SKIN = "ProgressSkin";
    static constexpr const char* LEVEL_UP_EFFECT = "app:/effect/buildingLevelUp.eff";
    static constexpr int32_t RUIN_TIME = 10000;
    // The upgrade's hammer stands this far above the top point, clear of the count-down's frame:
    // over the view's own bar, where no other view's bar or hammer lies. A view without a bar (a
    // window's picture) stands it this far below the top point instead, on the building.
    static constexpr double HAMMER_RISE = 8, HAMMER_DROP = 120;
    // Below this level the town hall passes the badge's prerequisite test by itself.
    static constexpr int32_t TOWN_HALL_TOP_LEVEL = 60;
    // The can-upgrade badge, one image shared by every view.
    static rt::BitmapDataPtr CAN_LEVEL_UP();

    MapBuilding();
    ~MapBuilding() override;

    const protocol::city::BuildingPtr& building() const { return building_; }
    void setBuilding(protocol::city::BuildingPtr b);
    const std::string& flag() const { return flag_; }
    void setFlag(std::string f) { flag_ = std::move(f); }
    bool showProgress() const { return showProgress_; }
    void setShowProgress(bool v) { showProgress_ = v; }
    bool isOpened() const { return isOpened_; }
    void setIsOpened(bool v);
    int32_t groundStatus() const { return groundStatus_; }
    void setGroundStatus(int32_t v);
    bool isSecondCity() const { return isSecondCity_; }
    void setIsSecondCity(bool v) { isSecondCity_ = v; }
    bool isInWindow() const { return isInWindow_; }
    void setIsInWindow(bool v) { isInWindow_ = v; }
    bool isPort() const { return isPort_; }
    void setIsPort(bool v);
    bool showLevel() const { return showLevel_; }
    void setShowLevel(bool v);

    void playLevelupEffect();

    // What the view shows (tests and the owner's placement of icons).
    const std::shared_ptr<MapClip>& picture() const { return picture_; }
    const std::shared_ptr<MapClip>& ground() const { return ground_; }
    const std::shared_ptr<MapClip>& buildInProgress() const { return buildOverlay_; }
    const std::shared_ptr<MapClip>& upgradeTop() const { return upgradeTop_; }
    const std::shared_ptr<MapClip>& upgradeBottom() const { return upgradeBottom_; }
    const std::shared_ptr<rt::Bitmap>& badge() const { return badge_; }
    bool badgeShown() const { return badge_ && badge_->parent() == this; }
    const std::shared_ptr<com::mirastel::components::progressBar::TransparentProgressBar>& bar() const { return bar_; }
    bool barShown() const;
    // Where the bar, the badge and the level-up effect go, in the view's coordinates.
    rt::Point topPoint() const;
    bool tickerRunning() const;

    void redraw();
    // Whether what stands on the place (building, construction, ruin or ground) is drawn at a point
    // of the stage: a pixel of its pictures that is not transparent. Its hit area: a tap on the
    // empty corners of a tall picture, or on a count-down, hammer or badge that reaches over a
    // neighbouring plot, goes to what is drawn under it.
    bool drawnAt(rt::Point global) const;

private:
    bool isWallTop() const;
    bool isWallBottom() const;
    bool isWall() const;
    void releaseParts();
    void runBadgeTest();
    bool canAffordNext() const;
    void updateBar();
    void removeBar();
    void stopBarPulses();
    void tick();
    void onRuinTimeout();
    void onAddedToStage();
    void onRemovedFromStage();

    protocol::city::BuildingPtr building_;
    std::string flag_;
    bool showProgress_ = false;
    bool isOpened_ = true;
    int32_t groundStatus_ = 0;
    bool isSecondCity_ = false;
    bool isInWindow_ = false;
    bool isPort_ = false;
    bool showLevel_ = false;

    std::shared_ptr<MapClip> picture_, ground_, buildOverlay_, upgradeTop_, upgradeBottom_;
    std::shared_ptr<rt::Bitmap> badge_;
    std::shared_ptr<com::mirastel::components::progressBar::TransparentProgressBar> bar_;
    rt::DisplayObjectPtr barFrame_;
};

}  // namespace view::city
