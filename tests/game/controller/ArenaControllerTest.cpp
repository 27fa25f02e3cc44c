// The arena service on the fake wire: join and quit, the open and closed notices, battles and
// their ends, the reward and result tips, and the opening reminder on the fake clock in a fixed
// time zone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "controller/ArenaController.h"
#include "enum/ChatChannelEnum.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/global/ServerTimeData.h"
#include "model/login/LoginDataCache.h"
#include "model/social/ChatDataCache.h"
#include "model/social/ChatEvent.h"
#include "platform/display/Stage.h"
#include "support/BattleFixture.h"

using testsupport::Bytes;
using testsupport::gamePacket;
using Strings = std::vector<std::string>;

namespace {

// Runs the arena controller on the fake connection with the process's time zone held at UTC+8, so
// that an hour given to serverTimeAt means the same moment on any machine. TZ belongs to the whole
// process, so TearDown has to put it back or later tests in the same run would inherit it.
class ArenaControllerTest : public testsupport::BattleDataTest {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        hadTz_ = tz != nullptr;
        // Copied into a string because setenv below may invalidate the pointer that getenv
        // returned.
        if (tz) oldTz_ = tz;
        // In POSIX notation the sign is reversed: CST-8 lies eight hours east of UTC. The C
        // library picks the change up at tzset.
        setenv("TZ", "CST-8", 1);
        tzset();
        BattleDataTest::SetUp();
        stage = rt::Stage::create(1136, 640);
        managers::StageManager::init(stage);
        arena = controller::ArenaController::getInstance();
        open();
        // Drops whatever opening the connection wrote, so the tests compare just the bytes of
        // their own requests.
        fake().takeWritten();
    }
    void TearDown() override {
        stage.reset();
        BattleDataTest::TearDown();
        if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    // The server clock at hh:mm:ss plus `ms` on 8 January 2026, device time.
    void serverTimeAt(int h, int m, int s, int ms = 0) {
        std::tm tm{};
        // Years count from 1900 and months from 0, so 126 and 0 give January 2026.
        tm.tm_year = 126;
        tm.tm_mon = 0;
        tm.tm_mday = 8;
        tm.tm_hour = h;
        tm.tm_min = m;
        tm.tm_sec = s;
        tm.tm_isdst = -1;
        // mktime reads the fields in the zone set by SetUp, so 10:00 here is 02:00 UTC. The server
        // time is taken in whole seconds; the milliseconds are added by moving the fake clock on.
        model::global::ServerTimeData::updateServerTime(static_cast<uint32_t>(std::mktime(&tm)));
        clock().advance(ms);
    }
    std::shared_ptr<view::layers::TipLayer> tips() { return managers::StageManager::tipLayer(); }

    rt::StagePtr stage;
    controller::ArenaController* arena = nullptr;
    // Kept apart from oldTz_ so that a TZ that was set but empty is restored as empty and not
    // removed.
    bool hadTz_ = false;
    std::string oldTz_;
};

TEST_F(ArenaControllerTest, TheReminderCountsToTheNextOpening) {
    model::login::LoginDataCache::getInstance()->roleID = 77;
    struct Case {
        int h, m, s, ms;
        const char* remaining;  // none: the arena has started
    };
    // The expected values imply openings at 08:30 and 18:30. At 10:00 the wait is 08:30:00, to
    // 18:30 the same day; at 20:00 it is 12:30:00, past midnight to 08:30. The times 09:00:00 and
    // 19:00:00 already count to the next opening, while 18:29:59.500, half a second early, is
    // announced as started.
    const std::vector<Case> cases = {
        {10, 0, 0, 0, "08:30:00"},  {18, 45, 0, 0, nullptr},   {20, 0, 0, 0, "12:30:00"},
        {7, 0, 0, 0, "01:30:00"},   {18, 29, 59, 500, nullptr}, {8, 59, 0, 0, nullptr},
        {9, 0, 0, 0, "09:30:00"},   {19, 0, 0, 0, "13:30:00"},
    };
    auto* chat = model::social::ChatDataCache::getInstance();
    int announced = 0;
    chat->addEventListener(model::social::ChatEvent::CHAT_MESSAGE_RECEIVED, this, "count", [&](rt::Event&) { ++announced; });
    for (const auto& c : cases) {
        serverTimeAt(c.h, c.m, c.s, c.ms);
        arena->getArenaTime();
        const auto* world = chat->getMessagesByChannel(enums::ChatChannelEnum::WORLD);
        ASSERT_TRUE(world && !world->empty());
        // The channel keeps the lines of earlier cases, so the newest one is at the back.
        const auto& line = *world->back();
        std::string expected = c.remaining ? std::string("竞技场将于") + c.remaining + "开启，记得参加哦。"
                                           : std::string("竞技场已经开启，快去参加吧！");
        EXPECT_EQ(line.content, expected) << c.h << ":" << c.m;
        EXPECT_EQ(line.senderID, 0);
        EXPECT_EQ(line.targetID, 77);
        EXPECT_EQ(line.time, model::global::ServerTimeData::currentSeverSeconds());
    }
    // Exactly one message per call, whether it counts down or says that the arena has started.
    EXPECT_EQ(announced, static_cast<int>(cases.size()));
    EXPECT_TRUE(fake().takeWritten().empty());  // nothing goes to the server

    // While the arena is open: no reminder.
    battles->setIsArenaTime(true);
    arena->getArenaTime();
    EXPECT_EQ(announced, static_cast<int>(cases.size()));
}

TEST_F(ArenaControllerTest, RepliesAndRequests) {
    fake().receive(gamePacket(54));
    fake().receive(gamePacket(90));
    EXPECT_EQ(take(), (Strings{"arena_start", "arena_end"}));

    // The battle number follows the first byte, lowest byte first: 0x20 is 32.
    fake().receive(gamePacket(38, {0x00, 0x20, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x01}));
    EXPECT_EQ(take(), Strings{"battle_start:32"});
    fake().receive(gamePacket(75, {0x20, 0x00, 0x00, 0x00, 0x01, 0x01, 0x03, 0x04, 0xFF, 0xFF, 0x05, 0x00, 0x00, 0x00}));
    EXPECT_EQ(take(), Strings{"battle_end:32"});
    EXPECT_EQ(battles->getLastBattleResult()->arenaScore, 5);

    EXPECT_TRUE(arena->joinArena(2));
    // Command 0x25, then the length 5, which includes the four header bytes, then the argument 2.
    EXPECT_EQ(fake().takeWritten(), (Bytes{0x25, 0x00, 0x05, 0x00, 0x02}));

    // Quit without an army in the arena: nothing; with one, confirmation first.
    arena->quitArena();
    // A window without a parent is not on display; the tests read visibility this way.
    EXPECT_EQ(tips()->confirmWin()->parent(), nullptr);
    protocol::army::ArmyDetailMessage inArena;
    // Status 6 is what makes quitArena count this army as being in the arena.
    inArena.status = 6;
    inArena.heroIDs = {1, -1, -1, -1, -1};
    model::army::ArmyDataCache::getInstance()->updateArmyList({{1, inArena}});
    arena->quitArena();
    ASSERT_NE(tips()->confirmWin()->parent(), nullptr);
    EXPECT_EQ(tips()->confirmWin()->content(), "确定要退出竞技场吗？");
    EXPECT_TRUE(fake().takeWritten().empty());
    // The quit request leaves on this click and not on quitArena itself, which is why the check
    // before it finds nothing written.
    tips()->confirmWin()->pbOK->dispatchEvent(rt::MouseEvent(rt::MouseEvent::CLICK));
    EXPECT_EQ(fake().takeWritten(), (Bytes{0x26, 0x00, 0x04, 0x00}));

    // Results 1 and 0 tip in green; others show nothing.
    for (uint8_t r : {1, 0, 2}) fake().receive(gamePacket(74, {r}));
    ASSERT_EQ(tips()->floatTips().size(), 2u);
    EXPECT_EQ(tips()->floatTips()[0]->text(), "成功加入竞技场。");
}

TEST_F(ArenaControllerTest, RewardTipFillsTheRowsAmounts) {
    auto row = std::make_shared<model::config::copy::ArenaRewardVo>();
    row->id = 1;
    row->food = 10;
    row->stone = 20;
    row->gold = 30;
    // The row is put in with 0, yet the notice names it by 1, the same number as its id.
    config->arenaRewardData.put(0, row);
    fake().receive(gamePacket(55, {0x05}));  // no such row: nothing
    EXPECT_EQ(tips()->tipWin()->parent(), nullptr);
    fake().receive(gamePacket(55, {0x01}));
    ASSERT_NE(tips()->tipWin()->parent(), nullptr);
    EXPECT_EQ(tips()->tipWin()->content(), "获得竞技场奖励：10食物、20石头、30金币");
}

}  // namespace
