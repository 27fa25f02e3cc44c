// The local server's "cut" control line: the next reply of a command is cut after its first bytes
// and the connection closed, as a line lost in the middle of a reply; the role's session ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/LocalServerProcess.h"
#include "support/RawClient.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testsupport::RawClient;

// A look-up by id (request 4) of id 0xFFFFFFFE: its answer (5) is 10 bytes.
const Bytes LOOK_UP{0x04, 0x00, 0x09, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x00};
const Bytes ANSWER{0x05, 0x00, 0x0A, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x00};

TEST(LocalServerCutTest, TheNextReplyOfTheCommandIsCutAndTheLineClosed) {
    struct Case {
        long bytes;
        size_t got;
    };
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{6, 6}, Case{40, 10}}) {
        SCOPED_TRACE(c.bytes);
        testsupport::LocalServerProcess server(testsupport::LocalServerProcess::sampleWorld());
        ASSERT_TRUE(server.started());
        auto game = RawClient::enterGame(server);
        ASSERT_TRUE(game);
        game->readUntilSynced();
        ASSERT_TRUE(server.command("cut game 5 " + std::to_string(c.bytes)));
        game->send(LOOK_UP);
        const Bytes got = game->read(ANSWER.size() + 1);  // ends with the close
        EXPECT_EQ(got, Bytes(ANSWER.begin(), ANSWER.begin() + static_cast<long>(c.got)));
        EXPECT_TRUE(server.waitFor("cut game 5 " + std::to_string(c.got)));
        EXPECT_TRUE(server.waitFor("closed game"));

        // Armed once: a new line answers whole.
        auto again = RawClient::enterGame(server);
        ASSERT_TRUE(again);
        again->readUntilSynced();
        again->send(LOOK_UP);
        EXPECT_EQ(again->read(ANSWER.size()), ANSWER);
    }
}

TEST(LocalServerCutTest, AMalformedCutLineIsRefused) {
    testsupport::LocalServerProcess server(testsupport::LocalServerProcess::sampleWorld());
    ASSERT_TRUE(server.started());
    for (const char* line : {"cut game", "cut game 5", "cut game x 3", "cut game 5 -1", "cut game 300 1", "cut nowhere 5 1"})
        EXPECT_FALSE(server.command(line)) << line;
}

}  // namespace
