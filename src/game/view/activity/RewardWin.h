#pragma once
// The monthly check-in calendar: the server date of its opening, 31 day cells in a grid of 7 x 5 (day d in cell
// d + 1), the check-in count, the five chests of 5 to 25 days with their claimed markers, and the
// check-in and paid re-check-in buttons. Built once by the main game layer; while on the stage it
// follows the check-in state. The client checks nothing before sending: the server decides.
#include <array>
#include <cstdint>
#include <memory>

#include "com/mirastel/components/button/PushButton.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace view::utils {
class BitmapButton;
}

namespace view::activity {

class RewardGrid;

class RewardWin : public rt::Sprite {
public:
    using ButtonPtr = std::shared_ptr<com::mirastel::components::button::PushButton>;
    static constexpr const char* SKIN = "RewardSkin";
    static constexpr int COLUMNS = 7, ROWS = 5, CELLS = COLUMNS * ROWS, DAYS = 31;
    static constexpr int CHESTS = 5;
    static constexpr double CELL_WIDTH = 84, CELL_HEIGHT = 72;
    // Diamonds of a re-check-in by the re-check-ins already bought this month.
    static constexpr std::array<int32_t, 3> monthlyRecheckCost{50, 100, 150};

    RewardWin();
    ~RewardWin() override;

    // The confirmation text of a re-check-in at the price of now.
    static std::string recheckQuestion();
    void refresh();

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txDate, txCheckIn;
    ButtonPtr pbClose;
    // Chests 0 to 4 (5, 10, 15, 20 and 25 days) and their claimed markers.
    std::array<ButtonPtr, CHESTS> chests;
    std::array<rt::DisplayObjectPtr, CHESTS> markers;
    std::shared_ptr<view::utils::BitmapButton> pbCheckIn, pbReCheckIn;
    std::array<std::shared_ptr<RewardGrid>, CELLS> cells;

    // The cell of day d (1 to 31).
    const std::shared_ptr<RewardGrid>& cellOfDay(int d) const { return cells[static_cast<size_t>(d + 1)]; }

private:
    void onAdded();
    void onRemoved();
    void onCheckIn();
    void onReCheckIn();

    bool listening_ = false;
};

}  // namespace view::activity
