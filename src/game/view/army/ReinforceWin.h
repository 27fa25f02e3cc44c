#pragma once
// The allies' heroes stationed at the own port, one row per ally (in the order the allies first
// appear in the list), each with a send-back button. Follows the port list while on the stage.
#include <memory>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace com::mirastel::components::button {
class PushButton;
}
namespace view::utils {
class VSwipePane;
}

namespace view::army {

class ReinforceItem;

class ReinforceWin : public rt::Sprite {
public:
    static constexpr const char* SKIN = "ReinforceSkin";
    static constexpr double ROW_SPACE = 240, PANE_WIDTH = 900, PANE_HEIGHT = 358;
    // The least gap between a row taller than ROW_SPACE and the next.
    static constexpr double ROW_GAP = 10;
    using Button = std::shared_ptr<com::mirastel::components::button::PushButton>;

    ReinforceWin();
    ~ReinforceWin() override;

    // The rows the pane shows now.
    std::vector<std::shared_ptr<ReinforceItem>> rows() const;
    const std::shared_ptr<utils::VSwipePane>& swipePane() const { return swipePane_; }
    const Button& pbOK() const { return pbOK_; }
    const Button& pbClose() const { return pbClose_; }

private:
    void redraw();
    void close();
    void stopFollowing();

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<utils::VSwipePane> swipePane_;
    std::vector<std::shared_ptr<ReinforceItem>> itemList_;
    Button pbOK_, pbClose_;
};

}  // namespace view::army
