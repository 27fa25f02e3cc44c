#pragma once
// The barracks' info panel: the population the shown barracks gives, a training card per soldier
// category of the game (those of the barracks of the highest level can be chosen), a slider for
// the number to train with its food and gold cost, and OK, which trains at that top barracks
// whichever barracks is shown.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "protocol/city/BuildingMessage.h"
#include "view/build/BaseBuildingDetailInfo.h"

namespace com::mirastel::components::button {
class PushButton;
}
namespace com::mirastel::components::slider {
class Slider;
}
namespace model::unit {
class UnitVo;
}
namespace view::unit {
class UnitDetailCard;
}
namespace view::utils {
class BitmapButton;
class VSwipePane;
}  // namespace view::utils

namespace view::build {

class BarrackDetailInfo : public BaseBuildingDetailInfo {
public:
    static constexpr const char* SKIN = "BarrackDetailSkin";
    // The row whose categories are every category of the game.
    static constexpr int32_t FULL_LIST_LEVEL = 60;
    static constexpr double CARD_SCALE = 0.6, CARD_SPACE = 126;
    static constexpr uint32_t RED = 0xFF0000, GREEN = 0x00FF00;

    BarrackDetailInfo();
    ~BarrackDetailInfo() override;

    const std::shared_ptr<rt::Bitmap>& populationImage() const { return population_; }
    const std::shared_ptr<utils::VSwipePane>& unitList() const { return pane_; }
    const std::vector<std::shared_ptr<unit::UnitDetailCard>>& cards() const { return cards_; }
    const std::shared_ptr<unit::UnitDetailCard>& selectedCard() const { return selected_; }
    const std::shared_ptr<const model::unit::UnitVo>& chosenUnit() const { return chosen_; }
    const protocol::city::BuildingPtr& topBarrack() const { return topBarrack_; }
    const std::shared_ptr<com::mirastel::components::slider::Slider>& mcSlider() const { return slider_; }
    const std::shared_ptr<com::mirastel::components::button::PushButton>& leftBar() const { return leftBar_; }
    const std::shared_ptr<com::mirastel::components::button::PushButton>& rightBar() const { return rightBar_; }
    const std::shared_ptr<rt::TextField>& txSliderCount() const { return txSliderCount_; }
    const std::shared_ptr<rt::TextField>& txResourceFood() const { return txFood_; }
    const std::shared_ptr<rt::TextField>& txResourceGoldCoins() const { return txGold_; }
    const std::shared_ptr<utils::BitmapButton>& pbOK() const { return pbOK_; }

protected:
    void updateView() override;

private:
    void buildCards();
    void onCardClick(rt::Event& e);
    void updateSlider();
    void updateTexts();
    void tellIfFull() const;
    void onAdded();
    void onRemoved();

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::Bitmap> population_;
    std::shared_ptr<utils::VSwipePane> pane_;
    std::vector<std::shared_ptr<unit::UnitDetailCard>> cards_;
    std::shared_ptr<unit::UnitDetailCard> selected_;
    std::shared_ptr<const model::unit::UnitVo> chosen_;
    protocol::city::BuildingPtr topBarrack_;
    std::shared_ptr<com::mirastel::components::slider::Slider> slider_;
    std::shared_ptr<com::mirastel::components::button::PushButton> leftBar_, rightBar_;
    std::shared_ptr<rt::TextField> txSliderCount_, txFood_, txGold_;
    std::shared_ptr<utils::BitmapButton> pbOK_;
};

}  // namespace view::build
