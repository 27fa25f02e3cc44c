// The battle record: card totals and starting counts, replayed card states and their reset, the
// result texts and the event.
#include <gtest/gtest.h>

#include "enum/BattleResultEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "events/CardBattleEvent.h"
#include "managers/LanguageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/cardBattle/BattleVo.h"
#include "support/BattleFixture.h"

using model::cardBattle::BattleVo;
namespace pcb = protocol::cardBattle;

namespace {

// Builds one card's state for one round. Each buff gets only its id, and the other fields keep
// their defaults.
pcb::CardChangeMessage state(int32_t count, std::vector<int32_t> buffIDs) {
    pcb::CardChangeMessage s;
    s.unitCount = count;
    for (int32_t id : buffIDs) {
        pcb::BuffMessage b;
        b.buffID = id;
        s.buffList.push_back(b);
    }
    return s;
}

class BattleVoTest : public testsupport::BattleDataTest {};

TEST_F(BattleVoTest, CardListsRecordTotalsAndStartingCounts) {
    BattleVo battle;
    // With no rounds the result is null, so callers must check it before use.
    EXPECT_FALSE(battle.lastRound());
    auto army = model::army::ArmyDataCache::getInstance()->getArmyByIndex(0);
    // Copies all slots, empty ones included, but myCardsNums counts just the three filled. The
    // unit counts at this moment are the ones that resetHeroStatus restores, so the cards must be
    // set before any round is replayed.
    battle.setMyCards(BattleVo::Cards(army->heroList.begin(), army->heroList.end()));
    EXPECT_EQ(battle.myCardsNums(), 3);
    EXPECT_FALSE(battle.hasEnemyCards());
    battle.roundList.push_back(std::make_shared<pcb::RoundMessage>());
    EXPECT_EQ(battle.lastRound(), battle.roundList[0]);

    // Replayed states change counts and buffs; the reset gives back the starting counts, no buffs.
    // The empty slots 3 and 4 have no card and stay empty.
    battle.myCardChangeList = {
        {state(5, {9}), state(6, {9, 10}), state(7, {}), state(1, {}), state(1, {})},
        {state(2, {10}), state(3, {}), state(4, {9}), state(0, {}), state(0, {})},
        {state(1, {}), state(1, {}), state(1, {}), state(0, {}), state(0, {})},
    };
    // The outer list is indexed by round and the inner one by card slot. After rounds 0 and 1,
    // card 0 has gone from 5 to 2, card 1 from 6 to 3 and card 2 from 7 to 4.
    for (int32_t r = 0; r < 2; ++r) {
        battle.currentRound = r;
        battle.updateHeroStatus();
    }
    EXPECT_EQ(battle.myCards()[0]->unitCount(), 2);
    // A replayed state without buffs leaves an empty list, whereas the reset leaves none at all,
    // so code reading buffList must handle both.
    ASSERT_TRUE(battle.myCards()[1]->buffList);
    EXPECT_TRUE(battle.myCards()[1]->buffList->empty());  // an empty buff list removes every buff
    EXPECT_EQ(battle.myCards()[2]->buffList->size(), 1u);
    battle.currentRound = 7;  // no states for this round: nothing changes
    battle.updateHeroStatus();
    EXPECT_EQ(battle.myCards()[2]->unitCount(), 4);
    // Round 2 sets all three counts to 1, so the 10, 30 and 40 after the reset can only be the
    // starting counts.
    battle.currentRound = 2;
    battle.updateHeroStatus();
    battle.resetHeroStatus();
    std::vector<int32_t> counts;
    for (size_t i = 0; i < 3; ++i) {
        counts.push_back(battle.myCards()[i]->unitCount());
        EXPECT_FALSE(battle.myCards()[i]->buffList) << i;
    }
    EXPECT_EQ(counts, (std::vector<int32_t>{10, 30, 40}));
    EXPECT_FALSE(battle.myCards()[3]);
}

TEST_F(BattleVoTest, ResultTextsAndTheEvent) {
    using enums::BattleResultEnum;
    EXPECT_EQ(BattleResultEnum::getResultName(BattleResultEnum::BIG_WIN),
              managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::BIG_WIN));
    // The comparison above would also hold if both sides were empty, so the text is checked to
    // exist. Values outside the known results, such as 5 and -1, give no text.
    EXPECT_TRUE(BattleResultEnum::getResultName(BattleResultEnum::BIG_WIN).has_value());
    EXPECT_FALSE(BattleResultEnum::getResultName(5));
    EXPECT_FALSE(BattleResultEnum::getResultName(-1));

    auto battle = std::make_shared<BattleVo>();
    events::CardBattleEvent event(events::CardBattleEvent::COPY_LEVEL_END, battle, true);
    // Listeners match on this string, which differs from the constant's name.
    EXPECT_EQ(event.type(), "copy_next_level");
    auto copy = event.clone();
    // The clone points to the same battle object instead of copying it, so a change made through
    // one event shows in the other.
    EXPECT_EQ(copy->battle(), battle);
    EXPECT_TRUE(copy->bubbles());
    EXPECT_FALSE(copy->cancelable());
    // The phase is 0 because neither event has been dispatched.
    EXPECT_EQ(copy->toString(), "[CardBattleEvent type=\"copy_next_level\" bubbles=true cancelable=false eventPhase=0]");
}

}  // namespace
