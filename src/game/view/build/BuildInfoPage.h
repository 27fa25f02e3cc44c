#pragma once
// The page of the building window: one tab per building family (the shown one lit), the building
// as the map draws it, its level and description, the upgrade count-down or the upgrade button,
// and below them the info panel of the building's type. Before the end of the tutorial the page
// ignores its own clicks; the tutorial reaches the panels' named controls through it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "com/mirastel/components/button/PushButton.h"
#include "interfaces/IBuildingDetailInfo.h"
#include "interfaces/IGuideWindow.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "protocol/city/BuildingMessage.h"

namespace view::city {
class MapBuilding;
}
namespace view::utils {
class BitmapButton;
class SwipePane;
class TimeCounter;
}  // namespace view::utils

namespace view::build {

class BuildInfoPage : public rt::Sprite, public interfaces::IGuideWindow {
public:
    static constexpr const char* SKIN = "BuildInfoSkin";
    static constexpr double PREVIEW_SCALE = 0.6;
    // Where the page puts the building, its level, the count-down, the upgrade button and the panel.
    static constexpr double PREVIEW_X = 60, PREVIEW_Y = 150;
    static constexpr double LEVEL_X = 70, LEVEL_Y = 200;
    static constexpr double COUNTER_X = 760, COUNTER_Y = 150;
    static constexpr double UPGRADE_X = 840, UPGRADE_Y = 160;
    static constexpr double PANEL_X = 20, PANEL_Y = 250;

    BuildInfoPage();
    ~BuildInfoPage() override;

    // Shows the building at the plot position; no building there, or an empty plot, shows the
    // town hall. The flag picks a port panel; "" lets the alliance state pick.
    void showBuildingInfo(int32_t position = -1, const std::string& portFlag = "");

    const std::shared_ptr<interfaces::IBuildingDetailInfo>& detailInfo() const { return detailInfo_; }
    const protocol::city::BuildingPtr& building() const { return building_; }
    int32_t selectedTab() const { return selectedTab_; }

    rt::DisplayObjectPtr getControlsByID(int32_t id) override;
    void scrollToControls(const rt::DisplayObjectPtr& control) override;
    void setScrollEnabled(bool enabled) override;

    // The page's parts, for the window and for tests.
    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }
    std::shared_ptr<com::mirastel::components::button::PushButton> tab(int32_t typeId) const;
    const std::shared_ptr<rt::TextField>& txDescription() const { return txDescription_; }
    const std::shared_ptr<city::MapBuilding>& preview() const { return preview_; }
    const std::shared_ptr<rt::Bitmap>& levelImage() const { return levelImage_; }
    const std::shared_ptr<utils::TimeCounter>& countdown() const { return countdown_; }
    const std::shared_ptr<utils::BitmapButton>& pbUpgrade() const { return pbUpgrade_; }

private:
    void selectTab(int32_t typeId);
    void updateUpgradeState();
    void updateDetail(const std::string& portFlag);
    void onClick(rt::Event& e);
    void onTab(int32_t typeId);
    void showUpgradeWin();
    void unwireGuideUpgrade();
    // The scrolled list of the tavern's or the barracks' panel when one is shown.
    std::shared_ptr<utils::SwipePane> panelList() const;
    // The tab family of a type: the three resource buildings share the gold mine's tab.
    static int32_t tabOf(int32_t typeId);

    std::shared_ptr<rt::MovieClip> skin_;
    std::map<int32_t, std::shared_ptr<com::mirastel::components::button::PushButton>> tabs_;
    std::shared_ptr<rt::TextField> txDescription_;
    std::shared_ptr<city::MapBuilding> preview_;
    std::shared_ptr<rt::Bitmap> levelImage_;
    std::shared_ptr<utils::TimeCounter> countdown_;
    std::shared_ptr<utils::BitmapButton> pbUpgrade_;
    protocol::city::BuildingPtr building_;
    std::shared_ptr<interfaces::IBuildingDetailInfo> detailInfo_;
    int32_t selectedTab_ = 0;
    bool guideUpgradeWired_ = false;
};

}  // namespace view::build
