// Achievements on the fake wire: the refresh reply and both requests written by hand from their
// layouts, the display order, and what another role's entry does to the rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/AchievementController.h"
#include "events/AchievementEvent.h"
#include "managers/ConfigDataCache.h"
#include "model/login/LoginDataCache.h"
#include "model/task/AchievementDataCache.h"
#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/Services.h"
#include "support/Analytics.h"
#include "support/FakeWire.h"

using controller::AchievementController;
using model::task::AchievementDataCache;
using testsupport::Bytes;
using testsupport::gamePacket;

namespace {

// Refresh entry: u8 dropped, u8 id, u8 finished, u8 claimed, u32 progress.
Bytes entry(uint8_t id, uint8_t finished, uint8_t claimed, uint32_t progress, uint8_t first = 0xAB) {
    return {first,
            id,
            finished,
            claimed,
            static_cast<uint8_t>(progress & 0xFF),
            static_cast<uint8_t>(progress >> 8 & 0xFF),
            static_cast<uint8_t>(progress >> 16 & 0xFF),
            static_cast<uint8_t>(progress >> 24)};
}

Bytes refresh(std::initializer_list<Bytes> entries) {
    Bytes b{static_cast<uint8_t>(entries.size())};
    for (const auto& e : entries) b.insert(b.end(), e.begin(), e.end());
    return b;
}

class AchievementControllerTest : public testsupport::FakeWireTest {
protected:
    void SetUp() override {
        FakeWireTest::SetUp();
        // id -> order: 1 -> 5, 2 -> 3, 3 -> 7, 4 -> 3 (equal to 2's), 10 -> 1.
        auto* config = managers::ConfigDataCache::getInstance();
        for (auto [id, order] : {std::pair{1, 5}, {2, 3}, {3, 7}, {4, 3}, {10, 1}}) {
            auto row = std::make_shared<model::config::task::AchievementVo>();
            row->id = id;
            row->order = order;
            row->maxProgress = 10;
            config->achievementData.put(std::to_string(id), row);
        }
        model::login::LoginDataCache::getInstance()->roleID = 1001;
        AchievementController::getInstance();
        cache = AchievementDataCache::getInstance();
        cache->addEventListener(events::AchievementEvent::ACHIEVEMENT_UPDATE, this, "seen", [this](rt::Event& e) {
            const auto& row = static_cast<events::AchievementEvent&>(e).achievement();
            // A listener sees the entries applied so far and none still to come.
            seen.push_back({row->id, row->progress, cache->getAchievementByID(3)->progress});
        });
        open();
        fake().takeWritten();
    }

    struct Seen {
        int32_t id, progress, progressOf3;
        bool operator==(const Seen&) const = default;
    };
    AchievementDataCache* cache = nullptr;
    std::vector<Seen> seen;
};

TEST_F(AchievementControllerTest, RowsAreOrderedByOrderThenId) {
    std::vector<int32_t> ids;
    for (const auto& row : cache->getMyAchievements()) ids.push_back(row->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{10, 2, 4, 1, 3}));
    // The cache holds the configuration's own rows.
    EXPECT_EQ(cache->getAchievementByID(3), managers::ConfigDataCache::getInstance()->getAllAchievements().get(3));
    EXPECT_EQ(cache->getAchievementByID(99), nullptr);
}

TEST_F(AchievementControllerTest, ARefreshAppliesEachEntryAndAnnouncesItBeforeTheNext) {
    fake().receive(gamePacket(21, refresh({entry(1, 1, 0, 10), entry(99, 1, 1, 5), entry(3, 0, 0, 0x80000001u),
                                           entry(1, 1, 0, 10, 0x00)})));
    // 99 has no row: skipped, no event. The repeat of 1 still announces; progress is signed.
    EXPECT_EQ(seen, (std::vector<Seen>{{1, 10, 0}, {3, INT32_MIN + 1, INT32_MIN + 1}, {1, 10, INT32_MIN + 1}}));
    auto one = cache->getAchievementByID(1);
    EXPECT_TRUE(one->isFinished);
    EXPECT_FALSE(one->hasGetReward);
    fake().receive(gamePacket(21, refresh({entry(1, 0x02, 0x7F, 3)})));
    EXPECT_TRUE(one->hasGetReward) << "any non-zero byte is true";
    EXPECT_EQ(one->progress, 3);

    seen.clear();
    fake().receive(gamePacket(21, {0x00}));
    EXPECT_TRUE(seen.empty()) << "a count of 0 changes nothing";
}

TEST_F(AchievementControllerTest, AShortRefreshIsDroppedWholeAndTheWireStaysFramed) {
    const Bytes shortBodies[] = {
        {},                                                 // no count
        {0x02, 0xAB, 0x01, 0x01, 0x00, 0x05, 0x00, 0x00, 0x00},  // two entries announced, one there
        {0x01, 0xAB, 0x01, 0x01, 0x00, 0x05, 0x00, 0x00},        // an entry a byte short
    };
    for (const auto& body : shortBodies) {
        fake().receive(gamePacket(21, body));
        EXPECT_TRUE(seen.empty()) << body.size();
        EXPECT_EQ(cache->getAchievementByID(1)->progress, 0);
    }
    fake().receive(gamePacket(21, refresh({entry(2, 1, 0, 4)})));
    EXPECT_EQ(seen, (std::vector<Seen>{{2, 4, 0}}));
}

TEST_F(AchievementControllerTest, TheClaimAndTheFacebookStepAreOneByteEach) {
    testsupport::startAnalyticsAsOnAPhone();
    auto& analytics = static_cast<rt::services::AnalyticsStandIn&>(rt::services::Services::analytics());
    analytics.record().clear();
    auto* achievements = AchievementController::getInstance();
    EXPECT_TRUE(achievements->getReward(7));
    EXPECT_TRUE(achievements->getReward(7));
    EXPECT_EQ(fake().takeWritten(), testsupport::concat({gamePacket(58, {0x07}), gamePacket(58, {0x07})}))
        << "no cool-down: each tap sends";
    auto reports = analytics.record().callsOf("event");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].args.at(0), "get_achievement_reward");
    achievements->sendFacebookAchievement(0);
    EXPECT_EQ(fake().takeWritten(), gamePacket(97, {0x00}));

    fake().peerClose();
    EXPECT_FALSE(achievements->getReward(7));
}

TEST_F(AchievementControllerTest, AnotherRoleStartsFromCleanRowsTheSameRoleKeepsThem) {
    fake().receive(gamePacket(21, refresh({entry(1, 1, 1, 10), entry(2, 1, 0, 6)})));
    fake().receive(gamePacket(21, refresh({entry(2, 1, 0, 7)})));  // the same role: 1 stays
    EXPECT_TRUE(cache->getAchievementByID(1)->hasGetReward);

    model::login::LoginDataCache::getInstance()->roleID = 1002;
    fake().receive(gamePacket(21, refresh({entry(2, 0, 0, 1)})));
    auto one = cache->getAchievementByID(1);
    EXPECT_FALSE(one->isFinished);
    EXPECT_FALSE(one->hasGetReward);
    EXPECT_EQ(one->progress, 0);
    EXPECT_EQ(cache->getAchievementByID(2)->progress, 1);
}

}  // namespace
