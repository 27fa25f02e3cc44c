#pragma once
// The alliance emblem picker: the emblems 1 to the emblem count in rows of four on a vertical
// swipe pane. A tap on an emblem hands it to the port's alliance form and closes the picker.
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace com::mirastel::components::button {
class PushButton;
}
namespace view::utils {
class VSwipePane;
}

namespace view::alliance {

class AllianceIcon;

class AllianceIconWin : public rt::Sprite {
public:
    static constexpr const char* SKIN = "AllianceIconSkin";
    static inline int ICON_PER_GROUP = 4;
    static constexpr double ICON_SPACE = 100;
    static constexpr double PANE_WIDTH = 376, PANE_HEIGHT = 275;

    // Without a count, the emblem count of the alliance configuration.
    explicit AllianceIconWin(std::optional<int> iconCount = std::nullopt);

    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index) { _selectedIndex = index; }

    const std::shared_ptr<utils::VSwipePane>& swipePane() const { return swipePane_; }
    const std::shared_ptr<com::mirastel::components::button::PushButton>& pbClose() const { return pbClose_; }
    // Every emblem, in number order.
    const std::vector<std::shared_ptr<AllianceIcon>>& icons() const { return icons_; }

private:
    void choose(int id);

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<utils::VSwipePane> swipePane_;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbClose_;
    std::vector<std::shared_ptr<AllianceIcon>> icons_;
    int _selectedIndex = 1;
};

}  // namespace view::alliance
