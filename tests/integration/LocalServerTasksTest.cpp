// The local server's tasks and check-in byte by byte on a bare connection: the duty, main-task
// and check-in state at the game entry, duty, main-task and mission claims with their replies,
// the check-in once a server day, re-check-ins for the days missed at their rising price, the
// chests, a new month, and the refusals as result codes. Vectors written from the layout tables.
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

Bytes notice(uint8_t code) { return {0x00, code, 0x04, 0x00}; }
// The diamond refresh (12, flag word 1).
Bytes diamonds(uint32_t n) {
    return {0x0C, 0x00, 0x0C, 0x00, 0x01, 0x00, 0x00, 0x00, static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), 0x00, 0x00};
}
Bytes checkInState(uint8_t rechecks, uint8_t days, uint8_t chests) { return {0x6F, 0x00, 0x07, 0x00, rechecks, days, chests}; }
// 113: finished set, claimed set, strengthenings 1, smeltings 2.
Bytes dutyState(uint16_t finished, uint16_t claimed) {
    return {0x71, 0x00, 0x0E, 0x00, static_cast<uint8_t>(finished), static_cast<uint8_t>(finished >> 8), 0x00, 0x00,
            static_cast<uint8_t>(claimed), static_cast<uint8_t>(claimed >> 8), 0x00, 0x00, 0x01, 0x02};
}
// 115: main tasks 0-9 done; claimed word 1 as given, the other words 0.
Bytes mainTaskState(uint8_t claimed) {
    Bytes b{0x73, 0x00, 0x24, 0x00, 0xFF, 0x03, 0x00, 0x00};
    b.resize(4 + 16, 0x00);
    b.push_back(claimed);
    b.resize(4 + 32, 0x00);
    return b;
}

// The next check-in reply or result notice; a new server day brings other features' replies too.
Bytes nextCheckIn(RawClient& game) {
    for (;;) {
        Bytes p = game.readGamePacket();
        if (p.empty() || p[0] == 0x6F || p[0] == 0x00) return p;
    }
}

class LocalServerTasksTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.started()); }
    // Logs "ann" in and enters the game as role 1001; the packets of the whole entry.
    std::unique_ptr<RawClient> enter(std::vector<Bytes>* entry = nullptr) {
        RawClient login(server.loginPort());
        login.send({0xCB, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x01, 0x03, 'a', 'n', 'n', 0x02, 'p', 'w'});
        const Bytes reply = login.read(24);
        EXPECT_EQ(reply.size(), 24u);
        if (reply.size() != 24u) return nullptr;
        auto game = std::make_unique<RawClient>(server.gamePort());
        game->send({0x01, 0x00, 0x0C, 0x00, 0xE9, 0x03, 0x00, 0x00, reply[20], reply[21], reply[22], reply[23]});
        auto packets = game->readUntilSynced();
        if (entry) *entry = std::move(packets);
        return game;
    }

    testsupport::LocalServerProcess server{testsupport::LocalServerProcess::sampleWorld()};
};

// Role 1001: 500 diamonds; duties 2, 3, 5, 8 finished, 2 claimed; main tasks 0-9 done, 1
// claimed; mission 1 (town hall, level 8) at 1; 12 check-in days with the five-day chest claimed.
TEST_F(LocalServerTasksTest, DutiesMainTasksAndMissions) {
    std::vector<Bytes> entry;
    auto game = enter(&entry);
    ASSERT_TRUE(game);
    for (const Bytes& p : {dutyState(0x012C, 0x0004), mainTaskState(0x02), checkInState(0, 12, 0x01)})
        EXPECT_EQ(std::count(entry.begin(), entry.end(), p), 1) << int(p[0]);

    game->send({0x89, 0x00, 0x04, 0x00});  // 137
    EXPECT_EQ(game->readGamePacket(), dutyState(0x012C, 0x0004));
    // 138: a finished duty pays 10 diamonds, then 114 and the new state.
    game->send({0x8A, 0x00, 0x05, 0x00, 0x03});
    EXPECT_EQ(game->readGamePacket(), diamonds(510));
    EXPECT_EQ(game->readGamePacket(), (Bytes{0x72, 0x00, 0x04, 0x00}));
    EXPECT_EQ(game->readGamePacket(), dutyState(0x012C, 0x000C));
    for (const auto& [id, code] : {std::pair<uint8_t, uint8_t>{3, 30}, {1, 1}, {4, 1}, {0, 2}, {32, 2}}) {
        game->send({0x8A, 0x00, 0x05, 0x00, id});
        EXPECT_EQ(game->readGamePacket(), notice(code)) << int(id);
    }

    game->send({0x8B, 0x00, 0x04, 0x00});  // 139
    EXPECT_EQ(game->readGamePacket(), mainTaskState(0x02));
    game->send({0x8C, 0x00, 0x05, 0x00, 0x01});  // 140: copy 1, main task 0
    EXPECT_EQ(game->readGamePacket(), (Bytes{0x74, 0x00, 0x04, 0x00}));
    for (const auto& [id, code] : {std::pair<uint8_t, uint8_t>{1, 30}, {11, 1}, {0, 2}}) {
        game->send({0x8C, 0x00, 0x05, 0x00, id});
        EXPECT_EQ(game->readGamePacket(), notice(code)) << int(id);
    }
    game->send({0x8B, 0x00, 0x04, 0x00});
    EXPECT_EQ(game->readGamePacket(), mainTaskState(0x03));

    // 133: the town hall's next level, 2, then the mission bit of type 1 (bit 15) with 2.
    game->send({0x85, 0x00, 0x09, 0x00, 0x01, 0x02, 0x00, 0x00, 0x00});
    EXPECT_EQ(game->readGamePacket(), (Bytes{0x0C, 0x00, 0x09, 0x00, 0x00, 0x80, 0x00, 0x00, 0x02}));
    const std::pair<Bytes, uint8_t> refused[] = {
        {{0x85, 0x00, 0x09, 0x00, 0x01, 0x02, 0x00, 0x00, 0x00}, 30},  // taken
        {{0x85, 0x00, 0x09, 0x00, 0x01, 0x04, 0x00, 0x00, 0x00}, 1},   // not the next level
        {{0x85, 0x00, 0x09, 0x00, 0x0A, 0x01, 0x00, 0x00, 0x00}, 2},   // no building type 10
    };
    for (const auto& [request, code] : refused) {
        game->send(request);
        EXPECT_EQ(game->readGamePacket(), notice(code)) << int(request[4]);
    }
    // The tavern (level 2) at mission 0: level 1, bit 18.
    game->send({0x85, 0x00, 0x09, 0x00, 0x04, 0x01, 0x00, 0x00, 0x00});
    EXPECT_EQ(game->readGamePacket(), (Bytes{0x0C, 0x00, 0x09, 0x00, 0x00, 0x00, 0x04, 0x00, 0x01}));
    // A short claim is ignored and the stream stays framed.
    game->send({0x85, 0x00, 0x06, 0x00, 0x01, 0x02});
    game->send({0x89, 0x00, 0x04, 0x00});
    EXPECT_EQ(game->readGamePacket(), dutyState(0x012C, 0x000C));
}

TEST_F(LocalServerTasksTest, CheckInOnceADayReCheckInsForDaysMissedAndChests) {
    ASSERT_TRUE(server.command("time 1800446400"));  // 20 January 2027, noon UTC
    auto game = enter();
    ASSERT_TRUE(game);
    game->send({0x87, 0x00, 0x05, 0x00, 0x00});  // 135: today
    EXPECT_EQ(game->readGamePacket(), checkInState(0, 13, 0x01));
    game->send({0x87, 0x00, 0x05, 0x00, 0x00});
    EXPECT_EQ(game->readGamePacket(), notice(31)) << "once a day";

    // Days missed before the 20th: 19 - 12 = 7. Prices 50, 100, then 150.
    struct Step {
        uint32_t diamondsLeft;
        uint8_t rechecks, days;
    };
    for (const Step& s : {Step{450, 1, 14}, Step{350, 2, 15}, Step{200, 3, 16}, Step{50, 4, 17}}) {
        game->send({0x87, 0x00, 0x05, 0x00, 0x01});
        EXPECT_EQ(game->readGamePacket(), diamonds(s.diamondsLeft));
        EXPECT_EQ(game->readGamePacket(), checkInState(s.rechecks, s.days, 0x01));
    }
    game->send({0x87, 0x00, 0x05, 0x00, 0x01});
    EXPECT_EQ(game->readGamePacket(), notice(6)) << "50 diamonds left";

    // 136: the ten-day chest pays 20 diamonds; the others are taken, not due or no chest.
    game->send({0x88, 0x00, 0x05, 0x00, 0x01});
    EXPECT_EQ(game->readGamePacket(), diamonds(70));
    EXPECT_EQ(game->readGamePacket(), checkInState(4, 17, 0x03));
    for (const auto& [k, code] : {std::pair<uint8_t, uint8_t>{1, 30}, {0, 30}, {4, 1}, {5, 2}}) {
        game->send({0x88, 0x00, 0x05, 0x00, k});
        EXPECT_EQ(game->readGamePacket(), notice(code)) << int(k);
    }

    // The next day checks in again; a new month starts from nothing.
    ASSERT_TRUE(server.command("time 1800532800"));
    game->send({0x87, 0x00, 0x05, 0x00, 0x00});
    EXPECT_EQ(nextCheckIn(*game), checkInState(4, 18, 0x03));
    ASSERT_TRUE(server.command("time 1801483200"));
    game->send({0x87, 0x00, 0x05, 0x00, 0x00});
    EXPECT_EQ(nextCheckIn(*game), checkInState(0, 1, 0x00));
    game->send({0x87, 0x00, 0x05, 0x00, 0x01});
    EXPECT_EQ(nextCheckIn(*game), notice(1)) << "no day missed on the 1st";
}

}  // namespace
