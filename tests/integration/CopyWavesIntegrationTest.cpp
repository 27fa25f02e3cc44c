// A three-wave story copy played as the sample account "dan" (five heroes in army 0) through the
// real client: started from the expedition window's story page, fought wave after wave in the
// battle window with casualties on both sides, won to the end window, one prize marked and the
// kept ones claimed into the bag by Home.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/cardBattle/BattleVo.h"
#include "model/config/copy/CopyVo.h"
#include "model/hero/HeroVo.h"
#include "model/item/EquipVo.h"
#include "model/item/ItemDataCache.h"
#include "platform/text/TextField.h"
#include "support/GameSession.h"
#include "view/cardBattle/BattleEndWin.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/cardBattle/HeroSlot.h"
#include "view/cardBattle/PrizeEquipItem.h"
#include "view/layers/UILayer.h"

namespace {

using managers::StageManager;

class CopyWavesIntegrationTest : public testsupport::GameSessionTest {
protected:
    std::string userName() const override { return "dan"; }
    static std::shared_ptr<view::cardBattle::CardBattleWin> window() { return StageManager::cardBattleWin(); }
    static bool inWave(int32_t level) {
        auto w = window();
        return w && w->parent() && w->battle() && w->battle()->level == level && w->battle()->hasEnemyCards() && !w->isPlayingFight() &&
               w->buttonRow()->mouseChildren();
    }
    // Once control is the player's, Fight, and wait until the round has come and played back.
    void fight() {
        ASSERT_TRUE(until([] { return !window()->isPlayingFight() && window()->buttonRow()->mouseChildren(); }));
        auto battle = window()->battle();
        const size_t rounds = battle->roundList.size();
        click(window()->pbFight());
        ASSERT_TRUE(until([&] { return battle->roundList.size() == rounds + 1; }));
        ASSERT_TRUE(until([&] { return !window()->isPlayingFight(); }));
    }
    static int livingSlots(const std::vector<std::shared_ptr<view::cardBattle::HeroSlot>>& slots) {
        int n = 0;
        for (const auto& s : slots)
            if (s->hero() && s->hero()->life() > 0) ++n;
        return n;
    }
};

TEST_F(CopyWavesIntegrationTest, TheThreeWaveCopyIsFoughtToItsEndAndTheKeptPrizesGoIntoTheBag) {
    ASSERT_NO_FATAL_FAILURE(goToStoryCopy(20));
    ASSERT_TRUE(until([] { return inWave(0); }));
    auto battle = window()->battle();
    ASSERT_TRUE(battle->copy);
    EXPECT_EQ(battle->copy->id, 20);
    EXPECT_EQ(battle->myCardsNums(), 5);
    EXPECT_EQ(window()->txtEnemyNumber()->text(), "14/14") << "9 monsters of the later waves and 5 living";
    EXPECT_EQ(window()->txtHeroNumber()->text(), "5/5");

    ASSERT_NO_FATAL_FAILURE(fight());
    const auto& wide = *battle->roundList[0];
    EXPECT_EQ(wide.fightResults.size(), 5u) << "a fight on every line";
    ASSERT_EQ(wide.skillResults.size(), 2u);
    EXPECT_EQ(wide.skillResults[1].targets.size(), 4u) << "a skill on four cards";
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(until([] { return window()->txtEnemyNumber()->text() == "12/14"; })) << "two monsters fell";
    EXPECT_EQ(livingSlots(window()->enemyHeroSlots()), 3);
    ASSERT_NO_FATAL_FAILURE(fight());
    // The own card that fell on a line without an enemy leaves the line-up; the next wave comes.
    ASSERT_TRUE(until([] { return inWave(1); }));
    EXPECT_EQ(window()->txtHeroNumber()->text(), "4/5");
    EXPECT_EQ(livingSlots(window()->myHeroSlots()), 4);
    EXPECT_EQ(window()->txtEnemyNumber()->text(), "9/14") << "4 of the last wave and 5 living";

    for (int round = 0; round < 3; ++round) ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(until([] { return inWave(2); }));
    EXPECT_EQ(window()->txtEnemyNumber()->text(), "4/14");
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(until([] { return window()->buttonRow()->mouseChildren(); }));
    click(window()->pbFight());

    auto end = window()->battleEndWin();
    ASSERT_TRUE(until([&] { return end->parent() == window().get(); }));
    ASSERT_TRUE(end->battleResult());
    EXPECT_EQ(end->battleResult()->result, 2);
    ASSERT_EQ(end->prizeEquipItems().size(), 3u);
    ASSERT_TRUE(until([] { return model::army::ArmyDataCache::getInstance()->getArmyByIndex(0)->status == 1; }))
        << "the army is home";
    auto* items = model::item::ItemDataCache::getInstance();
    const size_t bag = items->allEquips().size();
    click(end->prizeEquipItems()[1]);
    EXPECT_TRUE(end->prizeEquipItems()[1]->selected()) << "the second prize left behind";
    click(end->pbHome());
    ASSERT_TRUE(until([] { return StageManager::currentLayer() == StageManager::uiLayer(); })) << "home once the claim is answered";
    std::vector<int32_t> ids;
    for (const auto& equip : items->allEquips()) ids.push_back(equip->id);
    ASSERT_EQ(ids.size(), bag + 2);
    EXPECT_EQ(std::vector<int32_t>(ids.end() - 2, ids.end()), (std::vector<int32_t>{102, 301}));
}

}  // namespace
