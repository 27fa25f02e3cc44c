#pragma once
// One cell of the world map's fixed pool: the ground, resource or city picture of its node, the
// holder's name up to the first "_", and a city's protection count-down on the shield bar, with
// the alliance marks shown once no protection runs. The cell itself takes the clicks.
#include <memory>
#include <string>

#include "model/worldMap/GridNode.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace view::worldMap {

class MapGrid : public rt::Sprite {
public:
    static constexpr const char* SKIN = "WorldMapGridSkin";
    static constexpr const char* SAME_ALLIANCE_ICON = "com.mirastel.ui.worldMap.AllianceCityIcon";
    static constexpr const char* SHIELD = "com.mirastel.ui.worldMap.ProtectTimeBar";
    static constexpr const char* EMBLEM_CLASS = "com.mirastel.ui.alliance.AllianceIcon";
    static constexpr double RESOURCE_NAME_Y = 5, CITY_NAME_Y = 118;
    static constexpr int32_t TICK_MS = 1000;

    MapGrid();
    ~MapGrid() override;

    const std::shared_ptr<model::worldMap::GridNode>& node() const { return node_; }
    // Draws the node at once; none empties the cell.
    void setNode(std::shared_ptr<model::worldMap::GridNode> value);
    // The picture key of a node ("4_2", "13_4", "15_0"); empty for none.
    static std::string pictureKey(const model::worldMap::GridNode& node);

    std::shared_ptr<rt::Bitmap> ground;
    std::shared_ptr<rt::Bitmap> sameAllianceIcon;
    std::shared_ptr<rt::Bitmap> shieldIcon;
    std::shared_ptr<rt::Bitmap> allianceIcon;
    std::shared_ptr<rt::TextField> txName;
    std::shared_ptr<rt::TextField> txTime;
    int remainTime() const { return remainTime_; }

private:
    void updateTime();
    void showMarks(bool on);
    void tick();
    void stopTicking();

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<model::worldMap::GridNode> node_;
    int protectTime_ = 0;
    int remainTime_ = 0;
};

}  // namespace view::worldMap
