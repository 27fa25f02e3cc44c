#pragma once
// The arena ranking pop-up: the arena rank list on a recycled list of rows, about five visible.
// The list is held sparsely by RankDataCache; the window asks for the rows it is about to show,
// at most MAX_NUM_ITEMS at a time, when it is shown (around the own rank) and whenever the first
// shown row changes. It keeps no record of requests on their way: a range with empty places is
// asked for again at each change. Without an arena list it shows an empty list and asks nothing.
#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace com::mirastel::components::button {
class PushButton;
}
namespace model::rank {
class RankVo;
}
namespace view::utils {
class VScrollPane;
}

namespace view::arena {

class ArenaRankWin : public rt::Sprite {
public:
    static constexpr const char* SKIN = "ArenaRankSkin";
    static constexpr int MAX_NUM_ITEMS = 20;
    static constexpr int ROW_SPACE = 70;
    static constexpr double PANE_WIDTH = 580, PANE_HEIGHT = 323;

    ArenaRankWin();
    ~ArenaRankWin() override;

    // Hands the arena list to the rows and asks for the range around the own place when any of
    // it is empty.
    void resetToMyRank();

    const std::shared_ptr<utils::VScrollPane>& scrollPane() const { return scrollPane_; }
    const std::shared_ptr<com::mirastel::components::button::PushButton>& pbClose() const { return pbClose_; }

private:
    void onAdded();
    void onRemoved();
    void showRows(const model::rank::RankVo& list);
    // One request for [start, end) when any place in it is empty.
    void requestIfEmpty(const model::rank::RankVo& list, int start, int end);

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<utils::VScrollPane> scrollPane_;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbClose_;
};

}  // namespace view::arena
