#pragma once
// The battle window. Placeholder until the battle scene is built: a full-screen window with its
// name that keeps the battle it was handed.
#include <memory>

#include "view/utils/FullScreenWin.h"

namespace model::cardBattle {
class BattleVo;
}

namespace view::cardBattle {

class CardBattleWin : public view::utils::FullScreenWin {
public:
    CardBattleWin() : FullScreenWin("CardBattleWin") {}

    void playBattle(std::shared_ptr<model::cardBattle::BattleVo> battle, bool isReplay = false,
                    bool isLocalSimulate = false) {
        battle_ = std::move(battle);
        isReplay_ = isReplay;
        isLocalSimulate_ = isLocalSimulate;
        ++battlesPlayed_;
    }
    const std::shared_ptr<model::cardBattle::BattleVo>& battle() const { return battle_; }
    bool isReplay() const { return isReplay_; }
    bool isLocalSimulate() const { return isLocalSimulate_; }
    int battlesPlayed() const { return battlesPlayed_; }

private:
    std::shared_ptr<model::cardBattle::BattleVo> battle_;
    bool isReplay_ = false;
    bool isLocalSimulate_ = false;
    int battlesPlayed_ = 0;
};

}  // namespace view::cardBattle
