#pragma once
// The report row of one world-map battle: a picture of its WorldMapBattleResultView, drawn anew
// each time the report is set (the view is not kept), and the replay button, hidden for an
// attack won without a battle.
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "protocol/cardBattle/WorldMapBattleReportMessage.h"

namespace com::mirastel::components::button {
class PushButton;
}

namespace view::cardBattle {

class WorldMapBattleResultItem : public rt::Sprite {
public:
    static constexpr const char* REPLAY_BUTTON = "ReplayButton";
    using Report = std::shared_ptr<const protocol::cardBattle::WorldMapBattleReportMessage>;

    WorldMapBattleResultItem();

    const Report& battleResult() const { return battleResult_; }
    void setBattleResult(Report report);

    const std::shared_ptr<rt::Bitmap>& picture() const { return picture_; }
    const std::shared_ptr<com::mirastel::components::button::PushButton>& pbReplay() const { return pbReplay_; }

private:
    Report battleResult_;
    std::shared_ptr<rt::Bitmap> picture_;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbReplay_;
};

}  // namespace view::cardBattle
