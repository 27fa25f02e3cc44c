// The local server's city, byte by byte on a bare connection: the records and plot states at the
// game entry, the replies to the city's requests, refusals as result notices, an upgrade that
// ends when a "time" line moves the server's clock, and the barrack's record through a training.
// Vectors written from the layout tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <fstream>

#include "support/LocalServerProcess.h"
#include "support/RawClient.h"
#include "support/TempRoots.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testsupport::RawClient;

// 1420070400 little-endian.
constexpr uint32_t T0 = 1420070400;
#define T0_BYTES 0x00, 0x8E, 0xA4, 0x54

class LocalServerCityTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.started());
        ASSERT_TRUE(server.command("time " + std::to_string(T0)));
        game = RawClient::enterGame(server);
        ASSERT_TRUE(game);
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
    static std::vector<Bytes> of(const std::vector<Bytes>& packets, int command) {
        std::vector<Bytes> out;
        for (const Bytes& p : packets)
            if (p[0] == command) out.push_back(p);
        return out;
    }

    testsupport::LocalServerProcess server{testsupport::LocalServerProcess::sampleWorld()};
    std::unique_ptr<RawClient> game;
};

TEST_F(LocalServerCityTest, TheEntrySendsEveryRecordTownHallFirstThenThePlotStates) {
    const auto packets = until(87);
    const auto records = of(packets, 11);
    ASSERT_EQ(records.size(), 10u);
    EXPECT_EQ(records[0], (Bytes{0x0B, 0x00, 0x09, 0x00, 39, 1, 1, 8, 2})) << "the town hall, idle, level 8";
    EXPECT_EQ(records[1], (Bytes{0x0B, 0x00, 0x09, 0x00, 38, 2, 1, 4, 2}));
    EXPECT_EQ(records[2], (Bytes{0x0B, 0x00, 0x09, 0x00, 37, 3, 1, 2, 2}));
    EXPECT_EQ(records[5], (Bytes{0x0B, 0x00, 0x15, 0x00, 3, 4, 2, 2, 2,  // tavern upgrading to level 3
                                 0xC8, 0x00, 0x00, 0x00, 0xC8, 0x00, 0x00, 0x00, T0_BYTES}));
    EXPECT_EQ(records[7], (Bytes{0x0B, 0x00, 0x16, 0x00, 5, 6, 1, 1, 2,  // barrack: its training state
                                 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    Bytes plots{0x57, 0x00, 0x19, 0x00, 20};
    for (int p = 1; p <= 20; ++p) plots.push_back(p == 7 ? 1 : 2);
    EXPECT_EQ(packets.back(), plots);
    // After them: the gold mine's collect notice and the busy worker in the other data.
    const auto rest = until(10);
    EXPECT_EQ(of(rest, 39), (std::vector<Bytes>{{0x27, 0x00, 0x05, 0x00, 4}}));
    EXPECT_EQ(rest.back()[5], 1) << "one busy worker";
}

TEST_F(LocalServerCityTest, RefusalsComeAsResultNoticesAndTheConnectionStaysFramed) {
    until(87);
    struct Case {
        const char* what;
        Bytes request;
        int code;
    };
    const Case cases[] = {
        {"build on a plot still to be bought", {0x0B, 0x00, 0x07, 0x00, 7, 7, 0}, 10},
        {"build a town hall on a plot", {0x0B, 0x00, 0x07, 0x00, 6, 1, 0}, 10},
        {"upgrade an empty plot", {0x0C, 0x00, 0x06, 0x00, 6, 0}, 2},
        {"speed up an idle building", {0x0D, 0x00, 0x05, 0x00, 1}, 2},
        {"cancel an idle building", {0x0E, 0x00, 0x05, 0x00, 1}, 2},
        {"demolish the town hall", {0x0F, 0x00, 0x05, 0x00, 39}, 2},
        {"collect from a kitchen with nothing yet", {0x10, 0x00, 0x05, 0x00, 1}, 2},
        {"buy a bought plot", {0x6A, 0x00, 0x06, 0x00, 8, 0}, 10},
        {"buy a plot past the list", {0x6A, 0x00, 0x06, 0x00, 200, 0}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game->send(c.request);
        const auto packets = until(0);
        EXPECT_EQ(packets.back(), (Bytes{0x00, static_cast<uint8_t>(c.code), 0x04, 0x00}));
    }
    // A body too short for its layout is dropped without an answer; the next request is served.
    game->send({0x0C, 0x00, 0x04, 0x00});
    game->send({0x0C, 0x00, 0x06, 0x00, 2, 0});
    const auto packets = until(11);
    EXPECT_TRUE(of(packets, 0).empty());
    // The second worker is busy now: the next upgrade is refused with 64.
    until(10);
    game->send({0x0C, 0x00, 0x06, 0x00, 1, 0});
    EXPECT_EQ(until(0).back(), (Bytes{0x00, 64, 0x04, 0x00}));
}

TEST_F(LocalServerCityTest, AnUpgradeTakesItsCostsAndEndsAfterItsTimeAtTheBuildSpeed) {
    until(87);
    until(10);
    // The quarry from level 2 to 3: 2700 coin, 1800 stone, 540 s.
    game->send({0x0C, 0x00, 0x06, 0x00, 2, 0});
    auto packets = until(10);
    ASSERT_GE(packets.size(), 3u);
    const size_t n = packets.size();
    EXPECT_EQ(packets[n - 3], (Bytes{0x0B, 0x00, 0x15, 0x00, 2, 8, 2, 2, 2, 0x1C, 0x02, 0x00, 0x00, 0x1C, 0x02, 0x00, 0x00, T0_BYTES}));
    // Stone and gold: 2500 - 1800 = 700, 4000 - 2700 = 1300.
    EXPECT_EQ(packets[n - 2], (Bytes{0x0C, 0x00, 0x10, 0x00, 0x0C, 0x00, 0x00, 0x00, 0xBC, 0x02, 0x00, 0x00, 0x14, 0x05, 0x00, 0x00}));
    EXPECT_EQ(packets[n - 1][5], 2) << "both workers busy";

    // At build speed 120 the 540 s take 450 s; the tavern's 200 s took 167.
    ASSERT_TRUE(server.command("time " + std::to_string(T0 + 449)));
    packets = until(13);
    EXPECT_EQ(of(packets, 11), (std::vector<Bytes>{{0x0B, 0x00, 0x09, 0x00, 3, 4, 1, 3, 2}}));
    ASSERT_TRUE(server.command("time " + std::to_string(T0 + 450)));
    packets = until(13);
    EXPECT_EQ(of(packets, 11), (std::vector<Bytes>{{0x0B, 0x00, 0x09, 0x00, 2, 8, 1, 3, 2}}));
    EXPECT_EQ(of(packets, 10).back()[5], 0) << "no busy worker";
}

TEST_F(LocalServerCityTest, SpeedUpCancelDemolishCollectWorkerAndPlot) {
    until(87);
    until(10);
    // Speed-up of the tavern: 200 s left, 4 minutes, 3 diamonds.
    game->send({0x0D, 0x00, 0x05, 0x00, 3});
    auto packets = until(12);
    EXPECT_EQ(of(packets, 11), (std::vector<Bytes>{{0x0B, 0x00, 0x09, 0x00, 3, 4, 1, 3, 2}}));
    EXPECT_EQ(packets.back(), (Bytes{0x0C, 0x00, 0x0C, 0x00, 0x01, 0x00, 0x00, 0x00, 0xF1, 0x01, 0x00, 0x00}));

    // A new barrack on plot 6 (level-1 row: 300 coin, 200 stone), then cancelled: an empty plot,
    // 240 coin and 160 stone back.
    game->send({0x0B, 0x00, 0x07, 0x00, 6, 6, 0});
    packets = until(10);
    EXPECT_EQ(of(packets, 11).at(0), (Bytes{0x0B, 0x00, 0x22, 0x00, 6, 6, 2, 0, 2, 0x3C, 0x00, 0x00, 0x00, 0x3C, 0x00,
                                              0x00, 0x00, T0_BYTES, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    game->send({0x0E, 0x00, 0x05, 0x00, 6});
    packets = until(12);
    EXPECT_EQ(of(packets, 11).at(0), (Bytes{0x0B, 0x00, 0x09, 0x00, 6, 0, 0, 0, 2})) << "a cleared plot: status NULL";
    // Stone 2500 - 200 + 160 = 2460, gold 4000 - 300 + 240 = 3940.
    EXPECT_EQ(packets.back(), (Bytes{0x0C, 0x00, 0x10, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x9C, 0x09, 0x00, 0x00, 0x64, 0x0F, 0x00, 0x00}));

    // Demolish the barrack on plot 5.
    game->send({0x0F, 0x00, 0x05, 0x00, 5});
    EXPECT_EQ(until(11).back(), (Bytes{0x0B, 0x00, 0x09, 0x00, 5, 0, 0, 0, 2}));

    // Collect the level-7 gold mine: a minute at 35 a second, 2100 gold (3940 + 2100 = 6040).
    game->send({0x10, 0x00, 0x05, 0x00, 4});
    EXPECT_EQ(until(40).back(), (Bytes{0x28, 0x00, 0x09, 0x00, 4, 0x34, 0x08, 0x00, 0x00}));
    EXPECT_EQ(until(12).back(), (Bytes{0x0C, 0x00, 0x0C, 0x00, 0x08, 0x00, 0x00, 0x00, 0x98, 0x17, 0x00, 0x00}));

    // A third worker for 100 diamonds (497 - 100).
    game->send({0x06, 0x00, 0x04, 0x00});
    EXPECT_EQ(until(10).back()[6], 3);
    EXPECT_EQ(until(12).back(), (Bytes{0x0C, 0x00, 0x0C, 0x00, 0x01, 0x00, 0x00, 0x00, 0x8D, 0x01, 0x00, 0x00}));

    // Plot 7: 1400 food, 1400 stone, 2100 gold, 35 diamonds.
    game->send({0x6A, 0x00, 0x06, 0x00, 7, 0});
    Bytes plots{0x57, 0x00, 0x19, 0x00, 20};
    for (int p = 1; p <= 20; ++p) plots.push_back(2);
    EXPECT_EQ(until(87).back(), plots);
    EXPECT_EQ(until(12).back()[4], 0x0F) << "diamond, food, stone and gold";
}

TEST_F(LocalServerCityTest, TheBarracksRecordCarriesItsTrainingFromStartToEndOrCancel) {
    until(87);
    until(10);
    // Five soldiers of unit 101 (10 s each) at the barrack on plot 5: the cost first (12), then
    // the record with position, unit, count and start time.
    game->send({0x16, 0x00, 0x0E, 0x00, 5, 101, 0, 0, 0, 5, 0, 0, 0, 0});
    auto packets = until(11);
    ASSERT_GE(packets.size(), 2u);
    EXPECT_EQ(packets[packets.size() - 2][0], 12);
    EXPECT_EQ(packets.back(), (Bytes{0x0B, 0x00, 0x16, 0x00, 5, 6, 1, 1, 2,  // idle, level 1
                                     5, 101, 0, 0, 0, 5, 0, 0, 0, T0_BYTES}));

    // Its upgrade to level 2 (240 s) keeps the training in the 30-byte record.
    game->send({0x0C, 0x00, 0x06, 0x00, 5, 0});
    EXPECT_EQ(until(11).back(), (Bytes{0x0B, 0x00, 0x22, 0x00, 5, 6, 2, 1, 2, 0xF0, 0x00, 0x00, 0x00, 0xF0, 0x00, 0x00,
                                       0x00, T0_BYTES, 5, 101, 0, 0, 0, 5, 0, 0, 0, T0_BYTES}));
    until(10);

    // At 50 s the soldiers join the stock (15) and the record says nothing is in training.
    ASSERT_TRUE(server.command("time " + std::to_string(T0 + 50)));
    packets = until(11);
    ASSERT_GE(packets.size(), 2u);
    EXPECT_EQ(packets[packets.size() - 2][0], 15);
    EXPECT_EQ(packets.back(), (Bytes{0x0B, 0x00, 0x22, 0x00, 5, 6, 2, 1, 2, 0xF0, 0x00, 0x00, 0x00, 0xF0, 0x00, 0x00,
                                     0x00, T0_BYTES, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // Two more at T0 + 50 (0x54A48E32), then cancelled: the cost back (12), then the empty record.
    game->send({0x16, 0x00, 0x0E, 0x00, 5, 101, 0, 0, 0, 2, 0, 0, 0, 0});
    EXPECT_EQ(until(11).back(), (Bytes{0x0B, 0x00, 0x22, 0x00, 5, 6, 2, 1, 2, 0xF0, 0x00, 0x00, 0x00, 0xF0, 0x00, 0x00,
                                       0x00, T0_BYTES, 5, 101, 0, 0, 0, 2, 0, 0, 0, 0x32, 0x8E, 0xA4, 0x54}));
    game->send({0x17, 0x00, 0x05, 0x00, 5});
    packets = until(11);
    ASSERT_GE(packets.size(), 2u);
    EXPECT_EQ(packets[packets.size() - 2][0], 12);
    EXPECT_EQ(packets.back(), (Bytes{0x0B, 0x00, 0x22, 0x00, 5, 6, 2, 1, 2, 0xF0, 0x00, 0x00, 0x00, 0xF0, 0x00, 0x00,
                                     0x00, T0_BYTES, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(LocalServerCityWorld, ACitiesSectionOfTheWrongShapeKeepsTheServersFromStarting) {
    testsupport::TempRoots roots;
    struct Case {
        const char* what;
        const char* cities;
    };
    const Case cases[] = {
        {"not an object", "[]"},
        {"a building at no position", R"({"roles": [{"role": 1, "buildings": [{"position": 33, "id": 7}]}]})"},
        {"a type past 9", R"({"roles": [{"role": 1, "buildings": [{"position": 1, "id": 10}]}]})"},
        {"two buildings on one plot", R"({"roles": [{"role": 1, "buildings": [{"position": 1}, {"position": 1}]}]})"},
        {"a plot state of 3", R"({"start": {"plots": [2, 3]}})"},
        {"33 plot states", R"({"start": {"plots": [2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2]}})"},
        {"collectable on a barrack", R"({"roles": [{"role": 1, "buildings": [{"position": 1, "id": 6, "level": 1}], "collectable": [1]}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = roots.base() / "world.json";
        {
            std::ofstream out(path);
            out << R"({"cities": )" << c.cities << "}";
        }
        testsupport::LocalServerProcess server(path.string());
        EXPECT_FALSE(server.started());
    }
}

}  // namespace
