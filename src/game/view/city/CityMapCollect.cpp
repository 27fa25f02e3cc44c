// CityMap's resource collection: the collect icons over resource buildings, their bobbing, the
// flights of collected resources towards the counters with their tips, and the boat's minerals.
#include <random>

#include "controller/WorldMapController.h"
#include "effect/CollectResourceEffect.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/ResourceEnum.h"
#include "events/CityEvent.h"
#include "events/WorldMapEvent.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/city/CityMap.h"
#include "view/city/MapBuilding.h"
#include "view/layers/TipLayer.h"

namespace view::city {

namespace {
using enums::BuildingEnum;
using enums::ResourceEnum;

// Offsets from the boat's own position, one for each mineral slot in the order food, stone, gold.
constexpr std::array<rt::Point, 3> kMineralOffsets = {{{160, 30}, {170, 100}, {180, 160}}};
// Slot k means the same resource here as in the offsets, the cache flags and the arrays of
// onMineralCollectUpdate, so a change of order has to be made in all of them.
constexpr std::array<int32_t, 3> kMineralKinds = {ResourceEnum::FOOD, ResourceEnum::STONE, ResourceEnum::GOLDCOIN};

// showCollectEffect has a case for these same three ids. An id added only here would get a collect
// icon, but no flight and no tip.
bool isResourceBuilding(int32_t id) {
    return id == BuildingEnum::GOLD_MINE || id == BuildingEnum::KITCHEN || id == BuildingEnum::QUARRY;
}

// Relies on the picture being child 0, which holds because both icon makers add it to a new sprite
// first. An empty slot gives null, so the bobbing can run over the whole array.
std::shared_ptr<rt::Bitmap> pictureOf(const std::shared_ptr<rt::Sprite>& icon) {
    return icon && icon->numChildren() > 0 ? std::dynamic_pointer_cast<rt::Bitmap>(icon->getChildAt(0)) : nullptr;
}

// A missing phrase or resource name becomes an empty string, so the amount is still shown.
void rewardTip(int32_t amount, int32_t kind) {
    std::string tip = managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::YOU_GET_REWARD).value_or("") +
                      std::to_string(amount) + ResourceEnum::getName(kind).value_or("");
    managers::StageManager::tipLayer()->addFloatTip(tip, CityMap::COLLECT_TIP_COLOR);
}
}  // namespace

int CityMap::particleCount() {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    return 5 + static_cast<int>(unit(random_) * 5);
}

// Even kinds are x and odd kinds are y, and the parity test at the end depends on that numbering.
// The factor 10 / 6 undoes MAP_SCALE and must change with it. With the container at x = -200 and a
// counter at 400 in the scene, the result is (400 + 200) * 10 / 6 = 1000.
double CityMap::progressBarPosition(int kind) const {
    const char* counter = nullptr;
    switch (kind) {
        case GOLD_PROGRESS_BAR_POSITION_X:
        case GOLD_PROGRESS_BAR_POSITION_Y: counter = "goldNumberSkin"; break;
        case STONE_PROGRESS_BAR_POSITION_X:
        case STONE_PROGRESS_BAR_POSITION_Y: counter = "stoneNumberSkin"; break;
        case FOOD_PROGRESS_BAR_POSITION_X:
        case FOOD_PROGRESS_BAR_POSITION_Y: counter = "foodNumberSkin"; break;
        default: return 0;
    }
    auto skin = rt::SkinLibrary::find(*layout_, counter);
    if (!skin) return 0;
    const rt::Point c = localToLocal(*skin, rt::Point{0, 0});
    // The inverse of the map's fixed scale; y is taken the same way as x.
    if (kind % 2 == 0) return (c.x - mapContainer_->x()) * 10 / 6;
    return (c.y - mapContainer_->y()) * 10 / 6;
}

// Goes through global coordinates into the space of this scene, not of mapContainer_; the caller
// still has to take off the container's position and scale.
rt::Point CityMap::localToLocal(const rt::DisplayObject& obj, rt::Point p) const {
    return globalToLocal(obj.localToGlobal(p));
}

// Brings the icons of the 16 plots in line with the cache, without flights or tips. Positions
// count from 1 across both cities: plot 3 of city 1 is 1 * 16 + 3 + 1 = 20.
void CityMap::updateResourceStatus() {
    auto* city = model::city::CityDataCache::getInstance();
    for (int i = 0; i < MAX_GROUND_INMAP; ++i) {
        const int32_t p = currentCity_ * 16 + i + 1;
        auto b = city->getBuildingByPosition(p);
        // A resource building that is ready but not IDLE matches neither branch, so its plot keeps
        // whatever icon it has.
        if (!b || !isResourceBuilding(b->id) || !city->getResourceStatus(p))
            removeCollectIcon(i);
        else if (b->status == enums::BuildingStatusEnum::IDLE)
            showCollectIcon(i, b->id);
    }
}

// Turns the position back into a plot of the shown city: in city 1, position 20 gives 20 - 16 - 1
// = 3. Position 4 gives -13 there and is dropped, because that building belongs to the other city.
// The cast requires that this handler is attached only to events that are CityEvents.
void CityMap::onResourceStatusUpdate(rt::Event& e) {
    auto& event = static_cast<events::CityEvent&>(e);
    const auto& b = event.building;
    if (!b) return;
    const int index = b->position - currentCity_ * 16 - 1;
    if (index < 0 || index >= MAX_GROUND_INMAP) return;
    if (model::city::CityDataCache::getInstance()->getResourceStatus(b->position)) {
        showCollectIcon(index, b->id);
    } else {
        // A cleared status counts as a finished collection, so the icon gives way to the flight,
        // with the amount taken from the event.
        removeCollectIcon(index);
        showCollectEffect(index, event.number);
    }
}

// Makes the icon the first time and reuses it afterwards; position and picture are set on each
// call, since the plot may hold another building by then.
void CityMap::showCollectIcon(int index, int32_t buildingID) {
    // A reference to the array slot, so the new sprite is stored by the assignment below.
    auto& icon = collectIcons_[static_cast<size_t>(index)];
    if (!icon) {
        icon = std::make_shared<rt::Sprite>();
        icon->setName(std::to_string(index));
        // The click then lands on the sprite, which carries the listener, and not on the picture
        // inside it.
        icon->setMouseChildren(false);
        icon->addChild(std::make_shared<rt::Bitmap>(nullptr, true));
        icon->addEventListener(rt::MouseEvent::CLICK, this, "CityMap.collectIcon",
                               [this, index](rt::Event&) { onCollectIconClick(index); });
        // Only a newly made icon closes the building menu; refreshing an existing one leaves an
        // open menu alone.
        hideButtonContainer();
    }
    const auto& view = buildingViews_[static_cast<size_t>(index)];
    icon->setX(view->x() + 80);
    icon->setY(view->y() - 120);
    collectLayer_->addChild(icon);
    pictureOf(icon)->setBitmapData(BuildingEnum::getCollectableIconByID(buildingID));
}

// Public, so it checks the index itself. A null slot means "no icon" to the other methods, which
// makes a second removal harmless. The slot is reset last because the parent still needs the
// pointer to find the child.
void CityMap::removeCollectIcon(int index) {
    if (index < 0 || index >= MAX_GROUND_INMAP) return;
    auto& icon = collectIcons_[static_cast<size_t>(index)];
    if (!icon) return;
    icon->removeEventListener(rt::MouseEvent::CLICK, this, "CityMap.collectIcon");
    if (icon->parent()) icon->parent()->removeChild(icon.get());
    icon.reset();
}

void CityMap::onCollectIconClick(int index) {
    const auto& view = buildingViews_[static_cast<size_t>(index)];
    // Handed on as a tap on the view itself, when the view takes building taps yet.
    if (view->hasEventListener(rt::MouseEvent::CLICK)) onBuildingClick(view);
    // Runs whether or not the tap was handed on, and after it, so a menu opened by that tap is
    // closed too.
    hideButtonContainer();
}

// The parity of y holds the direction, so no extra field is needed: odd moves down, even moves up.
// From 0 the picture goes 1, 3, 5, 7, 9, 10, 8, 6, 4, 2 and back to 1. The turn comes from the
// limits 10 and 1 having different parity; with 9 as the upper limit the picture would stick
// there. Only the inner picture moves, so placing the sprite again does not disturb the bobbing.
void CityMap::moveResourceCollectIcon() {
    auto bob = [](const std::shared_ptr<rt::Sprite>& icon) {
        auto picture = pictureOf(icon);
        if (!picture) return;
        const double y = picture->y();
        if (static_cast<int64_t>(y) % 2 != 0)
            picture->setY(std::min(y + 2, 10.0));
        else
            picture->setY(std::max(y - 2, 1.0));
    };
    for (const auto& icon : collectIcons_) bob(icon);
    for (const auto& icon : boatCollectIcons_) bob(icon);
}

// Start and target are both in map coordinates. The target is worked out when the flight starts,
// from where the map stands at that moment, because the counters stay put while the map is
// dragged.
void CityMap::playFlight(const char* file, double sx, double sy, int counterKindX, int counterKindY) {
    effect::CollectResourceEffect::startEffect(file, collectLayer_, sx, sy, progressBarPosition(counterKindX),
                                               progressBarPosition(counterKindY), particleCount());
}

// The building is read from the plot's view, so the view must still hold it when the collection is
// reported; an empty plot shows nothing.
void CityMap::showCollectEffect(int index, int32_t amount) {
    const auto& view = buildingViews_[static_cast<size_t>(index)];
    const auto& b = view->building();
    if (!b) return;
    const double sx = view->x() + MapBuilding::AREA_WIDTH / 2.0 - 35, sy = view->y() - MapBuilding::AREA_HEIGHT;
    switch (b->id) {
        case BuildingEnum::GOLD_MINE:
            playFlight(effect::CollectResourceEffect::COLLECT_GOLD_EFFECT, sx, sy, GOLD_PROGRESS_BAR_POSITION_X, GOLD_PROGRESS_BAR_POSITION_Y);
            rewardTip(amount, ResourceEnum::GOLDCOIN);
            break;
        case BuildingEnum::KITCHEN:
            playFlight(effect::CollectResourceEffect::COLLECT_FOOD_EFFECT, sx, sy, FOOD_PROGRESS_BAR_POSITION_X, FOOD_PROGRESS_BAR_POSITION_Y);
            rewardTip(amount, ResourceEnum::FOOD);
            break;
        case BuildingEnum::QUARRY:
            playFlight(effect::CollectResourceEffect::COLLECT_STONE_EFFECT, sx, sy, STONE_PROGRESS_BAR_POSITION_X,
                       STONE_PROGRESS_BAR_POSITION_Y);
            rewardTip(amount, ResourceEnum::STONE);
            break;
        default: break;
    }
}

// A null event is allowed and means a plain refresh, the same as MINERAL_CAN_COLLECT: the icons
// follow the flags. Any other type is taken as a finished collection and must be a WorldMapEvent
// carrying the three amounts.
void CityMap::onMineralCollectUpdate(rt::Event* e) {
    const auto& flags = model::worldMap::WorldMapDataCache::getInstance()->mineralCollectable;
    if (!e || e->type() == events::WorldMapEvent::MINERAL_CAN_COLLECT) {
        for (int k = 0; k < 3; ++k) {
            if (flags[static_cast<size_t>(k)])
                updateBoatCollectIcon(k);
            else
                removeBoatCollectIcon(k);
        }
        return;
    }
    auto& event = static_cast<events::WorldMapEvent&>(*e);
    const std::array<int32_t, 3> amounts = {event.food, event.stone, event.gold};
    static constexpr std::array<const char*, 3> files = {effect::CollectResourceEffect::COLLECT_FOOD_EFFECT,
                                                         effect::CollectResourceEffect::COLLECT_STONE_EFFECT,
                                                         effect::CollectResourceEffect::COLLECT_GOLD_EFFECT};
    static constexpr std::array<int, 3> counters = {FOOD_PROGRESS_BAR_POSITION_X, STONE_PROGRESS_BAR_POSITION_X,
                                                    GOLD_PROGRESS_BAR_POSITION_X};
    for (size_t k = 0; k < 3; ++k) {
        // The flags decide which minerals fly, so they must still be set while this event is
        // handled; a kind whose flag is already clear gets neither flight nor tip.
        if (!flags[k]) continue;
        // The y kind of a counter is its x kind plus one, as with stone: 2 and 3.
        playFlight(files[k], boat_->x() + 100, boat_->y(), counters[k], counters[k] + 1);
        rewardTip(amounts[k], kMineralKinds[k]);
    }
    for (int k = 0; k < 3; ++k) removeBoatCollectIcon(k);
}

// Unlike the plot icons, a boat icon takes its position once, when it is made; later calls only
// renew the picture.
void CityMap::updateBoatCollectIcon(int k) {
    auto& icon = boatCollectIcons_[static_cast<size_t>(k)];
    if (!icon) {
        icon = std::make_shared<rt::Sprite>();
        icon->setMouseChildren(false);
        icon->addChild(std::make_shared<rt::Bitmap>(nullptr, true));
        icon->setX(boat_->x() + kMineralOffsets[static_cast<size_t>(k)].x);
        icon->setY(boat_->y() + kMineralOffsets[static_cast<size_t>(k)].y);
        // A tap on any of the three icons acts as a tap on the boat, and so asks for all minerals
        // together.
        icon->addEventListener(rt::MouseEvent::CLICK, this, "CityMap.mineralIcon", [this](rt::Event&) { onBoatClick(); });
    }
    collectLayer_->addChild(icon);
    // Slots 0, 1 and 2 are passed as resource types 2, 3 and 4.
    pictureOf(icon)->setBitmapData(BuildingEnum::getCollectableIconByResourceType(k + 2));
}

// Does not check k; callers must keep it within 0 to 2.
void CityMap::removeBoatCollectIcon(int k) {
    auto& icon = boatCollectIcons_[static_cast<size_t>(k)];
    if (!icon) return;
    icon->removeEventListener(rt::MouseEvent::CLICK, this, "CityMap.mineralIcon");
    if (icon->parent()) icon->parent()->removeChild(icon.get());
    icon.reset();
}

// Sends the request only when at least one mineral is waiting, but hides the menu either way. The
// icons stay until onMineralCollectUpdate hears of the result.
void CityMap::onBoatClick() {
    hideButtonContainer();
    const auto& flags = model::worldMap::WorldMapDataCache::getInstance()->mineralCollectable;
    if (flags[0] || flags[1] || flags[2]) controller::WorldMapController::getInstance()->collectBoatResource();
}

}  // namespace view::city
