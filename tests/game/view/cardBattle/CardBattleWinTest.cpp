// The battle window through the player's hit test and the fake clock: buttons by battle kind,
// the drag of slots and the orders it sends, quick battle, auto, retreat, the tutorial's controls,
// the pacing of a round, the end step's choice, copy levels, counters, the count-down and leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "com/mirastel/components/button/PushButton.h"
#include "enum/AttackEffectTypeEnum.h"
#include "enum/BattleTypeEnum.h"
#include "events/CardBattleEvent.h"
#include "managers/HeartbeatManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "platform/display/Stage.h"
#include "support/BattleTimeline.h"
#include "support/CardBattleFixture.h"
#include "support/RoleState.h"
#include "view/cardBattle/ArmsOrDetail.h"
#include "view/cardBattle/BattleCard.h"
#include "view/cardBattle/BattleEndWin.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/cardBattle/Counter.h"
#include "view/cardBattle/HeroSlot.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/BitmapLabel.h"

using enums::BattleTypeEnum;
using events::CardBattleEvent;
using testsupport::Bytes;
using testsupport::gamePacket;
using view::cardBattle::CardBattleWin;

namespace {

// Each test opens the window on a battle made by the fixture, drives it with clicks, drags and
// events sent through the battle cache, and compares whole packets with what the window wrote.
// Reading the written bytes also empties them, so a check covers just what was sent since the last
// read. The cache, role state and config are shared, so tests that run several cases return to the
// UI layer after each one and undo what would reach the next. Times count from the start of a
// round or of the count-down.
const Bytes kTrustee = {0x2A, 0x00, 0x05, 0x00, 0x00};
const Bytes kSurrender = {0x29, 0x00, 0x05, 0x00, 0x00};
const Bytes kNextLevel = {0x2B, 0x00, 0x05, 0x00, 0x00};

// A point inside slot i, counted from the top. It is worked out from the layout constants and not
// from the slot itself, so it also serves for closed lines and after a slot has moved.
rt::Point slotCentre(int i) { return {CardBattleWin::SLOT_X + 53, CardBattleWin::SLOT_Y + CardBattleWin::SLOT_SPACE * i + 48}; }

class CardBattleWinTest : public testsupport::CardBattleTest {
protected:
    using RoundPtr = std::shared_ptr<protocol::cardBattle::RoundMessage>;

    // The player owns hero 2, so that end steps give no tutorial signals.
    void ownHero2() {
        // Row 7 is copied and only the copy gets the new id, so hero 7 stays as it was. The row
        // goes into the config before the hero list that refers to id 2 is updated.
        auto row = std::make_shared<model::config::hero::HeroTypeVo>(*config->getHeroByID(7));
        row->id = 2;
        config->heroData.put("2", row);
        // Every hero gets unit 11, so a test can choose the attack animation of the own side by
        // changing that one unit.
        auto withSoldiers = [](int32_t id, int32_t count) {
            auto r = record(id);
            r.unitID = 11;
            r.unitCount = count;
            return r;
        };
        model::hero::HeroDataCache::getInstance()->updateHeroList(
            {{0, withSoldiers(1, 10)}, {1, withSoldiers(3, 30)}, {2, withSoldiers(4, 40)}, {3, withSoldiers(2, 5)}});
    }
    static RoundPtr round(std::vector<int32_t> attacker, std::vector<int32_t> defender) {
        auto r = std::make_shared<protocol::cardBattle::RoundMessage>();
        r->attackerPlayedList = std::move(attacker);
        r->defenserPlayedList = std::move(defender);
        return r;
    }
    // Only the two ids by which the window recognises its own battle vary; type and result stay
    // fixed.
    static protocol::cardBattle::BattleEndMessage endOf(int32_t battleID, int32_t instanceID = 0) {
        protocol::cardBattle::BattleEndMessage m;
        m.battleType = BattleTypeEnum::COPY_SCENE;
        m.battleID = battleID;
        m.instanceID = instanceID;
        m.result = 1;
        return m;
    }
    // The button objects exist for every kind of battle, so the parent tells whether one is
    // offered.
    bool inRow(const std::shared_ptr<CardBattleWin::Button>& b) { return b->parent() == window()->buttonRow().get(); }
};

TEST_F(CardBattleWinTest, ButtonsByBattleKindAndTheRowCentredOnThem) {
    struct Case {
        const char* name;
        int32_t type;
        bool attacker, replay;
        bool fight, autoFight, trustee, retreat, home;
        double rowX;
    };
    // Buttons are 140 wide at 0, 160, 320, 480: ((1136 - span) >> 1) - left + 25.
    const Case cases[] = {
        {"copy", BattleTypeEnum::COPY_SCENE, true, false, true, true, true, true, false, 283},
        {"arena", BattleTypeEnum::ARENA, true, false, true, true, false, false, false, 443},
        {"world map attacking", BattleTypeEnum::WORLD_MAP, true, false, true, true, false, true, false, 283},
        {"world map defending", BattleTypeEnum::WORLD_MAP, false, false, true, true, false, false, false, 443},
        {"copy replay", BattleTypeEnum::COPY_SCENE, true, true, false, false, false, false, true, 593},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto win = show(battle(c.type, {5, 5}, c.attacker), c.replay);
        EXPECT_EQ(inRow(win->pbFight()), c.fight);
        EXPECT_EQ(inRow(win->pbAuto()), c.autoFight);
        EXPECT_EQ(inRow(win->pbTrustee()), c.trustee);
        EXPECT_EQ(inRow(win->pbRetreat()), c.retreat);
        EXPECT_EQ(win->pbReplayHome()->parent() == win.get(), c.home);
        // For a copy the buttons span 0 to 620: ((1136 - 620) >> 1) + 25 = 283. World map
        // attacking gives the same, since retreat keeps its place at 480 and leaves a gap where
        // trustee would be. Two buttons span 300 and give 443; with none the span is 0 and the
        // result 593.
        EXPECT_DOUBLE_EQ(win->buttonRow()->x(), c.rowX);
        managers::StageManager::showUILayer();
    }
}

TEST_F(CardBattleWinTest, DraggingSlotsReordersTheLinesTheNextOrderCarries) {
    struct Case {
        const char* name;
        int from;
        rt::Point to;
        std::vector<int32_t> lines;
        bool changed;
    };
    // Three own heroes against four enemies: four lines in play.
    const Case cases[] = {
        {"onto the next slot", 0, slotCentre(1), {1, 0, 2, -1, -1}, true},
        {"onto an empty line in play", 0, slotCentre(3), {-1, 1, 2, 0, -1}, true},
        {"onto a closed line", 0, slotCentre(4), {0, 1, 2, -1, -1}, false},
        {"outside every slot", 0, {600, 300}, {0, 1, 2, -1, -1}, false},
        {"back onto itself", 1, {slotCentre(1).x + 20, slotCentre(1).y + 10}, {0, 1, 2, -1, -1}, false},
        {"an empty slot", 3, slotCentre(0), {0, 1, 2, -1, -1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto win = show(battle(BattleTypeEnum::COPY_SCENE, {5, 5, 5, 5}));
        ASSERT_EQ(win->numAvailableSlot(), 4);
        seen.clear();
        listen(*win, {CardBattleEvent::CARD_SLOT_CHANGE});
        drag(slotCentre(c.from), c.to);
        // One event for a drop that changed something and none for the others, even though a slot
        // was picked up in some of them.
        EXPECT_EQ(seen.size(), c.changed ? 1u : 0u);
        // Whether or not the drop counted, slot i has to be back at the place of line i and at
        // normal size.
        for (int i = 0; i < 5; ++i) {
            EXPECT_DOUBLE_EQ(win->myHeroSlots()[i]->x(), CardBattleWin::SLOT_X);
            EXPECT_DOUBLE_EQ(win->myHeroSlots()[i]->y(), CardBattleWin::SLOT_Y + CardBattleWin::SLOT_SPACE * i);
            EXPECT_DOUBLE_EQ(win->myHeroSlots()[i]->scaleX(), 1);
        }
        // Dragging changes only the local line-up; nothing goes out until Fight is clicked.
        EXPECT_TRUE(fake().takeWritten().empty());
        clickOn(*win->pbFight());
        EXPECT_EQ(fake().takeWritten(), orderBytes(c.lines));
        // The recorder is taken off again so that it cannot go on adding to seen during the next
        // case.
        win->removeEventListener(CardBattleEvent::CARD_SLOT_CHANGE, this, std::string("record.") + CardBattleEvent::CARD_SLOT_CHANGE);
        managers::StageManager::showUILayer();
    }
}

TEST_F(CardBattleWinTest, ADeadHeroIsNotOrderedAndItsSlotCannotBePickedUp) {
    auto b = battle(BattleTypeEnum::COPY_SCENE, {5, 5, 5});
    // Having no soldiers is what makes card 1 dead, and it has to be so before the window lays out
    // its slots.
    b->myCards()[1]->setUnitCount(0);
    auto win = show(b);
    // The dead hero's slot went to the end of the line-up.
    EXPECT_EQ(win->myHeroSlots()[1]->index, 2);
    drag(slotCentre(4), slotCentre(0));
    clickOn(*win->pbFight());
    EXPECT_EQ(fake().takeWritten(), orderBytes({0, 2, -1, -1, -1}));
}

TEST_F(CardBattleWinTest, QuickBattleByVipLevelAndTimesUsed) {
    struct Case {
        const char* name;
        // With VIP level 1 ten uses are the limit: after 9 the click sends the request, after 10
        // it asks first.
        int32_t vip, times;
        bool number, confirm;
        Bytes sent;
    };
    const Case cases[] = {
        {"one left", 1, 9, true, false, kTrustee},
        {"all used", 1, 10, false, true, {}},
        {"no VIP", 0, 0, true, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::role::setVipLevel(c.vip);
        testsupport::role::setHasTrusteeTimes(c.times);
        auto win = show(battle(BattleTypeEnum::COPY_SCENE, {5}));
        EXPECT_EQ(win->trusteeNumber()->bitmapData() != nullptr, c.number);
        auto tips = managers::StageManager::tipLayer();
        // Taken before the clicks, because tips from earlier cases may still be in the list.
        const size_t floats = tips->floatTips().size();
        clickOn(*win->pbTrustee());
        clickOn(*win->pbTrustee());  // inside the 500 ms cool-down
        // Two clicks, but at most one packet. Where a confirmation is needed nothing is sent yet;
        // the packet follows the OK button.
        EXPECT_EQ(fake().takeWritten(), c.sent);
        EXPECT_EQ(tips->confirmWin() && tips->confirmWin()->parent(), c.confirm);
        if (c.vip == 0) {
            // The second click falls into the cool-down as well, so there is one new tip and not
            // two.
            ASSERT_EQ(tips->floatTips().size(), floats + 1);
            EXPECT_EQ(tips->floatTips().back()->text(), CardBattleWin::VIP_TRUSTEE_TIP);
        }
        if (c.confirm) {
            clickOn(*tips->getControlsByID(view::layers::TipLayer::CONFIRMWIN_OK_BUTTON));
            EXPECT_EQ(fake().takeWritten(), kTrustee);
        }
        // Outlasts the 500 ms cool-down, which could otherwise swallow the first click of the next
        // case.
        runFor(600);
        managers::StageManager::showUILayer();
    }
}

TEST_F(CardBattleWinTest, AutoOrdersAndTheNextClickEndsItFromTheTutorialsEnd) {
    auto win = show(battle(BattleTypeEnum::COPY_SCENE, {5, 5, 5}));
    clickOn(*win->pbAuto());
    // Switching auto on sends the standing line-up at once; it does not wait for the next round.
    EXPECT_EQ(fake().takeWritten(), orderBytes({0, 1, 2, -1, -1}));
    EXPECT_TRUE(win->isAutoFighting());
    EXPECT_EQ(win->autoLabel()->parent(), win.get());
    // A spot away from the buttons: any click on the window is meant to end auto, not just one on
    // the button.
    click(700, 100);
    EXPECT_FALSE(win->isAutoFighting());
    EXPECT_EQ(win->autoLabel()->parent(), nullptr);
    managers::StageManager::showUILayer();

    // Before the tutorial's end: no label and clicks leave auto on.
    testsupport::role::setGuideStep(20);
    win = show(battle(BattleTypeEnum::COPY_SCENE, {5, 5, 5}));
    clickOn(*win->pbAuto());
    EXPECT_EQ(fake().takeWritten(), orderBytes({0, 1, 2, -1, -1}));
    EXPECT_EQ(win->autoLabel()->parent(), nullptr);
    click(700, 100);
    EXPECT_TRUE(win->isAutoFighting());
    // Own slots stay closed: the drag is not picked up.
    EXPECT_FALSE(win->isOperable());
}

TEST_F(CardBattleWinTest, RetreatSurrendersALiveBattleAndEndsASimulatedOneOnTheWindow) {
    auto win = show(battle(BattleTypeEnum::COPY_SCENE, {5}));
    clickOn(*win->pbRetreat());
    EXPECT_EQ(fake().takeWritten(), kSurrender);
    managers::StageManager::showUILayer();

    win = show(battle(BattleTypeEnum::SIMULATE, {5}), false, true);
    listen(*win, {CardBattleEvent::LOCAL_SIMULATE_END});
    // Only the last of the four flags is set, which leaves retreat as the one button to click.
    win->setFuncButtons(false, false, false, true);
    win->setOperationEnable(true);
    runFor(400);
    clickOn(*win->pbRetreat());
    EXPECT_TRUE(fake().takeWritten().empty());
    // The simulated battle never reaches the connection. The event carries the battle, so its
    // listener can tell which one was given up.
    EXPECT_EQ(seen, (std::vector<std::string>{"local_simulate_end:battle"}));
}

TEST_F(CardBattleWinTest, TheTutorialsControls) {
    auto win = show(battle(BattleTypeEnum::COPY_SCENE, {5}));
    // Asking for a control also locks the others: getControlsByID(1001) closes the slots, and 1002
    // opens the first slot and closes Fight. The order of the calls therefore matters, and each
    // group of checks holds only until the next call.
    EXPECT_EQ(win->getControlsByID(1001), win->pbFight());
    EXPECT_FALSE(win->mySlotContainer()->mouseChildren());
    EXPECT_EQ(win->getControlsByID(1002), win->myHeroSlots()[0]);
    EXPECT_FALSE(win->pbFight()->mouseEnabled());
    EXPECT_TRUE(win->mySlotContainer()->mouseChildren());
    EXPECT_TRUE(win->myHeroSlots()[0]->mouseEnabled());
    EXPECT_FALSE(win->myHeroSlots()[1]->mouseEnabled());
    EXPECT_EQ(win->getControlsByID(1003), win->pbRetreat());
    EXPECT_EQ(win->getControlsByID(1004), win->pbAuto());
    EXPECT_EQ(win->getControlsByID(1005), win->battleEndWin()->pbHome());
    // The two buttons of the end window exclude each other in the same way: the one asked for last
    // is the one that can be clicked.
    EXPECT_FALSE(win->battleEndWin()->pbReturn()->mouseEnabled());
    EXPECT_EQ(win->getControlsByID(1006), win->battleEndWin()->pbReturn());
    EXPECT_FALSE(win->battleEndWin()->pbHome()->mouseEnabled());
    EXPECT_EQ(win->getControlsByID(1007), nullptr);
}

TEST_F(CardBattleWinTest, ARoundPlaysSummonSkillsOneByOneFightsTogetherThenTheEndStep) {
    ownHero2();
    // Skill and unit get animations that are known here, so the cards really play something whose
    // start and end can be watched.
    config->getSkillByID(1)->animation = enums::AttackEffectTypeEnum::BUFF_SKILL_ABSOLUTEDEFENSE;
    config->getUnitByID(11)->animation = enums::AttackEffectTypeEnum::MELEE_ATTACK_SWORD;
    auto b = battle(BattleTypeEnum::COPY_SCENE, {5, 5, 5});
    auto win = show(b);
    auto r = round({0, 1, 2, -1, -1}, {0, 1, -1, -1, -1});
    protocol::cardBattle::SkillResultMessage first;
    first.skillID = 1;
    first.caster = 0;
    first.isAttackerCaster = true;
    protocol::cardBattle::TargetMessage t;
    t.target = 0;
    t.damage = 3;
    first.targets.push_back(t);
    t.target = 1;
    first.targets.push_back(t);
    protocol::cardBattle::SkillResultMessage second;
    second.skillID = 1;
    second.caster = 1;
    second.isAttackerCaster = false;
    t.target = 2;
    t.isAttacker = true;
    second.targets = {t};
    // A result without targets is placed between the two real ones to show that it costs no time
    // and does not stop the sequence.
    protocol::cardBattle::SkillResultMessage noTargets;
    noTargets.caster = 2;
    noTargets.isAttackerCaster = true;
    r->skillResults = {first, noTargets, second};
    protocol::cardBattle::FightResultMessage f;
    f.attackerIndex = 0;
    f.defenserIndex = 0;
    f.attackerDamage = 4;
    f.defenserDamage = 2;
    r->fightResults.push_back(f);
    // The same message is used again with new indices, so the second fight has the damage values
    // of the first.
    f.attackerIndex = 1;
    f.defenserIndex = 1;
    r->fightResults.push_back(f);
    b->roundList.push_back(r);
    b->setMyCards(b->myCards());
    // The round starts through the cache's event, so the window has to be open and listening by
    // now.
    model::cardBattle::CardBattleDataCache::getInstance()->dispatchEvent(CardBattleEvent(CardBattleEvent::DAMAGE_RESULT, b));

    const auto& mine = win->myPlayedCards();
    const auto& theirs = win->enemyPlayedCards();
    // Summoned: lines 0 and 1 have two cards each; line 2 only an own card. Each comes onto the
    // ground when its summon effect has played forwards.
    EXPECT_TRUE(win->isPlayingFight());
    EXPECT_EQ(win->cardContainer()->numChildren(), 0);
    runFor(1000);
    EXPECT_EQ(win->cardContainer()->numChildren(), 4);
    EXPECT_DOUBLE_EQ(mine[1]->x(), 320);
    EXPECT_DOUBLE_EQ(mine[1]->y(), 148);
    EXPECT_DOUBLE_EQ(theirs[1]->x(), 750);
    EXPECT_TRUE(win->badgeContainer()->visible());
    EXPECT_TRUE(win->linesArmsOrDetail()[0]->mark()->bitmapData());
    EXPECT_FALSE(win->linesArmsOrDetail()[2]->mark()->bitmapData());
    EXPECT_FALSE(win->isOperable());
    // 1000 + 980 = 1980 ms: just before the first skill, which is due at 2000, so the cards still
    // have to be idle.
    runFor(980);
    EXPECT_FALSE(mine[0]->isPlayingAnimation);
    // +2000 ms: the first skill, on two targets.
    runFor(40);
    EXPECT_FALSE(win->badgeContainer()->visible());
    EXPECT_TRUE(mine[0]->isPlayingAnimation);
    EXPECT_FALSE(theirs[1]->isPlayingAnimation);
    // The skill without targets is passed over: the enemy's skill follows the first one's end.
    int waited = 0;
    // How long an effect plays comes from its data, so the test polls in steps of 10 ms and
    // assumes no length. All three loops share waited, so their limits of 5, 10 and 20 s count
    // from the first skill.
    while (mine[0]->isPlayingAnimation && waited < 5000) {
        EXPECT_FALSE(theirs[1]->isPlayingAnimation);
        runFor(10, 10);
        waited += 10;
    }
    // The second skill has to start within the same 10 ms step in which the first one ends.
    EXPECT_TRUE(theirs[1]->isPlayingAnimation);
    // Then both fights at once, when the enemy's skill has ended.
    while (!mine[0]->isPlayingAnimation && waited < 10000) {
        runFor(10, 10);
        waited += 10;
    }
    // Checked right after the first card starts again, so all four must have started together;
    // fights played one after the other would fail here.
    for (const auto& card : {mine[0], mine[1], theirs[0], theirs[1]}) EXPECT_TRUE(card->isPlayingAnimation);
    auto fighting = [&] {
        for (const auto& card : {mine[0], mine[1], theirs[0], theirs[1]})
            if (card->isPlayingAnimation) return true;
        return false;
    };
    while (fighting() && waited < 20000) {
        runFor(10, 10);
        waited += 10;
    }
    // Last card idle, +1000 ms: the end step empties the effect layer and recalls the cards.
    runFor(960);
    EXPECT_TRUE(win->isPlayingFight());
    runFor(80);
    EXPECT_FALSE(win->isPlayingFight());
    // The old effects have been cleared by now, so these four are what the recall of the cards
    // itself put there.
    EXPECT_EQ(win->effectContainer()->numChildren(), 4);
    // +1000 ms: control back; the recalled cards are gone by then.
    runFor(900);
    // 900 ms after that check the recall still blocks the player, and at 1300 ms control is back.
    EXPECT_FALSE(win->isOperable());
    runFor(400);
    EXPECT_TRUE(win->isOperable());
    EXPECT_TRUE(win->buttonRow()->mouseChildren());
    EXPECT_EQ(win->cardContainer()->numChildren(), 0);
}

TEST_F(CardBattleWinTest, ARoundWhoseAttackEffectIsMissingStillShowsEveryHitAndEnds) {
    // The packaged folder without the sword's effect file.
    namespace fs = std::filesystem;
    const fs::path root = fs::path(VELMARCH_BINARY_DIR) / "test-storage" / "missing-effect-app";
    // A run that was broken off may have left the folder behind, and creating the links again
    // would then fail.
    fs::remove_all(root);
    fs::create_directories(root / "effect");
    // The effect folder is left out here and built as a real directory, because a link to the
    // whole folder would bring the sword's file back in.
    for (const auto& entry : fs::directory_iterator(VELMARCH_ASSETS))
        if (entry.path().filename() != "effect") fs::create_symlink(entry.path(), root / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(fs::path(VELMARCH_ASSETS) / "effect"))
        if (entry.path().filename() != "sword.eff")
            fs::create_symlink(entry.path(), root / "effect" / entry.path().filename());
    // Set before any effect is needed, so the lookups of this round go to the reduced folder.
    app().storage().setAppRoot(root.string());

    ownHero2();
    config->getUnitByID(11)->animation = enums::AttackEffectTypeEnum::MELEE_ATTACK_SWORD;
    auto b = battle(BattleTypeEnum::COPY_SCENE, {5, 5});
    auto win = show(b);
    auto r = round({0, 1, -1, -1, -1}, {0, 1, -1, -1, -1});
    protocol::cardBattle::FightResultMessage f;
    f.attackerIndex = 0;
    f.defenserIndex = 0;
    f.attackerDamage = 4;
    f.defenserDamage = 2;
    r->fightResults.push_back(f);
    f.attackerIndex = 1;
    f.defenserIndex = 1;
    r->fightResults.push_back(f);
    b->roundList.push_back(r);
    // The timeline is created before the round starts and polled after every 10 ms, since a hit
    // value may be on screen only briefly.
    testsupport::BattleTimeline timeline(win, nullptr, clock().getTimer());
    model::cardBattle::CardBattleDataCache::getInstance()->dispatchEvent(CardBattleEvent(CardBattleEvent::DAMAGE_RESULT, b));
    // If the round waited for ever for the missing effect, the loop would end after 20 s of fake
    // time and the check below would fail with the recorded timeline.
    for (int t = 0; t < 20000 && win->isPlayingFight(); t += 10) {
        runFor(10, 10);
        timeline.poll(clock().getTimer());
    }
    EXPECT_FALSE(win->isPlayingFight()) << timeline.dump();
    // Two lines, each card striking twice: both hit values of every card are shown.
    std::vector<std::string> hits;
    for (const auto& h : timeline.of("hit")) hits.push_back(h.what);
    std::sort(hits.begin(), hits.end());
    // Each damage is split over two strikes: 4 gives two hits of 2, and 2 gives two hits of 1. Two
    // lines with two strikes each make four of either value. The hits are sorted because only
    // their number matters, not their order.
    EXPECT_EQ(hits, (std::vector<std::string>{"-1", "-1", "-1", "-1", "-2", "-2", "-2", "-2"})) << timeline.dump();
    // Removing the tree deletes the links themselves and leaves the real assets alone.
    fs::remove_all(root);
}

TEST_F(CardBattleWinTest, TheEndStepTakesTheFirstOfItsChoices) {
    ownHero2();
    auto* cache = model::cardBattle::CardBattleDataCache::getInstance();
    enum Kind { Simulated, NextLevel, Ended, EndedWithNext, Auto, Player };
    const struct {
        const char* name;
        Kind kind;
    } cases[] = {{"simulation over", Simulated}, {"level ended", NextLevel}, {"battle ended", Ended},
                 {"another battle waits", EndedWithNext}, {"auto", Auto}, {"player", Player}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = battle(BattleTypeEnum::COPY_SCENE, {5, 5, 5});
        auto win = show(b);
        seen.clear();
        listen(*win, {CardBattleEvent::LOCAL_SIMULATE_END, CardBattleEvent::ONE_ROUND_END});
        if (c.kind == Auto) {
            // Auto sends an order as soon as it is switched on. That one is thrown away, so the
            // order checked later can only be the one after the end step.
            clickOn(*win->pbAuto());
            fake().takeWritten();
        }
        win->playRound(round({0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}));
        // The outcome arrives after the round has started, as it would during play. The window has
        // to hold it back until the end step.
        cache->localSimulateEnd = c.kind == Simulated;
        cache->hasNextBattle = c.kind == EndedWithNext;
        if (c.kind == NextLevel) cache->dispatchEvent(CardBattleEvent(CardBattleEvent::COPY_LEVEL_END, b));
        if (c.kind == Ended || c.kind == EndedWithNext) cache->saveBattleResult(endOf(16));
        // Nothing of it before the end step.
        EXPECT_TRUE(fake().takeWritten().empty());
        EXPECT_EQ(win->battleEndWin()->parent(), nullptr);
        // The round has neither skills nor fights, so just over 2000 ms is enough to be past its
        // end step.
        runFor(2020);
        EXPECT_FALSE(win->isPlayingFight());
        EXPECT_EQ(seen, c.kind == Simulated ? std::vector<std::string>{"local_simulate_end"} : std::vector<std::string>{});
        EXPECT_EQ(fake().takeWritten(), c.kind == NextLevel ? kNextLevel : Bytes{});
        EXPECT_EQ(win->battleEndWin()->parent() == win.get(), c.kind == Ended);
        auto tips = managers::StageManager::tipLayer();
        // With another battle waiting a tip window comes up in place of the end window, although
        // the same result was saved.
        EXPECT_EQ(tips->tipWin() && tips->tipWin()->parent(), c.kind == EndedWithNext);
        runFor(1400);
        // 3420 ms into the round the last two outcomes part: auto has sent the next order, and the
        // player has been given control instead.
        EXPECT_EQ(fake().takeWritten(), c.kind == Auto ? orderBytes({0, 1, 2, -1, -1}) : Bytes{});
        EXPECT_EQ(win->isOperable(), c.kind == Player);
        tips->removeTipWin();
        // These flags belong to the shared cache and would otherwise decide the end step of the
        // next case.
        cache->localSimulateEnd = false;
        cache->hasNextBattle = false;
        for (const char* type : {CardBattleEvent::LOCAL_SIMULATE_END, CardBattleEvent::ONE_ROUND_END})
            win->removeEventListener(type, this, std::string("record.") + type);
        managers::StageManager::showUILayer();
    }
}

TEST_F(CardBattleWinTest, WithoutTheTutorialHeroEveryEndStepSignalsTheTutorial) {
    auto win = show(battle(BattleTypeEnum::COPY_SCENE, {5}));
    listen(*win, {CardBattleEvent::ONE_ROUND_END, CardBattleEvent::LOCAL_SIMULATE_END});
    win->playRound(round({0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}));
    runFor(2100);
    // The fixture's own hero list is used here, without ownHero2. The order of the two signals is
    // checked as well.
    EXPECT_EQ(seen, (std::vector<std::string>{"one_round_end", "local_simulate_end"}));
}

TEST_F(CardBattleWinTest, AnEndResultOpensTheWindowOnlyForTheBattleShown) {
    ownHero2();
    auto* cache = model::cardBattle::CardBattleDataCache::getInstance();
    auto win = show(battle(BattleTypeEnum::COPY_SCENE, {5}));
    // Another army's end is not held and does not replace the own one.
    win->playRound(round({0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}));
    cache->saveBattleResult(endOf(16, 5));
    cache->saveBattleResult(endOf(99, 7));
    // The end of battle 99 comes later and still must not overwrite the one already held for this
    // window.
    EXPECT_EQ(win->battleEndResult()->battleID, 16);
    runFor(2100);
    ASSERT_EQ(win->battleEndWin()->parent(), win.get());
    EXPECT_EQ(win->battleEndWin()->battleResult()->battleID, 16);
    managers::StageManager::showUILayer();
    // While idle the own end opens the window at once.
    win = show(battle(BattleTypeEnum::COPY_SCENE, {5}));
    cache->saveBattleResult(endOf(99, 7));
    EXPECT_EQ(win->battleEndWin()->parent(), nullptr);
    // Battle id 3 is not the one shown, but instance 5 is accepted, while 99 with instance 7 just
    // before was not: the instance is enough to recognise the own battle.
    cache->saveBattleResult(endOf(3, 5));
    EXPECT_EQ(win->battleEndWin()->parent(), win.get());
}

TEST_F(CardBattleWinTest, ACopyLevelIsTakenOverOnlyForTheSameArmyCopyAndNextLevel) {
    auto* cache = model::cardBattle::CardBattleDataCache::getInstance();
    auto b = battle(BattleTypeEnum::COPY_SCENE, {5});
    auto win = show(b);
    // Idle: the level end asks for the next level at once.
    cache->dispatchEvent(CardBattleEvent(CardBattleEvent::COPY_LEVEL_END, b));
    EXPECT_EQ(fake().takeWritten(), kNextLevel);
    EXPECT_TRUE(win->nextLevelReady());
    // Builds a battle for the given army, copy and level, so that each case below can be wrong in
    // exactly one of them.
    auto next = [&](int32_t army, int32_t copy, int32_t level) {
        auto n = battle(BattleTypeEnum::COPY_SCENE, {5});
        n->army = model::army::ArmyDataCache::getInstance()->getArmyByIndex(army);
        // If the cache has no army with that index one is made up, so the case differs by its army
        // and not by lacking one.
        if (!n->army) {
            n->army = std::make_shared<model::army::ArmyVo>();
            n->army->setIndex(army);
        }
        n->copy = config->getCopyByID(copy);
        n->level = level;
        return n;
    };
    // The window is at army 0, copy 12, level 0 and accepts only (0, 12, 1). These three differ in
    // the army, the copy and the level; the last one would skip a level.
    for (auto foreign : {next(1, 12, 1), next(0, 13, 1), next(0, 12, 2)}) {
        cache->dispatchEvent(CardBattleEvent(CardBattleEvent::COPY_LEVEL_START, foreign));
        EXPECT_EQ(win->battle(), b);
    }
    auto level1 = next(0, 12, 1);
    cache->dispatchEvent(CardBattleEvent(CardBattleEvent::COPY_LEVEL_START, level1));
    EXPECT_EQ(win->battle(), level1);
    // Taking the level over uses up the flag, so it cannot count for the level after.
    EXPECT_FALSE(win->nextLevelReady());
    EXPECT_TRUE(win->buttonRow()->visible());
}

TEST_F(CardBattleWinTest, CountersOfAThreeWaveCopyKeepTheFirstWavesTotal) {
    auto copy = config->getCopyByID(12);
    // Waves of 5, 5 and 4 monsters, 14 in all.
    for (size_t wave = 0; wave < 3; ++wave)
        for (size_t slot = 0; slot < 5; ++slot) copy->monsterHero[wave][slot] = slot < (wave == 2 ? 4u : 5u) ? 7 : 0;
    auto b = battle(BattleTypeEnum::COPY_SCENE, {5, 5, 0, 5, 5});
    auto win = show(b);
    EXPECT_EQ(win->txtHeroNumber()->text(), "3/3");
    // One of the five places in the first wave is empty, so 4 living + 5 + 4 still to come = 13,
    // over the full 14.
    EXPECT_EQ(win->txtEnemyNumber()->text(), "13/14");
    // The second wave arrives: 4 monsters later, three living now, still over 14.
    auto level1 = battle(BattleTypeEnum::COPY_SCENE, {});
    level1->level = 1;
    auto* cache = model::cardBattle::CardBattleDataCache::getInstance();
    cache->dispatchEvent(CardBattleEvent(CardBattleEvent::COPY_LEVEL_START, level1));
    // The level starts without enemies and they follow in a second event. The counter has to pick
    // them up there and keep the total: 3 living + 4 to come = 7.
    level1->setEnemyCards({enemy(5), enemy(5), enemy(5), enemy(0), enemy(0)});
    cache->dispatchEvent(CardBattleEvent(CardBattleEvent::ENEMY_CARD_INIT, level1));
    EXPECT_EQ(win->txtEnemyNumber()->text(), "7/14");
}

TEST_F(CardBattleWinTest, ArenaTakesTheEnemyTotalAtTheEnemySetUp) {
    auto b = battle(BattleTypeEnum::ARENA, {});
    managers::StageManager::playCardBattle(b);
    auto win = window();
    // With no enemies known yet the total is 0; it may only be fixed once ENEMY_CARD_INIT brings
    // them.
    EXPECT_EQ(win->sumEnemyNumber(), 0);
    b->setEnemyCards({enemy(5), enemy(5)});
    model::cardBattle::CardBattleDataCache::getInstance()->dispatchEvent(CardBattleEvent(CardBattleEvent::ENEMY_CARD_INIT, b));
    EXPECT_EQ(win->txtEnemyNumber()->text(), "2/2");
}

TEST_F(CardBattleWinTest, TheTenSecondCountDownOrdersTheStandingLineUpAndRestartsAtEachHandOver) {
    auto win = show(battle(BattleTypeEnum::WORLD_MAP, {5, 5, 5}));
    ASSERT_EQ(win->counter()->parent(), win.get());
    EXPECT_EQ(win->counter()->time(), 10);
    runFor(5000);
    EXPECT_EQ(win->counter()->time(), 5);
    // Handing control over again starts a full ten seconds, although five were left.
    win->setOperationEnable(true);
    EXPECT_EQ(win->counter()->time(), 10);
    // 9500 ms after the restart nothing may have been sent. 600 ms more pass the ten seconds, and
    // the order goes out without a click.
    runFor(9500);
    EXPECT_TRUE(fake().takeWritten().empty());
    runFor(600);
    EXPECT_EQ(fake().takeWritten(), orderBytes({0, 1, 2, -1, -1}));
    EXPECT_EQ(win->counter()->parent(), nullptr);
}

TEST_F(CardBattleWinTest, LeavingMidRoundOrInAutoLeavesNoStepBehind) {
    auto win = show(battle(BattleTypeEnum::COPY_SCENE, {5}));
    clickOn(*win->pbAuto());
    fake().takeWritten();
    win->playRound(round({0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}));
    // Just past the end step, when auto has its next order waiting: the moment at which leaving
    // could strand a timer.
    runFor(2100);
    managers::StageManager::showUILayer();
    // The delayed steps are registered under the window and a step name, so each can be looked up
    // by itself. One left behind would later act on a window that has no battle.
    for (const char* step : {"CardBattleWin.roundStart", "CardBattleWin.endStep", "CardBattleWin.nextOrder",
                             "CardBattleWin.enable", "CardBattleWin.nextReplayRound"})
        EXPECT_FALSE(managers::HeartbeatManager::hasTimeCall(rt::CallbackKey{win.get(), step})) << step;
    // Longer than the ten-second count-down, so a forgotten count would also have sent its order
    // by now.
    runFor(12000);
    EXPECT_TRUE(fake().takeWritten().empty());
    EXPECT_EQ(win->battle(), nullptr);
    EXPECT_FALSE(win->isAutoFighting());
    EXPECT_EQ(win->cardContainer()->numChildren(), 0);
    // An index of -1 means that the slot holds no card.
    for (const auto& slot : win->myHeroSlots()) EXPECT_EQ(slot->index, -1);
}

TEST_F(CardBattleWinTest, AReplayFollowsTheRecordedLineUpToTheDimmedEnd) {
    auto b = battle(BattleTypeEnum::ARENA, {5, 5, 5});
    b->roundList = {round({2, 0, -1, -1, -1}, {1, 0, -1, -1, -1}), round({1, -1, -1, -1, -1}, {2, -1, -1, -1, -1})};
    auto win = show(b, true);
    EXPECT_EQ(win->myHeroSlots()[0]->index, 2);
    EXPECT_EQ(win->myHeroSlots()[1]->index, 0);
    EXPECT_EQ(win->enemyHeroSlots()[0]->index, 1);
    // The replay needs about four seconds per round; the extra 100 ms put the check inside the
    // second one.
    runFor(2000 + 1000 + 1000 + 100);
    EXPECT_EQ(b->currentRound, 1);
    EXPECT_EQ(win->myHeroSlots()[0]->index, 1);
    EXPECT_EQ(win->enemyHeroSlots()[0]->index, 2);
    runFor(4100);
    // After the last round the index is back at 0 and does not point past the end of the list.
    EXPECT_EQ(b->currentRound, 0);
    ASSERT_EQ(win->skillMask()->parent(), win.get());
    EXPECT_DOUBLE_EQ(win->skillMask()->alpha(), 1);
    // The mask lies directly under the home button: it dims everything below, while the button
    // stays bright and can be clicked.
    EXPECT_EQ(win->getChildIndex(win->skillMask().get()) + 1, win->getChildIndex(win->pbReplayHome().get()));
    clickOn(*win->pbReplayHome());
    EXPECT_EQ(managers::StageManager::currentLayer(), std::static_pointer_cast<rt::DisplayObject>(managers::StageManager::uiLayer()));
}

TEST_F(CardBattleWinTest, ScriptedHeroesReplaceAppendAndStopAtFivePerSide) {
    auto win = show(battle(BattleTypeEnum::SIMULATE, {5, 5, 5, 5}), false, true);
    auto oldCard = win->myPlayedCards()[0];
    auto newcomer = enemy(9), extra = enemy(7), sixth = enemy(3);
    // Own position 0 replaced with a new card; an enemy past the four appended as card 4.
    win->changeHeros({newcomer, extra}, {0, 7}, {true, false});
    EXPECT_EQ(win->myHeros()[0], newcomer);
    // Replacing a hero makes a new card, so a pointer to the old one must not be kept across the
    // call.
    EXPECT_NE(win->myPlayedCards()[0], oldCard);
    EXPECT_EQ(win->myPlayedCards()[0]->hero(), newcomer);
    // Position 7 is past the end, so the hero is appended at index 4; no gap is left before it.
    ASSERT_EQ(win->enemyHeros().size(), 5u);
    EXPECT_EQ(win->enemyHeros()[4], extra);
    EXPECT_EQ(win->enemyPlayedCards()[4]->hero(), extra);
    EXPECT_TRUE(win->enemyPlayedCards()[4]->isMirror());
    // A fifth enemy also opens the fifth line, since the larger side sets the number of lines.
    EXPECT_EQ(win->numAvailableSlot(), 5);
    // Both sides hold five: a further hero is ignored.
    win->changeHeros({sixth, sixth}, {9, 9}, {true, false});
    EXPECT_EQ(win->myHeros().size(), 5u);
    EXPECT_EQ(win->enemyHeros().size(), 5u);
}

}  // namespace
