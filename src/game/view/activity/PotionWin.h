#pragma once
// The stamina-potion window: today's remaining potions in the blue digits and the one potion card
// in a horizontal list. It follows the role's other data while on the stage; it does not check the
// remaining count (the card asks at 0 too, the server decides).
#include <memory>

#include "com/mirastel/components/button/PushButton.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "view/activity/ActivityWinFrame.h"

namespace view::utils {
class HSwipePane;
}

namespace view::activity {

class PotionCardView;

class PotionWin : public ActivityWinFrame {
public:
    static constexpr const char* SKIN = "PotionWinSkin";
    static constexpr double CARD_PITCH = 265;

    PotionWin();
    ~PotionWin() override;

    std::shared_ptr<rt::Bitmap> remainNumber;
    std::shared_ptr<view::utils::HSwipePane> swipePane;
    // Null until the first refresh.
    const std::shared_ptr<PotionCardView>& card() const { return card_; }

private:
    void onAdded();
    void onRemoved();
    void refresh();

    std::shared_ptr<PotionCardView> card_;
    bool listening_ = false;
};

}  // namespace view::activity
