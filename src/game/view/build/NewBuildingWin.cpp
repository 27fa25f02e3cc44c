/*
 * Lists the types that may be built at one position, turns a tap into a build request and lends
 * its tiles to the tutorial. setPosition leads to rebuild, which filters the config against the
 * city's buildings and hands the tiles to the swipe list. Taps reach onTap by two routes: the
 * window's own click listener, or listeners on single tiles that tutorial steps add and remove.
 * For the resource step the tiles move out of the list into a group, and dropGroup has to bring
 * them back before the tile vector changes.
 */
#include "view/build/NewBuildingWin.h"

#include <algorithm>

#include "com/mirastel/components/core/ViewFactory.h"
#include "controller/CityController.h"
#include "enum/BuildingEnum.h"
#include "enum/FixedBuildingPosition.h"
#include "enum/GuideControlsEnum.h"
#include "events/GuideEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/global/GameConst.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/build/NewBuildingButton.h"
#include "view/story/GuideTalkWin.h"
#include "view/utils/HSwipePane.h"

namespace view::build {

namespace {
using enums::BuildingEnum;
using enums::GuideControlsEnum;
using model::city::CityDataCache;

constexpr const char* kTap = "NewBuildingWin.tap";
constexpr const char* kGuideTap = "NewBuildingWin.guideTap";
constexpr const char* kStepComplete = "NewBuildingWin.stepComplete";

// The type a resource-group step gathers, in list order.
bool inResourceGroup(int32_t id) {
    return id == BuildingEnum::KITCHEN || id == BuildingEnum::QUARRY || id == BuildingEnum::GOLD_MINE;
}
}  // namespace

NewBuildingWin::NewBuildingWin() {
    setName("NewBuildingWin");
    // The whole layout takes taps, so that a tap beside the strip closes it too.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, LAYOUT_WIDTH, LAYOUT_HEIGHT);
    graphics().endFill();
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    list_ = com::mirastel::components::core::create<utils::HSwipePane>();
    // The narrow page of 690 holds exactly three tile steps of 230; the wide one of 902 shows
    // nearly four.
    const double width = model::global::GameConst::isIphone5Series() ? PAGE_WIDTH_WIDE : PAGE_WIDTH;
    list_->setPageSize(rt::Point{width, PAGE_HEIGHT});
    list_->setSpace(BUTTON_SPACE);
    list_->setLeading(TILE_TOP);
    list_->setX(LIST_X);
    list_->setY(LIST_Y);
    addChild(list_);
    wireTap(true);
}

NewBuildingWin::~NewBuildingWin() {
    // The talk window can outlive this one, and its listener captures this window's pointer, so it
    // has to go first. If the talk window is already gone, the weak pointer locks to null.
    if (auto talk = talk_.lock()) talk->removeEventListener(events::GuideEvent::GUIDE_STEP_COMPLETE, this, kStepComplete);
}

std::shared_ptr<NewBuildingButton> NewBuildingWin::tile(int32_t buildingID) const {
    for (const auto& t : tiles_)
        if (t->buildingID() == buildingID) return t;
    return nullptr;
}

void NewBuildingWin::setPosition(int32_t position) {
    position_ = position;
    rebuild();
}

void NewBuildingWin::rebuild() {
    // Must come before the clear: it hands the current tiles back to the list and takes the group
    // off the window, so no old tile stays behind in a group.
    dropGroup();
    tiles_.clear();
    auto* config = managers::ConfigDataCache::getInstance();
    auto& city = *CityDataCache::getInstance();
    auto add = [this](int32_t id) {
        auto t = std::make_shared<NewBuildingButton>();
        t->setBuildingID(id);
        tiles_.push_back(t);
    };
    if (position_ == 0) {
        const auto& port = city.port();
        // A port record at level 0 counts as not built, so the port is still offered then.
        if (config->getBuildingByID(BuildingEnum::PORT) && (!port || port->level == 0)) add(BuildingEnum::PORT);
    } else {
        for (const auto& row : config->getAllBuildings()) {
            if (!row || !row->canBuild || row->fixedPosition) continue;
            // With a limit of 3, two standing buildings leave the type in the list and a third
            // takes it out; a limit of 0 keeps it out altogether.
            if (static_cast<int64_t>(city.getBuildingsByID(row->id).size()) >= row->buildLimit) continue;
            add(row->id);
        }
    }
    list_->setItemList(std::make_shared<utils::ItemList>(tiles_.begin(), tiles_.end()));
}

void NewBuildingWin::onTap(rt::Event& e) {
    if (!list_->isDrag()) {
        NewBuildingButton* hit = nullptr;
        // The target may be a part nested inside a tile, so the walk climbs the parents until it
        // meets a tile. Reaching the window itself means the tap fell beside the tiles, and
        // nothing is requested.
        for (auto* t = dynamic_cast<rt::DisplayObject*>(e.target()); t && t != this; t = t->parent()) {
            if (auto* b = dynamic_cast<NewBuildingButton*>(t)) {
                hit = b;
                break;
            }
        }
        if (hit) {
            auto* city = controller::CityController::getInstance();
            if (hit->buildingID() == BuildingEnum::PORT)
                city->requestBuild(enums::FixedBuildingPosition::PORT_POSITION, BuildingEnum::PORT);
            else
                city->requestBuild(position_, hit->buildingID());
        }
    }
    if (parent()) parent()->removeChild(this);
}

void NewBuildingWin::wireTap(bool on) {
    tapWired_ = on;
    if (on)
        addEventListener(rt::MouseEvent::CLICK, this, kTap, [this](rt::Event& e) { onTap(e); });
    else
        removeEventListener(rt::MouseEvent::CLICK, this, kTap);
}

// Adds or removes a tile's own route into onTap, which works even while the window's listener is
// off. A type without a tile in the list is skipped.
void NewBuildingWin::wireTile(int32_t buildingID, bool on) {
    auto t = tile(buildingID);
    if (!t) return;
    if (!on) {
        t->removeEventListener(rt::MouseEvent::CLICK, this, kGuideTap);
        return;
    }
    t->addEventListener(rt::MouseEvent::CLICK, this, kGuideTap, [this](rt::Event& e) {
        // The tap is handled here once; the window's own handler, if wired, does not see it again.
        e.stopPropagation();
        onTap(e);
    });
}

rt::DisplayObjectPtr NewBuildingWin::getControlsByID(int32_t id) {
    struct Step {
        int32_t id, wire, unwire;
    };
    // Each step wires its tile and unwires the one an earlier step left active; 0 means there is
    // none to unwire. For example, the quarry step turns the quarry tile on and the gold-mine tile
    // off. If the step's own tile is missing, null is returned and the wiring stays as it was.
    static constexpr Step steps[] = {
        {GuideControlsEnum::BUILDPAGE_KITCHEN_BUTTON, BuildingEnum::KITCHEN, 0},
        {GuideControlsEnum::BUILDPAGE_GOLDMINE_BUTTON, BuildingEnum::GOLD_MINE, 0},
        {GuideControlsEnum::BUILDPAGE_QUARRY_BUTTON, BuildingEnum::QUARRY, BuildingEnum::GOLD_MINE},
        {GuideControlsEnum::BUILDPAGE_TAVERN_BUTTON, BuildingEnum::TAVERN, BuildingEnum::QUARRY},
        {GuideControlsEnum::BUILDPAGE_BARRACK_BUTTON, BuildingEnum::BARRACK, BuildingEnum::KITCHEN},
    };
    for (const auto& s : steps) {
        if (s.id != id) continue;
        auto t = tile(s.wire);
        if (!t) return nullptr;
        wireTile(s.wire, true);
        if (s.unwire) wireTile(s.unwire, false);
        return t;
    }
    if (id == GuideControlsEnum::RESOURCES_BUILDING_BUTTON) {
        makeGroup();
        return group_;
    }
    return nullptr;
}

void NewBuildingWin::makeGroup() {
    // Asking again during the same step returns the existing group, so the tiles are not moved
    // twice and no second listener is added.
    if (group_) return;
    std::vector<std::shared_ptr<NewBuildingButton>> members;
    for (const auto& t : tiles_)
        if (inResourceGroup(t->buildingID())) members.push_back(t);
    group_ = std::make_shared<rt::Sprite>();
    group_->setName("resourceGroup");
    // The group is a child of the window rather than of the list, so it takes over the list's
    // origin plus the tile top: x 30, y 250 + 87 = 337. The tiles inside it can then stand at y 0.
    group_->setX(list_->x());
    group_->setY(list_->y() + TILE_TOP);
    // Each tile keeps its place in the list, seen at the list's start.
    for (const auto& t : members) {
        const double x = t->x();
        if (t->parent()) t->parent()->removeChild(t.get());
        t->setX(x);
        t->setY(0);
        group_->addChild(t);
    }
    addChild(group_);
    // The end of the step dissolves the group. Without a talk window it stays until the next
    // rebuild.
    if (auto talk = managers::StageManager::guideTalkWin()) {
        talk_ = talk;
        talk->addEventListener(events::GuideEvent::GUIDE_STEP_COMPLETE, this, kStepComplete, [this](rt::Event&) { dropGroup(); });
    }
}

void NewBuildingWin::dropGroup() {
    if (auto talk = talk_.lock()) talk->removeEventListener(events::GuideEvent::GUIDE_STEP_COMPLETE, this, kStepComplete);
    talk_.reset();
    if (!group_) return;
    if (group_->parent()) group_->parent()->removeChild(group_.get());
    while (group_->numChildren() > 0) group_->removeChildAt(0);
    group_.reset();
    // The tiles were taken out of the list one by one, so the full set is given to it again;
    // tiles_ kept them alive and in order meanwhile.
    list_->setItemList(std::make_shared<utils::ItemList>(tiles_.begin(), tiles_.end()));
}

void NewBuildingWin::scrollToControls(const rt::DisplayObjectPtr& control) {
    if (!control) return;
    int index = -1;
    if (control->parent() == list_.get()) {
        for (size_t i = 0; i < tiles_.size(); ++i)
            if (tiles_[i] == control) index = static_cast<int>(i);
    }
    // The list clamps the value: a control outside it (the resource group) brings the start. The
    // list jumps rather than glides, so that the tutorial's hole and pointer, placed right after
    // this call, are drawn where the control stands.
    list_->setPosition(BUTTON_SPACE * index);
}

void NewBuildingWin::setScrollEnabled(bool enabled) {
    // The window's listener returns only when scrolling is enabled and plot 4 holds a building;
    // otherwise it is taken off, even if enabled is true. The barrack tile loses its own listener
    // at that moment, because the window's handler covers it again.
    const auto onPlot4 = CityDataCache::getInstance()->getBuildingByPosition(4);
    if (enabled && onPlot4 && onPlot4->id != 0) {
        wireTile(BuildingEnum::BARRACK, false);
        wireTap(true);
    } else {
        wireTap(false);
    }
    list_->setScrollEnabled(enabled);
}

}  // namespace view::build
