/*
 * Shows a window of the world map through a fixed set of reused cells, and turns drags, clicks and
 * typed coordinates into scrolling, a selected node and controller requests. Scrolling goes
 * through updateScrollPosition, which splits the offset into a first column and row plus a
 * remainder inside one cell; cells, march lines and blink square are placed from that column and
 * row. A click or a jump sets selectedNode_, which blinking, relocation and goExpedition read.
 * Cells are drawn from the cache at once, and cache events redraw them while the page is on the
 * stage, since onAdded and onRemoved switch the listeners on and off.
 */
#include "view/worldMap/WorldMap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "com/mirastel/components/button/PushButton.h"
#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "controller/AllianceController.h"
#include "controller/WorldMapController.h"
#include "effect/BlinkEffect.h"
#include "enum/HeroStatusEnum.h"
#include "events/RoleDataEvent.h"
#include "events/WorldMapEvent.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/army/ArmyDataCache.h"
#include "model/army/ArmyEvent.h"
#include "model/global/GameConst.h"
#include "model/role/RoleDataCache.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "platform/Application.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/skin/SkinLibrary.h"

namespace view::worldMap {
namespace {
using model::worldMap::WorldMapDataCache;
WorldMapDataCache* cache() { return WorldMapDataCache::getInstance(); }
controller::WorldMapController* wm() { return controller::WorldMapController::getInstance(); }
model::role::RoleDataCache* role() { return model::role::RoleDataCache::getInstance(); }

// A typed coordinate: digits only, empty reads 0; a long number stops growing past the map.
int readCoordinate(const std::string& text, int count) {
    int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
        // Stopping here keeps any length of input from overflowing. With a count of 500, "99999"
        // stops at 999 and comes back as 500, which the search handler then turns into 499.
        if (v >= count) break;
    }
    return static_cast<int>(std::min<int64_t>(v, count));
}
}  // namespace

WorldMap::WorldMap() {
    setName("WorldMap");
    // onGridClick subtracts the same offset when it places the relocation pop-up, so the two uses
    // must change together: 88 moves map and pop-up to the left, -88 to the right.
    moveScreenIphone_ = model::global::GameConst::isIphone5Series() ? 88 : -88;
    mapContainer_ = std::make_shared<rt::Sprite>();
    mapContainer_->setName("mapContainer");
    mapContainer_->setX(VIEWPORT_X - moveScreenIphone_);
    mapContainer_->setY(VIEWPORT_Y);
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    // The map lies on the page's background and under its inputs and buttons.
    skin_->addChildAt(mapContainer_, 1);
    txInputX = rt::SkinLibrary::child<rt::TextField>(*skin_, "txInputX");
    txInputY = rt::SkinLibrary::child<rt::TextField>(*skin_, "txInputY");
    pbMyCity = com::mirastel::components::button::pushButtonFromSkin(*skin_, "pbMyCity");
    pbSearch = com::mirastel::components::button::pushButtonFromSkin(*skin_, "pbSearch");
    playerInfo_ = std::make_shared<PlayerPositionInfo>();
    gridButton_ = std::make_shared<EmptyGridButton>();
    blinkSquare_ = std::make_shared<rt::Sprite>();
    blinkSquare_->setName("blinkSquare");
    blinkSquare_->graphics().beginFill(0xFFFFFF, 0.6);
    blinkSquare_->graphics().drawRect(0, 0, CELL, CELL);
    blinkSquare_->graphics().endFill();
    // The square lies over the selected cell, so with the mouse enabled it would take the clicks
    // meant for that cell.
    blinkSquare_->setMouseEnabled(false);
    blinkSquare_->setMouseChildren(false);

    maxScrollX_ = cache()->width() - VIEWPORT_WIDTH;
    maxScrollY_ = cache()->height() - VIEWPORT_HEIGHT;
    mapContainer_->setScrollRect(mapViewRect_);
    // The cells are stored row by row, and updateGridView and the node listener find one at r *
    // VIEW_COLS + c. They keep their places in the container; scrolling gives them other nodes
    // instead of moving them.
    for (int r = 0; r < VIEW_ROWS; ++r)
        for (int c = 0; c < VIEW_COLS; ++c) {
            auto grid = std::make_shared<MapGrid>();
            grid->setX(CELL * c);
            grid->setY(CELL * r);
            mapContainer_->addChild(grid);
            mapGrids_.push_back(grid);
            // The cell holds this listener, so capturing a shared pointer to the cell would form a
            // cycle and keep it alive; hence the weak one.
            grid->addEventListener(rt::MouseEvent::CLICK, this, "WorldMap.gridClick",
                                   [this, weak = std::weak_ptr<MapGrid>(grid)](rt::Event&) {
                                       if (auto g = weak.lock()) onGridClick(g);
                                   });
        }
    mapContainer_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, "WorldMap.press", [this](rt::Event& e) {
        auto& m = static_cast<rt::MouseEvent&>(e);
        onPress(m.stageX, m.stageY);
    });
    pbMyCity->addEventListener(rt::MouseEvent::CLICK, this, "WorldMap.myCity", [this](rt::Event&) {
        // The jumps close the relocation pop-up and leave the target panel as it is.
        closeGridButton();
        locateToPosition(myTownX_, myTownY_);
        select(cache()->getNodeByPosition(myTownX_, myTownY_));
        txInputX->setText(std::to_string(myTownX_));
        txInputY->setText(std::to_string(myTownY_));
        blinkSelectedGrid();
    });
    pbSearch->addEventListener(rt::MouseEvent::CLICK, this, "WorldMap.search", [this](rt::Event&) {
        closeGridButton();
        const int cols = cache()->numCols(), rows = cache()->numRows();
        int x = readCoordinate(txInputX->text(), cols), y = readCoordinate(txInputY->text(), rows);
        // A value past the edge becomes the last column and is written back, so the field shows
        // where the jump really went. The field is left as typed when the value is in range.
        if (x >= cols) {
            x = std::max(0, cols - 1);
            txInputX->setText(std::to_string(x));
        }
        if (y >= rows) {
            y = std::max(0, rows - 1);
            txInputY->setText(std::to_string(y));
        }
        locateToPosition(x, y);
        select(cache()->getNodeByPosition(x, y));
        blinkSelectedGrid();
    });
    gridButton_->pbRelocate->addEventListener(rt::MouseEvent::CLICK, this, "WorldMap.relocate", [this](rt::Event&) {
        closeGridButton();
        // Closing the pop-up leaves selectedNode_ in place, so the node is still there to relocate
        // to.
        if (selectedNode_) wm()->relocateCity(selectedNode_->x, selectedNode_->y);
    });
    gridButton_->pbCancel->addEventListener(rt::MouseEvent::CLICK, this, "WorldMap.cancel",
                                            [this](rt::Event&) { closeGridButton(); });
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "WorldMap.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "WorldMap.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

WorldMap::~WorldMap() {
    // The cache listeners capture this, so a page destroyed while still listening has to take them
    // off first.
    if (listening_ && WorldMapDataCache::hasInstance()) listen(false);
}

void WorldMap::show(rt::DisplayObjectContainer* parent, int index) {
    if (!parent) return;
    // An index beyond the last child puts the page on top. The page must already be owned by a
    // shared_ptr, because shared_from_this needs one.
    parent->addChildAt(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()), std::min(index, parent->numChildren()));
}

void WorldMap::remove() {
    if (parent()) parent()->removeChild(this);
}

// The constructor takes its scroll limits from the cache's width and height, so this has to hold
// before a page is made.
bool WorldMap::canBuild() { return WorldMapDataCache::hasInstance() && cache()->numCols() > 0; }

void WorldMap::updateScrollPosition(double x, double y) {
    // Clamped to the far edge first, so that a map smaller than the window stays at 0.
    x = std::max(0.0, std::min(x, maxScrollX_));
    y = std::max(0.0, std::min(y, maxScrollY_));
    scrollX_ = x;
    scrollY_ = y;
    // The scroll rectangle carries just the part of the offset that lies inside one cell; whole
    // cells are covered by changing the first column and row. If CELL were 100, an x of 250 would
    // give a remainder of 50 and first column 2.
    mapViewRect_.x = std::fmod(x, CELL);
    mapViewRect_.y = std::fmod(y, CELL);
    mapContainer_->setScrollRect(mapViewRect_);
    const int col = static_cast<int>(x / CELL), row = static_cast<int>(y / CELL);
    // Inside the same first cell, moving the rectangle is enough. onAdded sets both indexes to -1
    // to get past this return and force a redraw.
    if (col == colIndex_ && row == rowIndex_) return;
    colIndex_ = col;
    rowIndex_ = row;
    // The redraw below uses cached nodes without asking for new ones; this flag records that a
    // fetch is still due, and onRelease sends it.
    isDrag_ = true;
    updateGridView(false);
    placeLines();
    if (selectedNode_) {
        // The square follows its node even when that node leaves the window; its position then
        // falls outside the scroll rectangle and is clipped.
        blinkSquare_->setX(CELL * (selectedNode_->x - colIndex_));
        blinkSquare_->setY(CELL * (selectedNode_->y - rowIndex_));
    }
}

// Puts the cell in the fourth column and second row of the window: (10, 5) makes column 7 and row
// 4 the first ones. Near an edge the clamp wins, so (1, 0) scrolls to 0, 0 and the cell appears in
// the second column of the first row.
void WorldMap::locateToPosition(int x, int y) { updateScrollPosition((x - 3.0) * CELL, (y - 1.0) * CELL); }

// Gives each cell the cached node for its place and, with fetch set, collects the nodes whose data
// is missing or too old into one request. Drags call it without fetch, so crossing many cells
// costs no traffic until the release.
void WorldMap::updateGridView(bool fetch) {
    const int64_t t = rt::Application::instance().getTimer();
    std::vector<NodePtr> batch;
    for (int r = 0; r < VIEW_ROWS; ++r)
        for (int c = 0; c < VIEW_COLS; ++c) {
            auto node = cache()->getNodeByPosition(colIndex_ + c, rowIndex_ + r);
            // A place without a node passes null on, so that a reused cell does not keep showing
            // its previous node.
            mapGrids_[static_cast<size_t>(r * VIEW_COLS + c)]->setNode(node);
            if (!fetch || !node) continue;
            const int64_t age = t - node->lastUpdateTime;
            // A time of 0 marks a node that has not been asked for yet. Otherwise the age limit
            // depends on whether the node is occupied.
            const bool due = node->lastUpdateTime == 0 || (node->isOccupied() ? age > CITY_EXPIRED_TIME : age > GROUND_EXPIRED_TIME);
            if (!due) continue;
            // Stamped when the request is made, not when the reply comes, so another call in the
            // meantime does not ask again. A timer value of 0 is stored as 1, because 0 would read
            // as not asked for.
            node->lastUpdateTime = static_cast<int>(t == 0 ? 1 : t);
            batch.push_back(node);
        }
    if (fetch) wm()->requestNodes(batch);  // an empty batch goes out too, with a count of 0
}

void WorldMap::onPress(double stageX, double stageY) {
    // Both close on the press, before it is known whether a drag or a click follows; a click then
    // opens the right one for its cell in onGridClick.
    closePanel();
    closeGridButton();
    // This is the map point under the pointer, and onMove keeps it there. With a scroll of 200 and
    // a press at 300 it is 500; moving to 260 gives a scroll of 240, so the map goes 40 to the
    // left.
    dragPoint_ = rt::Point{stageX + scrollX_, stageY + scrollY_};
    // Move and release are heard on the stage, so the drag goes on and ends properly when the
    // pointer leaves the map.
    if (auto* s = stage()) {
        s->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, "WorldMap.drag", [this](rt::Event& e) {
            auto& m = static_cast<rt::MouseEvent&>(e);
            onMove(m.stageX, m.stageY);
        });
        s->addEventListener(rt::MouseEvent::MOUSE_UP, this, "WorldMap.release", [this](rt::Event&) { onRelease(); });
    }
}

void WorldMap::onMove(double stageX, double stageY) {
    if (!dragPoint_) return;
    updateScrollPosition(dragPoint_->x - stageX, dragPoint_->y - stageY);
}

void WorldMap::onRelease() {
    if (auto* s = stage()) {
        s->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, "WorldMap.drag");
        s->removeEventListener(rt::MouseEvent::MOUSE_UP, this, "WorldMap.release");
    }
    // The flag is set when the first column or row has changed, so a press that stays within the
    // same first cell asks for nothing.
    if (isDrag_) {
        updateGridView(true);
        isDrag_ = false;
    }
    dragPoint_.reset();
}

void WorldMap::select(const NodePtr& node) { selectedNode_ = node; }

void WorldMap::goExpedition(int armyIndex) {
    // The local copy keeps the node alive and unchanged for the whole call, even if the selection
    // changes during it.
    const NodePtr node = selectedNode_;
    if (!node) return;
    const auto& mine = model::alliance::AllianceDataCache::getInstance()->myAlliance();
    // Resource nodes are tested first, so an occupied one still goes to the resource attack and
    // not to the city branches.
    if (node->isResource) {
        wm()->attackResourceMineral(node, armyIndex);
    } else if (node->isOccupied() && node->allianceID != 0 && mine && node->allianceID == mine->id) {
        // A city of the own alliance gets reinforcements, never an attack.
        controller::AllianceController::getInstance()->sendReinforcement(node.get(), armyIndex);
    } else {
        // Any other node, free ground too: the controller's checks and the server decide.
        wm()->attackPlayer(node, armyIndex);
    }
}

void WorldMap::onGridClick(const std::shared_ptr<MapGrid>& grid) {
    const NodePtr node = grid->node();
    if (!node) return;
    // Blocked cells are selected as well: they blink and fill the coordinate fields, but open
    // nothing and request no detail.
    select(node);
    if (node->isResource) {
        playerInfo_->setNode(node);
        showPanel();
        wm()->requestDetail(node->x, node->y);
    } else if (!node->isBlock) {
        // The panel gets the node for free ground too, although just the pop-up is shown there.
        // The cached data is used right away; a later node update refreshes the panel if it is
        // open.
        playerInfo_->setNode(node);
        if (!node->isOccupied()) {
            // The pop-up is a child of the page, not of the scrolled container, so the remainder
            // inside the cell has to be subtracted for it to stand by the clicked cell.
            gridButton_->setX(grid->x() - 35 - mapViewRect_.x - moveScreenIphone_);
            gridButton_->setY(grid->y() + 220 - mapViewRect_.y);
            addChild(gridButton_);
        } else {
            showPanel();
        }
        wm()->requestDetail(node->x, node->y, node->playerID);
    }
    txInputX->setText(std::to_string(node->x));
    txInputY->setText(std::to_string(node->y));
    blinkSelectedGrid();
}

void WorldMap::blinkSelectedGrid() {
    if (!selectedNode_) return;
    const int x = selectedNode_->x, y = selectedNode_->y;
    // The range covers the whole grid of cells, including one that is partly scrolled out of view.
    if (x >= colIndex_ && x < colIndex_ + VIEW_COLS && y >= rowIndex_ && y < rowIndex_ + VIEW_ROWS) {
        blinkSquare_->setX(CELL * (x - colIndex_));
        blinkSquare_->setY(CELL * (y - rowIndex_));
        // The effect changes the alpha, so it is reset for every blink to begin at the same
        // strength.
        blinkSquare_->setAlpha(0.6);
        effect::BlinkEffect::startAlpha(blinkSquare_);
        // Added last, the square lies above cells and lines. onArmyUpdate relies on the order of
        // cells, lines, square when it works out where to insert a new line.
        mapContainer_->addChild(blinkSquare_);
    } else {
        effect::BlinkEffect::stopAlpha(blinkSquare_);
        if (blinkSquare_->parent()) blinkSquare_->parent()->removeChild(blinkSquare_);
    }
}

void WorldMap::showPanel() {
    // Above the map, below the page's own controls.
    if (playerInfo_->parent() != skin_.get()) skin_->addChildAt(playerInfo_, skin_->getChildIndex(mapContainer_.get()) + 1);
}

void WorldMap::closePanel() {
    if (playerInfo_->parent()) {
        playerInfo_->parent()->removeChild(playerInfo_);
        playerInfo_->clearHero();
    }
}

void WorldMap::closeGridButton() {
    if (gridButton_->parent()) gridButton_->parent()->removeChild(gridButton_);
}

// A listener is removed by the same event type, owner and key it was added with, so the strings in
// both halves must stay equal. An added listener missing from the first half would outlive the
// page's time on the stage.
void WorldMap::listen(bool on) {
    using events::WorldMapEvent;
    listening_ = on;
    if (!on) {
        cache()->removeEventListener(WorldMapEvent::WORLDMAP_AREA_UPDATE, this, "WorldMap.area");
        cache()->removeEventListener(WorldMapEvent::WORLDMAP_NODE_UPDATE, this, "WorldMap.node");
        role()->removeEventListener(events::RoleDataEvent::BASE_INFO_UPDATE, this, "WorldMap.base");
        if (model::army::ArmyDataCache::hasInstance())
            model::army::ArmyDataCache::getInstance()->removeEventListener(model::army::ArmyEvent::ARMY_LIST_CHANGE, this,
                                                                         "WorldMap.armies");
        return;
    }
    cache()->addEventListener(WorldMapEvent::WORLDMAP_AREA_UPDATE, this, "WorldMap.area", [this](rt::Event&) {
        // The open panel's node is looked up again by its coordinates, so the panel shows whatever
        // node the cache now holds for that cell.
        if (playerInfo_->parent() && playerInfo_->node())
            playerInfo_->setNode(cache()->getNodeByPosition(playerInfo_->node()->x, playerInfo_->node()->y));
        updateGridView(true);
    });
    cache()->addEventListener(WorldMapEvent::WORLDMAP_NODE_UPDATE, this, "WorldMap.node", [this](rt::Event& e) {
        auto node = static_cast<WorldMapEvent&>(e).node;
        if (!node) return;
        if (playerInfo_->parent() && playerInfo_->node() == node) playerInfo_->setNode(node);
        // Just the cell showing this node is redrawn, and a node outside the window is ignored.
        // With first column 7 and first row 4, node (9, 5) gives c = 2 and r = 1, the cell at
        // VIEW_COLS + 2.
        const int c = node->x - colIndex_, r = node->y - rowIndex_;
        if (c >= 0 && c < VIEW_COLS && r >= 0 && r < VIEW_ROWS) mapGrids_[static_cast<size_t>(r * VIEW_COLS + c)]->setNode(node);
    });
    role()->addEventListener(events::RoleDataEvent::BASE_INFO_UPDATE, this, "WorldMap.base",
                             [this](rt::Event&) { onOwnCityCell(role()->worldMapX(), role()->worldMapY()); });
    model::army::ArmyDataCache::getInstance()->addEventListener(model::army::ArmyEvent::ARMY_LIST_CHANGE, this,
                                                                "WorldMap.armies", [this](rt::Event&) { onArmyUpdate(); });
}

// Matches the lines to the armies now marching by reusing them in list order, so a line may pass
// from one army to another. With three lines and two marching armies, the first two lines are set
// anew and the third is removed.
void WorldMap::onArmyUpdate() {
    using enums::HeroStatusEnum;
    size_t used = 0;
    for (const auto& army : model::army::ArmyDataCache::getInstance()->armyList()) {
        if (!army) continue;
        const int32_t s = army->status;
        if (s != HeroStatusEnum::WORLD_EXPEDITION_GOING && s != HeroStatusEnum::WORLD_EXPEDITION_RETURNING &&
            s != HeroStatusEnum::WORLD_RESOURCE_GOING && s != HeroStatusEnum::WORLD_RESOURCE_RETURNING)
            continue;
        if (used == expeditionPaths_.size()) {
            auto line = std::make_shared<WorldMapExpeditionLine>();
            // Above the cells and the lines before it, below the blink square.
            mapContainer_->addChildAt(line, std::min(static_cast<int>(mapGrids_.size() + used), mapContainer_->numChildren()));
            expeditionPaths_.push_back(line);
        }
        expeditionPaths_[used++]->setArmy(army);
    }
    while (expeditionPaths_.size() > used) {
        if (expeditionPaths_.back()->parent()) expeditionPaths_.back()->parent()->removeChild(expeditionPaths_.back());
        expeditionPaths_.pop_back();
    }
    placeLines();
}

void WorldMap::onOwnCityCell(int x, int y) {
    // Base info updates that leave the city where it is end here, without a request.
    if (x == myTownX_ && y == myTownY_) return;
    // The city has moved: the cached old and new cells still show it where it was, so both are
    // asked for again (their replies redraw them), and the march lines start from the new cell.
    std::vector<NodePtr> moved;
    const int64_t t = rt::Application::instance().getTimer();
    // The old cell must be looked up before myTownX_ and myTownY_ are overwritten below.
    for (const auto& node : {cache()->getNodeByPosition(myTownX_, myTownY_), cache()->getNodeByPosition(x, y)}) {
        if (!node) continue;
        // Stamping both nodes keeps updateGridView from asking for them a second time while this
        // request is under way.
        node->lastUpdateTime = static_cast<int>(t == 0 ? 1 : t);
        moved.push_back(node);
    }
    myTownX_ = x;
    myTownY_ = y;
    placeLines();
    wm()->requestNodes(moved);
}

void WorldMap::placeLines() {
    for (const auto& line : expeditionPaths_) {
        // A line starts at the centre of the city's cell, counted from the window's first column:
        // city column 10 with first column 7 gives 3.5 cells. The result is negative when the city
        // lies to the left of the window.
        line->setX((myTownX_ - colIndex_ + 0.5) * CELL);
        line->setY((myTownY_ - rowIndex_ + 0.5) * CELL);
    }
}

void WorldMap::onAdded() {
    listen(true);
    myTownX_ = role()->worldMapX();
    myTownY_ = role()->worldMapY();
    onArmyUpdate();
    // No real position gives -1, so the jump below redraws the cells and places the lines even if
    // the window returns to where it was.
    colIndex_ = rowIndex_ = -1;
    locateToPosition(myTownX_, myTownY_);
    // The jump has just set the flag; clearing it keeps a simple press from sending a fetch for
    // it.
    isDrag_ = false;
    blinkSelectedGrid();
    // The first showing fetches at once; later ones start from the cached nodes.
    if (isFirstTime_) {
        isFirstTime_ = false;
        updateGridView(true);
    }
}

void WorldMap::onRemoved() {
    // The selection is dropped together with an open panel. Without one it survives, and onAdded
    // blinks it again if it lies in the window around the city.
    if (playerInfo_->parent() == skin_.get()) {
        selectedNode_.reset();
        closePanel();
    }
    effect::BlinkEffect::stopAlpha(blinkSquare_);
    if (blinkSquare_->parent()) blinkSquare_->parent()->removeChild(blinkSquare_);
    listen(false);
}

}  // namespace view::worldMap
