// The local server's alliances, byte by byte on a bare connection as the sample role: what the
// entry sends, list pages and searches, joining by each join type, founding, answering an
// applicant, promoting, handing over and leaving, and refusals as result notices. Vectors written
// from the layout tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <fstream>

#include <nlohmann/json.hpp>

#include "support/LocalServerProcess.h"
#include "support/RawClient.h"
#include "support/TempRoots.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testsupport::RawClient;

Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
Bytes text(const std::string& s) {
    Bytes b(s.begin(), s.end());
    b.insert(b.begin(), uint8_t(s.size()));
    return b;
}
Bytes u32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
Bytes packet(uint8_t command, const Bytes& body) {
    return cat({{command, 0x00, uint8_t(body.size() + 4), uint8_t((body.size() + 4) >> 8)}, body});
}
Bytes notice(uint8_t code) { return {0x00, code, 0x04, 0x00}; }
// The sample role's member record: Ann_1001, online, sex 0, head 2, cell (40, 52).
Bytes ann(uint8_t slot, uint8_t job) {
    return cat({{slot}, u32(1001), text("Ann_1001"), {job, 0x01, 0x00, 0x02, 0x28, 0x00, 0x34, 0x00}});
}
// Fenna_3006: offline, sex 0, head 8, cell (35, 61).
Bytes fenna(uint8_t slot, uint8_t job) {
    return cat({{slot}, u32(3006), text("Fenna_3006"), {job, 0x00, 0x00, 0x08, 0x23, 0x00, 0x3D, 0x00}});
}

class LocalServerAllianceTest : public ::testing::Test {
protected:
    // The world the server starts from.
    virtual std::string worldFile() { return testsupport::LocalServerProcess::sampleWorld(); }
    void SetUp() override {
        server = std::make_unique<testsupport::LocalServerProcess>(worldFile());
        ASSERT_TRUE(server->started());
        game = RawClient::enterGame(*server);
        ASSERT_TRUE(game);
    }
    // The next packet of `command` (others skipped).
    Bytes next(int command) {
        for (;;) {
            Bytes p = game->readGamePacket();
            if (p.empty() || p[0] == command) return p;
        }
    }
    // The next `n` packets, whatever they are.
    std::vector<Bytes> take(size_t n) {
        std::vector<Bytes> out;
        for (size_t i = 0; i < n; ++i) out.push_back(game->readGamePacket());
        return out;
    }
    void enterFully() { ASSERT_FALSE(game->readUntilSynced().empty()); }

    std::unique_ptr<testsupport::LocalServerProcess> server;
    std::unique_ptr<RawClient> game;
};

// The sample world with resources enough to found an alliance.
class LocalServerRichAllianceTest : public LocalServerAllianceTest {
protected:
    std::string worldFile() override {
        std::ifstream in(testsupport::LocalServerProcess::sampleWorld());
        nlohmann::json world = nlohmann::json::parse(in);
        world["roles"][0]["resources"]["food"] = 8000;
        world["roles"][0]["resources"]["stone"] = 8000;
        world["roles"][0]["resources"]["gold"] = 12000;
        const auto path = roots.base() / "world.json";
        std::ofstream(path) << world.dump();
        return path.string();
    }
    testsupport::TempRoots roots;
};

TEST_F(LocalServerAllianceTest, EntryListPagesAndSearches) {
    EXPECT_EQ(next(65), packet(65, {0x02, 0x00, 0x00})) << "in no alliance";
    EXPECT_EQ(next(88), packet(88, cat({u32(0), u32(0)})));
    EXPECT_EQ(next(83), packet(83, {0x00, 0x00}));

    game->send(packet(79, {0x01, 0x00, 0x02}));  // from the second, two wanted
    const Bytes northwind = cat({{0x08, 0x00}, text("Northwind"), text("Ask to join."), {0x02, 0x05, 0x02, 0x08, 0x00}});
    const Bytes quiet = cat({{0x09, 0x00}, text("静海"), text(""), {0x01, 0x01, 0x03, 0x09, 0x00}});
    EXPECT_EQ(next(66), packet(66, cat({{0x11, 0x00, 0x02}, northwind, quiet}))) << "17 in all";
    game->send(packet(79, {0x11, 0x00, 0x05}));
    EXPECT_EQ(next(66), packet(66, {0x11, 0x00, 0x00})) << "past the end: the total alone";

    game->send(packet(87, text("静海")));
    EXPECT_EQ(next(70), packet(70, quiet));
    game->send(packet(87, text("nope")));
    EXPECT_EQ(next(68), packet(68, {0x0A}));
}

TEST_F(LocalServerAllianceTest, RefusalsComeAsResultNoticesAndTheConnectionStaysFramed) {
    enterFully();
    struct Case {
        const char* what;
        Bytes request;
        Bytes answer;
    };
    const Case cases[] = {
        {"join an unknown alliance", packet(75, {0x63, 0x00}), notice(26)},
        {"join where nobody may", packet(75, {0x09, 0x00}), notice(28)},
        {"leave outside an alliance", packet(76, {}), notice(1)},
        {"modify outside an alliance", packet(81, {0x01, 0x03}), notice(1)},
        {"kick outside an alliance", packet(82, u32(3001)), notice(1)},
        {"promote outside an alliance", packet(83, cat({u32(3001), {0x01}})), notice(1)},
        {"accept outside an alliance", packet(85, cat({u32(3006), {0x01}})), notice(1)},
        {"hand over outside an alliance", packet(86, u32(3001)), notice(1)},
        {"a name already taken", packet(74, cat({text("铁壁联盟"), text(""), {0x01, 0x01, 0x00}})), notice(1)},
        {"a join type outside 1 to 3", packet(74, cat({text("Fresh"), text(""), {0x01, 0x04, 0x00}})), notice(2)},
        {"food short of the cost", packet(74, cat({text("Fresh"), text(""), {0x01, 0x01, 0x00}})), notice(5)},
        {"a join request cut short, then a good one", cat({packet(75, {0x07}), packet(87, text("x"))}),
         packet(68, {0x0A})},
    };
    for (const Case& c : cases) {
        game->send(c.request);
        EXPECT_EQ(game->readGamePacket(), c.answer) << c.what;
    }
}

TEST_F(LocalServerRichAllianceTest, JoinLeaveApplyFoundAndRun) {
    enterFully();
    // Everyone may join alliance 7: the result, the own refresh (base and the new slot 3), the list.
    game->send(packet(75, {0x07, 0x00}));
    const Bytes iron = cat({{0x07, 0x00}, text("铁壁联盟"), text("守望相助，共御外敌。"), {0x02, 0x01}});
    auto joined = take(3);
    EXPECT_EQ(joined[0], packet(68, {0x02}));
    EXPECT_EQ(joined[1], packet(65, cat({{0x06}, iron, ann(3, 1)})));
    ASSERT_GE(joined[2].size(), 5u);
    EXPECT_EQ(joined[2][0], 67);
    EXPECT_EQ(joined[2][4], 4) << "four members";
    // A plain member may not modify; leaving empties the slot.
    game->send(packet(81, {0x01, 0x03}));
    EXPECT_EQ(game->readGamePacket(), notice(28));
    game->send(packet(76, {}));
    EXPECT_EQ(take(2), (std::vector<Bytes>{packet(65, {0x02, 0x00, 0x00}), packet(68, {0x03})}));

    // Alliance 8 asks for approval: the player is an applicant.
    game->send(packet(75, {0x08, 0x00}));
    EXPECT_EQ(game->readGamePacket(), packet(94, {}));
    game->send(packet(75, {0x07, 0x00}));  // a member of 7 again, then out, to show the refusal
    take(3);
    game->send(packet(75, {0x08, 0x00}));
    EXPECT_EQ(game->readGamePacket(), notice(1)) << "already in an alliance";
    game->send(packet(76, {}));
    take(2);

    // Founding: the cost is taken from the stock.
    game->send(packet(74, cat({text("Ann盟"), text("hi"), {0x04, 0x02, 0x00}})));
    auto founded = take(4);
    EXPECT_EQ(founded[0], packet(12, cat({u32(0x0E), u32(3000), u32(3000), u32(2000)})))
        << "food, stone and gold after the cost";
    const Bytes mine = cat({{0x18, 0x00}, text("Ann盟"), text("hi"), {0x04, 0x02}});
    EXPECT_EQ(founded[1], packet(65, cat({{0x06}, mine, ann(0, 3)})));
    EXPECT_EQ(founded[2], packet(67, cat({{0x01}, ann(0, 3)})));
    EXPECT_EQ(founded[3], packet(68, {0x01}));

    // An applicant from the control line, accepted: the answer, then the new member's slot.
    ASSERT_TRUE(server->command("apply 24 3006"));
    EXPECT_EQ(game->readGamePacket(), packet(65, cat({{0x08, 0x01}, u32(3006), text("Fenna_3006"), {0x23, 0x00, 0x3D, 0x00}})));
    game->send(packet(85, cat({u32(3006), {0x01}})));
    EXPECT_EQ(take(2), (std::vector<Bytes>{packet(65, cat({{0x10}, u32(3006), {0x01}})), packet(65, cat({{0x04}, fenna(1, 1)}))}));

    // Promote, hand over (both slots refreshed), then the senator may not set the join type.
    game->send(packet(83, cat({u32(3006), {0x01}})));
    EXPECT_EQ(take(2), (std::vector<Bytes>{packet(65, cat({{0x04}, fenna(1, 2)})), packet(68, {0x05})}));
    game->send(packet(86, u32(3006)));
    EXPECT_EQ(take(3), (std::vector<Bytes>{packet(65, cat({{0x04}, fenna(1, 3)})), packet(65, cat({{0x04}, ann(0, 2)})),
                                           packet(68, {0x09})}));
    game->send(packet(81, {0x04, 0x01}));
    EXPECT_EQ(game->readGamePacket(), notice(28));
    game->send(packet(82, u32(3006)));
    EXPECT_EQ(game->readGamePacket(), notice(28)) << "a senator cannot kick the leader";
    game->send(packet(81, {0x03, 0x01, 0x02, 'y', 'o'}));
    EXPECT_EQ(take(2), (std::vector<Bytes>{packet(65, cat({{0x02, 0x18, 0x00}, text("Ann盟"), text("yo"), {0x01, 0x02}})),
                                           packet(68, {0x04})}));
}

}  // namespace
