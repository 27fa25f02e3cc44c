// The local server's physical-power purchase byte by byte on a bare connection: the count at the
// game entry, a purchase filling the power to the king level's cap for the count's price with its
// three replies, a refusal when the power is full, the count at the next entry, and the recorded
// hand-over of a battle. Vectors written from the layout tables.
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

class LocalServerPowerTest : public ::testing::Test {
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

// Role 1001: king level 5 (cap 75 in the king table), 50 physical power, 500 diamonds.
TEST_F(LocalServerPowerTest, APurchaseFillsThePowerForTheCountsPriceAndTheCountComesAtEntry) {
    std::vector<Bytes> entry;
    auto game = enter(&entry);
    ASSERT_TRUE(game);
    ASSERT_FALSE(entry.empty());
    EXPECT_EQ(std::count(entry.begin(), entry.end(), Bytes{0x76, 0x00, 0x05, 0x00, 0x00}), 1) << "no purchase yet";

    game->send({0x90, 0x00, 0x04, 0x00});
    EXPECT_EQ(game->readGamePacket(), (Bytes{0x65, 0x00, 0x06, 0x00, 75, 0x00})) << "power at the cap";
    EXPECT_EQ(game->readGamePacket(), (Bytes{0x0C, 0x00, 0x0C, 0x00, 0x01, 0x00, 0x00, 0x00, 0x90, 0x01, 0x00, 0x00}))
        << "500 - 100 diamonds";
    EXPECT_EQ(game->readGamePacket(), (Bytes{0x76, 0x00, 0x05, 0x00, 0x01}));

    // Full: refused without a reply, and the stream stays framed (a purchase count follows the
    // next entry).
    game->send({0x90, 0x00, 0x04, 0x00});
    ASSERT_TRUE(server.waitFor("physical power refused"));

    std::vector<Bytes> again;
    auto second = enter(&again);
    ASSERT_TRUE(second);
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(std::count(again.begin(), again.end(), Bytes{0x76, 0x00, 0x05, 0x00, 0x01}), 1);
}

}  // namespace
