// The sample account "dan" gives his five heroes soldiers of other troops he owns through the hero
// controller's allocation request, then fights a showcase copy: his cards attack with the codes of
// their new units.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controller/HeroController.h"
#include "enum/AttackEffectTypeEnum.h"
#include "managers/StageManager.h"
#include "model/cardBattle/BattleVo.h"
#include "model/config/unit/UnitTypeVo.h"
#include "model/hero/HeroDataCache.h"
#include "model/hero/HeroVo.h"
#include "model/unit/UnitDataCache.h"
#include "support/GameSession.h"
#include "view/cardBattle/BattleCard.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/layers/UILayer.h"

namespace {

using managers::StageManager;
using model::hero::HeroDataCache;

class ShowcaseTroopsIntegrationTest : public testsupport::GameSessionTest {
protected:
    std::string userName() const override { return "dan"; }
    static std::shared_ptr<view::cardBattle::CardBattleWin> window() { return StageManager::cardBattleWin(); }
};

TEST_F(ShowcaseTroopsIntegrationTest, HeroesGivenOtherTroopsFightTheShowcaseCopyWithTheirCodes) {
    // Hero id, troop: cavalry, infantry, archers, and two infantry troops of other categories.
    const std::vector<std::pair<int32_t, int32_t>> allocation{{1, 200}, {2, 400}, {3, 500}, {4, 700}, {5, 800}};
    constexpr int32_t soldiers = 60;
    ASSERT_TRUE(until([] { return model::unit::UnitDataCache::getInstance()->getUnitDetailByID(800) != nullptr; }))
        << "dan's troops arrive at the entry";
    auto* heroes = HeroDataCache::getInstance();
    std::set<int32_t> expected, before;
    for (const auto& [id, troop] : allocation) {
        auto hero = heroes->getHeroByID(id);
        ASSERT_TRUE(hero && hero->unit());
        before.insert(hero->unit()->animation);
        ASSERT_TRUE(controller::HeroController::getInstance()->allocateUnits(id, troop, soldiers));
    }
    for (const auto& [id, troop] : allocation) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(until([&, id = id, troop = troop] {
            auto hero = heroes->getHeroByID(id);
            return hero->unitID() == troop && hero->unitCount() == soldiers && hero->unit() && hero->unit()->id == troop;
        }));
        const int32_t code = heroes->getHeroByID(id)->unit()->animation;
        EXPECT_FALSE(before.count(code)) << code << " was played before";
        expected.insert(code);
    }
    ASSERT_EQ(expected.size(), allocation.size()) << "five different codes";

    ASSERT_NO_FATAL_FAILURE(goToStoryCopy(22));
    ASSERT_TRUE(until([] {
        auto w = window();
        return w->parent() && w->battle() && w->battle()->hasEnemyCards() && w->buttonRow()->mouseChildren();
    }));
    click(window()->pbFight());
    // Every line fights in the first round: each of dan's cards attacks with its unit's code.
    std::set<int32_t> played;
    const bool all = until([&] {
        for (const auto& card : window()->myPlayedCards())
            if (card->attackType > 0 && card->attackType < enums::AttackEffectTypeEnum::SKILL_START) played.insert(card->attackType);
        for (int32_t code : expected)
            if (!played.count(code)) return false;
        return true;
    });
    EXPECT_TRUE(all);
    EXPECT_EQ(played, expected);
}

}  // namespace
