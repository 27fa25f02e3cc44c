// The local server's armies on the world map, byte by byte on a bare connection: the armies of the
// sample world at the game entry, a retreat with its new leave time and the homecoming when a
// "time" line ends the way back, the fast march, and the refusals. Vectors written from the layout
// tables (army notice: u8 n, then u8 index, u8 status, 5 x s8 hero, and for statuses 4, 7, 8, 10
// and 11 also u32 leave time, s16 x, s16 y, s32 target).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/LocalServerProcess.h"
#include "support/RawClient.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testsupport::RawClient;

// The marches of the sample world set out at L = 1798400000 (little-endian 00 68 31 6B).
constexpr uint32_t L = 1798400000;
constexpr uint8_t ARMY = 24, HEROES = 19, RETREAT = 73, FAST = 146, FAST_DONE = 123;

class LocalServerMarchTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.started()); }
    // Logs in as `name`/"pw" and enters the game as `role`; the packets of the entry are read up to
    // the copy progress (37), the last of the forces.
    void enter(const std::string& name, uint16_t role) {
        game = RawClient::enterGame(server, name, role);
        ASSERT_TRUE(game);
        entry = until(37);
        for (Bytes& p : game->readUntilSynced()) entry.push_back(std::move(p));
    }
    std::vector<Bytes> until(int command) {
        std::vector<Bytes> out;
        for (;;) {
            Bytes p = game->readGamePacket();
            if (p.empty()) {
                ADD_FAILURE() << "no packet " << command;
                return out;
            }
            out.push_back(p);
            if (p[0] == command) return out;
        }
    }
    static std::vector<Bytes> of(const std::vector<Bytes>& packets, int command) {
        std::vector<Bytes> out;
        for (const Bytes& p : packets)
            if (p[0] == command) out.push_back(p);
        return out;
    }
    void request(uint8_t command, uint8_t army) { game->send({command, 0x00, 0x05, 0x00, army}); }

    testsupport::LocalServerProcess server{testsupport::LocalServerProcess::sampleWorld()};
    std::unique_ptr<RawClient> game;
    std::vector<Bytes> entry;
};

TEST_F(LocalServerMarchTest, TheSecondSampleRoleHasAnArmyInEveryState) {
    enter("cal", 1009);
    const auto armies = of(entry, ARMY);
    ASSERT_EQ(armies.size(), 1u);
    EXPECT_EQ(armies[0], (Bytes{ARMY, 0x00, 0x53, 0x00, 6,
                                0, 1, 1, 0xFF, 0xFF, 0xFF, 0xFF,   // at home
                                1, 2, 2, 0xFF, 0xFF, 0xFF, 0xFF,   // on the wall
                                2, 6, 3, 0xFF, 0xFF, 0xFF, 0xFF,   // in the arena
                                3, 7, 4, 0xFF, 0xFF, 0xFF, 0xFF,   // marching at player 3001 at (41, 50)
                                0x00, 0x68, 0x31, 0x6B, 0x29, 0x00, 0x32, 0x00, 0xB9, 0x0B, 0x00, 0x00,
                                4, 10, 5, 0xFF, 0xFF, 0xFF, 0xFF,  // marching at the resource cell (33, 44)
                                0x00, 0x68, 0x31, 0x6B, 0x21, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x00,
                                5, 4, 6, 0xFF, 0xFF, 0xFF, 0xFF,   // at the port of player 3003 at (47, 44)
                                0xF0, 0x40, 0x31, 0x6B, 0x2F, 0x00, 0x2C, 0x00, 0xBB, 0x0B, 0x00, 0x00}));
}

// Ann's army 1 (hero 3, speed 63) marches from (40, 52) to (41, 50): 22 distance, a trip of 20 s.
// Turned back 5 s out, it is home 5 s later: the leave time becomes now - (20 - 5) = L - 10.
TEST_F(LocalServerMarchTest, ARetreatTurnsTheArmyBackAndItComesHomeWhenTheWayBackIsDone) {
    ASSERT_TRUE(server.command("time " + std::to_string(L + 5)));
    enter("ann", 1001);
    request(RETREAT, 1);
    auto packets = until(ARMY);
    EXPECT_EQ(packets.back(), (Bytes{ARMY, 0x00, 0x18, 0x00, 1, 1, 8, 3, 0xFF, 0xFF, 0xFF, 0xFF,
                                     0xF6, 0x67, 0x31, 0x6B, 0x29, 0x00, 0x32, 0x00, 0xB9, 0x0B, 0x00, 0x00}));
    // The hero's record came first.
    ASSERT_GE(packets.size(), 2u);
    EXPECT_EQ(packets[packets.size() - 2][0], HEROES);
    EXPECT_EQ(packets[packets.size() - 2][4], 1) << "one hero record";
    EXPECT_EQ(packets[packets.size() - 2][5], 2) << "hero 3's slot";

    request(RETREAT, 1);  // already on the way back
    EXPECT_EQ(until(0).back(), (Bytes{0x00, 1, 0x04, 0x00}));

    ASSERT_TRUE(server.command("time " + std::to_string(L + 9)));
    ASSERT_TRUE(server.command("time " + std::to_string(L + 10)));
    packets = until(ARMY);
    EXPECT_EQ(of(packets, ARMY), (std::vector<Bytes>{{ARMY, 0x00, 0x0C, 0x00, 1, 1, 1, 3, 0xFF, 0xFF, 0xFF, 0xFF}}));
}

// Hurried on its way back, the resource march is home at the next turn of the clock.
TEST_F(LocalServerMarchTest, AFastMarchEndsTheWayBackAtOnce) {
    ASSERT_TRUE(server.command("time " + std::to_string(L + 5)));
    enter("cal", 1009);
    request(RETREAT, 4);  // the resource march turns back: 11
    auto packets = until(ARMY);
    EXPECT_EQ(packets.back()[6], 11);
    request(FAST, 4);
    packets = until(FAST_DONE);
    EXPECT_EQ(packets.back(), (Bytes{FAST_DONE, 0x00, 0x04, 0x00}));
    ASSERT_TRUE(server.command("time " + std::to_string(L + 6)));
    packets = until(ARMY);
    EXPECT_EQ(packets.back(), (Bytes{ARMY, 0x00, 0x0C, 0x00, 1, 4, 1, 5, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(LocalServerMarchTest, RefusalsComeAsResultNoticesAndTheConnectionStaysFramed) {
    enter("cal", 1009);
    struct Case {
        const char* what;
        uint8_t command, army, code;
    };
    const Case cases[] = {
        {"retreat an army at home", RETREAT, 0, 1},
        {"retreat an army on the wall", RETREAT, 1, 1},
        {"retreat an army at a port", RETREAT, 5, 1},
        {"retreat a missing army", RETREAT, 9, 2},
        {"fast march of an army in the arena", FAST, 2, 1},
        {"fast march of an army at a port", FAST, 5, 1},
        {"fast march of a missing army", FAST, 200, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        request(c.command, c.army);
        EXPECT_EQ(until(0).back(), (Bytes{0x00, c.code, 0x04, 0x00}));
    }
    // A body without its army index is dropped without an answer; the next request is served.
    game->send({RETREAT, 0x00, 0x04, 0x00});
    request(FAST, 3);
    const auto packets = until(FAST_DONE);
    EXPECT_TRUE(of(packets, 0).empty());
    EXPECT_EQ(of(packets, FAST_DONE).size(), 1u);
}

}  // namespace
