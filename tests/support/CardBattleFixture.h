#pragma once
// The battle data fixture on a 1136 x 640 stage with the packaged assets, the frame loop and the
// player's input path, the tutorial over, VIP 1 and 20 bag slots: battles built in the test and
// shown through StageManager.playCardBattle, presses and clicks at stage points, frames on the
// fake clock.
#include <memory>
#include <string>
#include <vector>

#include "model/cardBattle/BattleVo.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "support/BattleFixture.h"

namespace view::cardBattle {
class CardBattleWin;
}

namespace testsupport {

class CardBattleTest : public BattleDataTest {
protected:
    using BattlePtr = std::shared_ptr<model::cardBattle::BattleVo>;
    using HeroPtr = std::shared_ptr<model::hero::HeroVo>;

    void SetUp() override;
    void TearDown() override;

    // A monster hero with `count` soldiers of unit 11 (infantry).
    static HeroPtr enemy(int32_t count);
    // Battle 16 of army 0 (heroes 1, 3, 4) of `type`; instance 5 and copy 12 for copies; one enemy
    // card per entry of `enemies` with that many soldiers (none: the enemy is not known yet).
    BattlePtr battle(int32_t type, const std::vector<int32_t>& enemies, bool isAttacker = true);
    std::shared_ptr<view::cardBattle::CardBattleWin> window();
    // Shown through StageManager, then 400 ms for the hand-over's button tween.
    std::shared_ptr<view::cardBattle::CardBattleWin> show(const BattlePtr& b, bool replay = false,
                                                          bool simulate = false);

    void press(double x, double y) { input->pointerDown(0, x, y); }
    void moveTo(double x, double y) { input->pointerMove(0, x, y); }
    void release(double x, double y) { input->pointerUp(0, x, y); }
    void click(double x, double y) {
        press(x, y);
        release(x, y);
    }
    void clickOn(const rt::DisplayObject& target);
    // Press at `from`, four moves to `to` 20 ms apart, release there.
    void drag(rt::Point from, rt::Point to);
    void runFor(int total, int ms = 20);
    // Records the types of `types` dispatched on `target`, with ":battle" when one is attached.
    void listen(rt::EventDispatcher& target, const std::vector<std::string>& types);
    // The request of a battle order for army 0 with those five lines.
    static Bytes orderBytes(const std::vector<int32_t>& lines);

    rt::StagePtr stage;
    std::unique_ptr<rt::InputManager> input;
    std::vector<std::string> seen;
    std::string savedDevice;
};

}  // namespace testsupport
