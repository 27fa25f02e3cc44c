// The city's bodies against byte vectors written from the layout tables, read and written through
// the connection.
#include <gtest/gtest.h>

#include "controller/CityController.h"
#include "events/CityEvent.h"
#include "model/city/CityDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/city/BuildRequestMessage.h"
#include "protocol/city/BuildingMessage.h"
#include "protocol/city/CollectResourceMessage.h"
#include "protocol/city/GroundMessage.h"
#include "support/FakeWire.h"

using namespace protocol::city;
using protocol::ReplyCommand;
using protocol::RequestCommand;
using testsupport::Bytes;
using testsupport::gamePacket;

namespace {

// Gives the tests a named, modifiable buffer to pass to read() and to ask for its position
// afterwards.
rt::ByteArray bytes(const Bytes& b) { return rt::ByteArray(b); }

// A record is five bytes plus two optional parts: twelve bytes of timing while it is upgrading and
// thirteen of training for a barrack, so 5 + 12 + 13 = 30. Both bodies end in an extra byte that
// has to stay unread.
TEST(CityMessages, AnIdleKitchenIsFiveBytesAndABarrackUnderUpgradeThirty) {
    // position 3, kitchen, idle, level 4, bought
    auto kitchen = bytes({0x03, 0x09, 0x01, 0x04, 0x02, 0xEE});
    BuildingMessage k;
    k.read(kitchen);
    EXPECT_EQ(kitchen.position(), 5u);
    EXPECT_EQ(k.position, 3);
    EXPECT_EQ(k.id, 9);
    EXPECT_EQ(k.status, 1);
    EXPECT_EQ(k.level, 4);
    EXPECT_EQ(k.landState, 2);
    EXPECT_EQ(k.buildRemainTime, 0);
    EXPECT_FALSE(k.barrackInfo);

    // position 7, barrack, upgrading, level 2, bought; buildingTime 600, remain 590 (0x24E),
    // measured at 0x5F5E1000; training: plot 7, unit 1001 (0x3E9), 20 soldiers, started 0x01020304.
    auto barrack = bytes({0x07, 0x06, 0x02, 0x02, 0x02,                    //
                          0x58, 0x02, 0x00, 0x00, 0x4E, 0x02, 0x00, 0x00,  //
                          0x00, 0x10, 0x5E, 0x5F,                          //
                          0x07, 0xE9, 0x03, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x04, 0x03, 0x02, 0x01, 0xAA});
    BuildingMessage b;
    b.read(barrack);
    EXPECT_EQ(barrack.position(), 30u);
    EXPECT_EQ(b.buildingTime, 600u);
    EXPECT_EQ(b.buildRemainTime, 590);
    EXPECT_EQ(b.lastUpdateTime, 0x5F5E1000u);
    // Stops the test before the pointer is dereferenced. The kitchen above shows the other case,
    // where no training record is made.
    ASSERT_TRUE(b.barrackInfo);
    EXPECT_EQ(b.barrackInfo->position, 7);
    EXPECT_EQ(b.barrackInfo->trainingUnit, 1001);
    EXPECT_EQ(b.barrackInfo->trainingCount, 20);
    EXPECT_EQ(b.barrackInfo->startTrainTime, 0x01020304);
    // size() has to count the two optional parts as well, so it depends on the status and on the
    // training record.
    EXPECT_EQ(b.size(), 30);
}

TEST(CityMessages, ShortBodiesAreRefused) {
    // The timing row has status 2 and three of its twelve bytes. The barrack row is idle, so its
    // training record follows at once and breaks off inside the unit's number. The plot row
    // promises five states and brings three.
    const std::vector<std::pair<int, Bytes>> cases = {
        {ReplyCommand::CMD_S2C_RET_BUILDDATA, {0x03, 0x09, 0x01, 0x04}},                  // no plot state
        {ReplyCommand::CMD_S2C_RET_BUILDDATA, {0x03, 0x09, 0x02, 0x04, 0x02, 1, 2, 3}},    // timing cut
        {ReplyCommand::CMD_S2C_RET_BUILDDATA, {0x03, 0x06, 0x01, 0x04, 0x02, 7, 0, 0, 0}},  // barrack cut
        {ReplyCommand::CMD_S2C_RECV_RES_OK, {0x05, 0x10, 0x00}},
        {ReplyCommand::CMD_S2C_CAN_RECV_RES, {}},
        {ReplyCommand::CMD_S2C_LAND_CNT, {0x05, 1, 1, 2}},  // a count past the bytes left
    };
    // The bodies belong to three classes, so the message is chosen by command and held through the
    // common interface. The command is set as well, since CollectResourceMessage reads two
    // layouts.
    for (const auto& [command, body] : cases) {
        std::unique_ptr<protocol::IMessage> m;
        if (command == ReplyCommand::CMD_S2C_RET_BUILDDATA) m = std::make_unique<BuildingMessage>();
        else if (command == ReplyCommand::CMD_S2C_LAND_CNT) m = std::make_unique<GroundMessage>();
        else m = std::make_unique<CollectResourceMessage>();
        m->setCommand(command);
        auto in = bytes(body);
        EXPECT_THROW(m->read(in), rt::EofError) << command << " of " << body.size() << " bytes";
    }
}

// The first notice is the plot alone. The second adds a four-byte amount: D2 04 00 00 is 0x04D2 =
// 1234.
TEST(CityMessages, CollectNoticesByCommand) {
    CollectResourceMessage can;
    can.setCommand(ReplyCommand::CMD_S2C_CAN_RECV_RES);
    auto a = bytes({0x05});
    can.read(a);
    EXPECT_EQ(can.position, 5);
    CollectResourceMessage ok;
    ok.setCommand(ReplyCommand::CMD_S2C_RECV_RES_OK);
    auto b = bytes({0x05, 0xD2, 0x04, 0x00, 0x00});
    ok.read(b);
    EXPECT_EQ(ok.position, 5);
    EXPECT_EQ(ok.collectNum, 1234);
}

// The copy takes over the remaining time but not the moment it was measured, and it does not share
// the training record. Code that works with a clone has to set lastUpdateTime, landState and
// barrackInfo itself if it needs them.
TEST(CityMessages, CloneCopiesTheRecordButNotItsMeasurementOrTraining) {
    BuildingMessage b;
    b.position = 7, b.id = 6, b.status = 2, b.level = 2, b.landState = 2;
    b.buildingTime = 600, b.buildRemainTime = 590, b.lastUpdateTime = 99;
    b.barrackInfo = std::make_shared<BarrackDetailMessage>();
    auto c = b.clone();
    EXPECT_EQ(std::tie(c->position, c->id, c->status, c->level, c->buildingTime, c->buildRemainTime),
              std::tie(b.position, b.id, b.status, b.level, b.buildingTime, b.buildRemainTime));
    EXPECT_EQ(c->landState, 0);
    EXPECT_EQ(c->lastUpdateTime, 0u);
    EXPECT_FALSE(c->barrackInfo);
}

TEST(CityMessages, RequestBodiesByCommand) {
    struct Case {
        int command;
        Bytes body;
    };
    // Position 5 and building 7 are passed for all seven commands. The building id appears in the
    // build request alone, and the request for a build slot sends nothing, although both values
    // were given.
    const std::vector<Case> cases = {
        {RequestCommand::CMD_C2S_BUILD_BUILDING, {0x05, 0x07, 0x00}},
        {RequestCommand::CMD_C2S_BUILD_LEVELUP, {0x05, 0x00}},
        {RequestCommand::CMD_C2S_BUILD_ADDSPEED, {0x05}},
        {RequestCommand::CMD_C2S_BUILD_CANCEL, {0x05}},
        {RequestCommand::CMD_C2S_BUILD_REMOVE, {0x05}},
        {RequestCommand::CMD_C2S_RECV_RES, {0x05}},
        {RequestCommand::CMD_C2S_BUY_BUILD_LIST, {}},
    };
    for (const auto& c : cases) {
        BuildRequestMessage m(c.command, 5, 7);
        rt::ByteArray out;
        m.write(out);
        EXPECT_EQ(out.bytes(), c.body) << c.command;
        EXPECT_EQ(m.size(), static_cast<int>(c.body.size())) << c.command;
    }
}

// Sends and receives through the session on a fake connection, so packet headers are covered along
// with the bodies.
class CityWireTest : public testsupport::FakeWireTest {
protected:
    void SetUp() override {
        FakeWireTest::SetUp();
        // The controller is a singleton and is brought to life here, before the connection opens
        // and the first reply can arrive.
        controller::CityController::getInstance();
        open();
        // Throws away whatever opening the connection wrote, so that the next takeWritten()
        // returns just the packet under test.
        fake().takeWritten();
    }
};

TEST_F(CityWireTest, BuildAndBuyPlotPacketsAsWritten) {
    EXPECT_TRUE(sm().sendMessage(BuildRequestMessage(RequestCommand::CMD_C2S_BUILD_BUILDING, 5, 7)));
    // The header is two little-endian numbers, command 11 and length 7. The length counts the four
    // header bytes too: 4 + 3 for this body and 4 + 2 = 6 for the plot request below.
    EXPECT_EQ(fake().takeWritten(), (Bytes{0x0B, 0x00, 0x07, 0x00, 0x05, 0x07, 0x00}));
    EXPECT_TRUE(sm().sendMessage(GroundMessage(5, false)));
    EXPECT_EQ(fake().takeWritten(), (Bytes{0x6A, 0x00, 0x06, 0x00, 0x05, 0x00}));
}

TEST_F(CityWireTest, RepliesReachTheCacheAndABrokenOneLeavesTheStreamFramed) {
    auto* city = model::city::CityDataCache::getInstance();
    // The broken packet comes first on purpose. Its length is right and its body too short, so the
    // reader can drop it and still find the next header, as the four packets behind it show.
    fake().receive(testsupport::concat({
        gamePacket(11, {0x03, 0x09, 0x01}),                     // too short: dropped
        gamePacket(11, {0x05, 0x07, 0x01, 0x02, 0x02}),         // gold mine on plot 5
        gamePacket(39, {0x05}),                                 // it can be collected
        gamePacket(87, {0x03, 0x02, 0x02, 0x01}),               // plots 1-3
        gamePacket(40, {0x05, 0xD2, 0x04, 0x00, 0x00}),         // 1234 collected
    }));
    EXPECT_FALSE(city->getBuildingByPosition(3));
    ASSERT_TRUE(city->getBuildingByPosition(5));
    EXPECT_EQ(city->getBuildingByPosition(5)->id, 7);
    // The collect notice came after the one that plot 5 was ready, so the ready mark has to be
    // gone.
    EXPECT_FALSE(city->getResourceStatus(5));
    // The plot reply is a count and one state per plot, numbered from 1: in 03, 02 02 01 the third
    // state, 1, belongs to plot 3.
    EXPECT_EQ(city->getGroundStatus(3), 1);
    EXPECT_TRUE(sm().connected());
}

}  // namespace
