#pragma once
// The armies of other players marching against the own city, newest first: one row each while its
// arrival has not passed. Refreshes on every warning update while on the stage.
#include <memory>
#include <vector>

#include "platform/display/MovieClip.h"
#include "view/utils/FullScreenWin.h"
#include "view/worldMap/EarlyWarningItem.h"

namespace com::mirastel::components::button {
class PushButton;
}
namespace view::utils {
class VSwipePane;
}

namespace view::worldMap {

class EarlyWarningWin : public view::utils::FullScreenWin {
public:
    static constexpr const char* SKIN = "EarlyWarningSkin";
    static constexpr double LIST_X = 170, LIST_Y = 200, ROW_SPACE = 80, PAGE_WIDTH = 800, PAGE_HEIGHT = 305;

    EarlyWarningWin();
    ~EarlyWarningWin() override;

    const std::shared_ptr<utils::VSwipePane>& swipePane() const { return swipePane_; }
    // The rows handed to the list at the last refresh.
    const std::vector<std::shared_ptr<EarlyWarningItem>>& itemList() const { return itemList_; }
    const std::shared_ptr<com::mirastel::components::button::PushButton>& pbClose() const { return pbClose_; }

private:
    void refresh();
    void onAdded();
    void onRemoved();

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbClose_;
    std::shared_ptr<utils::VSwipePane> swipePane_;
    std::vector<std::shared_ptr<EarlyWarningItem>> itemList_;
    // Every row made so far, reused from one refresh to the next.
    std::vector<std::shared_ptr<EarlyWarningItem>> rows_;
};

}  // namespace view::worldMap
