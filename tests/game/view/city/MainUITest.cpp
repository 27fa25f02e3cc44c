// The main buttons headless through the stage's hit test on the fake clock: badges and the drawer
// count, the buttons and their windows, the battle question's count-down and answers, the
// hand-over rules and the tutorial's controls.
#include <gtest/gtest.h>

#include "enum/BattleTypeEnum.h"
#include "enum/BuildingEnum.h"
#include "events/CardBattleEvent.h"
#include "events/DutyEvent.h"
#include "managers/StageManager.h"
#include "model/army/ArmyVo.h"
#include "model/cardBattle/BattleVo.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "model/hero/HeroDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "model/task/AchievementDataCache.h"
#include "model/task/DutyDataCache.h"
#include "protocol/RequestCommand.h"
#include "com/mirastel/window/StandardTipWin.h"
#include "support/CityFixture.h"
#include "support/RoleState.h"
#include "view/army/ExpeditionWinIphone5.h"
#include "view/build/BuildWin.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/city/MainUI.h"
#include "view/hero/HeroBook.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"
#include "view/task/AchievementWin.h"
#include "view/duty/DutyWin.h"

using enums::BattleTypeEnum;
using model::cardBattle::BattleVo;
using protocol::RequestCommand;
using testsupport::Bytes;
using testsupport::record;

namespace {

// The tests dispatch battle, duty, hero and achievement events on the shared data caches, press
// the main buttons through the stage, and check badges, windows, the battle question and the
// requests sent. The main buttons sit in a panel that the map's drawer button opens, and the
// drawer carries the count of their raised badges. A started battle is either asked about, played
// at once or handed over to the server, depending on its type, on the battle window being on the
// stage and on the ids kept in the battle cache. Time passes only through runFor(), so the
// count-down can be checked second by second.
class MainUITest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        model::city::CityDataCache::getInstance()->updateBuildingInfo(record(39, enums::BuildingEnum::TOWN_HALL, 1, 3));
        layer = showCity();
        ui = layer->mainUI();
        // Drops the requests sent while the scene came up, so the tests count only their own.
        sent();
    }
    void openDrawer() { click(map->drawerButton->button()); }
    // The panel fades in before it takes clicks.
    void press(const std::string& button) {
        runFor(600);
        click(ui->button(button));
    }
    int drawer() const { return map->drawerButton->num(); }
    view::layers::TipLayer& tips() { return *managers::StageManager::tipLayer(); }
    bool asking() { return tips().confirmWin() && tips().confirmWin()->parent(); }
    std::string question() { return tips().confirmWin()->content(); }
    // The army index comes back as the one-byte body of a hand-over request, which is how the
    // tests tell battles apart.
    std::shared_ptr<BattleVo> battle(int32_t type, int32_t armyIndex, int32_t lastBattleID = 0, bool reinforce = false) {
        auto b = std::make_shared<BattleVo>();
        b->type = type;
        b->army = std::make_shared<model::army::ArmyVo>();
        b->army->setIndex(armyIndex);
        b->lastBattleID = lastBattleID;
        b->isReinforce = reinforce;
        return b;
    }
    // The event is handled before this returns, so the question, the badge and the requests can be
    // checked without running the clock.
    void start(const std::shared_ptr<BattleVo>& b) {
        events::CardBattleEvent e(events::CardBattleEvent::BATTLE_START, b);
        model::cardBattle::CardBattleDataCache::getInstance()->dispatchEvent(e);
    }
    // The trustee requests sent since the last call, as their army bytes.
    std::vector<Bytes> trustees() {
        std::vector<Bytes> out;
        // sent() empties its list, so requests of other kinds are dropped here and cannot be
        // checked afterwards.
        for (auto& s : sent())
            if (s.command == RequestCommand::CMD_C2S_MANAGE_COPYSCENE) out.push_back(s.body);
        return out;
    }
    void showBattleWindow() {
        auto win = managers::StageManager::cardBattleWin();
        // The window on the stage, even without a battle given to it, counts as a battle being
        // watched.
        stage->addChild(win);
    }

    // Applies refresh entries of (id, finished, claimed), with a configuration row for each id.
    static void achieve(std::initializer_list<std::tuple<int, bool, bool>> entries) {
        auto& rows = managers::ConfigDataCache::getInstance()->achievementData;
        std::vector<protocol::achievement::AchievementDetailMessage> list;
        for (auto [id, finished, claimed] : entries) {
            // A row is added once per id and then kept, so repeated calls work on the same
            // configuration.
            if (!rows.get(id)) {
                auto row = std::make_shared<model::config::task::AchievementVo>();
                row->id = id;
                rows.put(std::to_string(id), row);
            }
            auto& m = list.emplace_back();
            m.id = id;
            m.isFinished = finished;
            m.isGetReward = claimed;
        }
        model::task::AchievementDataCache::getInstance()->updateAchievements(list);
    }

    std::shared_ptr<view::layers::UILayer> layer;
    std::shared_ptr<view::city::MainUI> ui;
};

TEST_F(MainUITest, ABadgeRaisedThreeTimesCountsOnceInTheDrawerUntilItsButtonClearsIt) {
    auto* duty = model::task::DutyDataCache::getInstance();
    // Both event types raise the one duty badge; the drawer counts buttons with a badge, not
    // events, so three events give 1.
    for (const char* type : {events::DutyEvent::DUTY_UPDATE, events::DutyEvent::MAIN_TASK, events::DutyEvent::DUTY_UPDATE})
        duty->dispatchEvent(events::DutyEvent(type));
    EXPECT_TRUE(ui->dutyButton()->badgeShown());
    EXPECT_EQ(drawer(), 1);
    EXPECT_TRUE(map->drawerButton->badgeShown());
    achieve({{7, true, false}, {8, true, true}});  // 8 rewarded: no badge
    EXPECT_EQ(drawer(), 2);

    openDrawer();
    ASSERT_TRUE(ui->stage());
    press("pbDuty");
    EXPECT_FALSE(ui->dutyButton()->badgeShown());
    // Two badges less the cleared duty one: the achievement badge remains.
    EXPECT_EQ(drawer(), 1);
    EXPECT_TRUE(layer->dutyWin()->stage());
    // The duty badge rises while its window is open; the achievement badge does not.
    duty->dispatchEvent(events::DutyEvent(events::DutyEvent::DUTY_UPDATE));
    EXPECT_TRUE(ui->dutyButton()->badgeShown());
    layer->open(layer->achievementWin());
    achieve({{9, true, false}});
    // Still 1 from achievement 7: the window was opened through the layer and not by its button,
    // so the badge was not cleared, and 9 added nothing.
    EXPECT_EQ(ui->achievementButton()->num(), 1);
}

TEST_F(MainUITest, TheHeroBadgeStaysDarkWhileTheHeroBookIsOpen) {
    layer->open(layer->heroBook());
    model::hero::HeroDataCache::getInstance()->dispatchEvent(model::hero::HeroDataEvent(model::hero::HeroDataEvent::HERO_ADDED));
    EXPECT_EQ(ui->heroButton()->num(), 0);
    layer->close(layer->heroBook());
    // The same event again, so the open book is shown to be what kept the badge dark.
    model::hero::HeroDataCache::getInstance()->dispatchEvent(model::hero::HeroDataEvent(model::hero::HeroDataEvent::HERO_ADDED));
    EXPECT_EQ(ui->heroButton()->num(), 1);
    EXPECT_EQ(drawer(), 1);
}

TEST_F(MainUITest, ButtonsOpenTheirWindows) {
    openDrawer();
    press("pbCity");
    EXPECT_TRUE(layer->buildWin()->stage());
    ASSERT_TRUE(layer->buildWin()->infoPage()->building());
    EXPECT_EQ(layer->buildWin()->infoPage()->building()->position, 39);
    EXPECT_FALSE(ui->stage());  // opening a window closes the main buttons
    struct Case {
        const char* button;
        int32_t tab;
    };
    for (const Case& c : {Case{"pbCombat", 1}, Case{"pbWorld", 3}, Case{"pbArena", 2}}) {
        // Opening a window closes the main buttons, so they are opened again before each press.
        layer->open(ui);
        press(c.button);
        auto win = std::dynamic_pointer_cast<interfaces::IExpeditionWin>(layer->expeditionWin());
        EXPECT_TRUE(layer->expeditionWin()->stage()) << c.button;
        // A reference cast throws on another window type instead of giving null, so the wrong
        // window fails the test here.
        EXPECT_EQ(dynamic_cast<view::army::ExpeditionWinIphone5&>(*win).currentTab(), c.tab) << c.button;
    }
    layer->open(ui);
    press("pbShop");
    EXPECT_TRUE(layer->shopWin()->stage());
    {
        auto s = sent();  // opening the shop asks for the claimable VIP gift level, nothing more
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].command, 143);
    }
    layer->open(ui);
    press("pbBattleResult");
    auto s = sent();
    // The block above has already taken the shop's request, so the one entry here is this button's
    // own.
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].command, RequestCommand::CMD_C2S_RESET_BATTLE_LIST_CNT);
    EXPECT_TRUE(s[0].body.empty());
}

TEST_F(MainUITest, AnUnansweredArenaQuestionCountsDownAndHandsTheBattleOverAtTenSeconds) {
    start(battle(BattleTypeEnum::ARENA, 5));
    EXPECT_EQ(ui->battleResultButton()->num(), 1);
    ASSERT_TRUE(asking());
    // The text says that the battle is handed over by itself in 10 seconds; the loop looks for the
    // same words with 9 down to 1.
    EXPECT_NE(question().find("10秒后自动托管"), std::string::npos) << question();
    for (int left = 9; left >= 1; --left) {
        runFor(1000, 50);
        ASSERT_TRUE(asking()) << left;
        EXPECT_NE(question().find(std::to_string(left) + "秒后自动托管"), std::string::npos) << question();
        EXPECT_TRUE(trustees().empty());
    }
    // The tenth second: the question goes away and army 5 is handed over as the single byte 0x05.
    runFor(1000, 50);
    EXPECT_FALSE(asking());
    EXPECT_EQ(trustees(), (std::vector<Bytes>{{0x05}}));
    runFor(3000);
    EXPECT_TRUE(trustees().empty());  // one hand-over only
}

TEST_F(MainUITest, YesWithFourSecondsLeftPlaysTheBattleAndSendsNothing) {
    auto b = battle(BattleTypeEnum::WORLD_MAP, 2, 0, true);
    start(b);
    runFor(6000, 50);
    ASSERT_TRUE(asking());
    EXPECT_EQ(ui->confirmSeconds(), 4);
    click(tips().confirmWin()->pbOK);
    EXPECT_FALSE(asking());
    EXPECT_TRUE(managers::StageManager::cardBattleWin()->parent());
    // Five seconds outlast the 10 - 6 = 4 that were left, so a count-down still running after the
    // yes would hand the battle over here.
    runFor(5000, 50);
    EXPECT_TRUE(trustees().empty());
}

TEST_F(MainUITest, ASecondBattleDuringTheCountDownHandsTheFirstOverAndAsksAgainFromTen) {
    start(battle(BattleTypeEnum::ARENA, 1));
    runFor(3000, 50);
    start(battle(BattleTypeEnum::WORLD_MAP, 4));
    // Three seconds in, with 7 left, the new battle pushes the first one out: army 1 goes to the
    // server at once.
    EXPECT_EQ(trustees(), (std::vector<Bytes>{{0x01}}));
    // The count starts over for the second battle and does not go on from 7.
    EXPECT_EQ(ui->confirmSeconds(), 10);
    click(tips().confirmWin()->pbCancel);  // no: the second battle goes to the server
    EXPECT_EQ(trustees(), (std::vector<Bytes>{{0x04}}));
    // Longer than a full count-down, so it shows that the no stopped the clock and army 4 is not
    // handed over twice.
    runFor(11000, 100);
    EXPECT_TRUE(trustees().empty());
}

TEST_F(MainUITest, WhileABattleIsWatchedArenaAndUnfollowedBattlesGoToTheServerAtOnce) {
    showBattleWindow();
    auto* data = model::cardBattle::CardBattleDataCache::getInstance();
    struct Case {
        int32_t type, lastReinforce, lastBattle;
        bool handedOver;
    };
    // An arena battle is handed over whatever the ids. A world map battle is played only when its
    // last battle is the reinforce battle kept in the cache: 12 and 11 differ and go to the
    // server, 12 and 12 match and play on. Equal ids alone are not enough, as -1 and -1 are still
    // handed over.
    for (const Case& c : {Case{BattleTypeEnum::ARENA, 0, 0, true}, Case{BattleTypeEnum::WORLD_MAP, -1, -1, true},
                          Case{BattleTypeEnum::WORLD_MAP, 12, 11, true}, Case{BattleTypeEnum::WORLD_MAP, 12, 12, false}}) {
        data->lastReinforceBattleID = c.lastReinforce;
        // Both fields are set again in each round, because a battle that is played clears them.
        data->hasNextBattle = true;
        auto b = battle(c.type, 3, c.lastBattle);
        start(b);
        EXPECT_FALSE(asking()) << c.type << " " << c.lastBattle;
        // Called once per round, which also empties the list for the next one.
        EXPECT_EQ(trustees().size(), c.handedOver ? 1u : 0u) << c.type << " " << c.lastBattle;
        if (!c.handedOver) {
            EXPECT_EQ(data->lastReinforceBattleID, 0);
            EXPECT_FALSE(data->hasNextBattle);
            EXPECT_EQ(managers::StageManager::cardBattleWin()->battle(), b);
        }
    }
}

TEST_F(MainUITest, AStoryBattleIsPlayedWithoutAQuestionAndAReplayDuringABattleIsIgnored) {
    auto story = battle(BattleTypeEnum::COPY_SCENE, 0);
    start(story);
    EXPECT_FALSE(asking());
    EXPECT_EQ(ui->battleResultButton()->num(), 1);
    EXPECT_EQ(managers::StageManager::cardBattleWin()->battle(), story);
    // A replay comes with its own event type, so it cannot go through start().
    auto replay = battle(BattleTypeEnum::ARENA, 1);
    events::CardBattleEvent e(events::CardBattleEvent::BATTLE_REPLAY_START, replay);
    model::cardBattle::CardBattleDataCache::getInstance()->dispatchEvent(e);
    EXPECT_EQ(managers::StageManager::cardBattleWin()->battle(), story);
}

TEST_F(MainUITest, BeforeTheTutorialsEndOnlyTheHandedOutButtonsTakeClicks) {
    // At this step the tutorial is still running: the buttons are on show but ignore clicks until
    // they are handed out.
    testsupport::role::setGuideStep(20);
    layer->open(ui);
    press("pbShop");
    EXPECT_FALSE(layer->shopWin()->stage());
    press("pbCity");
    EXPECT_FALSE(layer->buildWin()->stage());
    // More than a lookup: asking for the control wires its button, so the press that did nothing
    // above now opens the window.
    EXPECT_EQ(ui->getControlsByID(2001), ui->button("pbCity"));
    press("pbCity");
    EXPECT_TRUE(layer->buildWin()->stage());

    // 2003 with the town hall at level 3 leaves pbCombat wired; at level 2 it unwires it.
    layer->open(ui);
    EXPECT_EQ(ui->getControlsByID(2002), ui->button("pbCombat"));
    EXPECT_EQ(ui->getControlsByID(2003), ui->button("pbHero"));
    press("pbCombat");
    EXPECT_TRUE(layer->expeditionWin()->stage());
    model::city::CityDataCache::getInstance()->updateBuildingInfo(record(39, enums::BuildingEnum::TOWN_HALL, 1, 2));
    layer->open(ui);
    // Called for its effect, so the result is dropped: with the town hall at level 2 it takes back
    // the pbCombat button that 2002 handed out.
    ui->getControlsByID(2003);
    press("pbCombat");
    EXPECT_FALSE(layer->expeditionWin()->stage());
    // An id without a control gives null.
    EXPECT_FALSE(ui->getControlsByID(2005));
}

}  // namespace
