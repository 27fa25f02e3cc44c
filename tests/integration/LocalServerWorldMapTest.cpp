// The local server's world map, byte by byte on a bare connection: cells in the list and detail
// forms, the warnings after the game entry, an attack that wins at once and marches home, a
// protected target, a resource march that fills the port, hurrying, relocation and warning lines.
// Vectors written from the layout tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/LocalServerProcess.h"
#include "support/RawClient.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testsupport::RawClient;

constexpr uint32_t T0 = 1420070400;

Bytes packet(uint8_t command, const Bytes& body) {
    Bytes p{command, 0x00, static_cast<uint8_t>(4 + body.size()), static_cast<uint8_t>((4 + body.size()) >> 8)};
    p.insert(p.end(), body.begin(), body.end());
    return p;
}
Bytes bodyOf(const Bytes& p) { return Bytes(p.begin() + 4, p.end()); }

class LocalServerWorldMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.started());
        ASSERT_TRUE(server.command("time " + std::to_string(T0)));
        game = RawClient::enterGame(server);
        ASSERT_TRUE(game);
        entry = until(99);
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
    Bytes next(int command) {
        auto got = until(command);
        return got.empty() ? Bytes{} : got.back();
    }
    void at(uint32_t t) { ASSERT_TRUE(server.command("time " + std::to_string(t))); }

    testsupport::LocalServerProcess server{testsupport::LocalServerProcess::sampleWorld()};
    std::unique_ptr<RawClient> game;
    std::vector<Bytes> entry;
};

TEST_F(LocalServerWorldMapTest, TheEntryEndsWithTheHeldWarnings) {
    ASSERT_FALSE(entry.empty());
    EXPECT_EQ(entry.back(), packet(99, {0x01,                                         // one warning
                                        0xBB, 0x0B, 0x00, 0x00,                       // attacker 3003
                                        0x70, 0x8C, 0xA4, 0x54,                       // left at 1420070000
                                        0x00,                                         // not retreated
                                        0x2F, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00,  // from (47, 44)
                                        0x58, 0x02, 0x00, 0x00}));                    // 600 s to arrival
}

TEST_F(LocalServerWorldMapTest, CellsInTheListAndDetailForms) {
    // (41, 50) held, (43, 52) and (0, 0) not.
    game->send(packet(65, {0x03, 0x29, 0x64, 0x04, 0x00, 0x00, 0x2B, 0x68, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    const Bytes city = {0x29, 0x64, 0x04, 0x0A,  // (41, 50), held, u16 id, alliance badge 2
                        0x08,                    // level 8
                        0xB9, 0x0B,              // 3001
                        0x0A, 'B', 'r', 'a', 'n', 'd', '_', '3', '0', '0', '1',
                        0x07, 0x00, 0x0C, 0xE9, 0x93, 0x81, 0xE5, 0xA3, 0x81,  // alliance 7 "铁壁联盟"
                        0xE8, 0x81, 0x94, 0xE7, 0x9B, 0x9F,
                        0x00, 0x00, 0x00, 0x00};                               // protected since 0
    Bytes list = {0x03};
    list.insert(list.end(), city.begin(), city.end());
    for (uint8_t b : {0x2B, 0x68, 0x08, 0x00, 0x00, 0x02}) list.push_back(b);  // food cell (43, 52)
    for (uint8_t b : {0x00, 0x00, 0x00, 0x00, 0x00}) list.push_back(b);        // empty (0, 0)
    EXPECT_EQ(next(52), packet(52, list));

    // An empty list is not answered: the next reply is the city detail's.
    game->send(packet(65, {0x00}));
    game->send(packet(66, {0x29, 0x00, 0x32, 0x00, 0xB9, 0x0B, 0x00, 0x00}));
    auto got = until(53);
    EXPECT_EQ(got.size(), 1u);
    Bytes detail = city;
    for (uint8_t b : {0x03, 0xD0, 0x07, 0x00, 0x00, 0xDC, 0x05, 0x00, 0x00, 0xB8, 0x0B, 0x00, 0x00, 0x78, 0x00, 0x00, 0x00})
        detail.push_back(b);  // head 3, food 2000, stone 1500, gold 3000, 120 defenders
    EXPECT_EQ(got.back(), packet(53, detail));

    game->send(packet(118, {0x25, 0x00, 0x32, 0x00}));  // stone cell (37, 50)
    EXPECT_EQ(next(103), packet(103, {0x25, 0x64, 0x08, 0x00, 0x00, 0x03, 0x14, 0x00, 0x00, 0x00, 0x70, 0x17, 0x00, 0x00}));
}

TEST_F(LocalServerWorldMapTest, AnAttackOnACityWithoutDefendersWinsAtOnceAndMarchesHome) {
    game->send(packet(71, {0x2F, 0x00, 0x2C, 0x00, 0xBB, 0x0B, 0x00, 0x00, 0x00}));  // 3003 at (47, 44), army 0
    EXPECT_EQ(next(60), packet(60, {0x00}));
    EXPECT_EQ(next(24), packet(24, {0x01, 0x00, 0x07, 0x01, 0x02, 0xFF, 0xFF, 0xFF,  // army 0 marching, heroes 1, 2
                                    0x00, 0x8E, 0xA4, 0x54, 0x2F, 0x00, 0x2C, 0x00, 0xBB, 0x0B, 0x00, 0x00}));
    at(T0 + 200);  // past the 106 s march
    EXPECT_EQ(next(71), packet(71, {0x01, 0xBB, 0x0B, 0x00, 0x00,  // attacker, against 3003
                                    0x58, 0x02, 0x00, 0x00, 0x90, 0x01, 0x00, 0x00, 0xF4, 0x01, 0x00, 0x00}));  // 600, 400, 500
    const Bytes back = next(24);
    ASSERT_GE(back.size(), 7u);
    EXPECT_EQ(back[6], 8) << "returning";
    at(T0 + 200 + 107);
    EXPECT_EQ(next(24), packet(24, {0x01, 0x00, 0x01, 0x01, 0x02, 0xFF, 0xFF, 0xFF}));
}

TEST_F(LocalServerWorldMapTest, AProtectedTargetTurnsTheArmyBackAndHurryingEndsAMarch) {
    game->send(packet(71, {0x26, 0x00, 0x39, 0x00, 0xBA, 0x0B, 0x00, 0x00, 0x00}));  // 3002 at (38, 57)
    next(24);
    game->send(packet(146, {0x00}));
    EXPECT_EQ(next(123), packet(123, {}));
    const Bytes stocks = next(12);
    EXPECT_EQ(bodyOf(stocks), (Bytes{0x01, 0x00, 0x00, 0x00, 0xEA, 0x01, 0x00, 0x00})) << "490 diamonds left";
    at(T0 + 1);
    EXPECT_EQ(next(76), packet(76, {0xBA, 0x0B, 0x00, 0x00, 137}));
    // A march that is not under way cannot be hurried or recalled.
    game->send(packet(146, {0x05}));
    EXPECT_EQ(next(0), (Bytes{0x00, 0x02, 0x04, 0x00}));
}

TEST_F(LocalServerWorldMapTest, AResourceMarchGathersFillsThePortAndIsCollected) {
    game->send(packet(117, {0x2B, 0x00, 0x34, 0x00, 0x00}));  // food cell (43, 52), army 0
    next(60);
    EXPECT_EQ(next(24)[6], 10);
    at(T0 + 30);  // arrives: 3 cells, 30 s
    ASSERT_TRUE(server.waitFor("army 0 gathers"));
    game->send(packet(65, {0x01, 0x2B, 0x68, 0x00, 0x00, 0x00}));
    const Bytes held = next(52);
    ASSERT_GE(held.size(), 8u);
    EXPECT_EQ(held[7] & 0x0C, 0x0C) << "occupied resource cell";
    at(T0 + 90);  // gathered for 60 s
    EXPECT_EQ(next(102), packet(102, {0x01, 0x00, 0x00}));
    game->send(packet(116, {}));
    EXPECT_EQ(next(104), packet(104, {0x00, 0x00, 0x00, 0x00, 0xF4, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));  // food 500
    at(T0 + 120);
    EXPECT_EQ(next(24), packet(24, {0x01, 0x00, 0x01, 0x01, 0x02, 0xFF, 0xFF, 0xFF}));
}

TEST_F(LocalServerWorldMapTest, ADefendedCityIsABattleAndRelocationWaitsForTheArmyHome) {
    // The sample's army 1 marches on 3001, who has defenders: no relocation meanwhile.
    game->send(packet(88, {0x2D, 0x00, 0x32, 0x00}));
    EXPECT_EQ(next(0), (Bytes{0x00, 0x0C, 0x04, 0x00}));
    game->send(packet(146, {0x01}));  // hurried there: the battle, the army turning home meanwhile
    next(123);
    EXPECT_EQ(next(63), packet(63, {0x01, 0x29, 0x23, 0x00, 0x00, 0x00, 0x8E, 0xA4, 0x54, 0x01, 0x00, 0x00, 0x00, 0x00}));
    const Bytes cards = next(27);
    ASSERT_GE(cards.size(), 11u);
    EXPECT_EQ(Bytes(cards.begin() + 4, cards.begin() + 10), (Bytes{0x00, 0x01, 0x29, 0x23, 0x00, 0x00})) << "army 1, battle 9001";
    EXPECT_EQ(next(24)[6], 8);
    // Left to the server: the rounds at once, then the end.
    game->send(packet(42, {0x01}));
    auto fought = until(64);
    EXPECT_EQ(std::count_if(fought.begin(), fought.end(), [](const Bytes& p) { return p[0] == 23; }), 2);
    const Bytes end = fought.back();
    ASSERT_GE(end.size(), 20u);
    EXPECT_EQ(Bytes(end.begin() + 4, end.begin() + 20),
              (Bytes{0x01, 0xB9, 0x0B, 0x00, 0x00, 0x01, 0x29, 0x23, 0x00, 0x00, 0x00,  // attacker, 3001, army 1, battle 9001, lost
                     0x03, 0xFF, 0xFF, 0xFF, 0xFF}));                                    // hero 3 in the first slot
    game->send(packet(42, {0x01}));
    EXPECT_EQ(next(0), (Bytes{0x00, 0x02, 0x04, 0x00})) << "the battle is over";
    game->send(packet(146, {0x01}));
    next(123);
    EXPECT_EQ(next(24), packet(24, {0x01, 0x01, 0x01, 0x03, 0xFF, 0xFF, 0xFF, 0xFF}));

    game->send(packet(88, {0x2D, 0x00, 0x32, 0x00}));  // (45, 50)
    const Bytes king = next(13);
    ASSERT_EQ(king.size(), 4u + 23u);
    EXPECT_EQ(Bytes(king.begin() + 19, king.begin() + 23), (Bytes{0x2D, 0x00, 0x32, 0x00}));
    const Bytes other = next(10);
    EXPECT_EQ(Bytes(other.begin() + 11, other.begin() + 15), (Bytes{0x00, 0x8E, 0xA4, 0x54})) << "relocated now";
    EXPECT_EQ(bodyOf(next(12)), (Bytes{0x01, 0x00, 0x00, 0x00, 0x40, 0x01, 0x00, 0x00})) << "320 diamonds left";
    // The old cell is empty ground, the new one the city.
    game->send(packet(65, {0x02, 0x28, 0x68, 0x00, 0x00, 0x00, 0x2D, 0x64, 0x04, 0x00, 0x00}));
    const Bytes cells = next(52);
    EXPECT_EQ(Bytes(cells.begin() + 4, cells.begin() + 10), (Bytes{0x02, 0x28, 0x68, 0x00, 0x00, 0x00}));
    EXPECT_EQ(cells[12], 0x04);
    game->send(packet(88, {0x2E, 0x00, 0x32, 0x00}));
    EXPECT_EQ(next(0), (Bytes{0x00, 0x01, 0x04, 0x00})) << "cooling down";
}

TEST_F(LocalServerWorldMapTest, WarningLinesReachTheRole) {
    ASSERT_TRUE(server.command("warn 1001 3001 1420070500 90 41 50 Brand_3001"));
    EXPECT_EQ(next(61), packet(61, {0x64, 0x8E, 0xA4, 0x54, 0x5A, 0x00, 0x00, 0x00, 0xB9, 0x0B, 0x00, 0x00, 0x29, 0x00, 0x00,
                                    0x00, 0x32, 0x00, 0x00, 0x00, 0x0A, 'B', 'r', 'a', 'n', 'd', '_', '3', '0', '0', '1'}));
    ASSERT_TRUE(server.command("unwarn 1001 3001 1420070500"));
    EXPECT_EQ(next(62), packet(62, {0x64, 0x8E, 0xA4, 0x54, 0xB9, 0x0B, 0x00, 0x00}));
    EXPECT_FALSE(server.command("warn 1001"));
    // "now" leaves at the server clock's second.
    ASSERT_TRUE(server.command("warn 1001 3003 now 30 47 44 X_3003"));
    EXPECT_EQ(next(61), packet(61, {0x00, 0x8E, 0xA4, 0x54, 0x1E, 0x00, 0x00, 0x00, 0xBB, 0x0B, 0x00, 0x00, 0x2F, 0x00, 0x00,
                                    0x00, 0x2C, 0x00, 0x00, 0x00, 0x06, 'X', '_', '3', '0', '0', '3'}));
    ASSERT_TRUE(server.command("unwarn 1001 3003 now"));
    EXPECT_EQ(next(62), packet(62, {0x00, 0x8E, 0xA4, 0x54, 0xBB, 0x0B, 0x00, 0x00}));
    EXPECT_FALSE(server.command("warn 1001 3003 soon 30 47 44 X_3003"));
}

}  // namespace
