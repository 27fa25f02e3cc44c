#pragma once
// The battle window, a stand-in until the battle scene is built: the battle it plays, its cards
// and rounds listed as text, and Fight, which plays the living cards of the player's first five
// slots on lines 0 to 4. It follows the battle data: new rounds and enemy cards are listed, the
// next level is asked for when a level ends, the level's battle takes over when it starts, and
// the end window shows the result after the battle end.
#include <cstdint>
#include <memory>
#include <string>

#include "view/utils/FullScreenWin.h"

namespace com::mirastel::components::button {
class PushButton;
}
namespace model::cardBattle {
class BattleVo;
}
namespace rt {
class TextField;
}

namespace view::cardBattle {

class BattleEndWin;

class CardBattleWin : public view::utils::FullScreenWin {
public:
    CardBattleWin();
    ~CardBattleWin() override;

    void playBattle(std::shared_ptr<model::cardBattle::BattleVo> battle, bool isReplay = false,
                    bool isLocalSimulate = false);
    const std::shared_ptr<model::cardBattle::BattleVo>& battle() const { return battle_; }
    bool isReplay() const { return isReplay_; }
    bool isLocalSimulate() const { return isLocalSimulate_; }
    int battlesPlayed() const { return battlesPlayed_; }

    // The terrain of that story copy (its row's terrain; 0 without a row).
    void setCopyTerrain(int32_t copyID);
    int32_t copyTerrain() const { return terrain_; }
    // Created on first use.
    const std::shared_ptr<BattleEndWin>& battleEndWin();

    std::string text() const;
    const std::shared_ptr<com::mirastel::components::button::PushButton>& fightButton() const { return btnFight_; }

private:
    void listen();
    void refresh();
    void onFight();

    std::shared_ptr<model::cardBattle::BattleVo> battle_;
    bool isReplay_ = false;
    bool isLocalSimulate_ = false;
    int battlesPlayed_ = 0;
    int32_t terrain_ = 0;
    std::shared_ptr<BattleEndWin> battleEndWin_;
    std::shared_ptr<rt::TextField> txBattle_;
    std::shared_ptr<com::mirastel::components::button::PushButton> btnFight_;
};

}  // namespace view::cardBattle
