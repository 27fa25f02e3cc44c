// Battles against tools/localserver with the sample world, driven through the real client: a
// story copy fought in the battle window to its drops, a surrender, a quick battle, the report
// lists of the game entry with replays, and the arena from joining to the reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Main.h"
#include "controller/ArenaController.h"
#include "controller/CardBattleController.h"
#include "enum/BattleResultEnum.h"
#include "enum/BattleTypeEnum.h"
#include "events/CardBattleEvent.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/army/ArmyVo.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "model/hero/HeroVo.h"
#include "model/item/EquipVo.h"
#include "model/item/ItemDataCache.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/Stage.h"
#include "support/GameSession.h"
#include "support/LocalServerProcess.h"
#include "support/Golden.h"
#include "com/mirastel/components/button/PushButton.h"
#include "view/cardBattle/BattleEndWin.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/cardBattle/HeroSlot.h"
#include "view/cardBattle/SceneEffectLayer.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"

namespace {

using controller::CardBattleController;
using events::CardBattleEvent;
using managers::StageManager;
using model::army::ArmyDataCache;
using model::cardBattle::CardBattleDataCache;

// Each test starts something through a controller or a click, then polls with until() until the
// client's caches or the battle window show the server's answer, and only then checks values. The
// small helpers read the shared singletons afresh at every call, so a polled condition sees each
// change. fight() works on the battle currently shown, so tests wait for showing() and for the
// enemy cards before calling it. Replays are followed through replayStarts, which a listener on
// the battle cache raises between SetUp and TearDown.
class BattlesIntegrationTest : public testsupport::GameSessionTest {
protected:
    bool waitForCity() const override { return false; }
    void SetUp() override {
        // A fatal assertion leaves only the function it stands in. The macro makes this SetUp stop
        // as well when the base one failed, so the cache is not used without a session.
        ASSERT_NO_FATAL_FAILURE(GameSessionTest::SetUp());
        // The arena reports wait for the enemy's name.
        ASSERT_TRUE(until([] { return CardBattleDataCache::getInstance()->arenaBattleReportList().size() == 1; }));
        // The lambda captures this fixture while the cache is a singleton, so the listener has to
        // go before the fixture does. TearDown removes it with the same event, owner and key.
        CardBattleDataCache::getInstance()->addEventListener(CardBattleEvent::BATTLE_REPLAY_START, this, "replays",
                                                            [this](rt::Event&) { ++replayStarts; });
    }
    void TearDown() override {
        // gtest runs TearDown even after SetUp stopped at a fatal failure, so the cache may not
        // exist yet. The listener goes before the base class takes the session down.
        if (CardBattleDataCache::hasInstance())
            CardBattleDataCache::getInstance()->removeEventListener(CardBattleEvent::BATTLE_REPLAY_START, this, "replays");
        GameSessionTest::TearDown();
    }
    // One client frame step of 33 ms. It is handed to the server helpers as the callback to run
    // while they wait, so that the client's clock goes on during that time.
    void pump() { clock().advance(33); }
    static std::shared_ptr<view::cardBattle::CardBattleWin> window() { return StageManager::cardBattleWin(); }
    // The order matters: the window may be missing, may exist without being on display, or may
    // have no battle yet. Once this is true, a test can use window()->battle() without a null
    // check.
    static bool showing() { return window() && window()->parent() && window()->battle(); }
    // A missing army gives -1, which equals none of the states the tests wait for, so a poll
    // simply goes on. Those states are 5 during a copy, 6 after joining the arena and 1 once the
    // army is back. hero() has no such fallback, and its callers dereference the result directly.
    static int32_t armyStatus(int32_t index) {
        auto army = ArmyDataCache::getInstance()->getArmyByIndex(index);
        return army ? army->status : -1;
    }
    static model::hero::HeroDataCache::HeroPtr hero(int32_t id) {
        return model::hero::HeroDataCache::getInstance()->getHeroByID(id);
    }
    static CardBattleDataCache::ResultPtr lastResult() { return CardBattleDataCache::getInstance()->getLastBattleResult(); }
    // Fight in the battle window until the battle shown has `rounds` rounds.
    void fight(size_t rounds) {
        // The battle is held from before the click because the end of a level puts another battle
        // into the window. The count below must be read from the battle that was fought, not from
        // its successor, whose round list starts empty.
        auto battle = window()->battle();
        // The previous round has played back and control is the player's again.
        ASSERT_TRUE(until([] { return !window()->isPlayingFight() && window()->buttonRow()->mouseChildren(); }));
        click(window()->pbFight());
        // `rounds` is the total of this battle, not the number to add: a level of two rounds is
        // fought with fight(1) and then fight(2). A count that starts above it would never match.
        ASSERT_TRUE(until([&] { return battle->roundList.size() == rounds; }));
    }

    // Frames of the fake clock for `ms`.
    void wait(int ms) {
        // The division rounds down, so 1000 ms become 30 frames, or 990 ms. The condition counts
        // itself down at each poll and turns true at the 30th, which relies on until() checking it
        // once per frame.
        int frames = ms / 33;
        ASSERT_TRUE(until([&] { return --frames <= 0; }));
    }
    // What moves with the number of frames waited for the server goes: leaves and the light's turn.
    static void still() {
        // This is the last step before each picture, with no frame in between, since a further
        // frame could move these parts again.
        window()->sceneEffectLayer()->setTerrain(0);
        window()->battleEndWin()->bgLight()->setRotation(0);
    }

    // Counted from SetUp on and never reset within a test, so the tests compare it with running
    // totals: 1 after the first replay, 2 after the second.
    int replayStarts = 0;
};

TEST_F(BattlesIntegrationTest, ATwoLevelCopyIsFoughtInTheBattleWindowToItsDrops) {
    auto* role = model::role::RoleDataCache::getInstance();
    // Taken before the copy starts, because the start already costs stamina and the end changes
    // the rest. The checks below are differences from these values, so they do not depend on the
    // sample world's exact figures.
    const int32_t gold = role->goldCoins(), power = role->physicalPower(), exp = hero(1)->experience;
    const size_t bag = model::item::ItemDataCache::getInstance()->allEquips().size();
    ASSERT_TRUE(CardBattleController::getInstance()->startCopy(0, 2));
    ASSERT_TRUE(until([] { return showing() && window()->battle()->hasEnemyCards(); }));
    EXPECT_EQ(role->physicalPower(), power - 5) << "the copy's stamina";
    EXPECT_EQ(armyStatus(0), 5);
    EXPECT_EQ(hero(1)->status, 5);
    auto first = window()->battle();
    EXPECT_EQ(first->level, 0);
    EXPECT_EQ(first->myCardsNums(), 2);
    EXPECT_EQ(first->enemyCards().size(), 4u) << "the copy row's four monsters of level 1";
    // Each enemy card is the copy row's monster with its soldiers, and its slot shows it.
    for (size_t i = 0; i < first->enemyCards().size(); ++i) {
        const auto& card = first->enemyCards()[i];
        ASSERT_TRUE(card);
        EXPECT_EQ(card->id, 102) << i;
        EXPECT_EQ(card->unitID(), 100) << i;
        EXPECT_EQ(card->unitCount(), 40) << i;
        EXPECT_GT(card->maxLife(), 0) << i;
        // The slot must hold the battle's own card object; an equal copy would not pass.
        EXPECT_EQ(window()->enemyHeroSlots()[i]->hero(), card) << i;
    }

    fight(1);
    const auto& round = *first->roundList[0];
    ASSERT_EQ(round.skillResults.size(), 1u);
    ASSERT_EQ(round.skillResults[0].targets.size(), 2u);
    EXPECT_EQ(round.skillResults[0].targets[1].damage, 40);
    EXPECT_TRUE(round.skillResults[0].targets[1].isDead);
    // The player has two cards, so indexes 0 and 1 fill the first two of the five places and -1
    // marks the three left empty.
    EXPECT_EQ(round.attackerPlayedList, (std::vector<int32_t>{0, 1, -1, -1, -1})) << "the cards the window played";
    EXPECT_EQ(round.fightResults.size(), 2u);
    fight(2);
    // The level end makes the window ask for the next level, whose battle takes over.
    ASSERT_TRUE(until([&] { return window()->battle() != first && window()->battle()->hasEnemyCards(); }));
    EXPECT_EQ(window()->battle()->level, 1);
    // Both levels share one instanceID, although each is a battle with its own rounds. The report
    // lookup and the replay request further down find the run by this id.
    EXPECT_EQ(window()->battle()->instanceID, first->instanceID);
    EXPECT_EQ(window()->battle()->enemyCards().size(), 3u);

    fight(1);
    // The end window object can be reached before it is shown, so being open is judged by its
    // parent being the battle window.
    ASSERT_TRUE(until([] { return window()->battleEndWin()->parent() == window().get(); }));
    auto result = lastResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->result, enums::BattleResultEnum::BIG_WIN);
    EXPECT_EQ(result->gold, 1000);
    EXPECT_EQ(result->stone, 600);
    ASSERT_TRUE(result->dropList);
    EXPECT_EQ(*result->dropList, (std::vector<int32_t>{102, 201, 301}));
    EXPECT_TRUE(until([&] { return role->goldCoins() == gold + 1000; }));
    EXPECT_TRUE(ArmyDataCache::getInstance()->copyIsFinished(2));
    // The hero's experience and soldiers are read right after this without a wait of their own, so
    // the army's return has to be seen first. With 20 soldiers at the start and 8 lost, 12 remain.
    ASSERT_TRUE(until([] { return armyStatus(0) == 1; })) << "the army comes home";
    EXPECT_EQ(hero(1)->experience, exp + 60);
    EXPECT_EQ(hero(1)->unitCount(), 12) << "8 of its 20 soldiers lost";
    auto* cache = CardBattleDataCache::getInstance();
    ASSERT_TRUE(until([&] { return cache->pveBattleReportList().size() == 2; })) << "the run's report beside run 7";
    // Searched by id rather than by place, so the test does not depend on whether new reports go
    // to the front or the back of the list.
    auto run = std::find_if(cache->pveBattleReportList().begin(), cache->pveBattleReportList().end(),
                            [&](const auto& r) { return r->instanceID == first->instanceID; });
    ASSERT_NE(run, cache->pveBattleReportList().end());
    EXPECT_EQ((*run)->battleIDs.size(), 2u);
    EXPECT_EQ((*run)->goldCoins, 1000) << "the run's gold once";

    click(window()->battleEndWin()->pbHome());
    ASSERT_TRUE(until([] { return StageManager::currentLayer() == StageManager::uiLayer(); })) << "the drops taken, back home";
    std::vector<int32_t> ids;
    for (const auto& equip : model::item::ItemDataCache::getInstance()->allEquips()) ids.push_back(equip->id);
    // Being fatal, this check also guards the next line: with at least three ids in the list,
    // end() - 3 stays inside it. The drops are expected at the end, in the order of the drop list.
    ASSERT_EQ(ids.size(), bag + 3);
    EXPECT_EQ(std::vector<int32_t>(ids.end() - 3, ids.end()), (std::vector<int32_t>{102, 201, 301}));
    EXPECT_FALSE(CardBattleController::getInstance()->hasPendingReward());

    // The run just fought replays from its report.
    CardBattleController::getInstance()->requestPVEBattleReplay(first->instanceID);
    ASSERT_TRUE(until([this] { return replayStarts == 1; }));
    // Levels count from 0, so 1 is the second level, which was won in a single round above.
    auto replayed = cache->getPVEReplayByIDAndLevel(first->instanceID, 1);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->roundList.size(), 1u);
    EXPECT_EQ(replayed->time, (*run)->battleTime);
}

TEST_F(BattlesIntegrationTest, ASurrenderEndsTheCopyAsAFailAndAQuickBattleFightsItToTheEnd) {
    auto* controller = CardBattleController::getInstance();
    ASSERT_TRUE(controller->startCopy(0, 1));
    ASSERT_TRUE(until([] { return showing() && window()->battle()->hasEnemyCards(); }));
    fight(1);
    ASSERT_TRUE(controller->surrender(0));
    // No battle has ended in this session yet, so lastResult() is null at first and is tested
    // before the army's status.
    ASSERT_TRUE(until([] { return lastResult() && armyStatus(0) == 1; }));
    EXPECT_EQ(lastResult()->result, enums::BattleResultEnum::FAIL);
    EXPECT_EQ(lastResult()->gold, 0);
    // A lost copy still carries a drop list, but an empty one. The pointer is tested first so that
    // a missing list fails the check instead of crashing.
    EXPECT_TRUE(lastResult()->dropList && lastResult()->dropList->empty());
    // The end window opens once the round under way has played back.
    ASSERT_TRUE(until([] { return window()->battleEndWin()->parent() == window().get(); }));
    click(window()->battleEndWin()->pbHome());
    ASSERT_TRUE(until([] { return StageManager::currentLayer() == StageManager::uiLayer(); }));

    auto* role = model::role::RoleDataCache::getInstance();
    const int32_t gold = role->goldCoins();
    ASSERT_TRUE(controller->startCopy(0, 1));
    // The window may still hold the surrendered battle, which has its enemy cards too. That one
    // has a round already, so the empty round list tells the new battle from it.
    ASSERT_TRUE(until([] { return showing() && window()->battle()->roundList.empty() && window()->battle()->hasEnemyCards(); }));
    auto battle = window()->battle();
    fight(1);
    ASSERT_TRUE(controller->trustee(0));
    // The surrendered copy's result is still the last one here. It makes the dereference valid,
    // but only a matching battle id shows that the new battle has ended.
    ASSERT_TRUE(until([&] { return lastResult()->battleID == battle->id && armyStatus(0) == 1; }));
    EXPECT_EQ(battle->roundList.size(), 3u) << "the two remaining rounds at once";
    EXPECT_EQ(lastResult()->result, enums::BattleResultEnum::WIN);
    EXPECT_TRUE(until([&] { return role->goldCoins() == gold + 500; }));
}

TEST_F(BattlesIntegrationTest, TheEntryBringsTheReportListsAndAReplayAskedTwiceIsSentOnce) {
    auto* cache = CardBattleDataCache::getInstance();
    ASSERT_EQ(cache->pveBattleReportList().size(), 1u) << "the two levels of run 7 in one report";
    EXPECT_EQ(cache->pveBattleReportList()[0]->instanceID, 7);
    EXPECT_EQ(cache->arenaBattleReportList()[0]->arenaScore, -12);
    ASSERT_TRUE(until([&] { return cache->worldMapBattleReportList().size() == 2; })) << "after their enemies' names too";
    std::set<int32_t> enemies;
    // A set makes the comparison independent of the order in which the enemies' names arrived; the
    // size of 2 was checked before, so a duplicate could not hide.
    for (const auto& r : cache->worldMapBattleReportList()) enemies.insert(r->enemyID);
    EXPECT_EQ(enemies, (std::set<int32_t>{3002, 3004}));

    auto* controller = CardBattleController::getInstance();
    controller->requestPVEBattleReplay(7);
    ASSERT_TRUE(until([this] { return replayStarts == 1; }));
    EXPECT_TRUE(server->waitFor("replay sent 9001", [this] { pump(); }));
    ASSERT_TRUE(until([] { return showing(); }));
    EXPECT_TRUE(window()->isReplay());
    auto level1 = cache->getPVEReplayByIDAndLevel(7, 1);
    ASSERT_TRUE(level1);
    EXPECT_EQ(level1->id, 9002);
    controller->requestPVEBattleReplay(7);
    // Checked without until(): the event has to fire inside the call itself, which a request to
    // the server could not achieve.
    EXPECT_EQ(replayStarts, 2) << "from the cache at once";
    // That nothing is sent can only be shown over a limited time, so the client keeps running for
    // 500 ms and the line must not turn up.
    EXPECT_FALSE(server->waitFor("replay sent", [this] { pump(); }, std::chrono::milliseconds(500)));

    controller->requestPVPBattleReplay(9101);
    ASSERT_TRUE(until([this] { return replayStarts == 3; }));
    auto arena = cache->getPVPReplayByID(9101);
    ASSERT_TRUE(arena);
    EXPECT_EQ(arena->myCards().size(), 2u);
    EXPECT_EQ(arena->enemyCards().size(), 4u);
    ASSERT_EQ(arena->roundList.size(), 1u);
    EXPECT_EQ(arena->roundList[0]->skillResults[0].targets.size(), 1u);
}

TEST_F(BattlesIntegrationTest, AnArmyJoinsTheArenaFightsWhenItOpensIsRewardedAndLeaves) {
    auto* arena = controller::ArenaController::getInstance();
    auto* cache = CardBattleDataCache::getInstance();
    auto tips = StageManager::tipLayer();
    ASSERT_TRUE(until([&] { return cache->arenaBattleReportList().size() == 1; }));
    ASSERT_TRUE(arena->joinArena(0));
    ASSERT_TRUE(until([] { return armyStatus(0) == 6; }));
    EXPECT_EQ(hero(2)->status, 6);

    ASSERT_TRUE(server->command("arena open", [this] { pump(); }));
    ASSERT_TRUE(until([&] { return cache->isArenaTime(); }));
    // The fight asks whether the player takes control; refusing leaves it to the server.
    ASSERT_TRUE(until([&] { return tips->confirmWin() && tips->confirmWin()->parent(); }));
    click(tips->confirmWin()->pbCancel);
    ASSERT_TRUE(until([] { return lastResult() && lastResult()->battleType == enums::BattleTypeEnum::ARENA; }));
    EXPECT_EQ(lastResult()->result, enums::BattleResultEnum::WIN);
    EXPECT_EQ(lastResult()->arenaScore, 15);
    ASSERT_TRUE(until([&] { return tips->tipWin() && tips->tipWin()->parent(); })) << "the reward row's tip";
    // Only the amount is searched for, so the rest of the tip's wording is free to change.
    EXPECT_NE(tips->tipWin()->txContent->text().find("1000"), std::string::npos) << tips->tipWin()->txContent->text();
    EXPECT_TRUE(until([&] { return cache->arenaBattleReportList().size() == 2; }));
    click(tips->tipWin()->pbOK);

    ASSERT_TRUE(server->command("wait 77", [this] { pump(); }));
    ASSERT_TRUE(until([&] { return cache->lastReinforceBattleID == 77 && cache->hasNextBattle; }));
    ASSERT_TRUE(server->command("arena close", [this] { pump(); }));
    ASSERT_TRUE(until([&] { return !cache->isArenaTime(); }));

    // Leaving asks for confirmation first. The same window served the earlier question, so its
    // parent, not its existence, shows that it is open again, and the army is released only after
    // OK.
    arena->quitArena();
    ASSERT_TRUE(until([&] { return tips->confirmWin() && tips->confirmWin()->parent(); }));
    click(tips->confirmWin()->pbOK);
    ASSERT_TRUE(until([] { return armyStatus(0) == 1; }));
    EXPECT_EQ(hero(2)->status, 1);
}

TEST_F(BattlesIntegrationTest, GoldenTheBattleWindowAndTheEndWindowsOfAWonAndALostCopy) {
    ASSERT_TRUE(CardBattleController::getInstance()->startCopy(0, 2));
    ASSERT_TRUE(until([] { return showing() && window()->battle()->hasEnemyCards(); }));
    auto first = window()->battle();
    ASSERT_TRUE(until([] { return window()->buttonRow()->mouseChildren(); }));
    // Clicked directly instead of through fight(1), because the picture needs the moment while the
    // round is still playing, which the next wait looks for.
    click(window()->pbFight());
    // The round's cards on their lines with the badges, before the skills begin.
    ASSERT_TRUE(until([] { return window()->isPlayingFight() && window()->badgeContainer()->visible(); }));
    wait(1000);  // the slots' fades end; the skills begin 2000 ms after the round came
    // Checked again after the wait: if the skills had begun by now, the picture would show another
    // phase of the round.
    ASSERT_TRUE(window()->badgeContainer()->visible());
    still();
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "battle_window_round"));

    // The round clicked by hand counts as the first, so the total asked for is 2. fight() itself
    // waits until that round has played back.
    fight(2);
    ASSERT_TRUE(until([&] { return window()->battle() != first && window()->battle()->hasEnemyCards(); }));
    fight(1);
    ASSERT_TRUE(until([] { return window()->battleEndWin()->parent() == window().get(); }));
    auto end = window()->battleEndWin();
    // The gold shown runs up to its final amount, so the picture has to wait until the first
    // counter equals the result's gold.
    ASSERT_TRUE(until([&] { return end->resShown()[0] == end->battleResult()->gold; }));
    wait(5000);  // level-ups and their rising attributes
    still();
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "battle_end_won_copy"));
    click(end->pbHome());
    ASSERT_TRUE(until([] { return StageManager::currentLayer() == StageManager::uiLayer(); }));

    ASSERT_TRUE(CardBattleController::getInstance()->startCopy(0, 1));
    ASSERT_TRUE(until([] { return showing() && window()->battle()->hasEnemyCards(); }));
    ASSERT_TRUE(until([] { return window()->buttonRow()->mouseChildren(); }));
    // Retreats through the window's own button before any round is fought, so the end window opens
    // on a lost copy.
    click(window()->pbRetreat());
    ASSERT_TRUE(until([] { return window()->battleEndWin()->parent() == window().get(); }));
    wait(3000);
    still();
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "battle_end_lost_copy"));
}

}  // namespace
