// The troop cache: records by id and category, event order, the research notice and the change
// of role.
#include <gtest/gtest.h>

#include "controller/PushNotificationController.h"
#include "model/global/GameConst.h"

#include "model/global/ServerTimeData.h"
#include "model/login/LoginDataCache.h"
#include "model/unit/UnitDataCache.h"
#include "model/unit/UnitDataEvent.h"
#include "platform/services/PushNotificationsStandIn.h"
#include "platform/services/Services.h"
#include "protocol/ReplyCommand.h"
#include "protocol/unit/UnitMessage.h"
#include "support/HeroFixture.h"

using model::unit::UnitDataCache;
using model::unit::UnitDataEvent;
using protocol::unit::UnitDetailMessage;
using Records = std::map<int32_t, UnitDetailMessage>;

namespace {

UnitDetailMessage unit(int32_t id, int32_t count) {
    UnitDetailMessage m;
    m.id = id;
    m.count = count;
    return m;
}

protocol::unit::UnitMessage research(rt::ByteArray body) {
    protocol::unit::UnitMessage m(protocol::ReplyCommand::CMD_S2C_REFESHATTRIB_BING);
    m.read(body);
    return m;
}

class UnitDataCacheTest : public testsupport::HeroDataTest {
protected:
    void SetUp() override {
        HeroDataTest::SetUp();
        // Local notifications exist on phones only; the start's weekly reminder goes before the test.
        model::global::GameConst::system = model::global::GameConst::ANDROID;
        controller::PushNotificationController::resetForTests();
        controller::PushNotificationController::getInstance();
        model::login::LoginDataCache::getInstance()->roleID = 1;
        cache = UnitDataCache::getInstance();
        for (const char* type : {UnitDataEvent::UNIT_ADDED, UnitDataEvent::UNIT_REMOVED, UnitDataEvent::UNIT_UPDATE,
                                 UnitDataEvent::UNIT_UPGRADE_INFO})
            cache->addEventListener(type, this, type, [this](rt::Event& e) {
                auto& ue = static_cast<UnitDataEvent&>(e);
                events.push_back(e.type() + (ue.unit ? ":" + std::to_string(ue.unit->id) : ""));
            });
    }
    std::vector<std::string> take() { return std::exchange(events, {}); }
    rt::services::PushNotificationsStandIn& push() {
        return static_cast<rt::services::PushNotificationsStandIn&>(rt::services::Services::push());
    }

    UnitDataCache* cache = nullptr;
    std::vector<std::string> events;
};

TEST_F(UnitDataCacheTest, CategoriesAndEventOrder) {
    // First look-up: the level-0 record, no event; a second look-up gives the same record.
    auto infantry = cache->getUnitDetailByCategory(1);
    EXPECT_EQ(infantry->id, 11);
    EXPECT_EQ(infantry->count, 0);
    EXPECT_EQ(cache->getUnitDetailByCategory(1), infantry);
    EXPECT_EQ(cache->getUnitDetailByCategory(9)->id, 0) << "a category without a level-0 row";
    EXPECT_TRUE(take().empty());

    // Level 1 of that category: added, then the level-0 record removed.
    cache->updateUnitList({{0, unit(12, 30)}});
    EXPECT_EQ(take(), (std::vector<std::string>{"unit_added:12", "unit_removed:11"}));
    EXPECT_FALSE(cache->getUnitDetailByID(11));
    EXPECT_EQ(cache->getUnitDetailByCategory(1)->count, 30);

    // A known id with count 0 stays and is updated; an id without a row is skipped.
    cache->updateUnitList({{0, unit(12, 0)}, {1, unit(99, 5)}});
    EXPECT_EQ(take(), std::vector<std::string>{"unit_update:12"});
    EXPECT_EQ(cache->getUnitDetailByID(12)->count, 0);
    EXPECT_FALSE(cache->getUnitDetailByID(99));

    // Two new records of one category in one reply: the later one holds the category.
    cache->updateUnitList({{0, unit(21, 1)}, {1, unit(22, 2)}});
    EXPECT_EQ(take(), (std::vector<std::string>{"unit_added:21", "unit_added:22", "unit_removed:21"}));
    EXPECT_EQ(cache->getUnitDetailByCategory(2)->id, 22);
}

TEST_F(UnitDataCacheTest, ResearchNoticeCountsTheTimeLeft) {
    model::global::ServerTimeData::updateServerTime(50000);
    clock().setEpochMs(1'000'000'000'000);
    push().record().clear();
    // Research of 12 -> 13 (1200 s) started 200 s ago on the server clock.
    cache->updateUnitInfo(research(rt::ByteArray(std::vector<uint8_t>{0x03, 0x00, 0x88, 0xC2, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00})));
    EXPECT_EQ(take(), std::vector<std::string>{"unit_upgrade_info"});
    auto calls = push().record().callsOf("scheduleLocal");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0], "research_push_notification");
    EXPECT_EQ(calls[0].args[1], "Unit13已研究到2级。");
    EXPECT_EQ(calls[0].args[2], std::to_string((1'000'000'000 + 1000) * int64_t{1000}));

    // A flag-0 reply after a re-login: still the time left, not the full time.
    push().record().clear();
    clock().setEpochMs(2'000'000'000'000);
    cache->updateUnitInfo(research(rt::ByteArray(std::vector<uint8_t>{0x00, 0x00})));
    calls = push().record().callsOf("scheduleLocal");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[2], std::to_string((2'000'000'000 + 1000) * int64_t{1000}));

    // Time up: nothing scheduled. The end of the research cancels the notice.
    push().record().clear();
    model::global::ServerTimeData::updateServerTime(49800 + 1200);
    cache->updateUnitInfo(research(rt::ByteArray(std::vector<uint8_t>{0x00, 0x00})));
    EXPECT_TRUE(push().record().calls().empty());
    cache->updateUnitInfo(research(rt::ByteArray(std::vector<uint8_t>{0x02, 0x00, 0x00, 0x00, 0x00, 0x00})));
    EXPECT_EQ(push().record().names(), std::vector<std::string>{"cancel"});
    EXPECT_EQ(cache->upgradeTime(), 49800) << "a field without its bit keeps its value";

    // Unknown start: the full research time.
    push().record().clear();
    cache->updateUnitInfo(research(rt::ByteArray(std::vector<uint8_t>{0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x00})));
    calls = push().record().callsOf("scheduleLocal");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[2], std::to_string((2'000'000'000 + 600) * int64_t{1000}));
    // A running research whose target row is missing schedules and cancels nothing.
    push().record().clear();
    cache->updateUnitInfo(research(rt::ByteArray(std::vector<uint8_t>{0x02, 0x00, 0x1F, 0x00, 0x00, 0x00})));
    EXPECT_TRUE(push().record().calls().empty());
}

TEST_F(UnitDataCacheTest, AnotherRoleStartsWithoutTheLastOnesTroops) {
    cache->updateUnitList({{0, unit(12, 30)}});
    cache->updateUnitInfo(research(rt::ByteArray(std::vector<uint8_t>{0x03, 0x00, 0x10, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00})));
    auto* login = model::login::LoginDataCache::getInstance();
    login->CleanUp();
    EXPECT_EQ(cache->getUnitDetailByID(12)->count, 30) << "logged out: kept for the next role to decide";
    login->roleID = 1;
    EXPECT_EQ(cache->getUnitDetailByID(12)->count, 30) << "the same role keeps them";
    EXPECT_EQ(cache->upgradeID(), 12);
    login->roleID = 2;
    EXPECT_FALSE(cache->getUnitDetailByID(12));
    EXPECT_EQ(cache->upgradeID(), 0);
    EXPECT_EQ(cache->upgradeTime(), 0);
    EXPECT_EQ(cache->getUnitDetailByCategory(1)->id, 11);
}

}  // namespace
