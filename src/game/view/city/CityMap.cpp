/*
 * Shows the player's city as a draggable, scaled map with tappable buildings, and keeps it in step
 * with the cached city data. One set of sixteen plot views serves both cities: currentCity_ and a
 * view's index together give the plot's position in the data, and switchCity refills and moves the
 * views. A tap collects a resource, buys ground, or runs a short effect and then opens a menu or
 * the new building window, whose target is the tapped plot. Menu buttons act on selectedBuilding_,
 * set by the last tap. Data listeners live only while the map is on the stage, so each entry
 * attaches them and then refreshes everything from the caches.
 */
#include "view/city/CityMap.h"

#include <algorithm>
#include <cmath>

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "controller/CityController.h"
#include "effect/BlinkEffect.h"
#include "effect/ClickScaleEffect.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/ChatChannelEnum.h"
#include "enum/FixedBuildingPosition.h"
#include "enum/GuideStepEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/LandStatusEnum.h"
#include "enum/SoundEnum.h"
#include "events/CityEvent.h"
#include "events/RoleDataEvent.h"
#include "events/WorldMapEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/SoundManager.h"
#include "managers/StageManager.h"
#include "managers/WinPosManager.h"
#include "model/city/CityDataCache.h"
#include "model/global/GameConst.h"
#include "model/hero/HeroDataCache.h"
#include "model/role/RoleDataCache.h"
#include "model/social/ChatDataCache.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/skin/SkinLibrary.h"
#include "platform/text/TextField.h"
#include "view/build/BuildWin.h"
#include "view/build/NewBuildingWin.h"
#include "view/build/UpgradeDetailWin.h"
#include "view/city/MapBuilding.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"

namespace view::city {

namespace {
using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using enums::FixedBuildingPosition;
using enums::InternalLanguageEnum;
using model::city::CityDataCache;

// These places are in unscaled map coordinates. Their views sit inside mapContainer_, which
// applies MAP_SCALE and the drag offset to them.
constexpr rt::Point kTownHall{620, 452}, kWallTop{915, 229}, kWallBottom{919, 1159}, kPort{222, 1014};
constexpr rt::Point kLotteryCar{1670, 883}, kBoat{360, 1000};
// The timer is added and removed by this same name, so both sides must keep using the constant.
const char* const kBobTimer = "CityMap.moveResourceCollectIcon";

CityDataCache& city() { return *CityDataCache::getInstance(); }
controller::CityController& cityController() { return *controller::CityController::getInstance(); }
// An id without a config row gives an empty name, so menus and confirm texts need no check of
// their own.
std::string typeName(int32_t id) {
    auto row = managers::ConfigDataCache::getInstance()->getBuildingByID(id);
    return row ? row->name : std::string();
}
std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }
}  // namespace

// The array index is the plot's place within a city: index 4 is position 5 in the data for the
// first city. Reordering the points would move existing buildings to other plots.
const std::array<rt::Point, CityMap::MAX_GROUND_INMAP> CityMap::FIRST_CITY_POSITIONS = {{
    {200, 668}, {352, 582}, {394, 731}, {577, 660}, {797, 346}, {961, 299}, {921, 471}, {1094, 389},
    {711, 923}, {919, 805}, {909, 1003}, {1118, 903}, {1271, 639}, {1455, 548}, {1427, 721}, {1648, 668}}};
// Uses the same indices as the first city with 16 added to the position, so index 4 here is
// position 21.
const std::array<rt::Point, CityMap::MAX_GROUND_INMAP> CityMap::SECOND_CITY_POSITIONS = {{
    {230, 660}, {460, 550}, {460, 770}, {690, 660}, {690, 440}, {920, 330}, {920, 550}, {1150, 440},
    {690, 880}, {920, 770}, {920, 990}, {1150, 880}, {1150, 660}, {1380, 550}, {1380, 770}, {1610, 660}}};

CityMap::CityMap() {
    setName("CityMap");
    // The layout must be in place before buildMap, which inserts the map container at index 0 to
    // put it under the layout's children.
    layout_ = rt::SkinLibrary::build(SKIN);
    addChild(layout_);
    buildMap();
    buildMenus();
    buildHud();
    // The menus' own buttons act from the tutorial's end on; before it only the one a step hands out.
    buttonContainer_->addEventListener(rt::MouseEvent::CLICK, this, "CityMap.menu", [this](rt::Event& e) { onMenuTap(e); });
    // A player who already owns the tavern's first hero is past the building steps.
    if (model::hero::HeroDataCache::getInstance()->getHeroByID(2)) {
        for (const auto& v : {townHall_, wallTop_, wallBottom_, port_}) setBuildingTap(v, true);
        for (const auto& v : buildingViews_) setBuildingTap(v, true);
    }
    shownCity_ = 0;
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "CityMap.added", [this](rt::Event&) { onAddedToStage(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "CityMap.removed", [this](rt::Event&) { onRemovedFromStage(); });
}

CityMap::~CityMap() {
    // Listeners and timers held by the shared caches and the heartbeat capture this view by raw
    // pointer, so they have to be gone before it is. The stage exit routine takes off its share
    // even if the view is destroyed without leaving the stage first.
    onRemovedFromStage();
    if (model::worldMap::WorldMapDataCache::hasInstance())
        model::worldMap::WorldMapDataCache::getInstance()->removeEventListener(events::WorldMapEvent::ATTACK_WARNING_UPDATE, this,
                                                                              "CityMap.attackWarning");
    for (const char* key : {"CityMap.hideTicker", "CityMap.levelUpEnd"})
        managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, key});
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kBobTimer});
}

// The order of the addChild calls is the drawing order, from the background up to the weather. A
// new layer has to be added at the point where it should appear.
void CityMap::buildMap() {
    // 1. The map container, below every child of the layout.
    mapContainer_ = std::make_shared<rt::Sprite>();
    mapContainer_->setScaleX(MAP_SCALE);
    mapContainer_->setScaleY(MAP_SCALE);
    addChildAt(mapContainer_, 0);
    // 2. The layers, bottom to top.
    background_ = std::make_shared<rt::Bitmap>(rt::AssetLibrary::getBitmap(BACKGROUND_1), true);
    mapContainer_->addChild(background_);
    buildingLayer_ = std::make_shared<rt::Sprite>();
    mapContainer_->addChild(buildingLayer_);
    // Built here but given no parent: setLotteryCar puts it on the map once the town hall's level
    // allows it.
    lotteryCar_ = std::make_shared<rt::Sprite>();
    lotteryCar_->setName("lotteryCar");
    lotteryCar_->setX(kLotteryCar.x);
    lotteryCar_->setY(kLotteryCar.y);
    lotteryCar_->setMouseEnabled(false);
    boat_ = std::make_shared<rt::Sprite>();
    boat_->setName("ResourceBoat");
    boat_->addChild(std::make_shared<rt::Bitmap>(rt::AssetLibrary::getBitmap(BOAT_CLASS), true));
    // A tap on the picture then has the boat itself as its target rather than the bitmap inside.
    boat_->setMouseChildren(false);
    boat_->setX(kBoat.x);
    boat_->setY(kBoat.y);
    mapContainer_->addChild(boat_);
    collectLayer_ = std::make_shared<rt::Sprite>();
    collectLayer_->setMouseEnabled(false);
    mapContainer_->addChild(collectLayer_);
    weatherLayer_ = std::make_shared<rt::Sprite>();
    weatherLayer_->setMouseEnabled(false);
    weatherLayer_->setMouseChildren(false);
    mapContainer_->addChild(weatherLayer_);
    // Stays off the map until showButtonContainer adds it, which also places it above the layers
    // added here.
    buttonContainer_ = std::make_shared<rt::Sprite>();
    buttonContainer_->setName("buttonContainer");

    // 3. The building views.
    townHall_ = makeView(kTownHall);
    wallTop_ = makeView(kWallTop);
    // Both wall views receive the same building record, so the flag is what tells the upper part
    // from the lower one.
    wallTop_->setFlag(BuildingEnum::FULL_WALL_TOP);
    wallBottom_ = makeView(kWallBottom);
    wallBottom_->setFlag(BuildingEnum::FULL_WALL_BOTTOM);
    port_ = makeView(kPort);
    port_->setIsPort(true);
    for (int i = 0; i < MAX_GROUND_INMAP; ++i) {
        buildingViews_[static_cast<size_t>(i)] = makeView(FIRST_CITY_POSITIONS[static_cast<size_t>(i)]);
        // No plot is open before the town hall's record tells how many are.
        buildingViews_[static_cast<size_t>(i)]->setIsOpened(false);
        // A closed plot takes no mouse input. onGroundCountUpdate and switchCity turn it on
        // together with the opened state.
        buildingViews_[static_cast<size_t>(i)]->setMouseEnabled(false);
    }
    // 4. Depth order; the port in front.
    sortBuilding();
    // 5. Dragging and the boat, whatever the tutorial step.
    setMapPress(true);
    setBoatTap(true);
}

// Prepares the three menus once, and showButtonContainer then swaps them in and out of
// buttonContainer_. The button names matter beyond the skin: onBuildingButtonClick chooses its
// action by them, so a renamed button also needs a change there.
void CityMap::buildMenus() {
    auto make = [](const char* skin, std::initializer_list<const char*> buttons) {
        auto menu = rt::SkinLibrary::build(skin);
        menu->setName(skin);
        for (const char* b : buttons) com::mirastel::components::button::pushButtonFromSkin(*menu, b);
        return menu;
    };
    idleButtons_ = make("BuildingIdleButton", {"pbDetail", "pbUpdate", "pbDemolish"});
    // Has no demolish button; it serves idle buildings whose config row is absent or does not
    // allow removal.
    differentButtons_ = make("DifferentButton", {"pbDetail", "pbUpdate"});
    upgradeButtons_ = make("BuildingUpgradeButton", {"pbDetail", "pbCancel", "pbFinish"});
}

// The view is added on top of those already in the layer, so sortBuilding has to run after a batch
// of views has been made or moved.
std::shared_ptr<MapBuilding> CityMap::makeView(rt::Point at) {
    auto view = std::make_shared<MapBuilding>();
    view->setShowProgress(true);
    view->setX(at.x);
    view->setY(at.y);
    buildingLayer_->addChild(view);
    return view;
}

// Draws buildings from the top of the map to the bottom, so that nearer ones cover those behind. A
// plot at y 299 is drawn before the town hall at y 452. The sort is stable because the second city
// has several plots in one row, for example four at y 660, and these keep their present order.
void CityMap::sortBuilding() {
    std::vector<rt::DisplayObjectPtr> views;
    // The children are copied to a list first, since setChildIndex changes the layer's order while
    // the loop runs.
    for (int i = 0; i < buildingLayer_->numChildren(); ++i) views.push_back(buildingLayer_->getChildAt(i));
    std::stable_sort(views.begin(), views.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
    // Indices are filled from 0 upwards, so moving a later view into place does not disturb those
    // already set.
    for (size_t i = 0; i < views.size(); ++i) buildingLayer_->setChildIndex(views[i].get(), static_cast<int>(i));
    // By its y of 1014 the port would be drawn behind the lower wall at 1159, so it is raised to
    // the front after the sort. In the second city it is not in the layer, and the parent check
    // skips it.
    if (currentCity_ == 0 && port_->parent() == buildingLayer_.get())
        buildingLayer_->setChildIndex(port_.get(), buildingLayer_->numChildren() - 1);
}

// ---- Dragging

void CityMap::checkBounds() {
    const double w = background_->bitmapData() ? background_->bitmapData()->width() * MAP_SCALE : 0;
    const double h = background_->bitmapData() ? background_->bitmapData()->height() * MAP_SCALE : 0;
    auto clamp = [](double v, double lower, double upper) {
        if (v > upper) return upper;
        if (v < lower) return lower;
        return v;
    };
    // Keeps the map covering the screen. With a scaled width of 2000 and a screen width of 1000, x
    // stays between -1000, where the right edges meet, and 0, where the left edges meet.
    mapContainer_->setX(clamp(mapContainer_->x(), model::global::GameConst::SCREEN_WIDTH - w, 0));
    mapContainer_->setY(clamp(mapContainer_->y(), model::global::GameConst::SCREEN_HEIGHT - h, 0));
}

// Starts a press that may become a drag or stay a tap; endPress decides which when the pointer is
// released.
void CityMap::onMapPress(rt::MouseEvent& e) {
    isDrag_ = false;
    pressPoint_ = rt::Point{e.stageX, e.stageY};
    // Remembers where the pointer holds the map. A press at stage x 500 with the map at -200
    // stores 700, and a move to 450 then puts the map at 450 - 700 = -250, before the bounds
    // apply.
    dragOffset_ = rt::Point{e.stageX - mapContainer_->x(), e.stageY - mapContainer_->y()};
    // Move and release are heard on the stage rather than on the map, so the drag goes on when the
    // pointer passes over something else.
    if (auto* s = stage()) {
        pressStage_ = s->weak_from_this();
        s->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, "CityMap.drag",
                            [this](rt::Event& ev) { onStageMove(static_cast<rt::MouseEvent&>(ev)); });
        s->addEventListener(rt::MouseEvent::MOUSE_UP, this, "CityMap.release",
                            [this](rt::Event& ev) { onStageRelease(static_cast<rt::MouseEvent&>(ev)); });
    }
}

void CityMap::onStageMove(rt::MouseEvent& e) {
    if (!dragOffset_) return;
    mapContainer_->setX(e.stageX - dragOffset_->x);
    mapContainer_->setY(e.stageY - dragOffset_->y);
    checkBounds();
}

void CityMap::onStageRelease(rt::MouseEvent& e) { endPress(rt::Point{e.stageX, e.stageY}); }

// Finishes a press, either at the release point or, with no point, because the map left the stage.
// It closes the open menu, takes off the stage listeners and settles isDrag_, which
// onBuildingClick reads to ignore a tap that was really a drag.
void CityMap::endPress(std::optional<rt::Point> at) {
    hideButtonContainer();
    // The stage the press began on: on leaving the stage this view no longer knows it.
    if (auto s = pressStage_.lock()) {
        s->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, "CityMap.drag");
        s->removeEventListener(rt::MouseEvent::MOUSE_UP, this, "CityMap.release");
    }
    pressStage_.reset();
    // Adds the horizontal and vertical distances: a pointer released 3 right and 4 down of the
    // press has moved 7. Only the end points count, so a drag that returns to its start is still a
    // tap. Without a release point isDrag_ keeps the false set by onMapPress.
    if (at && pressPoint_) isDrag_ = std::abs(at->x - pressPoint_->x) + std::abs(at->y - pressPoint_->y) > DRAG_DISTANCE;
    pressPoint_.reset();
    dragOffset_.reset();
}

// ---- Taps and menus

bool CityMap::menuShown() const { return buttonContainer_->parent() && buttonContainer_->visible(); }

// The menus leave the stage with it: a menu shown again elsewhere comes back onto the stage only
// once it stands at its new place, so whoever waits for one of its buttons sees it there.
void CityMap::hideButtonContainer() {
    buttonContainer_->setVisible(false);
    if (auto* parent = buttonContainer_->parent()) parent->removeChild(buttonContainer_.get());
}

// Returns -1 for a view that is not a plot, such as the town hall, the walls or the port.
int CityMap::plotIndexOf(const MapBuilding* view) const {
    for (int i = 0; i < MAX_GROUND_INMAP; ++i)
        if (buildingViews_[static_cast<size_t>(i)].get() == view) return i;
    return -1;
}

void CityMap::setBuildingTap(const std::shared_ptr<MapBuilding>& view, bool on) {
    if (!on) {
        // Removal works by the same owner and name as the registration below, so the two must stay
        // equal.
        view->removeEventListener(rt::MouseEvent::CLICK, this, "CityMap.building");
        return;
    }
    // The listener is stored in the view itself. A strong pointer in it would make the view keep
    // itself alive.
    std::weak_ptr<MapBuilding> weak = view;
    view->addEventListener(rt::MouseEvent::CLICK, this, "CityMap.building", [this, weak](rt::Event&) {
        if (auto v = weak.lock()) onBuildingClick(v);
    });
}

// Decides what a tap means. A view with a building collects its waiting resource or shows its
// menu; one without offers the ground for purchase or goes on to the new building window.
void CityMap::onBuildingClick(const std::shared_ptr<MapBuilding>& view) {
    if (isDrag_) return;
    // Also set to null for an empty plot, so a menu button pressed afterwards cannot act on the
    // building chosen before.
    selectedBuilding_ = view->building();
    const auto b = selectedBuilding_;
    if (b) {
        if (auto sound = BuildingEnum::getSound(b->id)) managers::SoundManager::playSound(*sound);
        const bool resource = b->id == BuildingEnum::GOLD_MINE || b->id == BuildingEnum::KITCHEN || b->id == BuildingEnum::QUARRY;
        // A waiting resource takes precedence over the menu while the building is idle. One under
        // upgrade goes on to its menu even if something is waiting.
        if (resource && city().getResourceStatus(b->position) && b->status == BuildingStatusEnum::IDLE) {
            const auto* role = model::role::RoleDataCache::getInstance();
            // Each building type is compared with the store of its own resource. At 500 of 500 the
            // player gets a tip and no request is sent; at 499 the request goes out.
            bool full = b->id == BuildingEnum::GOLD_MINE ? role->goldCoins() >= role->maxGoldCoins()
                        : b->id == BuildingEnum::KITCHEN ? role->food() >= role->maxFood()
                                                         : role->stone() >= role->maxStone();
            if (full)
                managers::StageManager::tipLayer()->addFloatTip(text(InternalLanguageEnum::RESOURCE_FULL));
            else
                cityController().requestCollectResource(b->position);
            return;
        }
        // The menu opens when the effect has ended, and the view is held weakly until then so that
        // a pending callback does not prolong its life.
        std::weak_ptr<MapBuilding> weak = view;
        auto followUp = rt::Callback::of(this, "CityMap.showMenu", [this, weak] {
            if (auto v = weak.lock()) showButtonContainer(v);
        });
        // The wall is drawn by two separate views, and its menu opens at once without the scaling
        // effect.
        if (b->id == BuildingEnum::WALL) {
            followUp();
        } else {
            // The scaling is centred on the middle of the view's lower edge, so the building grows
            // from the ground it stands on.
            effect::ClickScaleEffect::startEffect(view, rt::Point{view->x() + MapBuilding::AREA_WIDTH / 2.0, view->y() + MapBuilding::AREA_HEIGHT},
                                                  rt::Point{1.1, 1.1}, followUp);
        }
        return;
    }
    // Positions are counted from 1 through both cities: index 3 is position 4 in the first city
    // and 16 + 3 + 1 = 20 in the second.
    const int32_t position = currentCity_ * 16 + plotIndexOf(view.get()) + 1;
    if (city().getGroundStatus(position) == enums::LandStatusEnum::OPENED_NOT_BUY) {
        cityController().buyGround(position);
        return;
    }
    std::weak_ptr<MapBuilding> weak = view;
    effect::BlinkEffect::blinkOnce(view, rt::Callback::of(this, "CityMap.showMenu", [this, weak] {
                                       if (auto v = weak.lock()) showButtonContainer(v);
                                   }));
}

// Opens what fits the view's state: the new building window for a free plot, a menu for an idle or
// upgrading building, and nothing for other states or for a closed plot without a building.
void CityMap::showButtonContainer(const std::shared_ptr<MapBuilding>& view) {
    const auto b = view->building();
    // A record at level 0 that is not being upgraded counts as an empty plot, just like having no
    // record.
    if (view->isOpened() && (!b || (b->level == 0 && b->status != BuildingStatusEnum::UPGRADE))) {
        auto layer = managers::StageManager::uiLayer();
        const auto& win = layer->newBuildingWin();
        managers::WinPosManager::registerWin(win, managers::WinPosManager::H_LEFT | managers::WinPosManager::V_TOP, 0, 0);
        win->setPosition(currentCity_ * 16 + plotIndexOf(view.get()) + 1);
        if (auto panel = rt::SkinLibrary::find(*layout_, "bulidingHammeSkin"); panel && panel->parent()) {
            auto* parent = panel->parent();
            // The window is taken out before the panel's index is read. With the window at 2 and
            // the panel at 5 of the same parent, removal shifts the panel to 4; the window is
            // inserted there and ends up directly beneath the panel.
            if (win->parent()) win->parent()->removeChild(win.get());
            parent->addChildAt(win, parent->getChildIndex(panel.get()));
        } else {
            addChild(win);
        }
        return;
    }
    if (!b) return;
    const bool wall = view == wallTop_ || view == wallBottom_;
    std::shared_ptr<rt::MovieClip> menu;
    rt::Point at;
    if (b->status == BuildingStatusEnum::IDLE) {
        auto row = managers::ConfigDataCache::getInstance()->getBuildingByID(b->id);
        const bool canDel = row && row->canDel;
        menu = canDel ? idleButtons_ : differentButtons_;
        // The wall's menu hangs on the lower wall view whichever half was tapped: from (919, 1159)
        // it lands at (1469, 889). Other menus follow their own view, so the town hall at (620,
        // 452) gets (615, 532).
        at = wall && !canDel ? rt::Point{wallBottom_->x() + 550, wallBottom_->y() - 270} : rt::Point{view->x() - 5, view->y() + 80};
    } else if (b->status == BuildingStatusEnum::UPGRADE) {
        menu = upgradeButtons_;
        at = wall ? rt::Point{wallBottom_->x() + 550, wallBottom_->y() - 270} : rt::Point{view->x() - 55, view->y() + 80};
    } else {
        return;  // building, removing or producing: no menu
    }
    rt::SkinLibrary::child<rt::TextField>(*menu, "txBuildingName")->setText(typeName(b->id));
    rt::SkinLibrary::child<rt::TextField>(*menu, "txBuildingLv")->setText("Lv" + std::to_string(b->level));
    menu->setScaleX(1.5);
    menu->setScaleY(1.5);
    menu->setX(at.x);
    menu->setY(at.y);
    // The menus share one container, so the one shown before has to be removed or both would be
    // visible together.
    for (const auto& m : {idleButtons_, differentButtons_, upgradeButtons_})
        if (m != menu && m->parent()) buttonContainer_->removeChild(m.get());
    buttonContainer_->addChildAt(menu, 0);
    mapContainer_->addChild(buttonContainer_);
    buttonContainer_->setVisible(true);
}

// Closes the menu and then carries out the action of the button that was hit. A click that hits no
// named button just closes the menu.
void CityMap::onBuildingButtonClick(rt::Event& e) {
    std::string name;
    // The event's target may be a part inside a button, so the search climbs through the parents
    // to the first name that begins with pb and stops at the container.
    for (auto* t = dynamic_cast<rt::DisplayObject*>(e.target()); t && t != buttonContainer_.get(); t = t->parent()) {
        if (t->name().rfind("pb", 0) == 0) {
            name = t->name();
            break;
        }
    }
    const auto b = selectedBuilding_;
    hideButtonContainer();
    if (!b) return;
    auto layer = managers::StageManager::uiLayer();
    auto tips = managers::StageManager::tipLayer();
    // The confirm callbacks below capture this number rather than reading selectedBuilding_, so a
    // later tap on another building cannot redirect a pending demolition or cancellation.
    const int32_t position = b->position;
    if (name == "pbDetail") {
        layer->buildWin()->infoPage()->showBuildingInfo(position);
        layer->open(layer->buildWin());
    } else if (name == "pbUpdate") {
        layer->open(layer->upgradeDetailWin());
        layer->upgradeDetailWin()->setBuilding(b);
    } else if (name == "pbDemolish") {
        if (b->id == 0) return;
        tips->showConfirmWin(
            managers::LanguageManager::fill(text(InternalLanguageEnum::DEMOLISH_CONFIRM), {{"building", typeName(b->id)}}),
            rt::Callback::of(this, "CityMap.demolish", [position] { cityController().requestRemove(position); }));
    } else if (name == "pbCancel") {
        tips->showConfirmWin(
            managers::LanguageManager::fill(text(InternalLanguageEnum::CANCEL_UPGRADE), {{"building", typeName(b->id)}}),
            rt::Callback::of(this, "CityMap.cancel", [position] { cityController().cancelUpgrade(position); }));
    } else if (name == "pbFinish") {
        cityController().requestSpeedup(position);
    }
}

// ---- Records

void CityMap::onGroundCountUpdate() {
    const int32_t count = city().groundCount();
    // Nothing is done when the count is unchanged. A change of city leaves the count as it is,
    // which is why switchCity sets the opened state of the plots itself.
    if (count == groundCount_) return;
    groundCount_ = count;
    for (int i = 0; i < MAX_GROUND_INMAP; ++i) {
        auto& v = buildingViews_[static_cast<size_t>(i)];
        const int32_t p = currentCity_ * 16 + i + 1;
        // With a count of 20 the first city has all of its plots open, while the second has
        // positions 17 to 20 open, which are indices 0 to 3.
        if (p <= groundCount_) {
            v->setIsOpened(true);
            v->setMouseEnabled(true);
        } else {
            v->setBuilding(nullptr);
            v->setIsOpened(false);
            v->setMouseEnabled(false);
        }
    }
}

void CityMap::onGroundStatusUpdate() {
    for (int i = 0; i < MAX_GROUND_INMAP; ++i)
        buildingViews_[static_cast<size_t>(i)]->setGroundStatus(city().getGroundStatus(currentCity_ * 16 + i + 1));
}

// Can be called repeatedly with the same value, since the parent is checked before adding or
// removing. The car belongs to the first city, so currentCity_ must be up to date before the call.
void CityMap::setLotteryCar(bool present) {
    if (present && currentCity_ == 0) {
        // Inserting at the boat's index puts the car directly beneath the boat and above the
        // buildings.
        if (!lotteryCar_->parent()) mapContainer_->addChildAt(lotteryCar_, mapContainer_->getChildIndex(boat_.get()));
    } else if (lotteryCar_->parent()) {
        lotteryCar_->parent()->removeChild(lotteryCar_.get());
    }
}

// Refreshes the fixed buildings and the plots of the shown city from the cache. Unlike
// onBuildingUpdate it compares no levels, so entering the map starts no level-up effects.
void CityMap::updateAllBuilding() {
    auto& c = city();
    townHall_->setBuilding(c.townHall());
    // Until the town hall's record has arrived there is no level to compare, and the car stays
    // away.
    setLotteryCar(c.townHall() && c.townHall()->level >= c.lotteryOpenLevel());
    port_->setBuilding(c.getBuildingByPosition(FixedBuildingPosition::PORT_POSITION));
    wallTop_->setBuilding(c.getBuildingByPosition(FixedBuildingPosition::WALL_POSITION));
    wallBottom_->setBuilding(c.getBuildingByPosition(FixedBuildingPosition::WALL_POSITION));
    for (int i = 0; i < MAX_GROUND_INMAP; ++i) {
        const int32_t p = currentCity_ * 16 + i + 1;
        auto& v = buildingViews_[static_cast<size_t>(i)];
        v->setGroundStatus(c.getGroundStatus(p));
        v->setBuilding(c.getBuildingByPosition(p));
    }
}

// Applies one changed record to its view. The old level is read before setBuilding replaces the
// record, since afterwards there would be nothing to compare the new level with.
void CityMap::onBuildingUpdate(rt::Event& e) {
    auto b = static_cast<events::CityEvent&>(e).building;
    if (!b) return;
    std::optional<int32_t> previous;
    std::shared_ptr<MapBuilding> view;
    auto& c = city();
    if (b->position == FixedBuildingPosition::TOWN_HALL_POSITION) {
        // A first record for the town hall leaves previous empty and plays no effect. The port and
        // the plots treat a missing record as level 0 instead, so a building that arrives there at
        // level 1 does play it.
        if (townHall_->building()) previous = townHall_->building()->level;
        townHall_->setBuilding(b);
        setLotteryCar(b->level >= c.lotteryOpenLevel());
        view = townHall_;
    } else if (b->position == FixedBuildingPosition::WALL_POSITION) {
        // Both halves are updated, but view stays null, so the wall never plays the level-up
        // effect here.
        wallTop_->setBuilding(b);
        wallBottom_->setBuilding(b);
    } else if (b->position == FixedBuildingPosition::PORT_POSITION) {
        previous = port_->building() ? port_->building()->level : 0;
        port_->setBuilding(b);
        view = port_;
    } else {
        // Position 20 gives index 3 while the second city is shown, but 19 in the first, which is
        // out of range. A record of the other city therefore changes no view, though the sound and
        // the worker update below still follow.
        const int index = b->position - currentCity_ * 16 - 1;
        if (index >= 0 && index < MAX_GROUND_INMAP) {
            auto& v = buildingViews_[static_cast<size_t>(index)];
            previous = v->building() ? v->building()->level : 0;
            v->setGroundStatus(c.getGroundStatus(b->position));
            v->setBuilding(b);
            v->setMouseEnabled(v->isOpened());
            view = v;
            if (b->status == BuildingStatusEnum::UPGRADE) removeCollectIcon(index);
        }
    }
    // A rise from level 2 to 3 plays the effect; a record that changes only its status does not.
    if (view && previous && b->level > *previous) view->playLevelupEffect();
    if (b->status == BuildingStatusEnum::UPGRADE) managers::SoundManager::playSound(enums::SoundEnum::CONSTRUCT);
    updateWorkers();
}

// Swaps the scene to the other city without building new views: the background changes, the fixed
// buildings come or go, and the plot views take on new positions and records.
void CityMap::switchCity() {
    const bool toSecond = currentCity_ == 0;
    // Has to change first, as setLotteryCar, sortBuilding and the position arithmetic below depend
    // on it.
    currentCity_ = toSecond ? 1 : 0;
    shownCity_ = currentCity_;
    background_->setBitmapData(rt::AssetLibrary::getBitmap(toSecond ? BACKGROUND_2 : BACKGROUND_1));
    for (const auto& v : {townHall_, wallTop_, wallBottom_, port_}) {
        if (toSecond) {
            // The town hall, the walls and the port exist in the first city alone. Taking them out
            // of the layer also keeps them out of the depth sort.
            if (v->parent()) buildingLayer_->removeChild(v.get());
        } else {
            buildingLayer_->addChild(v);
        }
    }
    if (toSecond)
        setLotteryCar(false);
    else
        setLotteryCar(city().townHall() && city().townHall()->level >= city().lotteryOpenLevel());
    const auto& positions = toSecond ? SECOND_CITY_POSITIONS : FIRST_CITY_POSITIONS;
    for (int i = 0; i < MAX_GROUND_INMAP; ++i) {
        auto& v = buildingViews_[static_cast<size_t>(i)];
        const int32_t p = currentCity_ * 16 + i + 1;
        v->setIsSecondCity(toSecond);
        const bool open = p <= city().groundCount();
        v->setIsOpened(open);
        v->setMouseEnabled(open);
        // A closed plot is given null explicitly, or it would go on showing the building of the
        // city just left.
        v->setBuilding(open ? city().getBuildingByPosition(p) : nullptr);
        v->setGroundStatus(city().getGroundStatus(p));
        v->setX(positions[static_cast<size_t>(i)].x);
        v->setY(positions[static_cast<size_t>(i)].y);
    }
    // Runs after the plots have moved and the fixed buildings have been added back on top, since
    // both upset the depth order.
    sortBuilding();
    updateResourceStatus();
}

// ---- Stage entry and exit

void CityMap::onAddedToStage() {
    // Past the tutorial every entry wires the whole scene; before it only the steps do.
    if (model::role::RoleDataCache::getInstance()->guideStep() >= enums::GuideStepEnum::BACK_CITY) wireAll();
    // Runs while the map is on the stage; onRemovedFromStage takes it off by the same name.
    managers::HeartbeatManager::addTimeCall(BOB_INTERVAL, rt::Callback::of(this, kBobTimer, [this] { moveResourceCollectIcon(); }));
    auto& c = city();
    c.addEventListener(events::CityEvent::BUILDING_UPDATE, this, "CityMap.onBuildingUpdate", [this](rt::Event& e) { onBuildingUpdate(e); });
    c.addEventListener(events::CityEvent::GROUND_STATUS_UPDATE, this, "CityMap.onGroundStatusUpdate",
                       [this](rt::Event&) { onGroundStatusUpdate(); });
    c.addEventListener(events::CityEvent::GROUND_COUNT_UPDATE, this, "CityMap.onGroundCountUpdate",
                       [this](rt::Event&) { onGroundCountUpdate(); });
    c.addEventListener(events::CityEvent::RESOURCE_STATUS_UPDATE, this, "CityMap.onResourceStatusUpdate",
                       [this](rt::Event& e) { onResourceStatusUpdate(e); });
    model::role::RoleDataCache::getInstance()->addEventListener(events::RoleDataEvent::RESOURCE_UPDATE, this, "CityMap.onResourceUpdate",
                                                                [this](rt::Event&) { updateResourceStatus(); });
    auto* world = model::worldMap::WorldMapDataCache::getInstance();
    // Both mineral events share one handler. The call with a null pointer further down uses it for
    // a refresh without an event.
    for (const char* type : {events::WorldMapEvent::MINERAL_CAN_COLLECT, events::WorldMapEvent::MINERAL_COLLECT_SUCCESS})
        world->addEventListener(type, this, "CityMap.onMineralCollectUpdate", [this](rt::Event& e) { onMineralCollectUpdate(&e); });
    hudEnter();
    // The calls from here on bring the view up to date with changes that happened while its
    // listeners were off. The ground count comes before the buildings, so plots are opened before
    // they receive their records.
    onGroundCountUpdate();
    onHudResourceUpdate();
    updateResourceStatus();
    updateAllBuilding();
    onOtherInfoUpdate();
    updatePhysicalPower();
    updateKingBars();
    onMineralCollectUpdate(nullptr);
    // Shows the last message of the channel again on entry. A missing or empty list shows nothing.
    if (const auto* loud = model::social::ChatDataCache::getInstance()->getMessagesByChannel(enums::ChatChannelEnum::LOUDERSPEAKER);
        loud && !loud->empty())
        showLoudspeaker(*loud->back(), true);
}

// Undoes the stage entry. It runs on leaving the stage and again from the destructor, so its steps
// have to tolerate being repeated.
void CityMap::onRemovedFromStage() {
    hudLeave();
    // An unfinished press would otherwise leave its listeners on the old stage. No release point
    // is passed, so the distance moved is not judged.
    if (pressPoint_) endPress(std::nullopt);
    hideButtonContainer();
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kBobTimer});
    // The caches are asked for only while they exist, because this also runs from the destructor,
    // when they may already be gone.
    if (CityDataCache::hasInstance()) {
        auto& c = city();
        c.removeEventListener(events::CityEvent::BUILDING_UPDATE, this, "CityMap.onBuildingUpdate");
        c.removeEventListener(events::CityEvent::GROUND_STATUS_UPDATE, this, "CityMap.onGroundStatusUpdate");
        c.removeEventListener(events::CityEvent::GROUND_COUNT_UPDATE, this, "CityMap.onGroundCountUpdate");
        c.removeEventListener(events::CityEvent::RESOURCE_STATUS_UPDATE, this, "CityMap.onResourceStatusUpdate");
    }
    if (model::role::RoleDataCache::hasInstance())
        model::role::RoleDataCache::getInstance()->removeEventListener(events::RoleDataEvent::RESOURCE_UPDATE, this,
                                                                       "CityMap.onResourceUpdate");
    if (model::worldMap::WorldMapDataCache::hasInstance()) {
        auto* world = model::worldMap::WorldMapDataCache::getInstance();
        for (const char* type : {events::WorldMapEvent::MINERAL_CAN_COLLECT, events::WorldMapEvent::MINERAL_COLLECT_SUCCESS})
            world->removeEventListener(type, this, "CityMap.onMineralCollectUpdate");
    }
}

}  // namespace view::city
