#pragma once
// The compensation-gift window: one row per gift still to be claimed, ascending by gift id. It
// listens to the activity cache for its whole life and rebuilds its rows on each compensation
// update and at each opening.
#include <memory>
#include <vector>

#include "com/mirastel/components/button/PushButton.h"
#include "platform/display/MovieClip.h"
#include "view/activity/ActivityWinFrame.h"

namespace view::utils {
class VSwipePane;
}

namespace view::activity {

class RecieveItem;

class RecieveWin : public ActivityWinFrame {
public:
    static constexpr const char* SKIN = "RecieveWinSkin";
    static constexpr double ROW_PITCH = 85;

    RecieveWin();
    ~RecieveWin() override;

    std::shared_ptr<view::utils::VSwipePane> swipePane;
    const std::vector<std::shared_ptr<RecieveItem>>& rows() const { return rows_; }

private:
    void refresh();

    std::vector<std::shared_ptr<RecieveItem>> rows_;
};

}  // namespace view::activity
