#pragma once
// The strip of building types that can go on a free plot (or the port on the port's place), one
// tile each, over the city scene. A tap on a tile asks the city controller to build that type
// there, unless the press ended a drag of the list; any tap in the window closes it. It is also a
// tutorial window: a step hands out single tiles (or the three resource tiles as one group) and,
// while it lasts, only the tiles it wired react.
#include <cstdint>
#include <memory>
#include <vector>

#include "interfaces/IGuideWindow.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace rt {
class Event;
}

namespace view::utils {
class HSwipePane;
}

namespace view::build {

class NewBuildingButton;

class NewBuildingWin : public rt::Sprite, public interfaces::IGuideWindow {
public:
    static constexpr const char* SKIN = "NewBuildingWinSkin";
    static constexpr double BUTTON_SPACE = 230;
    static constexpr double LIST_X = 30, LIST_Y = 250, TILE_TOP = 87;
    static constexpr double PAGE_WIDTH_WIDE = 902, PAGE_WIDTH = 690, PAGE_HEIGHT = 360;
    static constexpr int LAYOUT_WIDTH = 1136, LAYOUT_HEIGHT = 640;

    NewBuildingWin();
    ~NewBuildingWin() override;

    // The plot the list is for: 1-32 a ground plot, 0 the port's place. Each write rebuilds it.
    void setPosition(int32_t position);
    int32_t position() const { return position_; }

    rt::DisplayObjectPtr getControlsByID(int32_t id) override;
    void scrollToControls(const rt::DisplayObjectPtr& control) override;
    void setScrollEnabled(bool enabled) override;

    const std::vector<std::shared_ptr<NewBuildingButton>>& tiles() const { return tiles_; }
    std::shared_ptr<NewBuildingButton> tile(int32_t buildingID) const;
    const std::shared_ptr<utils::HSwipePane>& list() const { return list_; }
    // The resource tiles gathered for their tutorial step; null outside it.
    const std::shared_ptr<rt::Sprite>& group() const { return group_; }
    bool tapWired() const { return tapWired_; }

private:
    void rebuild();
    void onTap(rt::Event& e);
    void wireTap(bool on);
    void wireTile(int32_t buildingID, bool on);
    void makeGroup();
    void dropGroup();

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<utils::HSwipePane> list_;
    std::vector<std::shared_ptr<NewBuildingButton>> tiles_;
    std::shared_ptr<rt::Sprite> group_;
    std::weak_ptr<rt::DisplayObject> talk_;
    int32_t position_ = 0;
    bool tapWired_ = false;
};

}  // namespace view::build
