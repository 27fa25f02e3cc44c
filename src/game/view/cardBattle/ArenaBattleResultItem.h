#pragma once
// The report row of one arena battle: "VS." and the enemy's name up to its first "_", the score
// change as "-" (a defeat) or "+" and its absolute value in digits with the medal, and the replay
// button. Setting the report redraws the row.
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "protocol/cardBattle/ArenaBattleReportMessage.h"

namespace com::mirastel::components::button {
class PushButton;
}

namespace view::cardBattle {

class ArenaBattleResultItem : public rt::Sprite {
public:
    static constexpr const char* SKIN = "ArenaBattleResultInfoSkin";
    using Report = std::shared_ptr<const protocol::cardBattle::ArenaBattleReportMessage>;

    ArenaBattleResultItem();

    const Report& battleResult() const { return battleResult_; }
    void setBattleResult(Report report);

    const std::shared_ptr<rt::TextField>& txArena() const { return txArena_; }
    const std::shared_ptr<rt::Bitmap>& scoreImage() const { return scoreImage_; }
    const std::shared_ptr<rt::Bitmap>& medal() const { return medal_; }
    const std::shared_ptr<com::mirastel::components::button::PushButton>& pbReplay() const { return pbReplay_; }

private:
    void redraw();

    Report battleResult_;
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::TextField> txArena_;
    std::shared_ptr<rt::Bitmap> scoreImage_, medal_;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbReplay_;
};

}  // namespace view::cardBattle
