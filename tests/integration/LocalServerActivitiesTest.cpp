// The local server's achievements and activities byte by byte on a bare connection: what the game
// entry brings (achievements, notice board, compensation gifts, status, the streak day at the
// day's first entry), the claims with their replies and refusals, gift codes and the lottery.
// Vectors written from the layout tables.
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

constexpr uint8_t ACHIEVEMENTS = 21, STREAK = 58, STREAK_OK = 59, LOTTERY = 82, STATUS = 98, NOTICES = 108,
                  CODE_OK = 124, GIFTS = 125, GIFT_OK = 126, RESOURCES = 12;
constexpr uint32_t DAY = 86400;

Bytes notice(uint8_t code) { return {0x00, code, 0x04, 0x00}; }
Bytes head(uint8_t command, size_t body) { return {command, 0x00, static_cast<uint8_t>(4 + body), 0x00}; }
Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }
Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class LocalServerActivitiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.started());
        ASSERT_TRUE(server.command("time " + std::to_string(100 * DAY + 3600)));
    }
    // Logs `name`/"pw" in and enters the game as `role`; the packets of the whole entry.
    std::unique_ptr<RawClient> enter(const std::string& name, uint16_t role, std::vector<Bytes>* entry) {
        RawClient login(server.loginPort());
        Bytes request{0xCB, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x01, 0x03, 0, 0, 0, 0x02, 'p', 'w'};
        for (size_t i = 0; i < 3; ++i) request[8 + i] = static_cast<uint8_t>(name.at(i));
        login.send(request);
        const Bytes reply = login.read(24);
        EXPECT_EQ(reply.size(), 24u);
        if (reply.size() != 24u) return nullptr;
        auto game = std::make_unique<RawClient>(server.gamePort());
        game->send({0x01, 0x00, 0x0C, 0x00, static_cast<uint8_t>(role & 0xFF), static_cast<uint8_t>(role >> 8), 0x00, 0x00,
                    reply[20], reply[21], reply[22], reply[23]});
        *entry = game->readUntilSynced();
        return game;
    }
    static std::vector<Bytes> of(const std::vector<Bytes>& packets, uint8_t command) {
        std::vector<Bytes> out;
        for (const Bytes& p : packets)
            if (p[0] == command) out.push_back(p);
        return out;
    }
    // The next packet that is no resource refresh.
    static Bytes next(RawClient& game) {
        for (;;) {
            Bytes p = game.readGamePacket();
            if (p.empty() || p[0] != RESOURCES) return p;
        }
    }

    testsupport::LocalServerProcess server{testsupport::LocalServerProcess::sampleWorld()};
};

TEST_F(LocalServerActivitiesTest, TheEntryBringsTheActivitiesAndTheStreakDayOncePerDay) {
    std::vector<Bytes> entry;
    auto game = enter("cal", 1009, &entry);
    ASSERT_TRUE(game);
    // u8 n, then per achievement u8 0, u8 id, u8 finished, u8 claimed, u32 progress; ascending ids.
    EXPECT_EQ(of(entry, ACHIEVEMENTS), (std::vector<Bytes>{cat({head(ACHIEVEMENTS, 49), {6},
                                                                 {0, 1, 1, 0, 2, 0, 0, 0},
                                                                 {0, 2, 0, 0, 40, 0, 0, 0},
                                                                 {0, 3, 1, 0, 3, 0, 0, 0},
                                                                 {0, 4, 1, 1, 1, 0, 0, 0},
                                                                 {0, 5, 0, 0, 0x38, 0x18, 0, 0},
                                                                 {0, 61, 0, 0, 0, 0, 0, 0}})}));
    const auto boards = of(entry, NOTICES);
    ASSERT_EQ(boards.size(), 1u);
    const Bytes& board = boards[0];
    const uint32_t length = board[4] | board[5] << 8 | board[6] << 16 | static_cast<uint32_t>(board[7]) << 24;
    ASSERT_EQ(board.size(), 4u + 4u + length + 1u);
    EXPECT_EQ(board.back(), 0);
    const std::string json(board.begin() + 8, board.end() - 1);
    EXPECT_EQ(json.rfind("{\"00\":", 0), 0u) << json;
    // s8 count, then u8 id, s8 length and the text per gift.
    const auto gifts = of(entry, GIFTS);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0][4], 3);
    EXPECT_EQ(gifts[0][5], 1);
    EXPECT_EQ(of(entry, STATUS), (std::vector<Bytes>{{STATUS, 0x00, 0x05, 0x00, 0x01}}));
    EXPECT_EQ(of(entry, STREAK), (std::vector<Bytes>{{STREAK, 0x00, 0x05, 0x00, 0x03}}));

    // The same day again: no streak day; the next day: it comes again.
    game.reset();
    auto again = enter("cal", 1009, &entry);
    ASSERT_TRUE(again);
    EXPECT_TRUE(of(entry, STREAK).empty());
    again.reset();
    ASSERT_TRUE(server.command("time " + std::to_string(101 * DAY + 60)));
    auto tomorrow = enter("cal", 1009, &entry);
    ASSERT_TRUE(tomorrow);
    EXPECT_EQ(of(entry, STREAK).size(), 1u);
}

TEST_F(LocalServerActivitiesTest, ClaimsAnswerOnceThenAsResultCodes) {
    std::vector<Bytes> entry;
    auto game = enter("cal", 1009, &entry);
    ASSERT_TRUE(game);

    game->send({58, 0x00, 0x05, 0x00, 0x03});  // finished, unclaimed
    EXPECT_EQ(next(*game), cat({head(ACHIEVEMENTS, 9), {1, 0, 3, 1, 1, 3, 0, 0, 0}}));
    game->send({58, 0x00, 0x05, 0x00, 0x03});
    EXPECT_EQ(next(*game), notice(30));
    game->send({58, 0x00, 0x05, 0x00, 0x02});  // not finished
    EXPECT_EQ(next(*game), notice(2));

    game->send({72, 0x00, 0x04, 0x00});
    EXPECT_EQ(next(*game), (Bytes{STREAK_OK, 0x00, 0x04, 0x00}));
    game->send({72, 0x00, 0x04, 0x00});
    EXPECT_EQ(next(*game), notice(30));

    game->send({148, 0x00, 0x05, 0x00, 0x03});
    EXPECT_EQ(next(*game), (Bytes{GIFT_OK, 0x00, 0x04, 0x00}));
    game->send({148, 0x00, 0x05, 0x00, 0x03});
    EXPECT_EQ(next(*game), notice(30));
}

TEST_F(LocalServerActivitiesTest, GiftCodesOfTheWorldFileOncePerRole) {
    std::vector<Bytes> entry;
    auto game = enter("ann", 1001, &entry);
    ASSERT_TRUE(game);
    EXPECT_TRUE(of(entry, STREAK).empty()) << "no streak day for this role";
    EXPECT_EQ(of(entry, GIFTS), (std::vector<Bytes>{{GIFTS, 0x00, 0x05, 0x00, 0x00}}));
    // u32 channel, u32 role, u8 n, the code.
    const auto code = [](const std::string& c) {
        return cat({head(147, 9 + c.size()), {0x01, 0, 0, 0, 0xE9, 0x03, 0, 0, static_cast<uint8_t>(c.size())}, text(c)});
    };
    game->send(code("VELMARCH2026"));
    EXPECT_EQ(next(*game), (Bytes{CODE_OK, 0x00, 0x04, 0x00}));
    game->send(code("VELMARCH2026"));
    EXPECT_EQ(next(*game), notice(29));
    game->send(code("velmarch2026"));
    EXPECT_EQ(next(*game), notice(29));
    game->send(code(""));
    EXPECT_EQ(next(*game), notice(29));
    game->send(code("新春快乐"));
    EXPECT_EQ(next(*game), (Bytes{CODE_OK, 0x00, 0x04, 0x00}));
    // A count past the body is ignored; the connection stays framed.
    game->send({147, 0x00, 0x0E, 0x00, 0x01, 0, 0, 0, 0xE9, 0x03, 0, 0, 0x09, 'a'});
    game->send({93, 0x00, 0x04, 0x00});
    EXPECT_EQ(next(*game), (Bytes{LOTTERY, 0x00, 0x05, 0x00, 0x01}));
}

TEST_F(LocalServerActivitiesTest, TheLotteryLevelRisesOnBuyingAndRestartsOnTaking) {
    std::vector<Bytes> entry;
    auto game = enter("ann", 1001, &entry);
    ASSERT_TRUE(game);
    const struct {
        uint8_t request, level;
    } steps[] = {{93, 1}, {94, 2}, {94, 3}, {93, 3}, {94, 4}, {94, 5}, {94, 5}, {95, 5}, {93, 1}};
    for (const auto& s : steps) {
        game->send({s.request, 0x00, 0x04, 0x00});
        EXPECT_EQ(next(*game), (Bytes{LOTTERY, 0x00, 0x05, 0x00, s.level})) << int(s.request);
    }
}

}  // namespace
