#pragma once
// The achievements window: the unclaimed achievements, finished ones first (each met goal in
// front of those met before it), then the unfinished ones in display order; rebuilt at each
// opening. A tap on a claimable row claims it (every tap sends, until a refresh marks it). While
// open it redraws a listed row on its update and plays the king's level-up effect over its
// content for 2000 ms with the close button disabled; a level-up within that time re-arms the
// timer and keeps the one effect playing.
#include <cstdint>
#include <memory>
#include <vector>

#include "com/mirastel/components/button/PushButton.h"
#include "platform/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace effect {
class EffectPlayer;
}
namespace view::utils {
class VSwipePane;
}

namespace view::task {

class AchievementItem;

class AchievementWin : public rt::Sprite {
public:
    static constexpr const char* SKIN = "AchievementSkin";
    static constexpr const char* LEVEL_UP_EFFECT = "app:/effect/kingUpgreadEffect.eff";
    static constexpr int32_t LEVEL_UP_TIME = 2000;
    static constexpr double ROW_PITCH = 90;

    AchievementWin();
    ~AchievementWin() override;

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbClose;
    std::shared_ptr<view::utils::VSwipePane> swipePane;
    // The rows of this opening, top first.
    const std::vector<std::shared_ptr<AchievementItem>>& rows() const { return rows_; }
    // The level-up effect while it plays, else null.
    const std::shared_ptr<effect::EffectPlayer>& levelUpEffect() const { return levelUpEffect_; }

private:
    void onAdded();
    void onRemoved();
    void buildRows();
    void onUpdate(rt::Event& e);
    void onRowClick(rt::Event& e);
    void onKingLevelUp();
    void onLevelUpEnd();

    std::vector<std::shared_ptr<AchievementItem>> rows_;
    std::shared_ptr<effect::EffectPlayer> levelUpEffect_;
    bool listening_ = false;
};

}  // namespace view::task
