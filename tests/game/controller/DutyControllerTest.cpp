// Duties, building-mission chests and main tasks on a fake game connection: the requests' bytes,
// the replies' bits into the shared table rows, the claim replies' tips, and the task state of a
// role that leaves the game.
#include <gtest/gtest.h>

#include "controller/DutyController.h"
#include "events/DutyEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/StageManager.h"
#include "model/login/LoginDataCache.h"
#include "model/task/DutyDataCache.h"
#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/Services.h"
#include "support/Analytics.h"
#include "support/HeroFixture.h"
#include "view/layers/TipLayer.h"

using testsupport::Bytes;
using testsupport::gamePacket;

namespace {

using model::task::DutyDataCache;

// Every test starts with four duty rows, 33 main-task rows, role 1001 and an open connection.
// Replies go in through fake().receive, and the results are read from the shared rows.
class DutyControllerTest : public testsupport::HeroDataTest {
protected:
    void SetUp() override {
        HeroDataTest::SetUp();
        // Duties 1-4: once, the smelting duty (2), the strengthening duty (3), five of something.
        for (auto [id, max, progress] : {std::array{1, 1, 0}, std::array{2, 2, 0}, std::array{3, 3, 0}, std::array{4, 5, 4}}) {
            auto d = std::make_shared<model::config::task::DutyVo>();
            d->id = id;
            d->maxProgress = max;
            // Duty 4 starts at 4, the one non-zero progress, so a reset to the table's value can
            // be told apart from a plain clearing to 0.
            d->progress = progress;
            config->dutyData.put(static_cast<size_t>(id - 1), d);
        }
        // Tasks count from 0, so the row with id 33 is task 32, the first bit of the reply's
        // second word. Fewer rows would leave that word untested.
        for (int id = 1; id <= 33; ++id) {
            auto c = std::make_shared<model::config::copy::CopyVo>();
            c->id = id;
            config->copyData.put(std::to_string(id), c);
        }
        model::login::LoginDataCache::getInstance()->roleID = 1001;
        controller::DutyController::getInstance();
        cache = DutyDataCache::getInstance();
        // Only these two kinds reach events, so a check on the list also shows that no second
        // event was raised. The check-in event needs its own listener.
        for (const char* type : {events::DutyEvent::DUTY_UPDATE, events::DutyEvent::MAIN_TASK})
            cache->addEventListener(type, this, "t", [this](rt::Event& e) { events.push_back(e.type()); });
        open(false);
    }

    // A duty reply: finished set, claimed set, strengthenings, smeltings.
    static Bytes dutyReply(uint32_t finished, uint32_t claimed, int8_t strength, int8_t make) {
        // The sets go low byte first, four bytes each, then two signed counts of one byte: 10
        // bytes in all. A finished set of 0x14 becomes 14 00 00 00, and a count of -1 becomes FF.
        Bytes b;
        for (uint32_t v : {finished, claimed})
            for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
        b.push_back(static_cast<uint8_t>(strength));
        b.push_back(static_cast<uint8_t>(make));
        return gamePacket(113, b);
    }
    std::vector<bool> finished() const {
        std::vector<bool> out;
        for (const auto& d : cache->getmyDutyArray()) out.push_back(d->isFinished);
        return out;
    }
    std::vector<bool> claimed() const {
        std::vector<bool> out;
        for (const auto& d : cache->getmyDutyArray()) out.push_back(d->hasGetReward);
        return out;
    }
    std::vector<int32_t> progress() const {
        std::vector<int32_t> out;
        for (const auto& d : cache->getmyDutyArray()) out.push_back(d->progress);
        return out;
    }
    // Text and colour are joined so that one comparison covers both. The colour is in decimal:
    // 0x00FF00 gives #65280. With no tip the result is empty, which keeps back() off an empty
    // list.
    std::string lastTip() const {
        const auto& tips = managers::StageManager::tipLayer()->floatTips();
        return tips.empty() ? "" : tips.back()->text() + "#" + std::to_string(tips.back()->color());
    }

    DutyDataCache* cache = nullptr;
    std::vector<std::string> events;
};

// Message 133 carries its first argument in one byte and the second in four, low byte first, so
// 0x01020304 goes out as 04 03 02 01.
TEST_F(DutyControllerTest, RequestsGoOutAsLaidDownAndNothingWhileClosed) {
    auto* duty = controller::DutyController::getInstance();
    EXPECT_TRUE(duty->getDutyStatus());
    EXPECT_TRUE(duty->getDutyReward(3));
    EXPECT_TRUE(duty->getMissionReward(1, 5));
    EXPECT_TRUE(duty->getMissionReward(9, 0x01020304));
    EXPECT_TRUE(duty->getMainTaskStatus());
    EXPECT_TRUE(duty->getMainTaskReward(32));
    // Comparing the joined packets checks their order as well as their bytes. Taking them empties
    // the buffer, which the last check of this test relies on.
    EXPECT_EQ(fake().takeWritten(), testsupport::concat({gamePacket(137), gamePacket(138, {0x03}),
                                                         gamePacket(133, {0x01, 0x05, 0x00, 0x00, 0x00}),
                                                         gamePacket(133, {0x09, 0x04, 0x03, 0x02, 0x01}), gamePacket(139),
                                                         gamePacket(140, {0x20})}));
    sm().disconnect();
    EXPECT_FALSE(duty->getDutyReward(1));
    EXPECT_FALSE(duty->getMissionReward(1, 5));
    EXPECT_FALSE(duty->getMainTaskStatus());
    EXPECT_TRUE(fake().takeWritten().empty());
}

TEST_F(DutyControllerTest, DutyRepliesSetTheRowsBitByBit) {
    struct Case {
        uint32_t finishedSet, claimedSet;
        int8_t strength, make;
        std::vector<bool> finished, claimed;
        std::vector<int32_t> progress;
    };
    // The cases run in turn on the same rows, so a reply has to replace the flags, not add to
    // them: the second case must take back duty 1, which the first one finished. Bit n stands for
    // duty n, so 0x14 means duties 2 and 4. Strength goes to duty 3 and make to duty 2: counts of
    // 1 and 2 give progress 0, 2, 1, 4.
    const Case cases[] = {
        // Bit 1 alone is duty 1; progress follows the smelting and strengthening counts only.
        {2, 0, 1, 2, {true, false, false, false}, {false, false, false, false}, {0, 2, 1, 4}},
        // Bit 0 carries no duty.
        {1, 1, 0, 0, {false, false, false, false}, {false, false, false, false}, {0, 0, 0, 4}},
        // Duties 2 and 4 finished, 2 claimed; a negative count is taken as sent.
        {0x14, 0x04, -1, 3, {false, true, false, true}, {false, true, false, false}, {0, 3, -1, 4}},
        {0xFFFFFFFFu, 0xFFFFFFFFu, 3, 2, {true, true, true, true}, {true, true, true, true}, {0, 2, 3, 4}},
        // Both sets 0 clear every flag.
        {0, 0, 3, 2, {false, false, false, false}, {false, false, false, false}, {0, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        events.clear();
        fake().receive(dutyReply(c.finishedSet, c.claimedSet, c.strength, c.make));
        SCOPED_TRACE(c.finishedSet);
        EXPECT_EQ(finished(), c.finished);
        EXPECT_EQ(claimed(), c.claimed);
        EXPECT_EQ(progress(), c.progress);
        EXPECT_EQ(events, std::vector<std::string>{"duty_update"});
    }
    // The rows are the table's own.
    EXPECT_EQ(cache->getMyDutyByID(1), config->getAllDuties().at(0));
    EXPECT_FALSE(cache->getMyDutyByID(0));
    EXPECT_FALSE(cache->getMyDutyByID(5));
}

TEST_F(DutyControllerTest, MalformedTaskRepliesAreDroppedAndTheStreamStaysFramed) {
    fake().receive(dutyReply(0x06, 0x02, 0, 0));
    events.clear();
    // One byte short of the 32 a main-task reply holds, with every bit set: had even part of it
    // been applied, some isDone flag would be true.
    Bytes shortMain(31, 0xFF);
    // All four packets arrive in one piece. The good one comes last and can only be read if each
    // bad body before it was skipped by its framed length.
    fake().receive(testsupport::concat({
        gamePacket(113, {0x02, 0, 0, 0, 0x02, 0, 0, 0, 0x01}),  // one byte short
        gamePacket(113),
        gamePacket(115, shortMain),
        dutyReply(0x08, 0, 0, 0),
    }));
    EXPECT_EQ(events, std::vector<std::string>{"duty_update"});
    EXPECT_EQ(finished(), (std::vector<bool>{false, false, true, false}));
    for (const auto& copy : cache->myMainTaskArray()) EXPECT_FALSE(copy->isDone);
    EXPECT_TRUE(sm().connected());
}

TEST_F(DutyControllerTest, MainTaskWordsAndTheClaimReply) {
    // Done: bit 31 of word 1 (main task 31) and bit 0 of word 2 (main task 32); claimed: main task 0.
    Bytes body = {0x00, 0x00, 0x00, 0x80, 0x01, 0x00, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0,
                  0x01, 0x00, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Task q sits in byte q / 8, bit q % 8 of the done half, and 16 bytes further on in the
    // claimed half. Task 31 is 0x80 in byte 3, and task 32 is 0x01 in byte 4.
    fake().receive(gamePacket(115, body));
    EXPECT_EQ(events, std::vector<std::string>{"main_task_update"});
    const auto& tasks = cache->myMainTaskArray();
    ASSERT_EQ(tasks.size(), 33u);
    for (size_t q = 0; q < tasks.size(); ++q) {
        SCOPED_TRACE(q);
        // Tasks count from 0 while row ids count from 1. Bit 0 is a real task here, unlike in the
        // duty sets.
        EXPECT_EQ(tasks[q]->id, static_cast<int32_t>(q + 1));
        EXPECT_EQ(tasks[q]->isDone, q == 31 || q == 32);
        EXPECT_EQ(tasks[q]->isGetReward, q == 0);
    }

    // A claim reply is read as empty whatever it carries: the tip, then the status request.
    fake().receive(gamePacket(116, {0x01, 0x02, 0x03}));
    EXPECT_EQ(lastTip(), "宝箱领取成功#" + std::to_string(0x00FF00));
    EXPECT_EQ(fake().takeWritten(), gamePacket(139));
    EXPECT_EQ(tasks[31]->isDone, true);  // unchanged until the next status reply

    auto& record = static_cast<rt::services::AnalyticsStandIn&>(rt::services::Services::analytics()).record();
    record.clear();
    fake().receive(gamePacket(114));
    EXPECT_EQ(lastTip(), "领取成功#" + std::to_string(0x00FF00));
    ASSERT_FALSE(record.calls().empty());
    EXPECT_EQ(record.calls().back().name, "currencyReward");
    EXPECT_EQ(record.calls().back().args, (std::vector<std::string>{"5", "daily_reward"}));
    // A claimed duty, unlike a claimed chest, sends no status request after it.
    EXPECT_TRUE(fake().takeWritten().empty());
}

TEST_F(DutyControllerTest, AnotherRoleStartsFromTheTableValuesTheSameRoleKeepsItsState) {
    Bytes mainBody(32, 0);
    mainBody[0] = 0x01;  // main task 0 done
    fake().receive(testsupport::concat({dutyReply(0x1E, 0x02, 3, 2), gamePacket(115, mainBody)}));
    auto* login = model::login::LoginDataCache::getInstance();

    // A reply for the same role leaves the other kind as it was.
    fake().receive(gamePacket(115, mainBody));
    EXPECT_EQ(finished(), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(cache->myMainTaskArray()[0]->isDone);

    // Another role: its first reply finds every flag and progress back at the table's values.
    login->roleID = 2002;
    Bytes none(32, 0);
    none[4] = 0x01;  // main task 32
    // The change of role is noticed when a reply comes in. This one carries main tasks only, yet
    // the duty rows must go back to the table's values too.
    fake().receive(gamePacket(115, none));
    EXPECT_EQ(finished(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(claimed(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(progress(), (std::vector<int32_t>{0, 0, 0, 4}));
    EXPECT_FALSE(cache->myMainTaskArray()[0]->isDone);
    EXPECT_TRUE(cache->myMainTaskArray()[32]->isDone);

    // Back to the first role: reset again before the reply applies.
    login->roleID = 1001;
    fake().receive(dutyReply(0x02, 0, 0, 0));
    // The reply carried duties only, so task 32, set under the other role, can only have been
    // cleared by the reset. The first role's earlier flags do not come back either: of its four
    // finished duties, just the one in this reply is set.
    EXPECT_FALSE(cache->myMainTaskArray()[32]->isDone);
    EXPECT_EQ(finished(), (std::vector<bool>{true, false, false, false}));
}

}  // namespace

// ---- The monthly check-in

TEST_F(DutyControllerTest, CheckInRequestsReportTheirAnalyticsFirst) {
    testsupport::startAnalyticsAsOnAPhone();
    auto& record = static_cast<rt::services::AnalyticsStandIn&>(rt::services::Services::analytics()).record();
    struct Case {
        uint8_t days;
        bool paid;
        std::vector<std::pair<std::string, std::vector<std::string>>> reports;
        Bytes packet;
    };
    // The report depends on the day count held when the request is made: 3, 7 and 25 give 10, 50
    // and 100, while 0 and 4 give no reward report. A paid check-in adds the recheck event after
    // any reward and turns the packet's one byte from 0 to 1.
    const Case cases[] = {
        {3, false, {{"currencyReward", {"10", "check_reward_10"}}}, gamePacket(135, {0x00})},
        {4, false, {}, gamePacket(135, {0x00})},
        {7, true, {{"currencyReward", {"50", "check_reward_50"}}, {"event", {"recheck", "recheck=recheck"}}}, gamePacket(135, {0x01})},
        {25, false, {{"currencyReward", {"100", "check_reward_100"}}}, gamePacket(135, {0x00})},
        {0, true, {{"event", {"recheck", "recheck=recheck"}}}, gamePacket(135, {0x01})},
    };
    auto* duty = controller::DutyController::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.days));
        fake().receive(gamePacket(111, {0x00, c.days, 0x00}));
        // Cleared between the reply and the request, so that got holds only what checkInToday
        // reports.
        record.clear();
        EXPECT_TRUE(duty->checkInToday(c.paid));
        std::vector<std::pair<std::string, std::vector<std::string>>> got;
        for (const auto& call : record.calls()) got.emplace_back(call.name, call.args);
        EXPECT_EQ(got, c.reports);
        EXPECT_EQ(fake().takeWritten(), c.packet);
    }
    EXPECT_TRUE(duty->getFifthReward(3));
    EXPECT_EQ(fake().takeWritten(), gamePacket(136, {0x03}));
    // Not connected: the analytics still go out, nothing is sent.
    sm().disconnect();
    fake().takeWritten();
    EXPECT_FALSE(duty->checkInToday(false));
    EXPECT_FALSE(duty->getFifthReward(0));
    EXPECT_TRUE(fake().takeWritten().empty());
}

TEST_F(DutyControllerTest, CheckInReplyHoldsTheCountsAndTheChests) {
    std::vector<std::string> seenEvents;
    cache->addEventListener(events::DutyEvent::CHECK_IN_UPDATE, this, "c", [&](rt::Event& e) { seenEvents.push_back(e.type()); });
    struct Case {
        uint8_t rechecks, days, chests;
        uint32_t shownRechecks;
        std::vector<bool> claimed;
    };
    // Bit k of the third byte is chest k, so 0x10 marks chest 4 alone. The recheck count is held
    // at 2 at most: 7 sent reads as 2. The day count is kept as sent.
    const Case cases[] = {
        {0, 0, 0x00, 0, {false, false, false, false, false}},
        {1, 12, 0x01, 1, {true, false, false, false, false}},
        {2, 20, 0x10, 2, {false, false, false, false, true}},
        {7, 31, 0xFF, 2, {true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rechecks));
        seenEvents.clear();
        fake().receive(gamePacket(111, {c.rechecks, c.days, c.chests}));
        EXPECT_EQ(seenEvents, std::vector<std::string>{"check_in_update"});
        EXPECT_EQ(cache->monthlyRecheck(), c.shownRechecks);
        EXPECT_EQ(cache->checkDays(), c.days);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(cache->getFiveDaysReward(k), c.claimed[static_cast<size_t>(k)]) << k;
        // In the 0xFF case bit 5 is set in the reply, so false here shows that the index is
        // checked against the five chests before a bit is read.
        EXPECT_FALSE(cache->getFiveDaysReward(5));
        EXPECT_FALSE(cache->getFiveDaysReward(-1));
    }
    // A short reply is dropped whole; the state stays.
    seenEvents.clear();
    // Had the two-byte reply been applied there would be two events. The full one behind it raises
    // the single event and sets the days to 3.
    fake().receive(testsupport::concat({gamePacket(111, {0x01, 0x02}), gamePacket(111, {0x00, 0x03, 0x00})}));
    EXPECT_EQ(seenEvents, std::vector<std::string>{"check_in_update"});
    EXPECT_EQ(cache->checkDays(), 3);
    // Another role starts from nothing.
    model::login::LoginDataCache::getInstance()->roleID = 2002;
    // A duty reply of zeros says nothing about check-ins, so the fall from 3 days to 0 comes from
    // the role change alone.
    fake().receive(gamePacket(113, Bytes(10, 0)));
    EXPECT_EQ(cache->checkDays(), 0);
}
