// A battle's end window when the line is lost, for the whole client against tools/localserver. The
// drop claim's answer cut (the bag update that follows the claim, or the claim's OK): after
// Reconnect the player is on the main game layer, never in the end window, and the bag holds the
// drops once. The line lost before the claim: the end window stays and its claim goes out on the
// new line; a server that lost the drops with a restart refuses it, and the refusal leaves the
// window too. Arena and world-map end windows lead home after a lost line as well. Each case ends
// with a second battle of the same kind.
#include <gtest/gtest.h>

#include <string>

#include "controller/ArenaController.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/army/ArmyVo.h"
#include "model/cardBattle/BattleVo.h"
#include "model/item/ItemDataCache.h"
#include "platform/display/Stage.h"
#include "protocol/ReplyCommand.h"
#include "support/LocalServerProcess.h"
#include "support/LostLine.h"
#include "view/cardBattle/BattleEndWin.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/cardBattle/PrizeEquipItem.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"

namespace {

using managers::StageManager;
using protocol::ReplyCommand;
using testsupport::LineLoss;

enum class Battle { Copy, Arena, WorldMap };

// When the line goes, and how.
enum class Loss {
    BagUpdateCut,   // the claim's bag update is lost, and the line with it
    ClaimOkCut,     // the bag update came, the claim's OK is lost with the line
    RestartAtEnd,   // the game server restarts while the end window is up, before the claim
    CloseAtEnd,     // the server closes the line while the end window is up, before the claim
};

struct Case {
    const char* name;
    const char* user;
    Battle battle;
    Loss loss;
    bool home;        // Home, else Return
    int dropsKept;    // what the bag gains for good
};

class LostLineClaimTest : public testsupport::LostLineTest, public ::testing::WithParamInterface<Case> {
protected:
    std::string userName() const override { return GetParam().user; }

    static std::shared_ptr<view::cardBattle::CardBattleWin> window() { return StageManager::cardBattleWin(); }
    static std::shared_ptr<view::cardBattle::BattleEndWin> endWin() { return window()->battleEndWin(); }
    static bool endShown() { return window()->stage() && endWin()->parent() == window().get(); }
    static bool onMainLayer() {
        return StageManager::currentLayer() == StageManager::builtUILayer() && !window()->stage();
    }
    static bool controlsShown() {
        return window()->stage() && window()->battle() && window()->battle()->hasEnemyCards() &&
               window()->buttonRow()->mouseChildren() && !window()->isPlayingFight();
    }
    static int32_t armyStatus(int32_t index) {
        auto army = model::army::ArmyDataCache::getInstance()->getArmyByIndex(index);
        return army ? army->status : -1;
    }
    static size_t bagSize() { return model::item::ItemDataCache::getInstance()->allEquips().size(); }
    bool questionShown() {
        auto tips = StageManager::tipLayer();
        return tips->confirmWin() && tips->confirmWin()->parent();
    }

    // Starts the battle and takes its command.
    void start(Battle b) {
        switch (b) {
            case Battle::Copy:
                ASSERT_TRUE(gameTime(10000, [] { return armyStatus(0) == 1; })) << "the army is home";
                ASSERT_NO_FATAL_FAILURE(goToStoryCopy(20));
                break;
            case Battle::Arena:
                ASSERT_TRUE(controller::ArenaController::getInstance()->joinArena(0));
                ASSERT_TRUE(until([] { return armyStatus(0) == 6; }));
                ASSERT_TRUE(server->command("arena open", [this] { frameAfter(33); }));
                break;
            case Battle::WorldMap:
                ASSERT_TRUE(server->command("fight 1001 0", [this] { frameAfter(33); }));
                break;
        }
        if (b != Battle::Copy) {
            ASSERT_TRUE(until([this] { return questionShown(); })) << "the question whether to command it";
            clickConfirmOK();
        }
        ASSERT_TRUE(gameTime(10000, [] { return controlsShown(); })) << "the battle's controls";
    }
    // Auto to the battle's end window; its army is home (or back in the arena's queue) by then.
    void playToTheEnd() {
        click(window()->pbAuto());
        ASSERT_TRUE(gameTime(180000, [] { return endShown(); })) << "the end window";
        ASSERT_TRUE(endWin()->battleResult());
    }
};

TEST_P(LostLineClaimTest, TheEndWindowNeverOutlivesItsClaimAndTheDropsComeOnce) {
    const Case c = GetParam();
    ASSERT_NO_FATAL_FAILURE(start(c.battle));
    ASSERT_NO_FATAL_FAILURE(playToTheEnd());
    const size_t bagBefore = bagSize();
    auto end = endWin();
    if (c.battle == Battle::Copy) {
        ASSERT_EQ(end->prizeEquipItems().size(), 3u) << "the copy's drops";
    }
    auto leave = [&] { click(c.home ? end->pbHome() : end->pbReturn()); };

    switch (c.loss) {
        case Loss::BagUpdateCut:
        case Loss::ClaimOkCut:
            ASSERT_NO_FATAL_FAILURE(armCut(c.loss == Loss::BagUpdateCut ? ReplyCommand::CMD_S2C_REFESHATTRIB_BAG
                                                                        : ReplyCommand::CMD_S2C_GET_DROPITEM_OK,
                                           0));
            leave();
            ASSERT_TRUE(reconnect());
            break;
        case Loss::RestartAtEnd:
        case Loss::CloseAtEnd:
            ASSERT_NO_FATAL_FAILURE(loseLine(c.loss == Loss::RestartAtEnd ? LineLoss::Restart : LineLoss::Close));
            ASSERT_TRUE(reconnect());
            // A notice of the entry may lie over it (the arena's reward): its OK first.
            if (auto tip = StageManager::tipLayer()->tipWin(); tip && tip->parent()) click(tip->pbOK);
            settledFrames(10);
            // Nothing was claimed on the old line: the window stays for the claim.
            ASSERT_TRUE(endShown()) << "the end window waits for its claim";
            EXPECT_TRUE(tapReaches(c.home ? end->pbHome() : end->pbReturn()));
            leave();
            break;
    }

    // On the main game layer (Return's copy list over it when the claim was answered on the new
    // line), not in the end window.
    EXPECT_TRUE(gameTime(5000, [] { return onMainLayer(); }))
        << "end window " << (endShown() ? "shown" : "gone") << ", battle window " << (window()->stage() ? "shown" : "gone");
    EXPECT_FALSE(endShown());
    // The drops once: the entry's bag, or the claim's own update, holds what the server gave.
    EXPECT_TRUE(gameTime(3000, [&] { return bagSize() == bagBefore + static_cast<size_t>(c.dropsKept); }))
        << "bag " << bagSize() << ", before the claim " << bagBefore;
    settledFrames(30);
    EXPECT_EQ(bagSize(), bagBefore + static_cast<size_t>(c.dropsKept));

    // The same kind of battle again.
    if (auto ui = StageManager::uiLayer(); ui->currentOpenedWin()) ui->closeAll();
    settledFrames(20);
    ASSERT_NO_FATAL_FAILURE(start(c.battle));
}

const Case kCases[] = {
    {"CopyBagUpdateCut_Home", "dan", Battle::Copy, Loss::BagUpdateCut, true, 3},
    {"CopyClaimOkCut_Return", "dan", Battle::Copy, Loss::ClaimOkCut, false, 3},
    {"CopyClaimOkCut_Home", "dan", Battle::Copy, Loss::ClaimOkCut, true, 3},
    // The restarted server no longer holds the drops: it refuses the claim, and the refusal leaves.
    {"CopyRestartBeforeTheClaim_Home", "dan", Battle::Copy, Loss::RestartAtEnd, true, 0},
    {"CopyCloseBeforeTheClaim_Return", "dan", Battle::Copy, Loss::CloseAtEnd, false, 3},
    {"WorldMapCloseAtTheEnd_Home", "ann", Battle::WorldMap, Loss::CloseAtEnd, true, 0},
    {"ArenaCloseAtTheEnd_Home", "ann", Battle::Arena, Loss::CloseAtEnd, true, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, LostLineClaimTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
