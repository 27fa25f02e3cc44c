#pragma once
// The city screen: the map container (background, building views, lottery car marker, boat,
// collect layer, weather layer, building menus) under the head-up display layout MapLayer. Dragged
// within the background's bounds, it sends building taps and menu buttons to CityController and
// the building windows, and switches between the first and the second city. Collect icons,
// flights and the boat's minerals: CityMapCollect.cpp.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "interfaces/IGuideWindow.h"
#include "platform/Geometry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "protocol/city/BuildingMessage.h"
#include "protocol/social/ChatMessage.h"

namespace rt {
class Event;
class MouseEvent;
}  // namespace rt
namespace com::mirastel::components::button {
class PushButton;
}
namespace com::mirastel::components::progressBar {
class MaskHProgressBar;
}
namespace view::king {
class RoleKingBanner;
}
namespace view::mainui {
class SimpleChatWin;
}
namespace view::utils {
class BitmapLabel;
}

namespace view::city {

class LeftPushButton;
class MapBuilding;
class Snow;

class CityMap : public rt::Sprite, public interfaces::IGuideWindow {
public:
    static constexpr int MAX_GROUND_INMAP = 16;
    static constexpr double MAP_SCALE = 0.6;
    static constexpr double DRAG_DISTANCE = 100;
    static constexpr const char* SKIN = "MapLayer";
    static constexpr const char* BACKGROUND_1 = "com.mirastel.ui.city.CityMapBackground";
    static constexpr const char* BACKGROUND_2 = "com.mirastel.ui.city.CityMapBackground2";
    static constexpr const char* BOAT_CLASS = "com.mirastel.ui.city.ResourceBoat";
    static constexpr uint32_t COLLECT_TIP_COLOR = 0xFF7700;
    static constexpr int32_t BOB_INTERVAL = 100;
    // Kinds of progressBarPosition.
    static constexpr int GOLD_PROGRESS_BAR_POSITION_X = 0, GOLD_PROGRESS_BAR_POSITION_Y = 1;
    static constexpr int STONE_PROGRESS_BAR_POSITION_X = 2, STONE_PROGRESS_BAR_POSITION_Y = 3;
    static constexpr int FOOD_PROGRESS_BAR_POSITION_X = 4, FOOD_PROGRESS_BAR_POSITION_Y = 5;
    static const std::array<rt::Point, MAX_GROUND_INMAP> FIRST_CITY_POSITIONS;
    static const std::array<rt::Point, MAX_GROUND_INMAP> SECOND_CITY_POSITIONS;

    CityMap();
    ~CityMap() override;

    // The main-buttons drawer; MainUI raises and lowers its count.
    std::shared_ptr<LeftPushButton> drawerButton;
    // The king banner at the top left of the head-up display.
    std::shared_ptr<king::RoleKingBanner> kingBanner;
    // The other badge wrappers of the head-up display.
    std::shared_ptr<LeftPushButton> warningButton, rewardButton, chatButton, potionButton, checkButton, exchButton,
        recieveButton;

    // The name the head-up display's tap handler knows the king banner by: a tap on it does
    // nothing more than any element's tap (the banner acts on its own) and hides the building menu.
    static constexpr const char* KING_BANNER = "kingBanner";
    static constexpr int32_t TICKER_INTERVAL = 100;
    static constexpr int32_t TICKER_SHOW_TIME = 30000;
    static constexpr int32_t LEVEL_UP_TIME = 2000;
    static constexpr int MAX_WORKERS = 5;
    static constexpr double WORKER_ROW_SPACING = 35;
    static constexpr double SNOW_BOTTOM = 1536;
    static constexpr int SNOW_EVERY = 5;
    static constexpr uint32_t BUSY_WORKER_COLOR = 0xFF9999, IDLE_WORKER_COLOR = 0xDDFFDD;

    // A number in [0, 1) from the scene's generator.
    static double random();
    // Head-up display (CityMapHud.cpp).
    using ButtonPtr = std::shared_ptr<com::mirastel::components::button::PushButton>;
    using BarPtr = std::shared_ptr<com::mirastel::components::progressBar::MaskHProgressBar>;
    ButtonPtr hudButton(const std::string& name) const;
    const BarPtr& foodBar() const { return foodBar_; }
    const BarPtr& stoneBar() const { return stoneBar_; }
    const BarPtr& goldBar() const { return goldBar_; }
    const BarPtr& soldierBar() const { return soldierBar_; }
    const BarPtr& expBar() const { return expBar_; }
    const BarPtr& powerBar() const { return powerBar_; }
    const std::shared_ptr<rt::Bitmap>& diamondNumber() const { return diamondNumber_; }
    const std::shared_ptr<rt::Bitmap>& workerNumber() const { return workerNumber_; }
    // The text of each worker row made so far, and whether it shows.
    std::vector<std::string> workerTexts() const;
    int visibleWorkerRows() const;
    const std::shared_ptr<mainui::SimpleChatWin>& simpleChat() const { return simpleChat_; }
    const std::shared_ptr<rt::Bitmap>& horn() const { return horn_; }
    const std::shared_ptr<utils::BitmapLabel>& tickerText() const { return tickerText_; }
    const std::shared_ptr<rt::Sprite>& tickerWindow() const { return tickerWindow_; }
    const std::shared_ptr<rt::DisplayObject>& tickerBackground() const { return tickerBg_; }
    rt::Rect descRect() const { return descRect_; }
    int descWidth() const { return descWidth_; }
    bool rewardButtonsShown() const;
    const std::vector<std::shared_ptr<Snow>>& randomSnow() const { return randomSnow_; }
    int32_t potions() const { return potions_; }

    int currentCity() const { return currentCity_; }
    // The city the scene built last shows (0 before any scene exists); the building views read it.
    static int shownCity() { return shownCity_; }
    void switchCity();

    // IGuideWindow (CityMapGuide.cpp): the scene's tutorial controls, each handed out after its
    // wiring; false shuts the free controls off for a step, true changes nothing.
    rt::DisplayObjectPtr getControlsByID(int32_t id) override;
    void scrollToControls(const rt::DisplayObjectPtr& control) override;
    void setScrollEnabled(bool enabled) override;
    // The tutorial is over: every tap of the scene is live.
    void onGuideFinish();

    // A point of a counter of the head-up display in map coordinates; 0 for other kinds.
    double progressBarPosition(int kind) const;
    void updateResourceStatus();
    void removeCollectIcon(int index);

    // Particle counts of collect flights come from this generator (tests seed it).
    static void seedRandom(uint32_t seed) { random_.seed(seed); }

    // The parts, for the owner and the tests.
    const std::shared_ptr<rt::Sprite>& mapContainer() const { return mapContainer_; }
    const std::shared_ptr<rt::Bitmap>& background() const { return background_; }
    const std::shared_ptr<rt::Sprite>& buildingLayer() const { return buildingLayer_; }
    const std::shared_ptr<rt::Sprite>& collectLayer() const { return collectLayer_; }
    const std::shared_ptr<rt::Sprite>& weatherLayer() const { return weatherLayer_; }
    const std::shared_ptr<rt::Sprite>& buttonContainer() const { return buttonContainer_; }
    const std::shared_ptr<rt::Sprite>& lotteryCar() const { return lotteryCar_; }
    const std::shared_ptr<rt::Sprite>& boat() const { return boat_; }
    const std::shared_ptr<rt::MovieClip>& idleButtons() const { return idleButtons_; }
    const std::shared_ptr<rt::MovieClip>& differentButtons() const { return differentButtons_; }
    const std::shared_ptr<rt::MovieClip>& upgradeButtons() const { return upgradeButtons_; }
    const std::shared_ptr<rt::MovieClip>& layout() const { return layout_; }
    const std::shared_ptr<MapBuilding>& townHall() const { return townHall_; }
    const std::shared_ptr<MapBuilding>& wallTop() const { return wallTop_; }
    const std::shared_ptr<MapBuilding>& wallBottom() const { return wallBottom_; }
    const std::shared_ptr<MapBuilding>& port() const { return port_; }
    const std::array<std::shared_ptr<MapBuilding>, MAX_GROUND_INMAP>& buildingViews() const { return buildingViews_; }
    const protocol::city::BuildingPtr& selectedBuilding() const { return selectedBuilding_; }
    bool isDrag() const { return isDrag_; }
    bool menuShown() const;
    const std::array<std::shared_ptr<rt::Sprite>, MAX_GROUND_INMAP>& collectIcons() const { return collectIcons_; }
    const std::array<std::shared_ptr<rt::Sprite>, 3>& boatCollectIcons() const { return boatCollectIcons_; }

private:
    void buildMap();
    void buildMenus();
    std::shared_ptr<MapBuilding> makeView(rt::Point at);
    void sortBuilding();
    void checkBounds();
    void onMapPress(rt::MouseEvent& e);
    void onStageMove(rt::MouseEvent& e);
    void onStageRelease(rt::MouseEvent& e);
    void endPress(std::optional<rt::Point> at);
    void hideButtonContainer();
    int plotIndexOf(const MapBuilding* view) const;
    void setBuildingTap(const std::shared_ptr<MapBuilding>& view, bool on);
    void onBuildingClick(const std::shared_ptr<MapBuilding>& view);
    void showButtonContainer(const std::shared_ptr<MapBuilding>& view);
    void onBuildingButtonClick(rt::Event& e);
    void onGroundCountUpdate();
    void onGroundStatusUpdate();
    void updateAllBuilding();
    void onBuildingUpdate(rt::Event& e);
    void setLotteryCar(bool present);
    void onAddedToStage();
    void onRemovedFromStage();

    // Head-up display (CityMapHud.cpp).
    void buildHud();
    void hudEnter();
    void hudLeave();
    void onHudResourceUpdate();
    void onOtherInfoUpdate();
    void updateWorkers();
    void updateBadges();
    void updateKingBars();
    void updatePhysicalPower();
    void onButtonClick(const std::string& name);
    void onRemoveMainUI(rt::Event& e);
    void setRewardVisible(bool visible);
    void buyPhysicalPower();
    void showLoudspeaker(const protocol::social::ChatMessage& m, bool atEntry);
    void hideTicker();
    void onTickerScroll();
    void onChatMessage(rt::Event& e);
    void onKingLevelUp();
    void addSnow();

    // Tutorial wiring (CityMapGuide.cpp).
    void wireAll();
    void setHudTap(const rt::DisplayObjectPtr& button, const std::string& name, bool on);
    void setBoatTap(bool on);
    void setMapPress(bool on);
    void setSceneTap(bool on);
    void setMenuButtonTap(const std::shared_ptr<rt::MovieClip>& menu, const std::string& button, bool on);
    void onMenuTap(rt::Event& e);
    std::shared_ptr<MapBuilding> plotView(int index) const { return buildingViews_[static_cast<size_t>(index)]; }

    // Collection (CityMapCollect.cpp).
    void onResourceStatusUpdate(rt::Event& e);
    void showCollectIcon(int index, int32_t buildingID);
    void onCollectIconClick(int index);
    void moveResourceCollectIcon();
    void showCollectEffect(int index, int32_t amount);
    void playFlight(const char* file, double sx, double sy, int counterKindX, int counterKindY);
    void onMineralCollectUpdate(rt::Event* e);
    void updateBoatCollectIcon(int k);
    void removeBoatCollectIcon(int k);
    void onBoatClick();
    static int particleCount();
    rt::Point localToLocal(const rt::DisplayObject& obj, rt::Point p) const;

    std::map<std::string, ButtonPtr> hudButtons_;
    BarPtr foodBar_, stoneBar_, goldBar_, soldierBar_, expBar_, powerBar_;
    std::shared_ptr<rt::Bitmap> diamondNumber_, workerNumber_;
    std::string diamondShown_, workerShown_;
    struct WorkerRow {
        std::shared_ptr<rt::Sprite> row;
        std::shared_ptr<rt::Bitmap> text;
        std::string shown;
        uint32_t color = 0;
    };
    std::vector<WorkerRow> workerRows_;
    std::shared_ptr<mainui::SimpleChatWin> simpleChat_;
    std::shared_ptr<rt::Bitmap> horn_;
    std::shared_ptr<utils::BitmapLabel> tickerText_;
    std::shared_ptr<rt::Sprite> tickerWindow_;
    std::shared_ptr<rt::DisplayObject> tickerBg_;
    rt::Rect descRect_{0, 0, 0, 29};
    int descWidth_ = 0;
    int32_t potions_ = 0;
    std::vector<std::shared_ptr<Snow>> randomSnow_;
    int generateSnowCount_ = SNOW_EVERY;
    std::shared_ptr<rt::DisplayObject> levelUpEffect_, levelUpPicture_;
    bool warningSubscribed_ = false;

    std::shared_ptr<rt::MovieClip> layout_;
    std::shared_ptr<rt::Sprite> mapContainer_;
    std::shared_ptr<rt::Bitmap> background_;
    std::shared_ptr<rt::Sprite> buildingLayer_, lotteryCar_, boat_, collectLayer_, weatherLayer_, buttonContainer_;
    std::shared_ptr<rt::MovieClip> idleButtons_, differentButtons_, upgradeButtons_;
    std::shared_ptr<MapBuilding> townHall_, wallTop_, wallBottom_, port_;
    std::array<std::shared_ptr<MapBuilding>, MAX_GROUND_INMAP> buildingViews_{};
    std::array<std::shared_ptr<rt::Sprite>, MAX_GROUND_INMAP> collectIcons_{};
    std::array<std::shared_ptr<rt::Sprite>, 3> boatCollectIcons_{};

    protocol::city::BuildingPtr selectedBuilding_;
    std::optional<rt::Point> pressPoint_;
    std::weak_ptr<rt::DisplayObject> pressStage_;
    std::optional<rt::Point> dragOffset_;
    bool isDrag_ = false;
    int32_t groundCount_ = 0;
    int currentCity_ = 0;
    static inline int shownCity_ = 0;
    static inline std::mt19937 random_{20151};
};

}  // namespace view::city
