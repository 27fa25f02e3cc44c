// The battle data cache: battles from starts, rounds, enemy cards and ends with their events; the
// report lists (merging, cap, order); replays and their typing; the arena flag; the role change.
#include <gtest/gtest.h>

#include "enum/BattleTypeEnum.h"
#include "model/army/ArmyDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "model/login/LoginDataCache.h"
#include "support/BattleFixture.h"

using model::cardBattle::CardBattleDataCache;
namespace pcb = protocol::cardBattle;
using Strings = std::vector<std::string>;

namespace {

// Run 5 is fixed and copy 12 is the default, so starts that differ in battle id and level, such as
// (16) and (17, 1), stand for two levels of one run.
pcb::CopyMessage copyStart(int32_t battleID, int32_t level = 0, int32_t army = 0, int32_t copyID = 12) {
    pcb::CopyMessage m;
    m.instanceID = 5;
    m.armyIndex = army;
    m.level = level;
    m.copyID = copyID;
    m.battleID = battleID;
    m.time = 1000;
    m.isAttacker = true;
    return m;
}

// The lost unit arrays stay at their defaults; a test that merges losses fills them on the
// returned message.
pcb::PVEBattleReportMessage pve(int32_t run, int32_t time, int32_t battleID, int32_t gold, std::vector<int32_t> drops,
                                int32_t result = 1) {
    pcb::PVEBattleReportMessage r;
    r.instanceID = run;
    r.copyID = 12;
    r.battleTime = time;
    r.battleID = battleID;
    r.result = result;
    r.goldCoins = gold;
    r.dropItems = std::move(drops);
    return r;
}

// The enemy is the same in each report, so two reports differ by battle id and time alone, the two
// values the list tests sort and look up by.
pcb::ArenaBattleReportMessage arena(int32_t battleID, int32_t time) {
    pcb::ArenaBattleReportMessage r;
    r.battleID = battleID;
    r.battleTime = time;
    r.enemyID = 52;
    return r;
}

// The player is the defender here (isAttacker is false), so myCount fills the defenser list and
// enemyCount the attacker list. Monsters count up from 10 on one side and from 20 on the other,
// which keeps the sides apart for up to ten cards.
pcb::BattleReplayMessage replay(int32_t battleID, int32_t run, int32_t myCount, int32_t enemyCount, int32_t rounds) {
    pcb::BattleReplayMessage r;
    r.battleID = battleID;
    r.instanceID = run;
    r.isAttacker = false;
    for (int32_t i = 0; i < myCount; ++i) r.defenserHeroList.push_back(testsupport::BattleDataTest::monster(10 + i));
    for (int32_t i = 0; i < enemyCount; ++i) r.attackerHeroList.push_back(testsupport::BattleDataTest::monster(20 + i));
    // Rounds and both card change lists get one length with default entries: the replay test
    // checks how many arrive, not what they hold.
    r.roundList.resize(static_cast<size_t>(rounds));
    r.defenserCardChangeList.resize(static_cast<size_t>(rounds));
    r.attackerCardChangeList.resize(static_cast<size_t>(rounds));
    return r;
}

class CardBattleDataCacheTest : public testsupport::BattleDataTest {};

TEST_F(CardBattleDataCacheTest, CopyBattleFromStartToLevelEnd) {
    battles->engageCopy(copyStart(16));
    // take() hands over the events raised since the last call, written as type:battleID, so each
    // expectation covers just the steps between two calls.
    EXPECT_EQ(take(), Strings{"battle_start:16"});
    auto battle = battles->getBattleByID(16);
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->type, enums::BattleTypeEnum::COPY_SCENE);
    EXPECT_EQ(battle->instanceID, 5);
    ASSERT_TRUE(battle->copy);
    EXPECT_EQ(battle->copy->id, 12);
    // The army's own hero records in a list of the battle's own; empty slots counted out.
    auto army = model::army::ArmyDataCache::getInstance()->getArmyByIndex(0);
    EXPECT_EQ(battle->army, army);
    // The list keeps the army's five places, empty ones included, while myCardsNums() counts the
    // three that hold a hero. Code that walks myCards() therefore meets empty places.
    ASSERT_EQ(battle->myCards().size(), 5u);
    EXPECT_EQ(battle->myCards()[1], army->heroList[1]);
    EXPECT_EQ(battle->myCardsNums(), 3);

    // Enemy data: three monsters with the wave's counts, then again the same three cards.
    pcb::EnemyHeroMessage enemy;
    enemy.battleID = 16;
    enemy.copyLevel = 0;
    enemy.heroList = {monster(1), monster(2), monster(3)};
    battles->updateEnemyHeros(enemy);
    EXPECT_EQ(take(), Strings{"enemy_card_init:16"});
    auto cards = battle->enemyCards();
    ASSERT_EQ(cards.size(), 3u);
    // Copy level 0 reads the first wave of the row: cards 0, 1 and 2 get 5, 6 and 7 in place of
    // the leadership the monster came with.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(cards[i]->baseInfantryLeadership, static_cast<int32_t>(5 + i)) << i;
    EXPECT_EQ(battle->enemyCardsNums(), 3);
    // Copy level 1 is the second wave. Its records are written into the cards made for the first
    // one, so the event is an update instead of an init, and the list taken earlier shows the new
    // values: card 2 now has the six units of monster(6).
    enemy.copyLevel = 1;
    enemy.heroList = {monster(4), monster(5), monster(6)};
    battles->updateEnemyHeros(enemy);
    EXPECT_EQ(take(), Strings{"enemy_card_update:16"});
    EXPECT_EQ(battle->enemyCards(), cards);
    EXPECT_EQ(cards[2]->baseInfantryLeadership, 17);  // monsterCount2_3
    EXPECT_EQ(cards[2]->unitCount(), 6);
    EXPECT_EQ(battle->enemyCardsNums(), 3);

    // Rounds are routed by battle id. The one for 99 raises no event and leaves battle 16 with a
    // single round.
    pcb::RoundMessage round;
    round.battleID = 16;
    battles->updateRound(round);
    round.battleID = 99;  // not held: dropped
    battles->updateRound(round);
    EXPECT_EQ(take(), Strings{"damage_result:16"});
    EXPECT_EQ(battle->roundList.size(), 1u);
    EXPECT_EQ(battle->lastRound(), battle->roundList.back());

    pcb::BattleEndMessage end;
    end.battleID = 16;
    // A result is kept whether or not its battle is held: 77 becomes the last result, but its
    // event names no battle. Ending 16 does not remove it, as its cards may still be read until
    // endLastLevel().
    battles->saveBattleResult(end);
    end.battleID = 77;
    battles->saveBattleResult(end);
    EXPECT_EQ(take(), (Strings{"battle_end:16", "battle_end"}));
    EXPECT_EQ(battles->getLastBattleResult()->battleID, 77);
    EXPECT_EQ(battles->getBattleByID(16), battle);

    // The next level is a battle of its own under id 17, announced with its own event type instead
    // of battle_start. Dropping 16 is a separate step, and the second endLastLevel(16) finds
    // nothing and raises nothing.
    battles->startNewLevel(copyStart(17, 1));
    battles->endLastLevel(16);
    battles->endLastLevel(16);
    EXPECT_EQ(take(), (Strings{"copy_level_start:17", "copy_next_level:16"}));
    EXPECT_FALSE(battles->getBattleByID(16));
    EXPECT_EQ(battles->getBattleByID(17)->level, 1);
}

TEST_F(CardBattleDataCacheTest, StartsNamingNoArmyAndOddEnemyDataStoreNothingBroken) {
    // No army stands at index 9 or 14. Each of the three ways to start a battle must then leave
    // without storing or announcing one, since a battle takes its cards from the army.
    battles->engageCopy(copyStart(16, 0, 9));
    pcb::PVPBattleMessage pvp;
    pvp.armyIndex = 14;
    pvp.battleID = 20;
    battles->engageArena(pvp);
    battles->engageWorldMap(pvp, false);
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(battles->getBattleByID(16));

    // A copy level past the row's three waves and positions past five: no monster count.
    battles->engageCopy(copyStart(16));
    pcb::EnemyHeroMessage enemy;
    enemy.battleID = 16;
    // Levels 0 to 2 pick the three waves, so 3 is the first one outside. The six cards are still
    // made and keep the monster's own leadership of 100.
    enemy.copyLevel = 3;
    for (int i = 0; i < 6; ++i) enemy.heroList.push_back(monster(1));
    battles->updateEnemyHeros(enemy);
    auto battle = battles->getBattleByID(16);
    for (const auto& card : battle->enemyCards()) EXPECT_EQ(card->baseInfantryLeadership, 100);
    // Later data with fewer records leaves the cards past them as they are.
    enemy.copyLevel = 0;
    enemy.heroList = {monster(2)};
    battles->updateEnemyHeros(enemy);
    // One record reaches card 0, which now has the two units of monster(2). Card 5 keeps its
    // single unit, and the count stays at six because the list is not shortened.
    EXPECT_EQ(battle->enemyCards()[0]->unitCount(), 2);
    EXPECT_EQ(battle->enemyCards()[5]->unitCount(), 1);
    EXPECT_EQ(battle->enemyCardsNums(), 6);
}

TEST_F(CardBattleDataCacheTest, PvpStarts) {
    pcb::PVPBattleMessage m;
    m.armyIndex = 0;
    m.battleID = 30;
    m.battleTime = 444;
    m.isAttacker = true;
    m.lastBattleID = 29;
    // The second argument tells a reinforcement from an attack; both are of type WORLD_MAP.
    battles->engageWorldMap(m, false);
    auto attack = battles->getBattleByID(30);
    EXPECT_EQ(attack->type, enums::BattleTypeEnum::WORLD_MAP);
    EXPECT_EQ(attack->lastBattleID, 29);
    EXPECT_EQ(attack->time, 444);
    EXPECT_FALSE(attack->isReinforce);
    m.battleID = 31;
    // The message still carries lastBattleID 29 from the attack above, yet the reinforcement reads
    // 0: that id is taken over for an attack and not for a reinforcement.
    battles->engageWorldMap(m, true);
    EXPECT_TRUE(battles->getBattleByID(31)->isReinforce);
    EXPECT_EQ(battles->getBattleByID(31)->lastBattleID, 0);
    m.battleID = 32;
    battles->engageArena(m);
    EXPECT_EQ(battles->getBattleByID(32)->type, enums::BattleTypeEnum::ARENA);
    EXPECT_EQ(take(), (Strings{"battle_start:30", "battle_start:31", "battle_start:32"}));
}

TEST_F(CardBattleDataCacheTest, CopyReportsMergePerRun) {
    auto first = pve(5, 1000, 16, 50, {101}, 1);
    // Unit 3 stands in two slots on purpose. Losses are merged slot by slot: slot 0 has unit 3 in
    // both reports and keeps max(10, 4) = 10, while slot 1 has unit 3 against unit 5 and stays 3
    // with 10, even though 40 is larger.
    first.lostUnitID = {3, 3, 0, 0, 0};
    first.lostUnitCount = {10, 10, 0, 0, 0};
    auto second = pve(5, 1100, 17, 70, {102, 103}, 2);
    second.lostUnitID = {3, 5, 0, 0, 0};
    second.lostUnitCount = {4, 40, 0, 0, 0};
    battles->updatePVEReportList({first, second});
    EXPECT_EQ(take(), Strings{"pve_battle_report_list_update"});
    ASSERT_EQ(battles->pveBattleReportList().size(), 1u);
    const auto& merged = *battles->pveBattleReportList()[0];
    // Both reports name run 5, so they become one entry: battle ids and drops are appended, gold
    // adds up to 50 + 70 = 120, the time stays the first report's and the result becomes the
    // second's.
    EXPECT_EQ(merged.battleIDs, (std::vector<int32_t>{16, 17}));
    EXPECT_EQ(merged.battleTime, 1000);
    EXPECT_EQ(merged.goldCoins, 120);
    EXPECT_EQ(*merged.dropItems, (std::vector<int32_t>{101, 102, 103}));
    EXPECT_EQ(merged.result, 2);
    // The larger count of the same unit, not the sum; another unit keeps the first one's.
    EXPECT_EQ((*merged.lostUnitCount)[0], 10);
    EXPECT_EQ((*merged.lostUnitID)[1], 3);
    EXPECT_EQ((*merged.lostUnitCount)[1], 10);
}

TEST_F(CardBattleDataCacheTest, ReportListsHoldThirtyNewestFirst) {
    std::vector<pcb::PVEBattleReportMessage> runs;
    // Times grow with the run, 10 for run 1 up to 300 for run 30, so the list is full and run 1 is
    // the oldest.
    for (int32_t run = 1; run <= 30; ++run) runs.push_back(pve(run, run * 10, run, 1, {}));
    battles->updatePVEReportList(runs);
    EXPECT_EQ(battles->pveBattleReportList().front()->instanceID, 30);
    EXPECT_EQ(battles->pveBattleReportList().back()->instanceID, 1);
    battles->updatePVEReportList({pve(7, 70, 99, 1, {})});  // a held run: nothing dropped
    EXPECT_EQ(battles->pveBattleReportList().size(), 30u);
    // Run 31 has time 5, older than everything held, and still gets in: room is made before it is
    // added. Were the list cut after sorting, the new report itself would be lost instead of run
    // 1.
    battles->updatePVEReportList({pve(31, 5, 31, 1, {})});  // a new run drops the oldest
    const auto& list = battles->pveBattleReportList();
    ASSERT_EQ(list.size(), 30u);
    EXPECT_EQ(list.back()->instanceID, 31);
    EXPECT_TRUE(std::none_of(list.begin(), list.end(), [](const auto& r) { return r->instanceID == 1; }));
    // Run 1 is forgotten: its next report starts a new entry.
    battles->updatePVEReportList({pve(1, 400, 50, 1, {})});
    // Had the lookup by run kept the dropped entry, this report would have been merged into it and
    // the ids would read 1 and 50.
    EXPECT_EQ(battles->pveBattleReportList().front()->battleIDs, std::vector<int32_t>{50});

    // Arena: the same battle twice stands twice; equal times keep their arrival order.
    battles->updateArenaReportList({arena(1, 100), arena(2, 300), arena(3, 200), arena(1, 100), arena(4, 300)});
    std::vector<int32_t> ids;
    for (const auto& r : battles->arenaBattleReportList()) ids.push_back(r->battleID);
    // The times in this order are 300, 300, 200, 100, 100. Battle 2 arrived before 4, so the sort
    // has to be stable.
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 4, 3, 1, 1}));
}

TEST_F(CardBattleDataCacheTest, EvictingAnOlderDuplicateKeepsTheNewerRecordInTheMap) {
    // Battle 500 twice: the older record is the oldest of the list, the map answers the newer.
    std::vector<pcb::ArenaBattleReportMessage> reports{arena(500, 1)};
    // One old record, 28 others with times 100 to 127 and the newer 500 make exactly thirty, so
    // the next report is the first to evict.
    for (int32_t i = 0; i < 28; ++i) reports.push_back(arena(i + 1, 100 + i));
    reports.push_back(arena(500, 1000));
    battles->updateArenaReportList(reports);
    battles->updateArenaReportList({arena(600, 2000)});  // evicts the older record of 500
    ASSERT_EQ(battles->arenaBattleReportList().size(), 30u);
    // Battle 500 is still known as an arena battle: its replay is typed ARENA.
    battles->saveBattleReplay({replay(500, 0, 1, 1, 0)});
    // Erasing id 500 from the map along with the older record would leave this replay without a
    // report, and it would be typed WORLD_MAP. An eviction may clear the map entry only if that
    // entry is the evicted record.
    ASSERT_TRUE(battles->getPVPReplayByID(500));
    EXPECT_EQ(battles->getPVPReplayByID(500)->type, enums::BattleTypeEnum::ARENA);
}

TEST_F(CardBattleDataCacheTest, ReplaysAreTypedAndCached) {
    battles->updatePVEReportList({pve(5, 1000, 16, 50, {})});
    battles->updateArenaReportList({arena(40, 10)});
    // Discards the two list updates, so that each case below sees its own event alone.
    take();
    struct Case {
        std::vector<pcb::BattleReplayMessage> records;
        int32_t type;
        int32_t time;
        bool copyRow;
    };
    // One record of a run with a copy report; several of a run without one; one without any report;
    // one of an arena report.
    const std::vector<Case> cases = {
        {{replay(16, 5, 2, 4, 3)}, enums::BattleTypeEnum::COPY_SCENE, 1000, true},
        {{replay(60, 8, 1, 1, 1), replay(61, 8, 1, 1, 1)}, enums::BattleTypeEnum::COPY_SCENE, 0, false},
        {{replay(70, 0, 1, 1, 1)}, enums::BattleTypeEnum::WORLD_MAP, 0, false},
        {{replay(40, 0, 1, 1, 1)}, enums::BattleTypeEnum::ARENA, 0, false},
    };
    // One save raises one event however many records it holds, named after the first: 60 for the
    // pair 60 and 61.
    for (const auto& c : cases) {
        battles->saveBattleReplay(c.records);
        auto ev = take();
        ASSERT_EQ(ev.size(), 1u);
        EXPECT_EQ(ev[0], "battle_replay_start:" + std::to_string(c.records[0].battleID));
        // Copy replays are found by run and level, the others by battle id.
        auto battle = c.type == enums::BattleTypeEnum::COPY_SCENE
                          ? battles->getPVEReplayByIDAndLevel(c.records[0].instanceID, 0)
                          : battles->getPVPReplayByID(c.records[0].battleID);
        ASSERT_TRUE(battle) << c.records[0].battleID;
        EXPECT_EQ(battle->type, c.type);
        EXPECT_EQ(battle->time, c.time);
        EXPECT_EQ(static_cast<bool>(battle->copy), c.copyRow);
    }
    // Copy replay of run 5: the defender's (player's) two cards and the attacker's four.
    auto level = battles->getPVEReplayByIDAndLevel(5, 0);
    EXPECT_EQ(level->myCardsNums(), 2);
    EXPECT_EQ(level->enemyCardsNums(), 4);
    // A replay has no army of the player's to borrow, so it builds one, and its hero list shares
    // the card records with myCards().
    EXPECT_EQ(level->army->heroList[1], level->myCards()[1]);
    EXPECT_EQ(level->roundList.size(), 3u);
    EXPECT_EQ(level->myCardChangeList.size(), 3u);
    // The level is the record's place in the saved list: battle 61 came second and is level 1. Two
    // records make 2 and -1 out of range, and both answer nothing.
    EXPECT_EQ(battles->getPVEReplayByIDAndLevel(8, 1)->level, 1);
    EXPECT_FALSE(battles->getPVEReplayByIDAndLevel(8, 2));
    EXPECT_FALSE(battles->getPVEReplayByIDAndLevel(8, -1));
    battles->saveBattleReplay({});
    EXPECT_TRUE(take().empty());
}

TEST_F(CardBattleDataCacheTest, ArenaFlagAnnouncesEveryWrite) {
    battles->setIsArenaTime(true);
    // The flag is already true here, yet arena_start is raised again: a write is not compared with
    // the held value.
    battles->setIsArenaTime(true);
    battles->setIsArenaTime(false);
    EXPECT_EQ(take(), (Strings{"arena_start", "arena_start", "arena_end"}));
    EXPECT_FALSE(battles->isArenaTime());
}

TEST_F(CardBattleDataCacheTest, AnotherRoleEmptiesReportsReplaysBattlesAndResult) {
    auto* login = model::login::LoginDataCache::getInstance();
    login->roleID = 1;
    battles->engageCopy(copyStart(16));
    // A default message is enough, as the check at the end asks whether a last result exists and
    // not what it says.
    battles->saveBattleResult(pcb::BattleEndMessage());
    battles->updatePVEReportList({pve(5, 1000, 16, 50, {})});
    battles->saveBattleReplay({replay(70, 0, 1, 1, 1)});
    // Logged out, then the same role: everything stays.
    login->roleID = 0;
    EXPECT_EQ(battles->pveBattleReportList().size(), 1u);
    login->roleID = 1;
    EXPECT_TRUE(battles->getPVPReplayByID(70));
    // Role 0 counts as logged out and clears nothing. The held data goes when a role other than 0
    // differs from the one it belongs to, and the first reads after the change already find it
    // gone.
    login->roleID = 2;
    EXPECT_TRUE(battles->pveBattleReportList().empty());
    EXPECT_FALSE(battles->getPVPReplayByID(70));
    EXPECT_FALSE(battles->getBattleByID(16));
    EXPECT_FALSE(battles->getLastBattleResult());
}

}  // namespace
