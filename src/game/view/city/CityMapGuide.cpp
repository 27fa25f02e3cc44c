// The city scene as a tutorial window: the controls a guide step hands out with the wiring done
// before each, the lock of the free controls during a step, and the wiring of the whole scene once
// the tutorial is over. Attaching a tap that is attached, or detaching one that is not, changes
// nothing; each tap stays as the last call left it.
#include "com/mirastel/components/button/PushButton.h"
#include "enum/GuideControlsEnum.h"
#include "enum/GuideStepEnum.h"
#include "model/global/GameConst.h"
#include "model/hero/HeroDataCache.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/city/MapBuilding.h"
#include "view/king/RoleKingBanner.h"
#include "view/mainui/SimpleChatWin.h"

namespace view::city {

namespace {
using enums::GuideControlsEnum;

// Names the listener together with the event type and the owner, so attaching and detaching must
// use the same string. The boat can share it with the buttons because listeners are kept per
// object.
const char* const kHudTap = "CityMap.onButtonClick";
// A key of its own, so switching a guide tap on or off leaves other listeners of the menu button
// alone.
const char* const kGuideMenu = "CityMap.guideMenu";

// Read anew at each tap, so the menus come alive when the step is reached, with no rewiring.
bool pastTutorial() { return model::role::RoleDataCache::getInstance()->guideStep() >= enums::GuideStepEnum::BACK_CITY; }
bool ownsFirstHero() { return model::hero::HeroDataCache::getInstance()->getHeroByID(2) != nullptr; }
}  // namespace

// A null button is ignored. The name is captured by value because the listener outlives the
// caller's string.
void CityMap::setHudTap(const rt::DisplayObjectPtr& button, const std::string& name, bool on) {
    if (!button) return;
    if (on)
        button->addEventListener(rt::MouseEvent::CLICK, this, kHudTap, [this, name](rt::Event&) { onButtonClick(name); });
    else
        button->removeEventListener(rt::MouseEvent::CLICK, this, kHudTap);
}

void CityMap::setBoatTap(bool on) {
    if (on)
        boat_->addEventListener(rt::MouseEvent::CLICK, this, kHudTap, [this](rt::Event&) { onBoatClick(); });
    else
        boat_->removeEventListener(rt::MouseEvent::CLICK, this, kHudTap);
}

// Without this listener onMapPress gets no press from the container, so no drag can start; this is
// how a guide step holds the map still.
void CityMap::setMapPress(bool on) {
    if (on)
        mapContainer_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, "CityMap.press",
                                        [this](rt::Event& e) { onMapPress(static_cast<rt::MouseEvent&>(e)); });
    else
        mapContainer_->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, "CityMap.press");
}

void CityMap::setSceneTap(bool on) {
    if (on)
        addEventListener(rt::MouseEvent::CLICK, this, "CityMap.onRemoveMainUI", [this](rt::Event& e) { onRemoveMainUI(e); });
    else
        removeEventListener(rt::MouseEvent::CLICK, this, "CityMap.onRemoveMainUI");
}

// A button that the menu's skin lacks is skipped, so callers need not check for it.
void CityMap::setMenuButtonTap(const std::shared_ptr<rt::MovieClip>& menu, const std::string& button, bool on) {
    auto b = rt::SkinLibrary::find(*menu, button);
    if (!b) return;
    if (!on) {
        b->removeEventListener(rt::MouseEvent::CLICK, this, kGuideMenu);
        return;
    }
    b->addEventListener(rt::MouseEvent::CLICK, this, kGuideMenu, [this](rt::Event& e) {
        // Handled here; the menu container's own handler does not see this tap again.
        e.stopPropagation();
        onBuildingButtonClick(e);
    });
}

// Drops the tap before the BACK_CITY step, so during the tutorial a menu button depends on the
// listener given by setMenuButtonTap.
void CityMap::onMenuTap(rt::Event& e) {
    if (pastTutorial()) onBuildingButtonClick(e);
}

// Undoes the locks of setScrollEnabled and getControlsByID. Those use two separate means, the
// mouse flag and the click listener, and a button with either one off stays dead, so both are
// restored. The buttons must already be in hudButtons_: looking up a missing name would insert a
// null pointer, which is then used.
void CityMap::wireAll() {
    for (const char* name : {"pbPhysicalPowerBuy", "pbReward", "pbDrawer"}) hudButtons_[name]->setMouseEnabled(true);
    simpleChat_->pbMessage()->setMouseEnabled(true);
    kingBanner->setMouseEnabled(true);
    setHudTap(kingBanner, KING_BANNER, true);
    for (const auto& v : {townHall_, wallTop_, wallBottom_, port_}) setBuildingTap(v, true);
    // Covers empty plots too, since they take taps like built ones.
    for (const auto& v : buildingViews_) setBuildingTap(v, true);
    for (const char* name : {"pbPhysicalPowerBuy", "pbDiamondBuy", "pbBuildSlotBuy"}) setHudTap(hudButtons_[name], name, true);
    setBoatTap(true);
    setMapPress(true);
    setSceneTap(true);
}

// wireAll enables pbReward but does not attach its tap, so that is added here. Guide listeners
// left on menu buttons do no harm: they stop the event, so a tap is still handled once.
void CityMap::onGuideFinish() {
    wireAll();
    setHudTap(hudButtons_["pbReward"], "pbReward", true);
}

// Locks only; calling it with true does not reopen anything, which is left to wireAll. Building
// taps, the scene tap and pbBuildSlotBuy are not touched here but by the single steps in
// getControlsByID.
void CityMap::setScrollEnabled(bool enabled) {
    if (enabled) return;
    for (const char* name : {"pbReward", "pbPhysicalPowerBuy"}) hudButtons_[name]->setMouseEnabled(false);
    simpleChat_->pbMessage()->setMouseEnabled(false);
    // The banner's own surface goes dead (no king window); its city buttons still take taps.
    kingBanner->setMouseEnabled(false);
    setHudTap(kingBanner, KING_BANNER, false);
    for (const char* name : {"pbPhysicalPowerBuy", "pbReward", "pbDiamondBuy"}) setHudTap(hudButtons_[name], name, false);
    setBoatTap(false);
    setMapPress(false);
}

// Asking for a control also changes the wiring, so this is no plain lookup: several steps switch
// off what an earlier step switched on, and calling them out of order leaves other controls live
// or dead.
rt::DisplayObjectPtr CityMap::getControlsByID(int32_t id) {
    // Happens for every id, even an unknown one; only the CITYMAP_PBDRAWER step turns the drawer
    // on again.
    hudButtons_["pbDrawer"]->setMouseEnabled(false);
    auto menuButton = [](const std::shared_ptr<rt::MovieClip>& menu, const char* name) { return rt::SkinLibrary::find(*menu, name); };
    switch (id) {
        case GuideControlsEnum::CITYMAP_LOTTERY_CAR: return lotteryCar_;
        case GuideControlsEnum::CITYMAP_SECOND_CITY: return kingBanner ? kingBanner->pbSecondCity : nullptr;
        case GuideControlsEnum::CITYMAP_EMPTY_AREA: {
            // Each built plot passed over loses its tap and takes the worker purchase's with it;
            // an empty first plot leaves the purchase as it was.
            for (int i = 0; i < MAX_GROUND_INMAP; ++i) {
                const auto& v = plotView(i);
                // With plots 0 to 2 built and plot 3 empty, the first three lose their taps and
                // plot 3 is returned with its tap on. If no plot is empty, all 16 end up without
                // taps and the result is null.
                if (!v->building()) {
                    setBuildingTap(v, true);
                    return v;
                }
                setBuildingTap(v, false);
                setHudTap(hudButtons_["pbBuildSlotBuy"], "pbBuildSlotBuy", false);
            }
            return nullptr;
        }
        // Returns the plot just before the first empty one, without touching any tap: with plots 0
        // to 2 built, the loop stops at 3 and gives plot 2. The search starts at 1 so that there
        // is a plot before it; a city with no empty plot gives null.
        case GuideControlsEnum::CITYMAP_USED_AREA:
            for (int i = 1; i < MAX_GROUND_INMAP; ++i)
                if (!plotView(i)->building()) return plotView(i - 1);
            return nullptr;
        case GuideControlsEnum::CITYMAP_QUICKFINISH_BUTTON:
            setMenuButtonTap(upgradeButtons_, "pbFinish", true);
            return menuButton(upgradeButtons_, "pbFinish");
        // The neighbouring button loses its guide tap as the wanted one gains it, so during the
        // tutorial the step cannot be left through the wrong button. CITY_UPDATE_BUILDING does the
        // reverse on the same menu.
        case GuideControlsEnum::CITYMAP_TAVERN_DETAIL_BUTTON:
            setMenuButtonTap(differentButtons_, "pbUpdate", false);
            setMenuButtonTap(differentButtons_, "pbDetail", true);
            return menuButton(differentButtons_, "pbDetail");
        case GuideControlsEnum::CITYMAP_PBDRAWER: {
            const auto& barracks = plotView(4)->building();
            // At level 2 plot 4 loses its tap, and plot 2 as well once the first hero is owned.
            // Without the hero, the second call only repeats the first and changes nothing.
            if (barracks && barracks->level == 2) {
                setBuildingTap(plotView(4), false);
                setBuildingTap(ownsFirstHero() ? plotView(2) : plotView(4), false);
            }
            // Keeps taps during this step from reaching onRemoveMainUI; wireAll attaches the
            // listener again.
            setSceneTap(false);
            const auto& drawer = hudButtons_["pbDrawer"];
            drawer->setMouseEnabled(true);
            return drawer;
        }
        case GuideControlsEnum::CITYMAP_BARRACK_DETAIL_BUTTON:
            setMenuButtonTap(idleButtons_, "pbUpdate", false);
            setMenuButtonTap(idleButtons_, "pbDetail", true);
            return menuButton(idleButtons_, "pbDetail");
        // The building steps form a chain in which each switches off the one before: plot 3, plot
        // 0, plot 1, town hall, plot 2, plot 4. Skipping a link leaves an earlier building open to
        // taps.
        case GuideControlsEnum::CITY_MAP_TOWNHALL:
            setBuildingTap(plotView(1), false);
            setBuildingTap(townHall_, true);
            return townHall_;
        case GuideControlsEnum::CITY_MAP_TAVERN:
            setBuildingTap(townHall_, false);
            setBuildingTap(plotView(2), true);
            return plotView(2);
        // Start of the chain, so there is no earlier building to switch off.
        case GuideControlsEnum::CITY_MAP_GOLDMINE:
            setBuildingTap(plotView(3), true);
            return plotView(3);
        case GuideControlsEnum::CITY_MAP_KICHEN:
            setBuildingTap(plotView(3), false);
            setBuildingTap(plotView(0), true);
            return plotView(0);
        case GuideControlsEnum::CITY_MAP_QUARY:
            setBuildingTap(plotView(0), false);
            setBuildingTap(plotView(1), true);
            return plotView(1);
        case GuideControlsEnum::CITY_MAP_BARRACK:
            setBuildingTap(plotView(2), false);
            setBuildingTap(plotView(4), true);
            return plotView(4);
        case GuideControlsEnum::CITY_UPDATE_BUILDING:
            setMenuButtonTap(differentButtons_, "pbDetail", false);
            setMenuButtonTap(differentButtons_, "pbUpdate", true);
            return menuButton(differentButtons_, "pbUpdate");
        // Mirrors CITYMAP_BARRACK_DETAIL_BUTTON on the idle menu, with the two buttons swapped.
        case GuideControlsEnum::CITY_UPDATE_BARRACK:
            setMenuButtonTap(idleButtons_, "pbDetail", false);
            setMenuButtonTap(idleButtons_, "pbUpdate", true);
            return menuButton(idleButtons_, "pbUpdate");
        // The purchase tap is attached explicitly because CITYMAP_EMPTY_AREA may have taken it
        // away; plot 0 is closed so that it does not compete with the button.
        case GuideControlsEnum::CITYMAP_BUY_WORKER: {
            setBuildingTap(plotView(0), false);
            const auto& buy = hudButtons_["pbBuildSlotBuy"];
            setHudTap(buy, "pbBuildSlotBuy", true);
            return buy;
        }
        default: return nullptr;
    }
}

// Any control but the lottery car, null included, leaves the map where it is.
void CityMap::scrollToControls(const rt::DisplayObjectPtr& control) {
    if (!control || control != lotteryCar_) return;
    // The marker stands in the map's bottom-right corner: the map moves to its lower bounds.
    const double w = background_->bitmapData() ? background_->bitmapData()->width() * MAP_SCALE : 0;
    const double h = background_->bitmapData() ? background_->bitmapData()->height() * MAP_SCALE : 0;
    // The scale is set first because the sizes above were computed for it; at another scale the
    // edges would not meet the screen's.
    mapContainer_->setScaleX(MAP_SCALE);
    mapContainer_->setScaleY(MAP_SCALE);
    // Lines the map's right edge up with the screen's: a map 1200 wide after scaling on a screen
    // of 960 goes to x = -240, and -240 + 1200 = 960. The height works the same way.
    mapContainer_->setX(model::global::GameConst::SCREEN_WIDTH - w);
    mapContainer_->setY(model::global::GameConst::SCREEN_HEIGHT - h);
}

}  // namespace view::city
