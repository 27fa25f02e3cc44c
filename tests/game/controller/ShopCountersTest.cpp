// The physical-power purchase counter as the game server sends it: 118 with an s8 count; a reply
// without its byte is dropped and the stream stays framed.
#include <gtest/gtest.h>

#include "controller/ShopController.h"
#include "enum/CostDiamondEnum.h"
#include "support/FakeWire.h"

using testsupport::gamePacket;

namespace {

class ShopCountersTest : public testsupport::FakeWireTest {
protected:
    void SetUp() override {
        FakeWireTest::SetUp();
        controller::ShopController::getInstance();
        open(false);
    }
};

TEST_F(ShopCountersTest, ThePhysicalPowerCounterFollowsTheServer) {
    EXPECT_EQ(controller::ShopController::buyPowerTimes, 0);
    fake().receive(gamePacket(118, {0x01}));
    EXPECT_EQ(controller::ShopController::buyPowerTimes, 1);
    EXPECT_EQ(enums::CostDiamondEnum::getPhysicalPowerCost(controller::ShopController::buyPowerTimes), 50);
    fake().receive(testsupport::concat({gamePacket(118), gamePacket(118, {0x0B})}));
    EXPECT_EQ(controller::ShopController::buyPowerTimes, 11);
    fake().receive(gamePacket(118, {0xFF}));
    EXPECT_EQ(controller::ShopController::buyPowerTimes, -1);
    EXPECT_TRUE(sm().connected());
}

}  // namespace
