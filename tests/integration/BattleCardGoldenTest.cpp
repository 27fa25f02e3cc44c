// Golden screenshots of the battle cards at work in the sample world's showcase copies, played as
// "dan" through the real start-up chain on the fake clock: an arrow volley of the machine crossbow
// under the skill mask, a charge in mid-run, and a chain lightning under the skill mask in the
// last wave of its copy.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "effect/EffectPlayer.h"
#include "enum/AttackEffectTypeEnum.h"
#include "managers/StageManager.h"
#include "model/cardBattle/BattleVo.h"
#include "platform/display/DisplayObjectContainer.h"
#include "support/GameSession.h"
#include "support/Golden.h"
#include "view/cardBattle/BattleCard.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/cardBattle/SceneEffectLayer.h"
#include "view/cardBattle/weapon/ChargeWeapon.h"
#include "view/cardBattle/weapon/MagicWeapon.h"
#include "view/layers/UILayer.h"

namespace {

using managers::StageManager;

class BattleCardGoldenTest : public testsupport::GameSessionTest {
protected:
    std::string userName() const override { return "dan"; }
    static std::shared_ptr<view::cardBattle::CardBattleWin> window() { return StageManager::cardBattleWin(); }

    // From the story page into a copy, and Fight once control is the player's.
    void fightCopy(int32_t copy) {
        ASSERT_NO_FATAL_FAILURE(goToStoryCopy(copy));
        ASSERT_TRUE(until([] {
            auto w = window();
            return w->parent() && w->battle() && w->battle()->hasEnemyCards() && w->buttonRow()->mouseChildren();
        }));
        click(window()->pbFight());
        ASSERT_TRUE(until([] { return window()->isPlayingFight(); }));
    }
    // An effect player of `file` is playing, at `frame` or past it.
    static bool playingEffect(const rt::DisplayObject& obj, const std::string& file, int frame = 1) {
        if (auto* fx = dynamic_cast<const effect::EffectPlayer*>(&obj))
            return fx->playing() && fx->effectFile().find(file) != std::string::npos && fx->currentFrame() >= frame;
        if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&obj))
            for (const auto& child : c->children())
                if (playingEffect(*child, file, frame)) return true;
        return false;
    }
    static void still() { window()->sceneEffectLayer()->setTerrain(0); }
    static bool inWave(int32_t level) {
        auto w = window();
        return w->parent() && w->battle() && w->battle()->level == level && w->battle()->hasEnemyCards() &&
               !w->isPlayingFight() && w->buttonRow()->mouseChildren();
    }
    // Once control is the player's, Fight, and wait until the round has come and played back.
    void fightRound() {
        ASSERT_TRUE(until([] { return !window()->isPlayingFight() && window()->buttonRow()->mouseChildren(); }));
        auto battle = window()->battle();
        const size_t rounds = battle->roundList.size();
        click(window()->pbFight());
        ASSERT_TRUE(until([&] { return battle->roundList.size() == rounds + 1; }));
        ASSERT_TRUE(until([] { return !window()->isPlayingFight(); }));
    }
};

TEST_F(BattleCardGoldenTest, GoldenAMachineCrossbowVolleyUnderTheSkillMask) {
    ASSERT_NO_FATAL_FAILURE(fightCopy(23));
    ASSERT_TRUE(until([] {
        auto w = window();
        return w->skillMask()->parent() && playingEffect(*w, "lightArrow.eff");
    }));
    // A few frames into the flight.
    int frames = 3;
    ASSERT_TRUE(until([&] { return --frames <= 0; }));
    still();
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "battle_card_crossbow_volley"));
}

TEST_F(BattleCardGoldenTest, GoldenAChargeInMidRun) {
    ASSERT_NO_FATAL_FAILURE(fightCopy(22));
    ASSERT_TRUE(until([] {
        for (const auto& card : window()->myPlayedCards())
            if (std::dynamic_pointer_cast<view::cardBattle::weapon::ChargeWeapon>(card->weapon) && card->isMoving() &&
                card->x() > 450)
                return true;
        return false;
    }));
    still();
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "battle_card_charge"));
}

TEST_F(BattleCardGoldenTest, GoldenAChainLightningUnderTheSkillMask) {
    // Copy 22 plays two rounds a wave; the chain lightning opens its third wave.
    ASSERT_NO_FATAL_FAILURE(goToStoryCopy(22));
    for (int32_t wave = 0; wave < 2; ++wave) {
        SCOPED_TRACE(wave);
        ASSERT_TRUE(until([wave] { return inWave(wave); }));
        for (int round = 0; round < 2; ++round) ASSERT_NO_FATAL_FAILURE(fightRound());
    }
    ASSERT_TRUE(until([] { return inWave(2); }));
    const rt::Point home{window()->x(), window()->y()};
    click(window()->pbFight());
    ASSERT_TRUE(until([] {
        auto w = window();
        return w->skillMask()->parent() && playingEffect(*w, view::cardBattle::weapon::MagicWeapon::LIGHTNING, 9);
    }));
    still();
    // The hits shake the window at random: it stands at its place for the picture.
    window()->setX(home.x);
    window()->setY(home.y);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "battle_card_chain_lightning"));
}

}  // namespace
