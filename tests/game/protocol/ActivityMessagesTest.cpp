// The activities' message layouts against byte vectors written from their tables: the notice
// board's JSON text, compensation gifts (signed counts and lengths), the gift package and gift
// code, the activity status and the streak-day and check-in message.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/ByteArray.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/activity/AcivityStatusMessage.h"
#include "protocol/activity/GiftPackageMessage.h"
#include "protocol/activity/NoticeMessage.h"
#include "protocol/activity/RepairMessage.h"
#include "protocol/duty/DailyRewardMessage.h"

using protocol::ReplyCommand;
using protocol::RequestCommand;
using Bytes = std::vector<uint8_t>;

namespace {

// Writing leaves the position at the end, so it is set back to 0; without that, the reader would
// find no bytes left.
rt::ByteArray bytes(const Bytes& b) {
    rt::ByteArray a;
    a.writeBytes(b);
    a.setPosition(0);
    return a;
}
Bytes written(const protocol::IMessage& m) {
    rt::ByteArray a;
    m.write(a);
    return {a.data(), a.data() + a.length()};
}
// s32 L, then the text and a zero byte (L + 1 bytes).
Bytes noticeBody(const std::string& text) {
    const auto n = static_cast<uint32_t>(text.size());
    // The vector is zero-filled and one byte longer than length and text together, so the closing
    // zero is already in place. The length written in front does not count it.
    Bytes b(4 + text.size() + 1, 0);
    for (size_t i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(n >> (8 * i));
    std::copy(text.begin(), text.end(), b.begin() + 4);
    return b;
}
// An exception from read passes through to the caller, which the refusal test relies on.
protocol::activity::NoticeMessage readNotice(const Bytes& body) {
    protocol::activity::NoticeMessage m(ReplyCommand::CMD_S2C_NOTICE_CONTENT);
    auto in = bytes(body);
    m.read(in);
    return m;
}

TEST(ActivityMessagesTest, NoticeKeysAreANumberAndOneFlag) {
    // The last character of a key is its flag and the part before it is the number, so "11" is
    // notice 1 with flag 1 and "20" is notice 2 with flag 0. newNum counts the flags that are 0,
    // here those of "00" and "20".
    auto m = readNotice(noticeBody(R"({"00":"a","11":"b","20":"c"})"));
    EXPECT_EQ(m.noticeList, (std::map<int32_t, std::string>{{0, "a"}, {1, "b"}, {2, "c"}}));
    EXPECT_EQ(m.newNum, 2);

    // Keys of another shape are skipped; a multi-byte flag is one character.
    m = readNotice(noticeBody(R"({"0":"no number","7":"x","12345678901":"ten digits","3a":"ok","4新":"wide flag","x0":"y","5":7,"60":"new"})"));
    // "0", "7" and "5" are too short to hold both a number and a flag, "x0" has no number, and the
    // eleven-character key has too many digits. Of the three that stay, only "60" carries flag 0,
    // so newNum is 1.
    EXPECT_EQ(m.noticeList, (std::map<int32_t, std::string>{{3, "ok"}, {4, "wide flag"}, {6, "new"}}));
    EXPECT_EQ(m.newNum, 1);
}

TEST(ActivityMessagesTest, NoticeTextEndsAtItsFirstZeroByte) {
    // L = 16: the 13 bytes of the object, a zero, then bytes that are no JSON; L + 1 bytes in all.
    const std::string object = R"({"10":"kept"})";
    // L is 16 and does not count the last byte, so 17 bytes follow the length: 13 of the object
    // and 4 of the tail.
    Bytes body(4 + 17, 0);
    body[0] = 16;
    std::copy(object.begin(), object.end(), body.begin() + 4);
    // Parsing all L bytes would run into the stray brackets and fail. The notice survives only if
    // the text ends at the zero.
    const Bytes tail{0x00, '}', '{', '['};
    std::copy(tail.begin(), tail.end(), body.begin() + 4 + 13);
    ASSERT_EQ(body.size(), 4u + 17u);
    auto m = readNotice(body);
    EXPECT_EQ(m.noticeList, (std::map<int32_t, std::string>{{1, "kept"}}));
    EXPECT_EQ(m.newNum, 1);
}

TEST(ActivityMessagesTest, ANoticeBoardOutsideItsBodyOrNoObjectIsRefused) {
    const struct {
        const char* what;
        Bytes body;
    } cases[] = {
        {"L past the body", {0x10, 0, 0, 0, '{', '}', 0}},
        {"negative L", {0xFF, 0xFF, 0xFF, 0xFF, '{', '}'}},
        {"largest L", {0xFF, 0xFF, 0xFF, 0x7F, '{', '}'}},
        {"short length", {0x02, 0x00}},
        {"an array", noticeBody("[1,2]")},
        {"no JSON", noticeBody("{\"00\":")},
    };
    // The cases break in different places, some at the length and some in the JSON, so any
    // exception type is accepted. For the largest L, L + 1 no longer fits a signed 32-bit value,
    // and it must be refused all the same.
    for (const auto& c : cases) EXPECT_ANY_THROW(readNotice(c.body)) << c.what;
}

TEST(ActivityMessagesTest, RepairGiftsByIdWithSignedCountsAndLengths) {
    const struct {
        const char* what;
        Bytes body;
        // The gifts expected after reading. A gift with length 0 stays in the list with an empty
        // text. A negative length stops the reading, so gift 4 in the fourth case is lost although
        // its bytes are there.
        std::map<int32_t, std::string> gifts;
    } cases[] = {
        {"two gifts", {0x02, 0x03, 0x02, 'h', 'i', 0x05, 0x00}, {{3, "hi"}, {5, ""}}},
        {"count 0x80 or more is none", {0x80, 0x01, 0x01, 'x'}, {}},
        {"count 0xFF is none", {0xFF}, {}},
        {"a length with the top bit ends the list", {0x03, 0x01, 0x01, 'a', 0x02, 0x80, 'b', 0x04, 0x01, 'c'}, {{1, "a"}}},
        {"a repeated id keeps the last", {0x02, 0x07, 0x01, 'a', 0x07, 0x01, 'b'}, {{7, "b"}}},
    };
    for (const auto& c : cases) {
        protocol::activity::RepairMessage m(ReplyCommand::CMD_S2C_REPAIRE_GIFT);
        auto in = bytes(c.body);
        m.read(in);
        std::map<int32_t, std::string> got;
        // Reduces each item to its text, so the result compares directly with the expected map.
        for (const auto& [id, item] : m.repairList) got[id] = item.content;
        EXPECT_EQ(got, c.gifts) << c.what;
    }
    // A count or a text past the body refuses the message.
    for (const Bytes& body : {Bytes{0x02, 0x01, 0x01, 'a'}, Bytes{0x01, 0x01, 0x05, 'a', 'b'}}) {
        protocol::activity::RepairMessage m(ReplyCommand::CMD_S2C_REPAIRE_GIFT);
        auto in = bytes(body);
        // The first body promises two gifts and holds one; the second promises five text bytes and
        // holds two. Unlike a negative count or length, which quietly ends the list, running out
        // of bytes throws.
        EXPECT_THROW(m.read(in), rt::EofError);
    }
    // As a request, the same class writes one byte, the id of the gift to claim.
    protocol::activity::RepairMessage claim(RequestCommand::CMD_C2S_GET_REPAIRE_GIFT);
    claim.id = 5;
    EXPECT_EQ(written(claim), (Bytes{0x05}));
    EXPECT_EQ(claim.size(), 1);
}

TEST(ActivityMessagesTest, GiftCodeIsChannelRoleAndCountedUtf8) {
    protocol::activity::GiftPackageMessage m(RequestCommand::CMD_C2S_GIFT_CODE);
    m.platform = 2;
    m.guid = 1001;
    m.giftCode = "AB12cd";
    // Channel and role take four little-endian bytes each (1001 is 0x03E9), then the count and the
    // code: 4 + 4 + 1 + 6 = 15.
    EXPECT_EQ(written(m), (Bytes{0x02, 0, 0, 0, 0xE9, 0x03, 0, 0, 0x06, 'A', 'B', '1', '2', 'c', 'd'}));
    EXPECT_EQ(m.size(), 15);

    // Two characters of three bytes each give the same count, 6, as the six letters before,
    // because the count is in bytes.
    m.giftCode = "新年";
    EXPECT_EQ(written(m), (Bytes{0x02, 0, 0, 0, 0xE9, 0x03, 0, 0, 0x06, 0xE6, 0x96, 0xB0, 0xE5, 0xB9, 0xB4}));
    EXPECT_EQ(m.size(), 15);

    m.giftCode = "";
    EXPECT_EQ(written(m), (Bytes{0x02, 0, 0, 0, 0xE9, 0x03, 0, 0, 0x00}));
    EXPECT_EQ(m.size(), 9);

    // Past 255 bytes the code is cut at its last whole character: 85 three-byte characters.
    std::string longCode;
    // 90 * 3 = 270 bytes, 15 more than a one-byte count can express.
    for (int i = 0; i < 90; ++i) longCode += "码";
    m.giftCode = longCode;
    const Bytes body = written(m);
    // Index 8 is the count byte, right behind the two four-byte ids.
    EXPECT_EQ(body[8], 255);
    EXPECT_EQ(body.size(), 9u + 255u);
    // giftCode is assigned directly, with no setter to cut it, so size() has to apply the same cut
    // as write.
    EXPECT_EQ(m.size(), 9 + 255);
}

TEST(ActivityMessagesTest, PackageStatusAndStreakLayoutsByCommand) {
    protocol::activity::GiftPackageMessage package(RequestCommand::CMD_C2S_REQ_GET_ITEMREWARD);
    package.id = 1;
    EXPECT_EQ(written(package), (Bytes{0x01}));
    EXPECT_EQ(package.size(), 1);
    protocol::activity::GiftPackageMessage reply(ReplyCommand::CMD_S2C_RET_ITEMREWARD);
    auto in = bytes({0x02});
    reply.read(in);
    EXPECT_EQ(reply.id, 2);
    // This command has no layout in the class, so nothing is written.
    EXPECT_TRUE(written(protocol::activity::GiftPackageMessage(RequestCommand::CMD_C2S_WATCH_NOTICE)).empty());

    protocol::activity::AcivityStatusMessage status(ReplyCommand::CMD_S2C_ACTIVITY_STATUS);
    in = bytes({0xC8});
    status.read(in);
    // 0xC8 stays 200: the status is unsigned, unlike the gift counts above.
    EXPECT_EQ(status.status, 200);

    protocol::duty::DailyRewardMessage day(ReplyCommand::CMD_S2C_DAILYREWARD);
    in = bytes({0x03});
    day.read(in);
    EXPECT_EQ(day.day, 3);
    // The command switches the layout from a single day byte to three bytes: rechecks, checked
    // days and the five-day reward.
    protocol::duty::DailyRewardMessage month(ReplyCommand::CMS_S2C_MONTHLY_CHECKIN);
    in = bytes({0x02, 0x0B, 0x05});
    month.read(in);
    EXPECT_EQ(month.monthlyRecheck, 2u);
    EXPECT_EQ(month.checkDays, 11);
    EXPECT_EQ(month.fiveDaysGet, 5);

    protocol::duty::DailyRewardMessage recheck(RequestCommand::CMS_C2S_GET_MONTHLY_REWARD);
    // The bool goes out as one byte, 1 for true.
    recheck.type = true;
    EXPECT_EQ(written(recheck), (Bytes{0x01}));
    EXPECT_EQ(recheck.size(), 1);
    protocol::duty::DailyRewardMessage chest(RequestCommand::CMS_C2S_GET_EVERYFIVEDAY_REWARD);
    // For this command the single byte is the five-day field instead of the type.
    chest.fiveDaysGet = 4;
    EXPECT_EQ(written(chest), (Bytes{0x04}));
    EXPECT_EQ(protocol::duty::DailyRewardMessage(RequestCommand::CMD_C2S_GET_DAILYREWARD).size(), 0);
}

}  // namespace
