// The battle flow controller on the fake wire: the requests' bytes, the drop callback, the report
// lists' wait for names, cached replays, the story-stage analytics, the end at login and the wait
// notice.
#include <gtest/gtest.h>

#include "controller/CardBattleController.h"
#include "controller/SocialController.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/Services.h"
#include "support/BattleFixture.h"
#include "view/cardBattle/BattleEndWin.h"
#include "view/cardBattle/CardBattleWin.h"

using testsupport::Bytes;
using testsupport::concat;
using testsupport::gamePacket;
using Strings = std::vector<std::string>;

namespace {

// A valid player-info answer for `id` named `name`, and the request for it.
Bytes player(uint8_t id, const std::string& name) {
    // One entry: the id in four bytes, lowest first, then the 1 that marks the player as known,
    // two zero bytes, and the name behind its length. The length is a single byte, so a name may
    // take up to 255 bytes.
    Bytes b{0x01, id, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, static_cast<uint8_t>(name.size())};
    for (char c : name) b.push_back(static_cast<uint8_t>(c));
    return gamePacket(5, b);
}
// Command 4 with length 9: four header bytes, the four-byte id and a closing 1.
Bytes request(uint8_t id) { return {0x04, 0x00, 0x09, 0x00, id, 0x00, 0x00, 0x00, 0x01}; }
// An arena report of battle `battle` at time `time` against player `enemy`.
Bytes arenaReport(uint8_t battle, uint8_t time, uint8_t enemy) {
    return {time, 0x00, 0x00, 0x00, battle, 0x00, 0x00, 0x00, 0x01, 0x05, 0x00, 0x00, 0x00, enemy, 0x00, 0x00, 0x00};
}
Bytes list(uint8_t command, std::initializer_list<Bytes> records) {
    // The record count is one byte, followed by the records with nothing between them. An empty
    // list is therefore a body of a single 0.
    Bytes body{static_cast<uint8_t>(records.size())};
    for (const auto& r : records) body.insert(body.end(), r.begin(), r.end());
    return gamePacket(command, body);
}
// A copy end of copy `copy` with `result` and `diamond` diamonds, no drops.
Bytes copyEnd(uint8_t copy, uint8_t result, uint8_t diamond, bool isLogin = false, uint8_t battle = 16) {
    // The battle number takes four bytes from the fourth on, and the result comes right after it.
    // The 0xFF bytes stand for empty slots (-1).
    Bytes b{static_cast<uint8_t>(isLogin), copy, 0x05, battle, 0x00, 0x00, 0x00, result, 0x01, 0x03, 0x04, 0xFF, 0xFF};
    // Zero bytes fill the fields these tests leave alone. The diamonds must land exactly behind
    // these 32 bytes, at offset 45, and the whole body comes to 90 bytes; a wrong size would shift
    // every later field.
    b.resize(b.size() + 20 + 12, 0x00);
    Bytes tail{diamond, 0x00, 0x00, 0x00, 0x00};
    b.insert(b.end(), tail.begin(), tail.end());
    b.resize(b.size() + 40, 0x00);
    return gamePacket(29, b);
}

// Runs the battle controller with a stage, the fake connection and a recording analytics service.
// Tests feed packets in, then look at the written bytes, the events gathered by take() and the
// recorded analytics calls.
class CardBattleControllerTest : public testsupport::BattleDataTest {
protected:
    void SetUp() override {
        BattleDataTest::SetUp();
        stage = rt::Stage::create(1136, 640);
        managers::StageManager::init(stage);
        // Called for its effect alone, as the result is not kept: the report lists need the player
        // look-ups and their answers to be handled.
        controller::SocialController::getInstance();
        battle = controller::CardBattleController::getInstance();
        open();
        fake().takeWritten();
        // Setting up and connecting may leave bytes and analytics calls behind; both are cleared
        // so that a test starts from nothing.
        analytics().record().clear();
    }
    void TearDown() override {
        // The stage is let go before the base class tears down, the reverse of the order in SetUp.
        stage.reset();
        BattleDataTest::TearDown();
    }
    rt::services::AnalyticsStandIn& analytics() {
        return static_cast<rt::services::AnalyticsStandIn&>(rt::services::Services::analytics());
    }
    // Flattens each recorded call into its name and arguments joined by spaces, then empties the
    // record. A second call thus returns just what was recorded since the first, which lets a loop
    // check one case at a time.
    Strings analyticsCalls() {
        Strings out;
        for (const auto& call : analytics().record().calls()) {
            std::string s = call.name;
            for (const auto& a : call.args) s += " " + a;
            out.push_back(s);
        }
        analytics().record().clear();
        return out;
    }
    // Whether copies 12, 13, 14, 40 and 41 are finished.
    void finished(const std::vector<int32_t>& copies) {
        std::vector<protocol::army::CopyProgressMessage> progress;
        // The five copies are listed each time, the unfinished ones too, so a copy finished in an
        // earlier case is set back when the next case leaves it out.
        for (int32_t id : {12, 13, 14, 40, 41}) {
            protocol::army::CopyProgressMessage p;
            p.id = id;
            p.hasFinished = std::find(copies.begin(), copies.end(), id) != copies.end();
            progress.push_back(p);
        }
        model::army::ArmyDataCache::getInstance()->updateCopyProgress(progress);
    }

    rt::StagePtr stage;
    controller::CardBattleController* battle = nullptr;
};

TEST_F(CardBattleControllerTest, RequestsGoOutAsTheirLayouts) {
    // Five lines, where -1 means no card and goes out as 0xFF.
    const std::vector<int32_t> played{0, 1, -1, 2, -1};
    const std::vector<int32_t> drops{0, 2};
    EXPECT_TRUE(battle->buyPhysicalPower());
    EXPECT_TRUE(battle->startCopy(0, 12));
    EXPECT_TRUE(battle->playTheCard(0, &played));
    EXPECT_TRUE(battle->getReward(5, 16, &drops));
    EXPECT_TRUE(battle->surrender(1));
    EXPECT_TRUE(battle->trustee(2));
    EXPECT_TRUE(battle->readyForNextLevel(3));
    battle->requestPVEBattleReplay(5);
    battle->requestPVPBattleReplay(0x0102);
    // Frames are a two-byte command, a two-byte length that includes these four bytes, and the
    // body, with numbers lowest byte first. The pick-up has length 12: 4 for the header, 1 for
    // copy 5, 4 for battle 16, 1 for the drop count and 2 for the drops. Replay 0x0102 goes out as
    // 02 01 00 00.
    EXPECT_EQ(fake().takeWritten(),
              concat({{0x90, 0x00, 0x04, 0x00},
                      {0x27, 0x00, 0x07, 0x00, 0x0C, 0x00, 0x00},
                      {0x20, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x01, 0xFF, 0x02, 0xFF},
                      {0x24, 0x00, 0x0C, 0x00, 0x05, 0x10, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02},
                      {0x29, 0x00, 0x05, 0x00, 0x01},
                      {0x2A, 0x00, 0x05, 0x00, 0x02},
                      {0x2B, 0x00, 0x05, 0x00, 0x03},
                      {0x2C, 0x00, 0x05, 0x00, 0x05},
                      {0x2D, 0x00, 0x08, 0x00, 0x02, 0x01, 0x00, 0x00}}));
    // The stamina purchase and the three heroes of army 0, in slot order.
    EXPECT_EQ(analyticsCalls(), (Strings{"event copy_buy_physicalpower copy_buy_physicalpower=copy_buy_physicalpower", "event copyHero1 copyHero1=copyHero1", "event copyHero3 copyHero3=copyHero3",
                                         "event copyHero4 copyHero4=copyHero4"}));
    // An unknown army still starts, without "copy" events.
    EXPECT_TRUE(battle->startCopy(9, 12, true));
    // The body holds the copy (0x0C), the army (9) and the third argument of startCopy, here 1 for
    // true. The call above leaves that argument out and sends 0.
    EXPECT_EQ(fake().takeWritten(), (Bytes{0x27, 0x00, 0x07, 0x00, 0x0C, 0x09, 0x01}));
    EXPECT_TRUE(analyticsCalls().empty());

    // Refused: a card list of four lines or none, a pick-up without drops.
    const std::vector<int32_t> four{0, 1, 2, 3};
    // Refusal shows in the return value, and nothing may reach the wire. The list of five lines
    // sent earlier was accepted.
    EXPECT_FALSE(battle->playTheCard(0, &four));
    EXPECT_FALSE(battle->playTheCard(0, nullptr));
    EXPECT_FALSE(battle->getReward(5, 16, nullptr));
    EXPECT_TRUE(fake().takeWritten().empty());
}

TEST_F(CardBattleControllerTest, NotConnectedSendsNothingAndKeepsThePendingCallback) {
    int called = 0;
    // An empty drop list is a valid pick-up, unlike a null one, so the request goes out and its
    // callback is held.
    const std::vector<int32_t> none;
    ASSERT_TRUE(battle->getReward(5, 16, &none, rt::Callback::of(this, "a", [&] { ++called; })));
    // From here on the requests return false. The callback was stored before the line went down,
    // and neither the disconnect nor the failed requests may drop it.
    sm().disconnect();
    const std::vector<int32_t> played{0, -1, -1, -1, -1};
    EXPECT_FALSE(battle->buyPhysicalPower());
    EXPECT_FALSE(battle->startCopy(0, 12));
    EXPECT_FALSE(battle->playTheCard(0, &played));
    EXPECT_FALSE(battle->surrender(0));
    EXPECT_FALSE(battle->trustee(0));
    EXPECT_FALSE(battle->readyForNextLevel(0));
    EXPECT_TRUE(battle->hasPendingReward());
}

TEST_F(CardBattleControllerTest, OnlyTheLastPickUpCallbackRunsOnce) {
    Strings ran;
    const std::vector<int32_t> drops{0};
    battle->getReward(5, 16, &drops, rt::Callback::of(this, "first", [&] { ran.push_back("first"); }));
    // There is room for one callback, so this one replaces the first, which then never runs.
    battle->getReward(5, 16, &drops, rt::Callback::of(this, "second", [&] { ran.push_back("second"); }));
    fake().receive(gamePacket(31));
    // The first answer has already used up the callback, so a repeated answer finds nothing to
    // run.
    fake().receive(gamePacket(31));
    EXPECT_EQ(ran, Strings{"second"});
    // A pick-up without a callback leaves nothing pending.
    battle->getReward(5, 16, &drops);
    EXPECT_FALSE(battle->hasPendingReward());
}

TEST_F(CardBattleControllerTest, ReportListsWaitForTheirPlayersNames) {
    // The same enemy in three reports: one look-up, applied after its one answer.
    fake().receive(list(50, {arenaReport(1, 10, 52), arenaReport(2, 20, 52), arenaReport(3, 30, 52)}));
    EXPECT_EQ(fake().takeWritten(), request(52));
    // The list is held back without an event until the name is there, so a listener never sees a
    // report with its name still missing.
    EXPECT_TRUE(take().empty());
    // A counter holds the number of different players still awaited, not of reports: three reports
    // against player 52 make 1.
    EXPECT_EQ(battle->numPlayerRequests(), std::vector<int32_t>{1});
    fake().receive(player(52, "Bob"));
    EXPECT_EQ(take(), Strings{"arena_battle_report_list_update"});
    EXPECT_EQ(battles->arenaBattleReportList().size(), 3u);

    // Known names apply inside the handler; an empty list applies at once.
    fake().receive(list(50, {arenaReport(4, 40, 52)}));
    // With no players to wait for, an empty list goes straight through and still raises its event.
    fake().receive(list(73, {}));
    EXPECT_TRUE(fake().takeWritten().empty());
    EXPECT_EQ(take(), (Strings{"arena_battle_report_list_update", "world_map_battle_report_list_update"}));

    // Two waiting lists hold two counters; once both are applied the next list takes the first.
    Bytes mapReport = {0x10, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00,
                       0x02, 0x00, 0x00, 0x00, 0x3C, 0x00, 0x00, 0x00, 0x01};
    // The map report names player 0x3C, which is 60, the same as the first arena report below. The
    // rest of the record is zeros.
    mapReport.resize(mapReport.size() + 12 + 40, 0x00);
    fake().receive(list(50, {arenaReport(5, 50, 60), arenaReport(6, 60, 61)}));
    fake().receive(list(73, {mapReport}));
    EXPECT_EQ(fake().takeWritten(), concat({request(60), request(61)}));  // 60 is already being asked for
    // The arena list waits for 60 and 61, the map list for 60 alone. The answer for 60 lowers both
    // counters, to 1 and 0, so the later list is applied first; the answer for 61 then releases
    // the arena list.
    EXPECT_EQ(battle->numPlayerRequests(), (std::vector<int32_t>{2, 1}));
    fake().receive(player(60, "Cid"));
    EXPECT_EQ(take(), Strings{"world_map_battle_report_list_update"});
    fake().receive(player(61, "Dee"));
    EXPECT_EQ(take(), Strings{"arena_battle_report_list_update"});
    EXPECT_EQ(battle->numPlayerRequests(), (std::vector<int32_t>{0, 0}));
    fake().receive(list(50, {arenaReport(7, 70, 62)}));
    // The counters stay in place at 0 once their lists are applied, and a new wait takes the first
    // free one instead of adding a third.
    EXPECT_EQ(battle->numPlayerRequests(), (std::vector<int32_t>{1, 0}));
}

TEST_F(CardBattleControllerTest, ACachedReplayIsPlayedWithoutAskingAgain) {
    // Run 5 has to be in the report list before its replay is asked for. The lambda is called on
    // the spot to fill the message.
    battles->updatePVEReportList({[] {
        protocol::cardBattle::PVEBattleReportMessage r;
        r.instanceID = 5;
        r.copyID = 12;
        return r;
    }()});
    // Discards the events of the list update, so that the next check sees just the replay.
    take();
    battle->requestPVEBattleReplay(5);
    EXPECT_EQ(fake().takeWritten(), (Bytes{0x2C, 0x00, 0x05, 0x00, 0x05}));
    // The replay of run 5: one level, no cards, no rounds.
    fake().receive(gamePacket(35, {0x01, 0x10, 0x00, 0x00, 0x00, 0x05, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(take(), Strings{"battle_replay_start:16"});
    // The second request is answered from the cache during the call itself: nothing is written and
    // the start event comes again.
    battle->requestPVEBattleReplay(5);
    EXPECT_TRUE(fake().takeWritten().empty());
    EXPECT_EQ(take(), Strings{"battle_replay_start:16"});
    // The same for an arena or world-map battle.
    fake().receive(gamePacket(35, {0x01, 0x30, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}));
    take();
    // Here the replay is found by its battle number, 0x30 or 48, as the packet carries 0 in the
    // place of the run.
    battle->requestPVPBattleReplay(0x30);
    EXPECT_TRUE(fake().takeWritten().empty());
    EXPECT_EQ(take(), Strings{"battle_replay_start:48"});
}

TEST_F(CardBattleControllerTest, StageEndAnalyticsInOrder) {
    struct Case {
        const char* what;
        std::vector<int32_t> finishedCopies;
        uint8_t copy;
        uint8_t result;
        uint8_t diamond;
        Strings calls;
    };
    // Results 1 and 2 count as won and 0 as lost. A first win of 12 begins the next stage, 13,
    // before it completes 12; the 7 diamonds are reported after that, and 0 diamonds make no call.
    // A stage that was already finished leaves just the plain event, won or lost.
    const std::vector<Case> cases = {
        {"first win", {}, 12, 2, 7,
         {"missionBegin Stage13", "missionCompleted Stage12", "currencyReward 7 copy_reward", "event Stage12 Stage12=Stage12"}},
        {"old stage won again", {12, 13}, 12, 1, 0, {"event Stage12 Stage12=Stage12"}},
        {"last stage: no next row", {}, 13, 1, 0, {"missionCompleted Stage13", "event Stage13 Stage13=Stage13"}},
        {"lost", {}, 12, 0, 0, {"missionFailed Stage12 笨呗", "event Stage12 Stage12=Stage12"}},
        {"lost a finished stage", {12}, 12, 0, 0, {"event Stage12 Stage12=Stage12"}},
        {"stage without row: nothing to name it by", {}, 40, 1, 0, {}},
    };
    for (const auto& c : cases) {
        // Must come before the packet, because the calls depend on whether the copy was already
        // finished when its end arrives.
        finished(c.finishedCopies);
        fake().receive(copyEnd(c.copy, c.result, c.diamond));
        EXPECT_EQ(analyticsCalls(), c.calls) << c.what;
        // The end reaches the cache in each case, also for copy 40, which makes no analytics call.
        EXPECT_EQ(take(), Strings{"battle_end"}) << c.what;
        EXPECT_EQ(battles->getLastBattleResult()->copyID, c.copy);
    }
}

TEST_F(CardBattleControllerTest, AnEndAtLoginOpensTheBattleWindowOnItsEndWindow) {
    // The same end without the login flag comes first, to show that the flag is what opens the
    // window.
    fake().receive(copyEnd(12, 2, 0, false));
    EXPECT_NE(managers::StageManager::currentLayer(), managers::StageManager::cardBattleWin());
    fake().receive(copyEnd(12, 2, 0, true));
    auto win = managers::StageManager::cardBattleWin();
    EXPECT_EQ(managers::StageManager::currentLayer(), win);
    EXPECT_EQ(win->copyTerrain(), 112);
    // The end window hangs directly in the battle window, which shows that it is open and not
    // merely created.
    EXPECT_EQ(win->battleEndWin()->parent(), win.get());
    // Stops the test when no result was handed over, as the next line reads through it.
    ASSERT_TRUE(win->battleEndWin()->battleResult());
    EXPECT_TRUE(win->battleEndWin()->battleResult()->isLogin);
}

TEST_F(CardBattleControllerTest, ControllerRepliesReachTheCache) {
    // Start, enemy cards, a round, the level end, the next level, the wait notice.
    fake().receive(gamePacket(25, {0x05, 0x00, 0x00, 0x0C, 0x10, 0x00, 0x00, 0x00, 0xE8, 0x03, 0x00, 0x00, 0x01}));
    Bytes hero = {0x07, 0x0B, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x01};
    // The hero record is filled with zeros to its full 127 bytes, of which the first nine are
    // given.
    hero.resize(127, 0x00);
    Bytes enemy = {0x05, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x01};
    enemy.insert(enemy.end(), hero.begin(), hero.end());
    fake().receive(gamePacket(27, enemy));
    fake().receive(gamePacket(23, {0x05, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF,
                                   0xFF, 0xFF, 0x00, 0x00}));
    fake().receive(gamePacket(33, {0x05, 0x00, 0x01, 0x0C, 0x11, 0x00, 0x00, 0x00, 0xE8, 0x03, 0x00, 0x00, 0x01}));
    fake().receive(gamePacket(32, {0x00, 0x10, 0x00, 0x00, 0x00}));
    fake().receive(gamePacket(26, {0x06, 0x00, 0x00, 0x0C, 0x12, 0x00, 0x00, 0x00, 0xE8, 0x03, 0x00, 0x00, 0x01}));
    // The events are taken once for the six packets, so their order is checked too. The number
    // behind each name is the battle from its packet: 0x10 is 16, 0x11 is 17 and 0x12 is 18.
    EXPECT_EQ(take(), (Strings{"battle_start:16", "enemy_card_init:16", "damage_result:16", "copy_level_start:17",
                               "copy_next_level:16", "battle_start:18"}));
    // The wait notice is read from the cache's fields: 0x2A is battle 42.
    fake().receive(gamePacket(80, {0x2A, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(battles->hasNextBattle);
    EXPECT_EQ(battles->lastReinforceBattleID, 42);
}

}  // namespace
