// Wire layouts checked against byte vectors written out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/HeartBeatMessage.h"
#include "protocol/MessageHead.h"
#include "protocol/ResultMessage.h"
#include "utils/DataUtils.h"

using protocol::MessageHead;
using Bytes = std::vector<uint8_t>;

namespace {

rt::ByteArray bytesOf(const Bytes& b) { return rt::ByteArray(b); }

// The game head is four bytes with a two-byte size, the login head six bytes with a four-byte
// size. Command and result are one unsigned byte each in both, so 0xFF reads as 255 and not as -1.
TEST(MessageHeadTest, ReadsBothHeadWidths) {
    struct Case {
        bool login;
        Bytes wire;
        int command, result;
        int64_t packSize;
    };
    for (const Case& c : {Case{false, {0x02, 0x00, 0x08, 0x00}, 2, 0, 8},
                          Case{false, {0x00, 0x0F, 0x07, 0x00}, 0, 15, 7},
                          Case{false, {0xFF, 0xFF, 0xFF, 0xFF}, 255, 255, 65535},
                          Case{true, {0xE9, 0x00, 0x06, 0x00, 0x00, 0x00}, 233, 0, 6},
                          Case{true, {0x01, 0x02, 0x04, 0x03, 0x02, 0x01}, 1, 2, 0x01020304}}) {
        rt::ByteArray in = bytesOf(c.wire);
        // The width is fixed when the head is built. Nothing in the bytes tells the two forms
        // apart, so reader and connection mode have to agree.
        MessageHead head(c.login);
        head.read(in);
        EXPECT_EQ(head.command(), c.command);
        EXPECT_EQ(head.result(), c.result);
        EXPECT_EQ(head.packSize, c.packSize);
        EXPECT_EQ(in.bytesAvailable(), 0u);
        EXPECT_EQ(head.size(), c.login ? 6 : 4);
    }
}

TEST(MessageHeadTest, WritesCommandZeroResultAndSizeInTheModesWidth) {
    MessageHead game(false);
    game.setCommand(2);
    game.setResult(9);  // never sent
    // The size is written as it was set, without being worked out from a body: 0x1234 becomes
    // 0x34, 0x12.
    game.packSize = 0x1234;
    rt::ByteArray out;
    game.write(out);
    EXPECT_EQ(out.bytes(), (Bytes{0x02, 0x00, 0x34, 0x12}));

    MessageHead login(true);
    login.setCommand(209);
    // A login packet with no body, whose size is just that of its own six-byte head.
    login.packSize = 6;
    rt::ByteArray out2;
    login.write(out2);
    EXPECT_EQ(out2.bytes(), (Bytes{0xD1, 0x00, 0x06, 0x00, 0x00, 0x00}));
}

TEST(MessageBodyTest, EmptyMessageHasNoBodyWhateverItsCommand) {
    for (int command : {0, 2, 148, 255}) {
        protocol::EmptyMessage m(command);
        rt::ByteArray out;
        m.write(out);
        EXPECT_EQ(m.size(), 0);
        EXPECT_EQ(out.length(), 0u);
    }
}

TEST(MessageBodyTest, ResultMessageReadsASignedByte) {
    for (auto [byte, expected] : std::vector<std::pair<uint8_t, int>>{{0xFF, -1}, {0x05, 5}, {0x80, -128}, {0x7F, 127}}) {
        protocol::ResultMessage m;
        rt::ByteArray in = bytesOf({byte});
        m.read(in);
        EXPECT_EQ(m.result, expected) << int(byte);
        // The size stays 0 after a byte has been read, so it cannot be used to tell how much of a
        // reply was consumed.
        EXPECT_EQ(m.size(), 0);
    }
}

TEST(MessageBodyTest, HeartBeatMessageReadsLittleEndianSeconds) {
    protocol::HeartBeatMessage m;
    rt::ByteArray in = bytesOf({0x80, 0xA9, 0xA4, 0x54});  // 1420077440
    m.read(in);
    EXPECT_EQ(m.time, 1420077440u);
}

TEST(MessageBodyTest, FieldKindsFollowTheirWidths) {
    // Fifteen bytes for seven reads: 1 + 1 + 1 + 2 + 2 + 4 + 4. The order of the reads below must
    // match, since the bytes carry no type marks.
    rt::ByteArray in = bytesOf({0x02, 0x00, 0xFF, 0xFE, 0xFF, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x00, 0x80});
    EXPECT_TRUE(in.readBoolean());  // any non-zero byte is true
    EXPECT_FALSE(in.readBoolean());
    EXPECT_EQ(in.readUnsignedByte(), 255);
    EXPECT_EQ(in.readShort(), -2);
    EXPECT_EQ(in.readUnsignedShort(), 0x1234);
    EXPECT_EQ(in.readInt(), 0x7FFFFFFF);
    EXPECT_EQ(in.readUnsignedInt(), 0x80000000u);
    // All fifteen bytes are used up, so one more read throws and does not return a zero.
    EXPECT_THROW(in.readByte(), rt::EofError);
}

TEST(MessageBodyTest, WrittenValuesKeepOnlyTheirLowBits) {
    rt::ByteArray out;
    out.writeByte(300);
    out.writeShort(70000);
    out.writeBoolean(true);
    out.writeInt(-2);
    // 300 - 256 = 44, and 70000 is 0x11170, of which the low 16 bits 0x1170 remain. No error is
    // raised for the lost bits.
    EXPECT_EQ(out.bytes(), (Bytes{44, 0x70, 0x11, 0x01, 0xFE, 0xFF, 0xFF, 0xFF}));
    out.setPosition(0);
    EXPECT_EQ(out.readUnsignedByte(), 44);
}

// Sizes are counted in bytes of the named encoding, not in characters: the same character takes
// three bytes in UTF-8 and two in GB2312.
TEST(DataUtilsTest, StringSizeInBothEncodings) {
    EXPECT_EQ(utils::DataUtils::getStringSize("", "utf-8"), 0);
    EXPECT_EQ(utils::DataUtils::getStringSize("abc", "utf-8"), 3);
    EXPECT_EQ(utils::DataUtils::getStringSize("城", "utf-8"), 3);
    EXPECT_EQ(utils::DataUtils::getStringSize("城", "gb2312"), 2);
}

TEST(DataUtilsTest, TextIsCountByteThenUtf8Bytes) {
    struct Case {
        std::string text;
        Bytes wire;
    };
    for (const Case& c : {Case{"", {0x00}}, Case{"abc", {0x03, 'a', 'b', 'c'}},
                          Case{"城", {0x03, 0xE5, 0x9F, 0x8E}}}) {
        rt::ByteArray out;
        utils::DataUtils::writeText(out, c.text);
        EXPECT_EQ(out.bytes(), c.wire) << c.text;
        out.setPosition(0);
        EXPECT_EQ(utils::DataUtils::readText(out), c.text);
    }
}

TEST(DataUtilsTest, TextOf255BytesFitsAndLongerTextIsCutAtAWholeCharacter) {
    const std::string exact(255, 'x');
    rt::ByteArray out;
    // 255 is the largest value the count byte can hold, so this text goes out uncut with 1 + 255
    // bytes.
    utils::DataUtils::writeText(out, exact);
    ASSERT_EQ(out.length(), 256u);
    EXPECT_EQ(out.bytes()[0], 255);

    // 84 three-byte characters are 252 bytes; the 85th would end at 255 and fits, the 86th does not.
    std::string cjk;
    for (int i = 0; i < 90; ++i) cjk += "城";
    rt::ByteArray out2;
    utils::DataUtils::writeText(out2, cjk);
    ASSERT_EQ(out2.bytes()[0], 255);
    ASSERT_EQ(out2.length(), 256u);
    // Index 253 is body offset 252 plus the count byte in front. Finding the lead byte of the
    // character there shows that the cut fell between two characters.
    EXPECT_EQ(out2.bytes()[253], 0xE5);  // last character starts at body offset 252

    // 254 ASCII bytes then one 3-byte character: the character would straddle the limit.
    std::string straddle = std::string(254, 'a') + "城";
    rt::ByteArray out3;
    utils::DataUtils::writeText(out3, straddle);
    // 254 + 3 = 257 passes the limit, so the whole character is dropped and the count is 254.
    // Cutting at 255 would leave a lone lead byte, which is not valid UTF-8.
    EXPECT_EQ(out3.bytes()[0], 254);
    EXPECT_EQ(out3.length(), 255u);
}

}  // namespace
