#pragma once
// The science centre's info panel: a research card per soldier category (those of the barracks of
// the highest level can be chosen), the food and time the chosen card's next level costs, the
// running research with its bar counting once a second, and OK, cancel and quick finish. The
// server holds the research; the unit cache's events redraw the panel.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Callback.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "view/build/BaseBuildingDetailInfo.h"

namespace com::mirastel::components::button {
class PushButton;
}
namespace com::mirastel::components::progressBar {
class TransparentProgressBar;
}
namespace model::config::unit {
class UnitTypeVo;
}
namespace view::unit {
class ResearchCard;
class UnitIcon;
}  // namespace view::unit
namespace view::utils {
class BitmapButton;
class VSwipePane;
}  // namespace view::utils

namespace view::build {

class ScienceDetailInfo : public BaseBuildingDetailInfo {
public:
    static constexpr const char* SKIN = "ScienceDetailSkin";
    static constexpr int32_t FULL_LIST_LEVEL = 60;
    static constexpr int32_t TICK_MS = 1000;
    static constexpr double CARD_SCALE = 0.6, CARD_SPACE = 126;
    static constexpr uint32_t RED = 0xFF0000, WHITE = 0xFFFFFF;

    ScienceDetailInfo();
    ~ScienceDetailInfo() override;

    const std::vector<std::shared_ptr<unit::ResearchCard>>& cards() const { return cards_; }
    const std::shared_ptr<unit::ResearchCard>& selectedCard() const { return selected_; }
    const std::shared_ptr<utils::VSwipePane>& cardList() const { return pane_; }
    const std::shared_ptr<rt::TextField>& txMaxLevel() const { return txMaxLevel_; }
    const std::shared_ptr<rt::TextField>& txTime() const { return txTime_; }
    const std::shared_ptr<rt::TextField>& txResourceFood() const { return txFood_; }
    const std::shared_ptr<com::mirastel::components::progressBar::TransparentProgressBar>& mcProgressBar() const { return bar_; }
    const std::shared_ptr<unit::UnitIcon>& icon() const { return icon_; }
    const std::shared_ptr<com::mirastel::components::button::PushButton>& pbCancel() const { return pbCancel_; }
    const std::shared_ptr<com::mirastel::components::button::PushButton>& pbFinishUpdataNow() const { return pbFinish_; }
    const std::shared_ptr<utils::BitmapButton>& pbOK() const { return pbOK_; }
    bool ticking() const;

private:
    void buildCards();
    void onCardClick(rt::Event& e);
    void drawCost(const std::shared_ptr<const model::config::unit::UnitTypeVo>& next);
    void drawResearch();
    void showBar(bool on);
    void onTick();
    rt::Callback tick();
    void onAdded();
    void onRemoved();
    void detach();

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::TextField> txMaxLevel_, txTime_, txFood_;
    rt::DisplayObjectPtr mcProgressBackground_, mcProgressBarSkin_;
    std::shared_ptr<com::mirastel::components::progressBar::TransparentProgressBar> bar_;
    std::shared_ptr<unit::UnitIcon> icon_;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbCancel_, pbFinish_;
    std::shared_ptr<utils::BitmapButton> pbOK_;
    std::shared_ptr<utils::VSwipePane> pane_;
    std::vector<std::shared_ptr<unit::ResearchCard>> cards_;
    std::shared_ptr<unit::ResearchCard> selected_;
};

}  // namespace view::build
