// The local server's items, byte by byte on a bare connection: the bag at the game entry and the
// worn items in the hero records, then every item request with its replies and refusals. Vectors
// written from the layout tables: a bag reply is u8 n, then n x (u8 slot, item record); an item
// record is u8 world, u8 server, u32 serial, u32 id, u32 level, u32 hole 0, u32 hole 1, u32 hole 2.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LocalServerProcess.h"
#include "support/RawClient.h"
#include "support/TempRoots.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testsupport::RawClient;

constexpr uint32_t T0 = 1420070400;

void le(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// One item record (26 bytes) in the order of its table.
Bytes record(uint32_t serial, uint32_t id, uint32_t level, uint32_t h0, uint32_t h1, uint32_t h2) {
    Bytes b{1, 1};
    for (uint32_t v : {serial, id, level, h0, h1, h2}) le(b, v);
    return b;
}
Bytes emptyRecord() { return Bytes(26, 0); }
// A bag reply packet: head (command 17, result 0, u16 size), count, then (slot, record) pairs.
Bytes bagReply(const std::vector<std::pair<uint8_t, Bytes>>& slots) {
    Bytes body{static_cast<uint8_t>(slots.size())};
    for (const auto& [slot, rec] : slots) {
        body.push_back(slot);
        body.insert(body.end(), rec.begin(), rec.end());
    }
    const size_t size = body.size() + 4;
    body.insert(body.begin(), {0x11, 0x00, static_cast<uint8_t>(size & 0xFF), static_cast<uint8_t>(size >> 8)});
    return body;
}
// A resource refresh of one flag bit and its u32 value.
Bytes resources(uint8_t flag, uint32_t value) {
    Bytes p{0x0C, 0x00, 0x0C, 0x00, flag, 0, 0, 0};
    le(p, value);
    return p;
}
Bytes notice(uint8_t code) { return {0x00, code, 0x04, 0x00}; }

// The sample world with the role's entry changed (a bag of 28 slots that the sample fills, ...).
std::string changedWorld(const std::function<void(nlohmann::json& role)>& change) {
    std::ifstream in(testsupport::LocalServerProcess::sampleWorld());
    nlohmann::json world = nlohmann::json::parse(in);
    for (auto& role : world["roles"])
        if (role["id"] == 1001) change(role);
    const auto path = std::filesystem::temp_directory_path() /
                      ("items-world-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()) + ".json");
    std::ofstream(path) << world.dump();
    return path.string();
}

class LocalServerItemsTest : public ::testing::Test {
protected:
    void enter(testsupport::LocalServerProcess& s) {
        ASSERT_TRUE(s.started());
        ASSERT_TRUE(s.command("time " + std::to_string(T0)));
        game = RawClient::enterGame(s);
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
    Bytes next(int command) { return until(command).back(); }
    // Reads past the whole entry.
    void entered() { game->readUntilSynced(); }

    std::unique_ptr<RawClient> game;
};

class SampleItems : public LocalServerItemsTest {
protected:
    void SetUp() override { enter(server); }
    testsupport::LocalServerProcess server{testsupport::LocalServerProcess::sampleWorld()};
};

TEST_F(SampleItems, TheEntryCarriesTheWornItemsInTheHeroRecordsAndTheWholeBag) {
    const auto packets = until(17);
    Bytes heroes;
    for (const Bytes& p : packets)
        if (p[0] == 19) heroes = p;
    // Hero 1 in slot 0: 23 bytes of record before its four items (weapon first).
    ASSERT_GE(heroes.size(), 4u + 1 + 1 + 23 + 4 * 26);
    const Bytes weapon(heroes.begin() + 29, heroes.begin() + 29 + 26);
    EXPECT_EQ(weapon, record(10, 101, 3, 503, 1, 0)) << "level 3, a gem in hole 0";
    const Bytes helmet(heroes.begin() + 55, heroes.begin() + 81);
    EXPECT_EQ(helmet, record(11, 102, 1, 1, 0, 0));

    const Bytes bag = packets.back();
    ASSERT_EQ(bag.size(), 4u + 1 + 27 * 28);
    EXPECT_EQ(Bytes(bag.begin(), bag.begin() + 5), (Bytes{0x11, 0x00, 0xF9, 0x02, 28}));
    Bytes first = record(1000, 401, 2, 1, 0, 0);
    first.insert(first.begin(), 0);
    EXPECT_EQ(Bytes(bag.begin() + 5, bag.begin() + 32), first);
    EXPECT_EQ(bag[5 + 27 * 3], 3);
    EXPECT_EQ(Bytes(bag.begin() + 6 + 27 * 3, bag.begin() + 32 + 27 * 3), record(1003, 402, 5, 503, 1, 0));
}

TEST_F(SampleItems, PutOnSwapsWithTheWornItemAndTakeOffFillsTheLowestFreeSlot) {
    entered();
    // Hero 1 puts on the bag's weapon in slot 0: its old weapon takes the slot.
    game->send({0x33, 0x00, 0x06, 0x00, 1, 0});
    EXPECT_EQ(next(17), bagReply({{0, record(10, 101, 3, 503, 1, 0)}}));
    Bytes hero = next(19);
    EXPECT_EQ(Bytes(hero.begin() + 29, hero.begin() + 55), record(1000, 401, 2, 1, 0, 0));
    // Takes it off again: slots 0-27 are full, so it lands in 28.
    game->send({0x34, 0x00, 0x06, 0x00, 1, 0});
    EXPECT_EQ(next(17), bagReply({{28, record(1000, 401, 2, 1, 0, 0)}}));
    hero = next(19);
    EXPECT_EQ(Bytes(hero.begin() + 29, hero.begin() + 55), emptyRecord());
}

TEST_F(SampleItems, RefusalsComeAsResultNoticesAndChangeNothing) {
    entered();
    struct Case {
        const char* what;
        Bytes request;
        int code;
    };
    const Case cases[] = {
        {"put on a gem", {0x33, 0x00, 0x06, 0x00, 1, 7}, 2},
        {"put on from an empty slot", {0x33, 0x00, 0x06, 0x00, 1, 35}, 2},
        {"put on for a hero not recruited", {0x33, 0x00, 0x06, 0x00, 4, 0}, 2},
        {"take off an empty worn slot", {0x34, 0x00, 0x06, 0x00, 2, 2}, 2},
        {"take off past the worn slots", {0x34, 0x00, 0x06, 0x00, 1, 4}, 2},
        {"sell an empty slot", {0x35, 0x00, 0x06, 0x00, 1, 35}, 2},
        {"sell a slot named twice", {0x35, 0x00, 0x07, 0x00, 2, 1, 1}, 2},
        {"sell nothing", {0x35, 0x00, 0x05, 0x00, 0}, 2},
        {"expand from a size not the bag's", {0x32, 0x00, 0x05, 0x00, 20}, 2},
        {"strengthen a gem", {0x7F, 0x00, 0x08, 0x00, 0, 7, 0, 0}, 2},
        {"strengthen with four lucky stones", {0x7F, 0x00, 0x08, 0x00, 0, 0, 4, 0}, 2},
        {"inlay into a closed hole", {0x80, 0x00, 0x09, 0x00, 0, 0, 0xFF, 7, 0xFF}, 2},
        {"inlay a slot that holds no gem", {0x80, 0x00, 0x09, 0x00, 0, 0, 12, 0xFF, 0xFF}, 2},
        {"inlay one gem into two holes", {0x80, 0x00, 0x0A, 0x00, 1, 2, 0, 7, 7, 0xFF}, 2},
        {"a gold hammer on hole 1", {0x81, 0x00, 0x08, 0x00, 0, 0, 1, 16}, 2},
        {"a hammer on an open hole", {0x81, 0x00, 0x08, 0x00, 0, 3, 1, 15}, 2},
        {"take a gem out of an open hole", {0x81, 0x00, 0x08, 0x00, 0, 3, 1, 0xFF}, 2},
        {"open a potion", {0x86, 0x00, 0x05, 0x00, 25}, 2},
        {"clear a cool-down that runs not", {0x7E, 0x00, 0x04, 0x00}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game->send(c.request);
        EXPECT_EQ(until(0).back(), notice(static_cast<uint8_t>(c.code)));
    }
    // A body too short for its layout is dropped without an answer; the next request is served.
    game->send({0x33, 0x00, 0x05, 0x00, 1});
    game->send({0x35, 0x00, 0x07, 0x00, 2, 1, 2});
    const auto packets = until(17);
    for (const Bytes& p : packets) EXPECT_NE(p[0], 0) << "no notice for the short body";
    // Two white pieces at 20 each: 4000 + 40.
    EXPECT_EQ(packets.at(packets.size() - 2), resources(0x08, 4040));
    EXPECT_EQ(packets.back(), bagReply({{1, emptyRecord()}, {2, emptyRecord()}}));
}

TEST_F(SampleItems, StrengtheningPaysRollsUsesLuckyStonesAndCoolsDown) {
    entered();
    // The bag's blue weapon (level 2: 84 %, 600 gold, 120 s) with two lucky stones, roll 0.
    ASSERT_TRUE(server.command("roll 0"));
    game->send({0x7F, 0x00, 0x08, 0x00, 0, 0, 2, 0});
    auto packets = until(0x78);
    ASSERT_EQ(packets.size(), 4u);
    EXPECT_EQ(packets[0], resources(0x08, 3400));
    EXPECT_EQ(packets[1], bagReply({{0, record(1000, 401, 3, 1, 0, 0)}, {12, emptyRecord()}, {13, emptyRecord()}}));
    EXPECT_EQ(packets[2][0], 10);
    EXPECT_EQ(Bytes(packets[2].begin() + 31, packets[2].end()), (Bytes{0x78, 0x8E, 0xA4, 0x54})) << "T0 + 120";
    EXPECT_EQ(packets[3], (Bytes{0x78, 0x00, 0x04, 0x00}));

    // The worn helmet of hero 1 (level 1: 92 %, green 300 gold, 60 s) with diamonds, roll 99: it
    // fails, the diamonds are paid and the cool-down grows.
    ASSERT_TRUE(server.command("roll 99"));
    game->send({0x7F, 0x00, 0x09, 0x00, 1, 1, 1, 0, 1});
    packets = until(0);
    ASSERT_EQ(packets.size(), 4u);
    EXPECT_EQ(packets[0], resources(0x01, 490));
    EXPECT_EQ(packets[1][0], 19);
    EXPECT_EQ(Bytes(packets[1].begin() + 55, packets[1].begin() + 81), record(11, 102, 1, 1, 0, 0));
    EXPECT_EQ(Bytes(packets[2].begin() + 31, packets[2].end()), (Bytes{0xB4, 0x8E, 0xA4, 0x54})) << "T0 + 180";
    EXPECT_EQ(packets[3], notice(1));

    // 180 s left: 3 diamonds clear it.
    game->send({0x7E, 0x00, 0x04, 0x00});
    EXPECT_EQ(next(12), resources(0x01, 487));
    const Bytes other = next(10);
    EXPECT_EQ(Bytes(other.begin() + 31, other.end()), (Bytes{0x00, 0x8E, 0xA4, 0x54})) << "ends now";
}

TEST_F(SampleItems, HammersOpenHolesGemsGoInAndComeOutForTheirGold) {
    entered();
    // A silver hammer (slot 15) opens hole 1 of the bag's weapon and leaves the bag.
    game->send({0x81, 0x00, 0x08, 0x00, 0, 0, 1, 15});
    EXPECT_EQ(next(17), bagReply({{0, record(1000, 401, 2, 1, 1, 0)}, {15, emptyRecord()}}));
    // A white gem (200 gold) into hole 0, a green one (400) into hole 1; hole 2 untouched.
    game->send({0x80, 0x00, 0x09, 0x00, 0, 0, 7, 8, 0xFF});
    auto packets = until(17);
    EXPECT_EQ(packets.at(packets.size() - 2), resources(0x08, 3400));
    EXPECT_EQ(packets.back(), bagReply({{0, record(1000, 401, 2, 503, 509, 0)}, {7, emptyRecord()}, {8, emptyRecord()}}));
    // The green gem comes out of hole 1 into the lowest free slot, a new copy, for 400 gold.
    game->send({0x81, 0x00, 0x08, 0x00, 0, 0, 1, 0xFF});
    packets = until(17);
    EXPECT_EQ(packets.at(packets.size() - 2), resources(0x08, 3000));
    EXPECT_EQ(packets.back(), bagReply({{0, record(1000, 401, 2, 503, 1, 0)}, {7, record(5000, 509, 0, 0, 0, 0)}}));
    // The worn weapon of hero 1 takes a gem into its open hole 1: the hero record shows it.
    game->send({0x80, 0x00, 0x0A, 0x00, 1, 1, 0, 0xFF, 9, 0xFF});
    const Bytes hero = next(19);
    EXPECT_EQ(Bytes(hero.begin() + 29, hero.begin() + 55), record(10, 101, 3, 503, 515, 0));
}

TEST_F(SampleItems, SmeltingChestsGiftsSortingAndExpanding) {
    entered();
    // Step 5 + 10, a critical x2: 30 % on top of the sample's 60 (stone 2500 - 1000).
    ASSERT_TRUE(server.command("roll 10 0"));
    game->send({0x82, 0x00, 0x06, 0x00, 0, 0});
    auto packets = until(10);
    ASSERT_EQ(packets.size(), 3u);
    EXPECT_EQ(packets[0], resources(0x04, 1500));
    EXPECT_EQ(packets[1], (Bytes{0x6E, 0x00, 0x0C, 0x00, 15, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(packets[2][25], 90) << "the smelting value";

    // A gold chest (slot 17): 1000 gold.
    game->send({0x86, 0x00, 0x05, 0x00, 17});
    packets = until(0x70);
    ASSERT_EQ(packets.size(), 3u);
    EXPECT_EQ(packets[0], resources(0x08, 5000));
    EXPECT_EQ(packets[1], bagReply({{17, emptyRecord()}}));
    EXPECT_EQ(packets[2], (Bytes{0x70, 0x00, 0x08, 0x00, 0xE8, 0x03, 0x00, 0x00}));
    // A gift pack (slot 22): two 601 and a 501 into the lowest free slots (17, 22, 28), food,
    // stone and gold 1000 each.
    game->send({0x86, 0x00, 0x05, 0x00, 22});
    packets = until(0x70);
    ASSERT_EQ(packets.size(), 3u);
    EXPECT_EQ(packets[0][4], 0x0E);
    EXPECT_EQ(packets[1], bagReply({{17, record(5000, 601, 0, 0, 0, 0)},
                                    {22, record(5001, 601, 0, 0, 0, 0)},
                                    {28, record(5002, 501, 0, 0, 0, 0)}}));

    // Sorting names every slot up to the last one used, packed by type, then id.
    game->send({0x7D, 0x00, 0x04, 0x00});
    const Bytes sorted = next(17);
    ASSERT_EQ(sorted.size(), 4u + 1 + 27 * 29);
    EXPECT_EQ(sorted[4], 29);
    Bytes first = record(1004, 201, 0, 1, 0, 0);
    first.insert(first.begin(), 0);
    EXPECT_EQ(Bytes(sorted.begin() + 5, sorted.begin() + 32), first) << "type 0, lowest id";
    Bytes last = record(1027, 1404, 0, 0, 0, 0);
    last.insert(last.begin(), 28);
    EXPECT_EQ(Bytes(sorted.end() - 27, sorted.end()), last) << "the hero card (type 8) last";
    Bytes gift = record(1024, 1303, 0, 0, 0, 0);
    gift.insert(gift.begin(), 27);
    EXPECT_EQ(Bytes(sorted.end() - 54, sorted.end() - 27), gift) << "after the gift packs (type 7)";

    // Expanding from 40: price row 1, 20 diamonds (500 - 20) and no gold (6000); 60 slots.
    game->send({0x32, 0x00, 0x05, 0x00, 40});
    EXPECT_EQ(next(12), (Bytes{0x0C, 0x00, 0x12, 0x00, 0x09, 0x40, 0x00, 0x00, 0xE0, 0x01, 0x00, 0x00, 0x70, 0x17, 0x00, 0x00, 60, 0}));
}

// A role whose bag of 28 is full, with 999 stone at 90 %, and 3601 s of cool-down left.
class TightItems : public LocalServerItemsTest {
protected:
    void SetUp() override { enter(server); }
    testsupport::LocalServerProcess server{changedWorld([](nlohmann::json& role) {
        role["resources"]["bag"] = 28;
        role["resources"]["stone"] = 999;
        role["stonePercent"] = 90;
        role["lastStrengthTime"] = T0 + 3601;
    })};
};

TEST_F(TightItems, AFullBagRefusesTakeOffAndSmeltingAndTheCoolDownLimitIsAnHour) {
    entered();
    game->send({0x34, 0x00, 0x06, 0x00, 1, 0});
    EXPECT_EQ(next(0), notice(77));
    game->send({0x82, 0x00, 0x06, 0x00, 0, 0});
    EXPECT_EQ(next(0), notice(11));
    // 3601 s left refuses; 3600 s allows (the roll fails, the cool-down grows by 120 s).
    game->send({0x7F, 0x00, 0x08, 0x00, 0, 0, 0, 0});
    EXPECT_EQ(next(0), notice(1));
    ASSERT_TRUE(server.command("time " + std::to_string(T0 + 1)));
    ASSERT_TRUE(server.command("roll 99"));
    game->send({0x7F, 0x00, 0x08, 0x00, 0, 0, 0, 0});
    EXPECT_EQ(next(12), resources(0x08, 3400));
    // 61 s left cost 2 diamonds.
    ASSERT_TRUE(server.command("time " + std::to_string(T0 + 3601 + 120 - 61)));
    game->send({0x7E, 0x00, 0x04, 0x00});
    EXPECT_EQ(next(12), resources(0x01, 498));
}

TEST_F(TightItems, SmeltingNeedsAThousandStoneAndGivesAGemAtAHundredPercent) {
    entered();
    // Selling a piece frees slot 1 (and brings 20 gold).
    game->send({0x35, 0x00, 0x06, 0x00, 1, 1});
    next(17);
    game->send({0x82, 0x00, 0x06, 0x00, 0, 0});
    EXPECT_EQ(next(0), notice(4)) << "999 stone";
    // A stone chest (slot 18) gives 1000 stone: 1999.
    game->send({0x86, 0x00, 0x05, 0x00, 18});
    EXPECT_EQ(until(0x70).at(0), resources(0x04, 1999));
    // Step 5 + 5, no critical: 100 %, a gem (501 + 2) in the lowest free slot and 0 % left.
    ASSERT_TRUE(server.command("roll 5 1 2"));
    game->send({0x82, 0x00, 0x06, 0x00, 0, 0});
    auto packets = until(10);
    ASSERT_EQ(packets.size(), 4u);
    EXPECT_EQ(packets[0], resources(0x04, 999));
    EXPECT_EQ(packets[1], (Bytes{0x6E, 0x00, 0x0C, 0x00, 10, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(packets[2], bagReply({{1, record(5000, 503, 0, 0, 0, 0)}}));
    EXPECT_EQ(packets[3][25], 0);
}

TEST(LocalServerItemsWorld, AnItemsSectionOfTheWrongShapeKeepsTheServersFromStarting) {
    testsupport::TempRoots roots;
    struct Case {
        const char* what;
        const char* items;
        bool starts;
    };
    const Case cases[] = {
        {"a bag slot with a gem in hole 1", R"([{"role": 0, "bag": [{"slot": 3, "id": 401, "holes": [1, 503, 0]}]}])", true},
        {"not a list", "{}", false},
        {"a slot past the bag", R"([{"role": 0, "bag": [{"slot": 180, "id": 401}]}])", false},
        {"two items in one slot", R"([{"role": 0, "bag": [{"slot": 1, "id": 401}, {"slot": 1, "id": 301}]}])", false},
        {"a hole state of 2", R"([{"role": 0, "bag": [{"slot": 1, "id": 401, "holes": [2, 0, 0]}]}])", false},
        {"a gem id of 531", R"([{"role": 0, "bag": [{"slot": 1, "id": 401, "holes": [531, 0, 0]}]}])", false},
        {"two holes", R"([{"role": 0, "bag": [{"slot": 1, "id": 401, "holes": [1, 0]}]}])", false},
        {"a worn slot that wears nothing", R"([{"role": 0, "worn": [{"hero": 1, "type": 0, "level": 2}]}])", false},
        {"a role that does not exist", R"([{"role": 5, "bag": []}])", false},
        {"two entries of one role", R"([{"role": 0}, {"role": 0}])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = roots.base() / "world.json";
        {
            std::ofstream out(path);
            out << R"({"items": )" << c.items << "}";
        }
        testsupport::LocalServerProcess server(path.string());
        EXPECT_EQ(server.started(), c.starts);
    }
}

}  // namespace
