// A battle whose line was lost, for the whole client against tools/localserver: a round reply or a
// start reply cut part-way, the game server restarted, a stall, the line closed while the move's
// count-down runs. After Reconnect the battle is over: the player is back on the main game layer
// (never in a battle window with its buttons away), and the army fights a second battle.
#include <gtest/gtest.h>

#include <string>

#include "controller/ArenaController.h"
#include "enum/BattleTypeEnum.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/army/ArmyVo.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "platform/display/Stage.h"
#include "protocol/ReplyCommand.h"
#include "support/LocalServerProcess.h"
#include "support/LostLine.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/cardBattle/Counter.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"

namespace {

using enums::BattleTypeEnum;
using managers::StageManager;
using protocol::ReplyCommand;
using testsupport::LineLoss;

enum class Battle { Copy, Arena, WorldMap };
const char* battleName(Battle b) {
    switch (b) {
        case Battle::Copy: return "copy";
        case Battle::Arena: return "arena";
        case Battle::WorldMap: return "world map";
    }
    return "?";
}

// Where the line is lost.
enum class When {
    AtStart,       // the start reply (a cut) or just after the battle window opened
    InRound,       // the round reply of the first Fight is cut
    InCountDown,   // the move's count-down runs out while the line is down
};

struct Case {
    const char* name;
    LineLoss loss;
    Battle battle;
    When when;
    int cutCommand;  // for CutReply
    size_t cutBytes;
};

class LostLineBattleTest : public testsupport::LostLineTest, public ::testing::WithParamInterface<Case> {
protected:
    static std::shared_ptr<view::cardBattle::CardBattleWin> window() { return StageManager::cardBattleWin(); }
    static bool battleShown() { return window()->stage() && window()->battle(); }
    static bool controlsShown() { return battleShown() && window()->buttonRow()->mouseChildren() && !window()->isPlayingFight(); }
    static bool onMainLayer() {
        return StageManager::currentLayer() == StageManager::builtUILayer() && !window()->stage();
    }
    static int32_t armyStatus(int32_t index) {
        auto army = model::army::ArmyDataCache::getInstance()->getArmyByIndex(index);
        return army ? army->status : -1;
    }
    bool questionShown() {
        auto tips = StageManager::tipLayer();
        return tips->confirmWin() && tips->confirmWin()->parent();
    }
    // Starts the battle; with `commanded`, the player takes control and the window shows it.
    void start(Battle b, bool commanded) {
        switch (b) {
            case Battle::Copy:
                ASSERT_NO_FATAL_FAILURE(goToStoryCopy(2));
                break;
            case Battle::Arena:
                ASSERT_TRUE(server->command("arena open", [this] { frameAfter(33); }));
                break;
            case Battle::WorldMap:
                ASSERT_TRUE(server->command("fight 1001 0", [this] { frameAfter(33); }));
                break;
        }
        if (!commanded) return;
        if (b != Battle::Copy) {
            // The question whether the player commands the battle.
            ASSERT_TRUE(until([this] { return questionShown(); }));
            clickConfirmOK();
        }
        ASSERT_TRUE(until([] { return battleShown(); }));
    }
    void joinArena() {
        ASSERT_TRUE(controller::ArenaController::getInstance()->joinArena(0));
        ASSERT_TRUE(until([] { return armyStatus(0) == 6; }));
    }
};

TEST_P(LostLineBattleTest, AfterReconnectTheBattleIsOverAndTheArmyFightsAgain) {
    const Case c = GetParam();
    SCOPED_TRACE(std::string(lineLossName(c.loss)) + ", " + battleName(c.battle));
    if (c.battle == Battle::Arena) {
        ASSERT_NO_FATAL_FAILURE(joinArena());
    }
    if (c.loss == LineLoss::CutReply) {
        ASSERT_NO_FATAL_FAILURE(armCut(c.cutCommand, c.cutBytes));
    }
    if (c.loss == LineLoss::CutReply && c.when == When::AtStart) {
        // The start reply itself is lost or cut: the line closes under the start, before the
        // player can answer the question of an arena battle.
        ASSERT_NO_FATAL_FAILURE(start(c.battle, false));
    } else {
        ASSERT_NO_FATAL_FAILURE(start(c.battle, true));
        ASSERT_TRUE(until([] { return controlsShown(); })) << "the player has control";
        switch (c.when) {
            case When::InRound:
                click(window()->pbFight());
                break;
            case When::InCountDown:
                ASSERT_NO_FATAL_FAILURE(loseLine(c.loss));
                // The count-down runs out under the disconnect window: the move cannot go out.
                ASSERT_TRUE(gameTime(15000, [] { return !window()->counter()->stage(); }));
                break;
            case When::AtStart:
                ASSERT_NO_FATAL_FAILURE(loseLine(c.loss));
                break;
        }
    }
    ASSERT_TRUE(reconnect());
    // A question about a battle of the old line that is still up: the player takes control.
    if (questionShown()) clickConfirmOK();

    // The battle is over: back on the main game layer, with no question left about it.
    EXPECT_TRUE(gameTime(3000, [this] { return onMainLayer() && !questionShown(); }))
        << "battle window " << (window()->stage() ? "shown" : "gone") << ", buttons "
        << (battleShown() && window()->buttonRow()->mouseChildren() ? "on" : "off");
    EXPECT_FALSE(battleShown() && !window()->buttonRow()->mouseChildren()) << "a battle window without its buttons";

    // A second battle of the same army starts and is commanded.
    if (c.battle == Battle::Copy) {
        ASSERT_TRUE(gameTime(5000, [] { return armyStatus(0) == 1; })) << "the army is home";
    }
    ASSERT_NO_FATAL_FAILURE(start(c.battle, true));
    EXPECT_TRUE(until([] { return controlsShown() && window()->battle()->hasEnemyCards(); })) << "the second battle goes on";
}

const Case kCases[] = {
    {"F2_RoundReplyCut", LineLoss::CutReply, Battle::Copy, When::InRound, ReplyCommand::CMD_S2C_ONE_FIGHT_CARD_END, 12},
    {"F3_ServerRestartedInACopy", LineLoss::Restart, Battle::Copy, When::AtStart, 0, 0},
    {"F4_CopyStartLost", LineLoss::CutReply, Battle::Copy, When::AtStart, ReplyCommand::CMD_S2C_START_COPYSCENE, 0},
    {"N2_WorldMapCountDownOnAClosedLine", LineLoss::Close, Battle::WorldMap, When::InCountDown, 0, 0},
    {"N2_ArenaCountDownOnAClosedLine", LineLoss::Close, Battle::Arena, When::InCountDown, 0, 0},
    {"N3_ArenaEnemyCardsCut", LineLoss::CutReply, Battle::Arena, When::AtStart, ReplyCommand::CMD_S2C_SEND_ENEMY_HERO_DATA, 10},
    {"N4_ServerRestartedInAWorldMapBattle", LineLoss::Restart, Battle::WorldMap, When::AtStart, 0, 0},
    {"N5_StallInACopy", LineLoss::Stall, Battle::Copy, When::AtStart, 0, 0},
    {"N5_StallInAWorldMapBattle", LineLoss::Stall, Battle::WorldMap, When::AtStart, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, LostLineBattleTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
