/*
 * Draws one map cell from its node and keeps the protection time running. setNode() sets picture
 * and name, reduces the protection to protectTime_ (0 for none) and leaves the rest to
 * updateTime(), which shows either the shield with a count-down or the alliance marks. tick()
 * counts down locally and goes back to updateTime() at the end. Icons are shown by adding them to
 * the cell and hidden by taking them off.
 */
#include "view/worldMap/MapGrid.h"

#include <algorithm>

#include "com/mirastel/utils/DateTool.h"
#include "managers/HeartbeatManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/global/ServerTimeData.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"
#include "view/utils/TextColour.h"

namespace view::worldMap {
namespace {
constexpr int PLAYER_CITY = 13;
constexpr int CITY_STEPS = 12;
// "Wolf_3" becomes "Wolf"; without a "_" find() returns npos and substr() keeps the whole name.
std::string shortName(const std::string& name) { return name.substr(0, name.find('_')); }
// Does nothing for an icon that is not on display, so callers need not track which ones are shown.
void detach(const std::shared_ptr<rt::Bitmap>& b) {
    if (b && b->parent()) b->parent()->removeChild(b);
}
}  // namespace

MapGrid::MapGrid() {
    setName("MapGrid");
    ground = std::make_shared<rt::Bitmap>();
    addChild(ground);
    skin_ = rt::SkinLibrary::build(SKIN);
    // The ground is child 0 and the skin child 1. Icons are later inserted at index 1, which puts
    // them over the ground and under the skin's texts, so this order matters.
    addChild(skin_);
    txName = rt::SkinLibrary::child<rt::TextField>(*skin_, "txName");
    txTime = rt::SkinLibrary::child<rt::TextField>(*skin_, "txTime");
    skin_->setMouseEnabled(false);
    skin_->setMouseChildren(false);
    ground->setMouseEnabled(false);
    sameAllianceIcon = std::make_shared<rt::Bitmap>(rt::AssetLibrary::getBitmap(SAME_ALLIANCE_ICON));
    // Aligns the icon with the right edge of the 160 wide cell.
    sameAllianceIcon->setX(160 - sameAllianceIcon->width());
    shieldIcon = std::make_shared<rt::Bitmap>(rt::AssetLibrary::getBitmap(SHIELD));
    shieldIcon->setX(20);
    shieldIcon->setY(90);
    allianceIcon = std::make_shared<rt::Bitmap>();
    allianceIcon->setX(4);
    allianceIcon->setY(4);
    for (const auto& b : {sameAllianceIcon, shieldIcon, allianceIcon}) b->setMouseEnabled(false);
    // The whole cell takes the click, also where it shows nothing.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, 160, 160);
    graphics().endFill();
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "MapGrid.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) updateTime();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "MapGrid.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) stopTicking();
    });
}

MapGrid::~MapGrid() { stopTicking(); }

std::string MapGrid::pictureKey(const model::worldMap::GridNode& n) {
    // Resource types count from 1 and their pictures from 0, so type 1 gives "15_0". This test
    // comes first, so a held resource keeps its resource picture.
    if (n.isResource) return "15_" + std::to_string(n.resourceType - 1);
    if (!n.isOccupied()) return std::to_string(n.terrainType) + "_" + std::to_string(n.terrainStyle);
    // Five city levels share a picture: 1 to 5 give step 1, 6 gives 2, 20 gives 4, and 56 and
    // above stay at 12. A level below 1 also gets 12.
    const int step = n.cityLevel >= 1 ? std::min(CITY_STEPS, (n.cityLevel + 4) / 5) : CITY_STEPS;
    return std::to_string(PLAYER_CITY) + "_" + std::to_string(step);
}

void MapGrid::setNode(std::shared_ptr<model::worldMap::GridNode> value) {
    node_ = std::move(value);
    if (!node_) {
        ground->setBitmapData(nullptr);
        txName->setText("");
        txTime->setText("");
        protectTime_ = 0;
        showMarks(false);
        detach(shieldIcon);
        stopTicking();
        return;
    }
    const auto& n = *node_;
    ground->setBitmapData(::utils::GameResource::getResourceByName(::utils::GameResource::TERRAIN_CLASS, pictureKey(n)));
    if (n.isResource) {
        txName->setText(shortName(n.playerName));
        view::utils::TextColour::set(*txName, 0xFFFFFF);
        txName->setY(RESOURCE_NAME_Y);
    } else if (!n.isOccupied()) {
        txName->setText("");
    } else {
        txName->setText(shortName(n.playerName));
        view::utils::TextColour::set(*txName, 0x000000);
        txName->setY(CITY_NAME_Y);
    }
    // Resources and free cells get 0 whatever the node carries, so updateTime() takes its branch
    // without a shield.
    protectTime_ = n.isResource || !n.isOccupied() ? 0 : n.protectTime;
    updateTime();
}

void MapGrid::showMarks(bool on) {
    // Both marks come off before the tests, so a cell reused for another node does not keep the
    // old ones.
    detach(sameAllianceIcon);
    detach(allianceIcon);
    if (!on || !node_ || !node_->isOccupied() || node_->isResource || node_->allianceID == 0) return;
    allianceIcon->setBitmapData(rt::AssetLibrary::getBitmap(std::string(EMBLEM_CLASS) + std::to_string(node_->allianceIcon)));
    addChildAt(allianceIcon, 1);
    // A city of the player's own alliance; no alliance (0) matches nothing.
    const int32_t mine = model::alliance::AllianceDataCache::getInstance()->myAlliance()->id;
    // Inserting at 1 again moves the emblem up to 2, so this icon lies beneath it.
    if (mine != 0 && mine == node_->allianceID) addChildAt(sameAllianceIcon, 1);
}

void MapGrid::updateTime() {
    if (protectTime_ == 0) {
        detach(shieldIcon);
        txTime->setText("");
        stopTicking();
        showMarks(true);
        return;
    }
    // protectTime_ is when the protection began: a start of 1000, a duration of 600 and a clock of
    // 1200 leave 400 seconds.
    remainTime_ = protectTime_ + model::worldMap::WorldMapDataCache::protectDurationTime() -
                  model::global::ServerTimeData::currentSeverSeconds();
    if (remainTime_ > 0) {
        showMarks(false);
        if (!shieldIcon->parent()) addChildAt(shieldIcon, 1);
        txTime->setText(com::mirastel::utils::DateTool::secondToString(static_cast<uint32_t>(remainTime_)));
        // Off the stage no timer starts; the added listener calls updateTime() again, which works
        // out the rest from the clock.
        if (stage())
            managers::HeartbeatManager::addTimeCall(TICK_MS, rt::Callback::of(this, "MapGrid.tick", [this] { tick(); }));
    } else {
        detach(shieldIcon);
        txTime->setText("");
        stopTicking();
        showMarks(true);
    }
}

void MapGrid::tick() {
    --remainTime_;
    if (remainTime_ > 0) {
        txTime->setText(com::mirastel::utils::DateTool::secondToString(static_cast<uint32_t>(remainTime_)));
        return;
    }
    // With 0 here updateTime() ends the protection whatever the server clock says, so a clock
    // slightly behind cannot bring the shield back.
    protectTime_ = 0;
    updateTime();
}

void MapGrid::stopTicking() { managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, "MapGrid.tick"}); }

}  // namespace view::worldMap
