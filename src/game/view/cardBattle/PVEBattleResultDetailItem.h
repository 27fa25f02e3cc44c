#pragma once
// The report row of one story-copy run (its levels merged): the win or loss background, the
// stage and result, the time, the soldiers lost, the resources won, the drops on a horizontal
// swipe pane, and the replay button. Setting the report redraws the row.
#include <memory>

#include "model/cardBattle/PVEBattleReportVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace com::mirastel::components::button {
class PushButton;
}
namespace view::utils {
class HSwipePane;
}

namespace view::cardBattle {

class PVEBattleResultDetailItem : public rt::Sprite {
public:
    static constexpr const char* SKIN = "BattleResultInfoSkin";
    static constexpr double DROP_PANE_WIDTH = 469, DROP_PANE_HEIGHT = 49, DROP_SPACE = 70;

    // The backgrounds shared by the copy and world-map rows.
    static rt::BitmapDataPtr WIN_BG();
    static rt::BitmapDataPtr LOSE_BG();

    PVEBattleResultDetailItem();

    const std::shared_ptr<model::cardBattle::PVEBattleReportVo>& battleResult() const { return battleResult_; }
    void setBattleResult(std::shared_ptr<model::cardBattle::PVEBattleReportVo> report);

    const std::shared_ptr<rt::Bitmap>& background() const { return background_; }
    const std::shared_ptr<rt::TextField>& txTitle() const { return txTitle_; }
    const std::shared_ptr<rt::TextField>& txTime() const { return txTime_; }
    const std::shared_ptr<rt::Sprite>& lostUnits() const { return lostUnits_; }
    const std::shared_ptr<rt::Sprite>& resources() const { return resources_; }
    const std::shared_ptr<utils::HSwipePane>& drops() const { return drops_; }
    const std::shared_ptr<com::mirastel::components::button::PushButton>& pbReplay() const { return pbReplay_; }

private:
    void redraw();

    std::shared_ptr<model::cardBattle::PVEBattleReportVo> battleResult_;
    std::shared_ptr<rt::Bitmap> background_;
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::TextField> txTitle_, txTime_;
    std::shared_ptr<rt::Sprite> lostUnits_, resources_;
    std::shared_ptr<utils::HSwipePane> drops_;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbReplay_;
};

}  // namespace view::cardBattle
