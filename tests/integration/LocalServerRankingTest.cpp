// The local server's rank lists byte by byte on a bare connection: the summary at the game entry
// and after an arena battle, pages of the rows asked for, and refusals. Vectors written from the
// layout tables; the world file ranks 105 players with the sample role ("Ann_1001") at 100.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/LocalServerProcess.h"
#include "support/RawClient.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testsupport::RawClient;

// The summary: one list, type 3, total 105, own rank 100.
const Bytes SUMMARY = {0x2D, 0x00, 0x0A, 0x00, 1, 3, 105, 0, 100, 0};

Bytes request(const Bytes& body) {
    Bytes p(4 + body.size());
    p[0] = 0x39;
    p[2] = static_cast<uint8_t>(p.size());
    std::copy(body.begin(), body.end(), p.begin() + 4);
    return p;
}

class LocalServerRankingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.started());
        game = RawClient::enterGame(server);
        ASSERT_TRUE(game);
        entry = game->readUntilSynced();
    }
    // Packets up to and including the first of `command`.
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

    testsupport::LocalServerProcess server{testsupport::LocalServerProcess::sampleWorld()};
    std::unique_ptr<RawClient> game;
    std::vector<Bytes> entry;
};

TEST_F(LocalServerRankingTest, TheEntrySendsTheSummary) {
    const auto at = std::find_if(entry.begin(), entry.end(), [](const Bytes& p) { return p[0] == 45; });
    ASSERT_NE(at, entry.end());
    EXPECT_EQ(*at, SUMMARY);
}

TEST_F(LocalServerRankingTest, APageHoldsTheRowsAskedForCutAtTheEnd) {
    game->send(request({3, 16, 89, 0}));
    const Bytes page = game->readGamePacket();
    // Places 89-104: Cora_3002 at 97 (9 name bytes: a 19-byte row), Ann_1001 at 99 (18 bytes),
    // Dagny_3004 at 100 (20 bytes); the 13 others made up ("Gladiator_5NNN": 24 bytes).
    constexpr size_t size = 10 + 13 * 24 + 19 + 18 + 20;
    ASSERT_EQ(page.size(), size);
    EXPECT_EQ(Bytes(page.begin(), page.begin() + 10),
              (Bytes{0x2C, 0x00, static_cast<uint8_t>(size & 0xFF), static_cast<uint8_t>(size >> 8), 3, 16, 89, 0, 105, 0}));
    // Rank 90: player 5090, score 2600 - 20 x 89 = 820, 90 % 3 - 1 = -1.
    EXPECT_EQ(Bytes(page.begin() + 10, page.begin() + 34),
              (Bytes{0xE2, 0x13, 0x00, 0x00, 14, 'G', 'l', 'a', 'd', 'i', 'a', 't', 'o', 'r', '_', '5', '0', '9', '0',
                     0x34, 0x03, 0x00, 0x00, 0xFF}));
    // Rank 100, the sample role: score 620, rising.
    const size_t own = 10 + 8 * 24 + 19 + 24;
    EXPECT_EQ(Bytes(page.begin() + static_cast<long>(own), page.begin() + static_cast<long>(own) + 18),
              (Bytes{0xE9, 0x03, 0x00, 0x00, 8, 'A', 'n', 'n', '_', '1', '0', '0', '1', 0x6C, 0x02, 0x00, 0x00, 0x01}));

    // Past the end: the rows there are, then none.
    game->send(request({3, 20, 100, 0}));
    Bytes tail = game->readGamePacket();
    ASSERT_GE(tail.size(), 10u);
    EXPECT_EQ(Bytes(tail.begin() + 4, tail.begin() + 10), (Bytes{3, 5, 100, 0, 105, 0}));
    game->send(request({3, 20, 200, 0}));
    EXPECT_EQ(game->readGamePacket(), (Bytes{0x2C, 0x00, 0x0A, 0x00, 3, 0, 200, 0, 105, 0}));
}

TEST_F(LocalServerRankingTest, RefusalsComeAsResultNoticesAndTheConnectionStaysFramed) {
    struct Case {
        Bytes packet;
        const char* why;
    };
    const std::vector<Case> cases = {
        {request({9, 20, 0, 0}), "no list of that type"},
        {request({3, 0, 0, 0}), "no rows"},
        {request({3, 101, 0, 0}), "more than 100 rows"},
        {request({3, 20, 0xFF, 0xFF}), "a first row below 0"},
    };
    for (const auto& c : cases) {
        game->send(c.packet);
        EXPECT_EQ(game->readGamePacket(), (Bytes{0x00, 0x02, 0x04, 0x00})) << c.why;
    }
    // A short body is ignored; the next request is answered.
    game->send(request({3, 20}));
    game->send(request({3, 1, 0, 0}));
    const Bytes first = game->readGamePacket();
    ASSERT_GE(first.size(), 10u);
    EXPECT_EQ(Bytes(first.begin(), first.begin() + 10), (Bytes{0x2C, 0x00, 10 + 20, 0x00, 3, 1, 0, 0, 105, 0}));
    EXPECT_EQ(Bytes(first.begin() + 10, first.end()),
              (Bytes{0xB9, 0x0B, 0x00, 0x00, 10, 'B', 'r', 'a', 'n', 'd', '_', '3', '0', '0', '1', 0x28, 0x0A, 0x00, 0x00, 0x00}));
}

TEST_F(LocalServerRankingTest, AnArenaBattleEndsWithTheSummary) {
    game->send({0x25, 0x00, 0x05, 0x00, 0});  // army 0 joins
    until(74);
    ASSERT_TRUE(server.command("arena open"));
    until(27);                                // the fight's start and the opponent's cards
    game->send({0x2A, 0x00, 0x05, 0x00, 0});  // left to the server
    const auto after = until(50);
    EXPECT_EQ(after.back()[0], 50);
    EXPECT_EQ(game->readGamePacket(), SUMMARY);
}

}  // namespace
