#pragma once
// The tavern's info panel: a card per hero of the hero table in rows of three, each marked
// recruited, visitable at the tavern's level (with its visit progress) or locked; the gold price
// of the selected hero's common visit; the common, high and ten visits with their checks; and the
// hero's detail window. The server decides every visit; the hero cache's events redraw the cards.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "view/build/BaseBuildingDetailInfo.h"

namespace view::hero {
class HeroCard;
}
namespace view::utils {
class BitmapButton;
class VSwipePane;
}  // namespace view::utils

namespace view::build {

class TavernDetailInfo : public BaseBuildingDetailInfo {
public:
    static constexpr const char* SKIN = "TavernDetailSkin";
    static constexpr int CARDS_PER_ROW = 3;
    static constexpr double CARD_SPACE = 116, ROW_SPACE = 150;
    static constexpr int32_t HIGH_VISIT_DIAMONDS = 200;
    static constexpr int32_t TEN_VISIT_DIAMONDS = 1888;
    static constexpr int32_t TEN_THOUSAND_ABOVE = 9999;

    TavernDetailInfo();
    ~TavernDetailInfo() override;

    // A visit price: above 9999 in units of ten thousand, cut (not rounded), followed by "万".
    static std::string priceText(int32_t goldCost);
    // The recruit limit at a tavern level: its row's, or the row one level lower's where that is 0.
    static int32_t recruitLimit(int32_t level);

    const std::shared_ptr<rt::TextField>& txNeedGold() const { return txNeedGold_; }
    const std::shared_ptr<rt::Bitmap>& countImage() const { return count_; }
    const std::shared_ptr<utils::VSwipePane>& heroList() const { return pane_; }
    const std::vector<std::shared_ptr<hero::HeroCard>>& cards() const { return cards_; }
    const std::shared_ptr<hero::HeroCard>& selectedCard() const { return selected_; }
    const std::shared_ptr<utils::BitmapButton>& pbVisit() const { return pbVisit_; }
    const std::shared_ptr<utils::BitmapButton>& pbRecruit() const { return pbRecruit_; }
    const std::shared_ptr<utils::BitmapButton>& pbTenVisit() const { return pbTenVisit_; }
    const std::shared_ptr<utils::BitmapButton>& pbDetail() const { return pbDetail_; }

protected:
    void updateView() override;

private:
    void drawCards();
    void onCardClick(rt::Event& e);
    void select(const std::shared_ptr<hero::HeroCard>& card);
    void updateButtons();
    int32_t selectedHeroID() const;
    bool bagFull(int32_t freeNeeded) const;
    void onVisit();
    void onRecruit();
    void onTenVisit();
    void onDetail();
    void listenItemAdded();
    void stopItemAdded();
    void onAdded();
    void onRemoved();

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::TextField> txNeedGold_;
    std::shared_ptr<rt::Bitmap> count_;
    std::shared_ptr<utils::VSwipePane> pane_;
    std::vector<std::shared_ptr<hero::HeroCard>> cards_;
    std::shared_ptr<hero::HeroCard> selected_;
    std::shared_ptr<utils::BitmapButton> pbVisit_, pbRecruit_, pbTenVisit_, pbDetail_;
    int32_t limit_ = 0;
};

}  // namespace view::build
