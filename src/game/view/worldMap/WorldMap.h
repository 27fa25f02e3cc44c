#pragma once
// The world-conquest page: a 1125 x 566 window on the world map that the player drags. A fixed
// pool of 9 x 5 cells never moves; scrolling shifts the clip inside one cell and crossing a cell
// border hands every cell the node of its new position. The cells in view are fetched in one
// batch when a drag that crossed a border ends (and on the first showing and on area updates),
// each node at most every 10 s (free ground) or 30 s (cities). A tap selects a cell: a city or a
// resource cell opens the target panel, free ground the relocation pop-up; both ask for details.
#include <memory>
#include <optional>
#include <vector>

#include "model/worldMap/GridNode.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/Geometry.h"
#include "platform/text/TextField.h"
#include "view/worldMap/EmptyGridButton.h"
#include "view/worldMap/MapGrid.h"
#include "view/worldMap/PlayerPositionInfo.h"
#include "view/worldMap/WorldMapExpeditionLine.h"

namespace com::mirastel::components::button {
class PushButton;
}

namespace view::worldMap {

class WorldMap : public rt::Sprite {
public:
    using NodePtr = std::shared_ptr<model::worldMap::GridNode>;
    static constexpr const char* SKIN = "WorldMapPageSkin";
    static constexpr int CELL = 160;
    static constexpr double VIEWPORT_X = 4, VIEWPORT_Y = 50, VIEWPORT_WIDTH = 1125, VIEWPORT_HEIGHT = 566;
    static constexpr int VIEW_COLS = 9, VIEW_ROWS = 5;
    static constexpr int64_t CITY_EXPIRED_TIME = 30000, GROUND_EXPIRED_TIME = 10000;

    WorldMap();
    ~WorldMap() override;

    // The page in its window: put into `parent` at `index` (nothing without a parent), and out again.
    void show(rt::DisplayObjectContainer* parent, int index = 0);
    void remove();
    // Whether the page can be built: the map file has been read.
    static bool canBuild();

    // The selection that the expedition window sends an army to.
    const NodePtr& selectedNode() const { return selectedNode_; }
    void updateScrollPosition(double x, double y);
    void locateToPosition(int x, int y);
    // Sends the army to the selection: an attack on another player's city, reinforcements for a
    // city of the own alliance, a march to a resource cell. The target panel stays where it is, so
    // a refusal's tip shows over it; the window empties its hero row afterwards.
    void goExpedition(int armyIndex);

    double scrollX() const { return scrollX_; }
    double scrollY() const { return scrollY_; }
    int colIndex() const { return colIndex_; }
    int rowIndex() const { return rowIndex_; }
    const rt::Rect& mapViewRect() const { return mapViewRect_; }
    const std::shared_ptr<rt::Sprite>& mapContainer() const { return mapContainer_; }
    const std::vector<std::shared_ptr<MapGrid>>& mapGrids() const { return mapGrids_; }
    const std::shared_ptr<PlayerPositionInfo>& playerInfo() const { return playerInfo_; }
    const std::shared_ptr<EmptyGridButton>& gridButton() const { return gridButton_; }
    const std::shared_ptr<rt::Sprite>& blinkSquare() const { return blinkSquare_; }
    const std::vector<std::shared_ptr<WorldMapExpeditionLine>>& expeditionPaths() const { return expeditionPaths_; }
    std::shared_ptr<rt::TextField> txInputX, txInputY;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbMyCity, pbSearch;
    int moveScreenIphone() const { return moveScreenIphone_; }

private:
    void updateGridView(bool fetch = true);
    void onPress(double stageX, double stageY);
    void onMove(double stageX, double stageY);
    void onRelease();
    void onGridClick(const std::shared_ptr<MapGrid>& grid);
    void blinkSelectedGrid();
    // One line per marching army, reused in the army list's order; the rest are dropped.
    void onArmyUpdate();
    // The own city's cell as the role data gives it; a move asks for its old and new cells again.
    void onOwnCityCell(int x, int y);
    void placeLines();
    void select(const NodePtr& node);
    void showPanel();
    void closePanel();
    void closeGridButton();
    void onAdded();
    void onRemoved();
    void listen(bool on);

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::Sprite> mapContainer_;
    std::vector<std::shared_ptr<MapGrid>> mapGrids_;
    std::shared_ptr<PlayerPositionInfo> playerInfo_;
    std::shared_ptr<EmptyGridButton> gridButton_;
    // A sprite that takes no mouse at all: a shape would be drawing of the container and turn a
    // tap on the selected cell into one on the container.
    std::shared_ptr<rt::Sprite> blinkSquare_;
    std::vector<std::shared_ptr<WorldMapExpeditionLine>> expeditionPaths_;
    int myTownX_ = 0, myTownY_ = 0;
    NodePtr selectedNode_;
    rt::Rect mapViewRect_{0, 0, VIEWPORT_WIDTH, VIEWPORT_HEIGHT};
    double scrollX_ = 0, scrollY_ = 0, maxScrollX_ = 0, maxScrollY_ = 0;
    int colIndex_ = -1, rowIndex_ = -1;
    int moveScreenIphone_ = 0;
    std::optional<rt::Point> dragPoint_;
    bool isDrag_ = false;
    bool isFirstTime_ = true;
    bool listening_ = false;
};

}  // namespace view::worldMap
