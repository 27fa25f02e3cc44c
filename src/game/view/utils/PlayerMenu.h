#pragma once
// The pop-up menu on another player: friend items by the friend list, officer items by both
// players' places in the own alliance. One menu, reused by every show; it sits on the tip layer
// with its right edge at the tap and its bottom 50 px below it, moved onto the screen where that
// would put part of it off it.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/social/PlayerVo.h"
#include "view/utils/Menu.h"

namespace view::utils {

class PlayerMenu : public Menu {
public:
    static constexpr const char* BACKGROUND = "RightBubble";
    static constexpr double WIDTH = 235;
    static constexpr int SPACE = 61;
    static constexpr int PADDING = 10;
    static constexpr double BELOW_TAP = 50;

    PlayerMenu();

    // Builds the menu on first use, fills it for `player` and puts it on the tip layer at the
    // tap's stage position.
    static std::shared_ptr<PlayerMenu> show(std::shared_ptr<model::social::PlayerVo> player, int x, int y);
    // The one menu; null before the first show.
    static const std::shared_ptr<PlayerMenu>& instance() { return _instance; }

    const std::shared_ptr<model::social::PlayerVo>& player() const { return _player; }
    // Rebuilds the items; null leaves the menu empty.
    void setPlayer(std::shared_ptr<model::social::PlayerVo> player);
    // The item ids in their order.
    std::vector<int32_t> itemIDs() const;
    // The player's job and alliance as the menu reads them: from the own member list when the
    // player is in it, else from the record.
    int32_t playerJob() const { return job_; }
    int32_t playerAllianceID() const { return allianceID_; }

    static void resetForTests() { _instance.reset(); }

protected:
    std::shared_ptr<BitmapButton> createItem(int id) override;
    void updateSize() override;
    void doFunc(int id) override;

private:
    void showDetail() const;

    static inline std::shared_ptr<PlayerMenu> _instance;
    std::shared_ptr<model::social::PlayerVo> _player;
    int32_t job_ = 0;
    int32_t allianceID_ = 0;
};

}  // namespace view::utils
