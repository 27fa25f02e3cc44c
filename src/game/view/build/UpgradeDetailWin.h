#pragma once
// The confirmation before a building goes up one level: the building as it will look, the step
// "Lv n→Lv n+1", the configured time, the gold and stone costs (red beyond the stock), the missing
// prerequisite and the type's next-level preview. OK asks the city controller for the level-up and
// closes the window once the request is out. While on the screen the prerequisite follows
// "building_update" and the cost colours follow "resource_update". A tutorial window: its OK button
// is the control a step points at, and a step locks the close button.
#include <cstdint>
#include <memory>

#include "interfaces/IGuideWindow.h"
#include "interfaces/IUpgradeDetailInfo.h"
#include "model/config/building/BuildingBase.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "protocol/city/BuildingMessage.h"

namespace rt {
class Event;
}
namespace view::city {
class MapBuilding;
}
namespace view::utils {
class BitmapButton;
}

namespace view::build {

class UpgradeDetailWin : public rt::Sprite, public interfaces::IGuideWindow {
public:
    static constexpr const char* SKIN = "UpgradeDetailSkin";
    static constexpr int LAYOUT_WIDTH = 1136, LAYOUT_HEIGHT = 640;
    static constexpr double BODY_X = 148, BODY_Y = 20;
    static constexpr double VIEW_SCALE = 0.6, VIEW_X = 40, VIEW_Y = 150;
    static constexpr double TITLE_X = 300, TITLE_Y = 80;
    static constexpr double TIME_X = 410, TIME_Y = 200;
    static constexpr double COIN_X = 452, STONE_X = 632, COST_Y = 240;
    static constexpr double DETAIL_X = 280, DETAIL_Y = 310;
    static constexpr double OK_X = 60, OK_Y = 530;
    static constexpr uint32_t OK_COOLDOWN = 300;

    UpgradeDetailWin();
    ~UpgradeDetailWin() override;

    const protocol::city::BuildingPtr& building() const { return building_; }
    // Fills the window for the building (at its current level); null empties it but the preview.
    void setBuilding(protocol::city::BuildingPtr b);

    rt::DisplayObjectPtr getControlsByID(int32_t id) override;
    void scrollToControls(const rt::DisplayObjectPtr&) override {}
    void setScrollEnabled(bool enabled) override;

    // The parts, for the tests.
    const std::shared_ptr<city::MapBuilding>& buildingView() const { return buildingView_; }
    const std::shared_ptr<rt::Bitmap>& titleImage() const { return titleImage_; }
    const std::shared_ptr<rt::Bitmap>& timeImage() const { return timeImage_; }
    const std::shared_ptr<rt::Bitmap>& coinImage() const { return coinImage_; }
    const std::shared_ptr<rt::Bitmap>& stoneImage() const { return stoneImage_; }
    const std::shared_ptr<rt::TextField>& txPrebuilding() const { return txPrebuilding_; }
    const std::shared_ptr<utils::BitmapButton>& pbOK() const { return pbOK_; }
    const rt::DisplayObjectPtr& pbClose() const { return pbClose_; }
    const std::shared_ptr<interfaces::IUpgradeDetailInfo>& detail() const { return detail_; }
    const std::shared_ptr<rt::Sprite>& detailHolder() const { return detailHolder_; }
    const model::config::building::BuildingBase* nextLevelInfo() const { return nextLevelInfo_.get(); }

private:
    void checkCost();
    void checkPrebuilding();
    void onClick(rt::Event& e);
    void onAdded();
    void onRemoved();

    std::shared_ptr<rt::Sprite> body_;
    std::shared_ptr<rt::MovieClip> skin_;
    rt::DisplayObjectPtr pbClose_;
    std::shared_ptr<rt::TextField> txPrebuilding_;
    std::shared_ptr<city::MapBuilding> buildingView_;
    std::shared_ptr<rt::Bitmap> titleImage_, timeImage_, coinImage_, stoneImage_;
    std::shared_ptr<utils::BitmapButton> pbOK_;
    std::shared_ptr<rt::Sprite> detailHolder_;
    std::shared_ptr<interfaces::IUpgradeDetailInfo> detail_;
    protocol::city::BuildingPtr building_;
    std::shared_ptr<model::config::building::BuildingBase> nextLevelInfo_;
};

}  // namespace view::build
