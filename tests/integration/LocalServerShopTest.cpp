// The local server's shop byte by byte on a bare connection: both purchase counters at the game
// entry, goods and a Market row bought for diamonds with their item, role and success replies,
// the refusals as result codes, the star refill with its counter, and a bill pushed by a "send"
// control line. Vectors written from the layout tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "support/LocalServerProcess.h"
#include "support/RawClient.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testsupport::RawClient;

void le(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// The purchase request: head (54, 0, u16 9), u8 type, u32 id.
Bytes buy(uint8_t type, uint32_t id) {
    Bytes p{0x36, 0x00, 0x09, 0x00, type};
    le(p, id);
    return p;
}
Bytes notice(uint8_t code) { return {0x00, code, 0x04, 0x00}; }

class LocalServerShopTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.started()); }
    // Logs "ann" in and enters the game as role 1001; the packets of the whole entry.
    std::unique_ptr<RawClient> enter(std::vector<Bytes>* entry = nullptr) {
        auto game = RawClient::enterGame(server);
        EXPECT_TRUE(game);
        if (!game) return nullptr;
        auto packets = game->readUntilSynced();
        if (entry) *entry = std::move(packets);
        return game;
    }

    testsupport::LocalServerProcess server{testsupport::LocalServerProcess::sampleWorld()};
};

// Role 1001: 500 diamonds, food 3000 of 10000, a bag of 40 with slots 0-27 filled, 2 of 3 stars.
// Shop rows: goods 601 for 10, 1450 for 300; Market row 4 (10000 food) for 50.
TEST_F(LocalServerShopTest, PurchasesTakeDiamondsAndCreditGoodsOrResources) {
    std::vector<Bytes> entry;
    auto game = enter(&entry);
    ASSERT_TRUE(game);
    EXPECT_EQ(std::count(entry.begin(), entry.end(), Bytes{0x76, 0x00, 0x05, 0x00, 0x00}), 1) << "power count";
    EXPECT_EQ(std::count(entry.begin(), entry.end(), Bytes{0x77, 0x00, 0x05, 0x00, 0x00}), 1) << "star count";

    // Goods: the new item in the first free slot (a fresh serial from 5000, no level, no hole),
    // the diamonds left, the success notice.
    game->send(buy(1, 601));
    Bytes bag{0x11, 0x00, 0x20, 0x00, 0x01, 28, 0x01, 0x01};
    for (uint32_t v : {5000u, 601u, 0u, 0u, 0u, 0u}) le(bag, v);
    EXPECT_EQ(game->readGamePacket(), bag);
    EXPECT_EQ(game->readGamePacket(), (Bytes{0x0C, 0x00, 0x0C, 0x00, 0x01, 0x00, 0x00, 0x00, 0xEA, 0x01, 0x00, 0x00}))
        << "500 - 10";
    EXPECT_EQ(game->readGamePacket(), (Bytes{0x51, 0x00, 0x04, 0x00}));

    // A Market row: food up to the cap, diamonds and food in one refresh.
    game->send(buy(0, 4));
    EXPECT_EQ(game->readGamePacket(), (Bytes{0x0C, 0x00, 0x10, 0x00, 0x03, 0x00, 0x00, 0x00, 0xB8, 0x01, 0x00, 0x00,
                                             0x10, 0x27, 0x00, 0x00}))
        << "440 diamonds, 10000 food";
    EXPECT_EQ(game->readGamePacket(), (Bytes{0x51, 0x00, 0x04, 0x00}));

    // Refusals: a full store, a diamond package (top-up is closed), an unknown type, an id
    // without a shop row, too few diamonds. A short request is ignored and the stream stays framed.
    game->send(buy(0, 4));
    EXPECT_EQ(game->readGamePacket(), notice(1));
    game->send(buy(0, 1));
    EXPECT_EQ(game->readGamePacket(), notice(2));
    game->send(buy(2, 601));
    EXPECT_EQ(game->readGamePacket(), notice(2));
    game->send(buy(1, 999));
    EXPECT_EQ(game->readGamePacket(), notice(2));
    game->send(buy(1, 2004));  // 200: 240 left
    ASSERT_EQ(game->readGamePacket().at(0), 0x11);
    ASSERT_EQ(game->readGamePacket().at(0), 0x0C);
    ASSERT_EQ(game->readGamePacket(), (Bytes{0x51, 0x00, 0x04, 0x00}));
    game->send(buy(1, 1450));
    EXPECT_EQ(game->readGamePacket(), notice(6)) << "300 of 240";
    game->send({0x36, 0x00, 0x07, 0x00, 0x01, 0x59, 0x02});

    // The star refill: 1 star for 2 diamonds, then the count.
    game->send({0x69, 0x00, 0x04, 0x00});
    EXPECT_EQ(game->readGamePacket().at(0), 0x0D) << "king data";
    EXPECT_EQ(game->readGamePacket(), (Bytes{0x0C, 0x00, 0x0C, 0x00, 0x01, 0x00, 0x00, 0x00, 0xEE, 0x00, 0x00, 0x00}))
        << "240 - 2";
    EXPECT_EQ(game->readGamePacket(), (Bytes{0x77, 0x00, 0x05, 0x00, 0x01}));

    // Bills and pay results reach the client only from a control line.
    ASSERT_TRUE(server.command("send game 5F 00 05 00 00"));
    EXPECT_EQ(game->readGamePacket(), (Bytes{0x5F, 0x00, 0x05, 0x00, 0x00}));

    std::vector<Bytes> again;
    auto second = enter(&again);
    ASSERT_TRUE(second);
    EXPECT_EQ(std::count(again.begin(), again.end(), Bytes{0x77, 0x00, 0x05, 0x00, 0x01}), 1) << "the count at entry";
}

}  // namespace
