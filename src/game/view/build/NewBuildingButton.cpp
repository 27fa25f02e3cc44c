/*
 * Shows one building type as a tile that can be pressed, using two pictures baked from a content
 * view that is itself never added to the display. setBuildingID bakes both, and updateState shows
 * the plain one or the greyed one depending on the city's buildings. While on the stage the tile
 * follows city updates and listens for the mouse release there; leaving the stage undoes both.
 */
#include "view/build/NewBuildingButton.h"

#include "com/mirastel/utils/Common.h"
#include "com/mirastel/utils/FilterGenerator.h"
#include "events/CityEvent.h"
#include "managers/ConfigDataCache.h"
#include "model/city/CityDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"

namespace view::build {

namespace {
using model::city::CityDataCache;
}

NewBuildingButton::NewBuildingButton() {
    setName("NewBuildingButton");
    content_ = std::make_shared<NewBuildingButtonView>();
    enabled_ = std::make_shared<rt::Bitmap>();
    greyed_ = std::make_shared<rt::Bitmap>();
    greyed_->setVisible(false);
    addChild(enabled_);
    addChild(greyed_);
    // Mouse events then target the tile itself and not the picture under the pointer.
    setMouseChildren(false);
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, "NewBuildingButton.press", [this](rt::Event&) { press(); });
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "NewBuildingButton.added", [this](rt::Event&) { onAdded(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "NewBuildingButton.removed", [this](rt::Event&) { onRemoved(); });
}

NewBuildingButton::~NewBuildingButton() {
    if (CityDataCache::hasInstance())
        CityDataCache::getInstance()->removeEventListener(events::CityEvent::BUILDING_UPDATE, this, "NewBuildingButton.update");
    if (auto s = stage_.lock()) s->removeEventListener(rt::MouseEvent::MOUSE_UP, this, "NewBuildingButton.release");
}

void NewBuildingButton::setBuildingID(int32_t id) {
    // The same id is skipped only once a picture exists, so a first call with the view's initial
    // id still bakes.
    if (id == content_->buildingID() && enabled_->bitmapData()) return;
    content_->setBuildingID(id);
    bake();
    updateState();
}

// Each picture captures the view as it stands, so the requirement is switched on just before the
// greyed one is made and off again afterwards.
void NewBuildingButton::bake() {
    content_->setShowRequire(false);
    com::mirastel::utils::FilterGenerator::generate(content_.get(), enabled_.get(), {});
    content_->setShowRequire(true);
    com::mirastel::utils::FilterGenerator::generate(content_.get(), greyed_.get(),
                                                    rt::FilterList{com::mirastel::utils::Common::GRAY_FILTER});
    content_->setShowRequire(false);
    // Both pictures from the tile's corner, so that the press offsets shrink it about its centre.
    for (const auto& b : {enabled_, greyed_}) {
        b->setX(0);
        b->setY(0);
    }
    const rt::Rect bounds = getBounds(this);
    offsetX_ = bounds.width * PRESS_OFFSET_RATE;
    offsetY_ = bounds.height * PRESS_OFFSET_RATE;
}

// The row of level 1 holds the condition for building anew. With no row, or no required building,
// the tile is enabled. If level 3 is required, a best building of level 2 or none at all greys it,
// and level 3 enables it.
void NewBuildingButton::updateState() {
    bool met = true;
    const auto row = managers::ConfigDataCache::getInstance()->getBuildInfoByIDAndLevel(buildingID(), 1);
    if (row && row->upgradePrebuilding() != 0) {
        const auto top = CityDataCache::getInstance()->getTopLevelBuildingByID(row->upgradePrebuilding());
        met = top && top->level >= row->upgradePrebuildingLevel();
    }
    enabled_->setVisible(met);
    greyed_->setVisible(!met);
}

void NewBuildingButton::onAdded() {
    CityDataCache::getInstance()->addEventListener(events::CityEvent::BUILDING_UPDATE, this, "NewBuildingButton.update",
                                                   [this](rt::Event&) { updateState(); });
    if (auto* s = stage()) {
        // Kept weakly, so that the listener can be removed later without the tile prolonging the
        // stage's life.
        stage_ = s->weak_from_this();
        // Listening on the stage catches a release outside the tile as well.
        s->addEventListener(rt::MouseEvent::MOUSE_UP, this, "NewBuildingButton.release", [this](rt::Event&) { release(); });
    }
    // Catches up with city changes that came while the tile was off the stage.
    updateState();
}

void NewBuildingButton::onRemoved() {
    if (CityDataCache::hasInstance())
        CityDataCache::getInstance()->removeEventListener(events::CityEvent::BUILDING_UPDATE, this, "NewBuildingButton.update");
    if (auto s = stage_.lock()) s->removeEventListener(rt::MouseEvent::MOUSE_UP, this, "NewBuildingButton.release");
    stage_.reset();
    // The stage listener is gone by now, so a tile removed while pressed would otherwise stay
    // shrunk and shifted.
    release();
}

void NewBuildingButton::press() {
    // A tile at another scale does not react, because release sets the scale back to 1.
    if (pressed_ || scaleX() != 1) return;
    pressed_ = true;
    restX_ = x();
    restY_ = y();
    setScaleX(PRESS_SCALE);
    setScaleY(PRESS_SCALE);
    setX(restX_ + offsetX_);
    setY(restY_ + offsetY_);
}

void NewBuildingButton::release() {
    // Mouse releases anywhere on the stage arrive here; without this check one would move an
    // unpressed tile to an old rest position.
    if (!pressed_) return;
    pressed_ = false;
    setScaleX(1);
    setScaleY(1);
    setX(restX_);
    setY(restY_);
}

}  // namespace view::build
