// The role and VIP controllers on a fake game connection: replies reach their caches, requests go
// out as laid down.
#include <gtest/gtest.h>

#include "controller/RoleController.h"
#include "controller/VipController.h"
#include "events/RoleDataEvent.h"
#include "events/VipEvent.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "model/vip/VipDataCache.h"
#include "support/FakeWire.h"

using testsupport::Bytes;
using testsupport::gamePacket;

namespace {

// Both controllers are created before the connection opens, so they are in place when the first
// reply arrives.
class RoleAndVipControllerTest : public testsupport::FakeWireTest {
protected:
    void SetUp() override {
        FakeWireTest::SetUp();
        controller::RoleController::getInstance();
        controller::VipController::getInstance();
        open(false);
    }
};

TEST_F(RoleAndVipControllerTest, RoleRepliesReachTheCachesAndAShortOneIsDropped) {
    auto* role = model::role::RoleDataCache::getInstance();
    std::vector<std::string> events;
    for (const char* t : {events::RoleDataEvent::RESOURCE_UPDATE, events::RoleDataEvent::OTHER_INFO_UPDATE,
                          events::RoleDataEvent::BIGMAP_OTHER_INFO_UPDATE, events::RoleDataEvent::BASE_INFO_UPDATE}) {
        // Copied into a string that the lambda holds by value, since the loop variable is gone by
        // the time an event is raised.
        std::string type = t;
        role->addEventListener(type, this, "t", [&events, type](rt::Event&) { events.push_back(type); });
    }
    int named = 0;
    // The name change is raised by the login cache, not the role cache, so it needs a listener of
    // its own and is missing from the event list.
    model::login::LoginDataCache::getInstance()->addEventListener(events::RoleDataEvent::ROLE_NAME_UPDATE, this, "t",
                                                                  [&](rt::Event&) { ++named; });
    // Only the first byte is set; it comes back below as guide step 35.
    Bytes other(31, 0);
    other[0] = 35;
    // All six packets arrive in one piece, so the reader must split them by their lengths and
    // carry on at the right place after the short one.
    fake().receive(testsupport::concat({
        gamePacket(12, {0x01, 0, 0, 0, 0x64, 0, 0, 0}),
        gamePacket(12, {0x01, 0, 0, 0, 0x64}),  // short: dropped, the stream stays framed
        gamePacket(4, {0x02, 0x41, 0x42}),
        gamePacket(10, other),
        gamePacket(101, {0x32, 0x00}),
        gamePacket(13, {0x00, 0x00}),  // no king record: nothing
    }));
    // Two packets of command 12 give one resource_update, because the short one raises nothing.
    // The empty king reply adds no event either.
    EXPECT_EQ(events, (std::vector<std::string>{"resource_update", "other_info_update", "bigmap_other_info_update"}));
    EXPECT_EQ(role->diamond(), 100);
    EXPECT_EQ(role->guideStep(), 35);
    // 0x32 is 50.
    EXPECT_EQ(role->physicalPower(), 50);
    EXPECT_EQ(named, 1);
    EXPECT_EQ(model::login::LoginDataCache::getInstance()->realRoleName(), "AB");
    // A dropped reply does not close the connection.
    EXPECT_TRUE(sm().connected());

    controller::RoleController::getInstance()->sendGuideEnd(35);
    controller::RoleController::getInstance()->resetUnreadReport();
    // Step 35 goes out as the single byte 0x23, while the report reset has no body at all.
    EXPECT_EQ(fake().takeWritten(), testsupport::concat({gamePacket(17, {0x23}), gamePacket(107)}));
}

TEST_F(RoleAndVipControllerTest, VipRequestsAndTheAvailabilityReply) {
    auto* vip = controller::VipController::getInstance();
    EXPECT_TRUE(vip->quaryVipGiftCanGet());
    EXPECT_TRUE(vip->getVipGift(9));
    EXPECT_TRUE(vip->getVipPotion(0x0102));
    // Packets leave in call order. The gift level takes one byte, and the potion id 0x0102 takes
    // four, lowest first: 02 01 00 00.
    EXPECT_EQ(fake().takeWritten(), testsupport::concat({gamePacket(143), gamePacket(142, {9}), gamePacket(145, {2, 1, 0, 0})}));
    int updates = 0;
    model::vip::VipDataCache::getInstance()->addEventListener(events::VipEvent::VIP_GIFT_UPDATE, this, "t",
                                                              [&](rt::Event&) { ++updates; });
    fake().receive(gamePacket(117, {3, 0, 0, 0}));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(model::vip::VipDataCache::getInstance()->vipGiftCanGet(), 3);
    sm().disconnect();
    // Without a connection the request reports false to its caller.
    EXPECT_FALSE(vip->getVipGift(1));
}

}  // namespace
