// The local server's guide step, byte by byte on bare connections: a new account's role starts at
// step 0, a saved step (17: u8 step) is answered by the other-data refresh (10, whose first byte is
// the step) and carried by the next entry, every step saved is listed by "guidesteps <role>", and
// the tutorial's smelting gets its stone and its first gem.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "support/LocalServerProcess.h"
#include "support/RawClient.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testsupport::RawClient;

// A login-mode request: command, result 0, u32 size (6 + body), body.
Bytes loginRequest(uint8_t command, const Bytes& body) {
    const uint32_t size = static_cast<uint32_t>(body.size() + 6);
    Bytes p{command, 0, static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8), 0, 0};
    p.insert(p.end(), body.begin(), body.end());
    return p;
}
Bytes text(const std::string& s) {
    Bytes b;
    b.reserve(s.size() + 1);
    b.push_back(static_cast<uint8_t>(s.size()));
    for (char c : s) b.push_back(static_cast<uint8_t>(c));
    return b;
}
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
uint32_t u32At(const Bytes& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
Bytes le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }

// The sample world without the task records of "ann": none of her main tasks is done.
std::string worldWithoutTasks() {
    std::ifstream in(testsupport::LocalServerProcess::sampleWorld());
    nlohmann::json world = nlohmann::json::parse(in);
    world.erase("tasks");
    const auto path = std::filesystem::temp_directory_path() /
                      ("guide-world-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()) + ".json");
    std::ofstream(path) << world.dump();
    return path.string();
}

// The sample world whose new roles start with no more than one smelt's worth of stone.
std::string worldShortOfStone() {
    std::ifstream in(testsupport::LocalServerProcess::sampleWorld());
    nlohmann::json world = nlohmann::json::parse(in);
    world["startRole"]["resources"]["stone"] = 1000;
    const auto path = std::filesystem::temp_directory_path() /
                      ("guide-stone-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()) + ".json");
    std::ofstream(path) << world.dump();
    return path.string();
}

class LocalServerGuideTest : public ::testing::Test {
protected:
    explicit LocalServerGuideTest(const std::string& world = testsupport::LocalServerProcess::sampleWorld())
        : server(world) {}
    void SetUp() override { ASSERT_TRUE(server.started()); }

    // The account "tut" registered, given a role, and in the game; returns the role id.
    uint32_t newRole() {
        RawClient login(server.loginPort());
        login.send(loginRequest(201, text("tut") + text("pw")));
        const Bytes registered = login.read(10);
        EXPECT_EQ(registered.size(), 10u);
        EXPECT_EQ(registered[0], 231);
        const uint32_t user = u32At(registered, 6);
        login.send(loginRequest(204, le32(user) + Bytes{2} + text("Tut")));
        const Bytes created = login.read(14);
        EXPECT_EQ(created.size(), 14u);
        EXPECT_EQ(created[0], 234);
        enter(u32At(created, 6), u32At(created, 10));
        return u32At(created, 6);
    }
    // "ann" by name and password, then the game entry.
    void enterAnn() {
        RawClient login(server.loginPort());
        login.send(loginRequest(203, Bytes{1} + text("ann") + text("pw")));
        const Bytes reply = login.read(24);
        ASSERT_EQ(reply.size(), 24u);
        enter(1001, u32At(reply, 20));
    }
    void enter(uint32_t role, uint32_t session) {
        game = std::make_unique<RawClient>(server.gamePort());
        game->send(Bytes{0x01, 0x00, 0x0C, 0x00} + le32(role) + le32(session));
    }
    // The guide step of the first other-data refresh among the entry's packets.
    int entryStep() {
        for (const Bytes& p : game->readUntilSynced())
            if (p.size() > 4 && p[0] == 10) return p[4];
        ADD_FAILURE() << "no other-data refresh at the entry";
        return -1;
    }
    void save(uint8_t step) { game->send({0x11, 0x00, 0x05, 0x00, step}); }
    Bytes next(int command) {
        for (;;) {
            Bytes p = game->readGamePacket();
            if (p.empty() || p[0] == command) return p;
        }
    }
    std::string stepsOf(uint32_t role) {
        EXPECT_TRUE(server.command("guidesteps " + std::to_string(role)));
        const std::string prefix = "guide steps " + std::to_string(role) + ":";
        for (auto it = server.seen().rbegin(); it != server.seen().rend(); ++it)
            if (it->rfind(prefix, 0) == 0) return it->substr(prefix.size());
        return "<none>";
    }

    testsupport::LocalServerProcess server;
    std::unique_ptr<RawClient> game;
};

class NoTasksYet : public LocalServerGuideTest {
protected:
    NoTasksYet() : LocalServerGuideTest(worldWithoutTasks()) {}
};

TEST_F(LocalServerGuideTest, ANewRoleStartsAtStepZeroAndKeepsWhatItSaves) {
    const uint32_t role = newRole();
    EXPECT_EQ(entryStep(), 0);
    EXPECT_EQ(stepsOf(role), "") << "nothing saved yet";

    save(0);
    save(32);
    const Bytes first = next(10), second = next(10);
    ASSERT_GT(second.size(), 4u);
    EXPECT_EQ(first[4], 0);
    EXPECT_EQ(Bytes(second.begin(), second.begin() + 5), (Bytes{0x0A, 0x00, static_cast<uint8_t>(second.size()), 0x00, 32}));
    EXPECT_EQ(stepsOf(role), " 0 32");
    EXPECT_EQ(stepsOf(1001), "") << "per role";

    // The next entry (a new login, a new session) carries the saved step.
    RawClient login(server.loginPort());
    login.send(loginRequest(203, Bytes{1} + text("tut") + text("pw")));
    const Bytes reply = login.read(24);
    ASSERT_EQ(reply.size(), 24u);
    enter(role, u32At(reply, 20));
    EXPECT_EQ(entryStep(), 32);
}

class ShortOfStone : public LocalServerGuideTest {
protected:
    ShortOfStone() : LocalServerGuideTest(worldShortOfStone()) {}
};

TEST_F(ShortOfStone, SavingTheSmeltingStepTopsUpTheStoneAndTheFirstGuidedTapGivesAGem) {
    newRole();
    ASSERT_EQ(entryStep(), 0);
    save(34);
    // Resource refresh of the stone bit (flag word 4): 2000.
    const Bytes stone = next(12);
    EXPECT_EQ(stone, (Bytes{0x0C, 0x00, 0x0C, 0x00, 0x04, 0x00, 0x00, 0x00, 0xD0, 0x07, 0x00, 0x00}));
    EXPECT_EQ(next(10)[4], 34);

    // Tap 1 without diamonds (130: bool diamonds, u8 tap): a bag reply with one new item.
    game->send({0x82, 0x00, 0x06, 0x00, 0x00, 0x01});
    const Bytes bag = next(17);
    ASSERT_GE(bag.size(), 6u);
    EXPECT_EQ(bag[4], 1) << "one slot changed";
    const uint32_t id = u32At(bag, 5 + 1 + 6);
    EXPECT_TRUE(id >= 501 && id <= 506) << id;
}

TEST_F(LocalServerGuideTest, ASavedStepWithEnoughStoneIsAnsweredAtOnce) {
    enterAnn();
    ASSERT_EQ(entryStep(), 35);
    save(34);
    const Bytes reply = game->readGamePacket();
    ASSERT_GT(reply.size(), 4u);
    EXPECT_EQ(reply[0], 10) << "ann has 2500 stone: no resource refresh first";
    EXPECT_EQ(reply[4], 34);
    EXPECT_EQ(stepsOf(1001), " 34");
}

TEST_F(NoTasksYet, WinningTheFirstStoryCopyDoesItsMainTask) {
    enterAnn();
    game->readUntilSynced();
    game->send({0x8B, 0x00, 0x04, 0x00});  // the main tasks (139)
    Bytes tasks = next(115);
    ASSERT_EQ(tasks.size(), 4u + 32);
    EXPECT_EQ(u32At(tasks, 4), 0u) << "nothing done before";

    // Copy 1 with army 0 (39: copy, army, no stamina bought): its one level has three rounds.
    game->send({0x27, 0x00, 0x07, 0x00, 1, 0, 0});
    ASSERT_FALSE(next(27).empty());
    const Bytes cards{0x20, 0x00, 0x0A, 0x00, 0, 0, 1, 0xFF, 0xFF, 0xFF};
    for (int round = 0; round < 3; ++round) {
        game->send(cards);
        ASSERT_FALSE(next(23).empty()) << "round " << round;
    }
    const Bytes end = next(29);
    ASSERT_GT(end.size(), 8u);
    EXPECT_NE(end[8], 0) << "won (the result after not-at-login, copy, run and battle)";
    game->send({0x8B, 0x00, 0x04, 0x00});
    tasks = next(115);
    ASSERT_EQ(tasks.size(), 4u + 32);
    EXPECT_EQ(u32At(tasks, 4), 1u) << "main task 0 done";
    EXPECT_EQ(u32At(tasks, 20), 0u) << "and not claimed";
}

}  // namespace
