// The world file's world lines reach a role at the game entry as other players' talk, byte by
// byte on a bare connection: sender cell, world channel, sender id, the server time of the run's
// first entry (a later entry brings the same lines), the text; lines of unknown senders or without
// text are skipped.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LocalServerProcess.h"
#include "support/RawClient.h"
#include "support/TempRoots.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(LocalServerWorldLinesTest, TheEntryEndsWithTheWorldFilesLines) {
    testsupport::TempRoots roots;
    std::ifstream in(testsupport::LocalServerProcess::sampleWorld());
    nlohmann::json world = nlohmann::json::parse(in);
    world["social"]["worldLines"] = nlohmann::json::parse(
        R"([{"sender": 3002, "text": "hi"}, {"sender": 4242, "text": "ghost"}, {"sender": 3002}, {"sender": 3004, "text": "yo"}])");
    const auto path = roots.base() / "world.json";
    std::ofstream(path) << world.dump();
    testsupport::LocalServerProcess server(path.string());
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(server.command("time 1420070400"));
    auto talkOfAnEntry = [&server] {
        std::vector<Bytes> talk;
        auto game = testsupport::RawClient::enterGame(server);
        if (!game) return talk;
        for (auto& p : game->readUntilSynced())
            if (!p.empty() && p[0] == 42) talk.push_back(p);
        return talk;
    };
    const std::vector<Bytes> talk = talkOfAnEntry();
    // head, s16 x, s16 y, u8 channel, u32 sender, u32 time, text
    const Bytes cora{42, 0x00, 0x14, 0x00, 0x26, 0x00, 0x39, 0x00, 0x00, 0xBA, 0x0B, 0x00, 0x00,
                     0x00, 0x8E, 0xA4, 0x54, 0x02, 'h', 'i'};
    const Bytes dagny{42, 0x00, 0x14, 0x00, 0x3C, 0x00, 0x16, 0x00, 0x00, 0xBC, 0x0B, 0x00, 0x00,
                      0x00, 0x8E, 0xA4, 0x54, 0x02, 'y', 'o'};
    EXPECT_EQ(talk, (std::vector<Bytes>{cora, dagny}));
    // The same lines at a later entry, with the time they were said.
    ASSERT_TRUE(server.command("time 1420074000"));
    EXPECT_EQ(talkOfAnEntry(), (std::vector<Bytes>{cora, dagny}));
}

}  // namespace
