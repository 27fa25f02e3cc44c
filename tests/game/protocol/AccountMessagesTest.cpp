// Account, role and VIP bodies against byte vectors written from the layout tables.
#include <gtest/gtest.h>

#include <string>

#include "enum/RoleUpdateFlagEnum.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/login/LengJingLoginMessage.h"
#include "protocol/login/LoginMessage.h"
#include "protocol/login/PlatformLoginMessage.h"
#include "protocol/role/BigmapOtherDataMessage.h"
#include "protocol/role/RoleMessage.h"
#include "protocol/vip/VipMessage.h"
#include "support/FakeWire.h"

using protocol::ReplyCommand;
using protocol::RequestCommand;
using protocol::login::LoginMessage;
using protocol::role::RoleMessage;
using testsupport::Bytes;

namespace {

// Collects what write puts into an empty buffer, so the result is the message body alone. Packet
// heads appear only in the tests that send through the fake wire.
Bytes body(const protocol::IMessage& m) {
    rt::ByteArray out;
    m.write(out);
    return Bytes(out.data(), out.data() + out.length());
}

// Builds M by its default constructor and sets the command before read, because the command
// selects the layout. The unread byte count goes to left instead of being asserted, so a test can
// expect leftovers. When read throws, the exception passes through and left keeps its old value.
template <class M>
M readAs(int command, const Bytes& bytes, size_t* left = nullptr) {
    M m;
    m.setCommand(command);
    rt::ByteArray in(bytes.data(), bytes.size());
    m.read(in);
    if (left) *left = in.bytesAvailable();
    return m;
}

LoginMessage request(int command) { return LoginMessage(command); }

TEST(LoginMessageWrite, RequestBodiesFollowTheirCommand) {
    // Each case pairs a filled message with its exact bytes; what names the case in the failure
    // trace.
    struct Case {
        const char* what;
        LoginMessage msg;
        Bytes expected;
    };
    // With a user id set, the login body opens with 0x00, then the id as four little-endian bytes
    // and the counted password. No name is sent in this form.
    LoginMessage byId = request(RequestCommand::CMD_C2L_REQ_LOGIN);
    byId.userID = 5;
    byId.setPassword("pw");
    // Nothing is set here, so the body takes the form that opens with 0x01 and carries name and
    // password. Each empty text still costs its zero count byte, which makes three bytes.
    LoginMessage emptyTexts = request(RequestCommand::CMD_C2L_REQ_LOGIN);
    LoginMessage regist = request(RequestCommand::CMD_C2L_REQ_REGIST);
    regist.setUserName("ann");
    regist.setPassword("pw");
    LoginMessage create = request(RequestCommand::CMD_C2L_REQ_CREATECHAR);
    // Four different bytes make a wrong byte order visible: 0x01020304 must go out as 04 03 02 01.
    // The head id follows as one byte, before the counted role name.
    create.userID = 0x01020304;
    create.headID = 3;
    create.setRoleName("Bo");
    LoginMessage enter = request(RequestCommand::CMD_C2S_PLAYER_LOGIN);
    enter.roleID = 77;
    enter.sessionID = 0xAABBCCDD;
    LoginMessage account = request(RequestCommand::CMD_C2S_REQ_CHANGE_ACCOUNT);
    account.userID = 9;
    account.setUserName("x");
    account.setPassword("yz");
    // The old password is written before the new one: "ab" gives 02 61 62, then "c" gives 01 63.
    LoginMessage password = request(RequestCommand::CMD_C2S_REQ_CHANGE_PASSWORD);
    password.userID = 9;
    password.setOldPassword("ab");
    password.setPassword("c");
    // The name is filled in although this command has no body, so the empty expectation shows that
    // a set field does not leak into the bytes.
    LoginMessage guest = request(RequestCommand::CMD_C2L_REQ_AUTO_REGIST);
    guest.setUserName("ignored");
    // LoginMessage has no layout for this command. It must write nothing and report size 0 even
    // with a user id set.
    LoginMessage other = request(RequestCommand::CMD_C2S_SET_OTHER_DATA);
    other.userID = 5;

    const Case cases[] = {
        {"203 by id", byId, {0x00, 0x05, 0x00, 0x00, 0x00, 0x02, 0x70, 0x77}},
        {"203 empty name and password", emptyTexts, {0x01, 0x00, 0x00}},
        {"201", regist, {0x03, 0x61, 0x6E, 0x6E, 0x02, 0x70, 0x77}},
        {"204", create, {0x04, 0x03, 0x02, 0x01, 0x03, 0x02, 0x42, 0x6F}},
        {"1", enter, {77, 0, 0, 0, 0xDD, 0xCC, 0xBB, 0xAA}},
        {"101", account, {9, 0, 0, 0, 0x01, 0x78, 0x02, 0x79, 0x7A}},
        {"113", password, {9, 0, 0, 0, 0x02, 0x61, 0x62, 0x01, 0x63}},
        {"200", guest, {}},
        {"another command", other, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(body(c.msg), c.expected);
        // size() is held to the same vector as write, so a change to a layout has to be made in
        // both.
        EXPECT_EQ(c.msg.size(), static_cast<int>(c.expected.size()));
    }
}

TEST(LoginMessageWrite, LongTextsAreCutAtAWholeCharacterAndCountedAsCut) {
    LoginMessage m = request(RequestCommand::CMD_C2L_REQ_REGIST);
    std::string name;
    // 100 characters of 3 bytes exceed what a one-byte count can hold. The cut keeps 85 of them,
    // since 85 * 3 = 255, and no character is split.
    for (int i = 0; i < 100; ++i) name += "\xE7\x8E\x8B";  // 300 bytes of three-byte characters
    m.setUserName(name);
    // The stored length is already the cut one after the setter, before anything is written.
    EXPECT_EQ(m.userNameLength, 255);
    const Bytes b = body(m);
    // One count byte, 255 name bytes and the zero count of the unset password add up to 257.
    ASSERT_EQ(b.size(), 1u + 255u + 1u);
    EXPECT_EQ(b[0], 255);
    EXPECT_EQ(m.size(), 257);
}

TEST(LoginMessageRead, LoginReplyWithAndWithoutRole) {
    size_t left = 0;
    // User id 5, role id 0, four address bytes and the port, 14 bytes in all. The port is
    // little-endian, 0x0384 = 900, while the address bytes stand in the order of the dotted text.
    const Bytes noRole{0x05, 0, 0, 0, 0, 0, 0, 0, 0x0A, 0x00, 0x00, 0x01, 0x84, 0x03};
    auto a = readAs<LoginMessage>(ReplyCommand::CMD_L2C_RET_LOGIN, noRole, &left);
    EXPECT_EQ(a.userID, 5u);
    EXPECT_EQ(a.roleID, 0u);
    EXPECT_EQ(LoginMessage::ipToText(a.serverIP), "10.0.0.1");
    EXPECT_EQ(a.port, 900);
    // A role id of 0 means that no session id follows, so the field keeps its zero and the body is
    // still read to its end.
    EXPECT_EQ(a.sessionID, 0u);
    EXPECT_EQ(left, 0u);

    // The role id 0x03E9 = 1001 is not zero, so the reader goes on to four session bytes after the
    // port, 18 bytes in all.
    const Bytes withRole{0x05, 0, 0, 0, 0xE9, 0x03, 0, 0, 0x7F, 0, 0, 0x01, 0x84, 0x03, 0x11, 0x22, 0x33, 0x44};
    auto b = readAs<LoginMessage>(ReplyCommand::CMD_L2C_RET_LOGIN, withRole, &left);
    EXPECT_EQ(b.roleID, 1001u);
    EXPECT_EQ(LoginMessage::ipToText(b.serverIP), "127.0.0.1");
    EXPECT_EQ(b.sessionID, 0x44332211u);
    EXPECT_EQ(left, 0u);

    // A role id without its session id is short: the read fails rather than inventing one.
    EXPECT_THROW(readAs<LoginMessage>(ReplyCommand::CMD_L2C_RET_LOGIN, Bytes(withRole.begin(), withRole.begin() + 16)),
                 rt::EofError);
}

TEST(LoginMessageRead, RegistrationAndRoleReplies) {
    // The reply for an automatic registration returns the id with both generated texts, each
    // behind its own count byte.
    auto guest = readAs<LoginMessage>(ReplyCommand::CMD_L2C_RET_AUTO_REGIST, {0x07, 0, 0, 0, 0x01, 0x67, 0x02, 0x70, 0x77});
    EXPECT_EQ(guest.userID, 7u);
    EXPECT_EQ(guest.userName, "g");
    EXPECT_EQ(guest.password, "pw");
    // All bits set must come back as the largest unsigned id, not as a negative number or an
    // error.
    EXPECT_EQ(readAs<LoginMessage>(ReplyCommand::CMD_L2C_RET_REGIST, {0xFF, 0xFF, 0xFF, 0xFF}).userID, 0xFFFFFFFFu);
    auto role = readAs<LoginMessage>(ReplyCommand::CMD_L2C_RET_CREATECHAR, {0xD0, 0x07, 0, 0, 1, 2, 3, 4});
    EXPECT_EQ(role.roleID, 2000u);
    EXPECT_EQ(role.sessionID, 0x04030201u);
    size_t left = 0;
    readAs<LoginMessage>(ReplyCommand::CMD_S2C_RET_CHANGE_PSW, {1, 2, 3}, &left);
    EXPECT_EQ(left, 3u);  // another command reads nothing
}

TEST(ChannelLoginMessages, TokenAndLengjingRecord) {
    // The literal is split because a hex escape takes every hex digit after it, and the letter a
    // would be read as part of \xA0. The count is 4 because it counts bytes: three for the first
    // character and one for the letter.
    protocol::login::PlatformLoginMessage uc(RequestCommand::CMD_C2L_REQ_UC_PLATFORM_LOGIN, "\xE4\xBD\xA0" "a");
    EXPECT_EQ(body(uc), (Bytes{0x04, 0xE4, 0xBD, 0xA0, 0x61}));
    EXPECT_EQ(uc.size(), 5);
    // The three texts that are set do not stand side by side in the record. The zero bytes between
    // them hold the places of values left empty, so a later value cannot slide forward.
    protocol::login::LengJingLoginMessage lj;
    lj.channelID = "c";
    lj.productCode = "pp";
    lj.username = "u";
    EXPECT_EQ(body(lj), (Bytes{0x01, 0x63, 0x00, 0x02, 0x70, 0x70, 0x00, 0x00, 0x01, 0x75}));
    EXPECT_EQ(lj.size(), 10);
    // The command comes from the default constructor; the test never sets it.
    EXPECT_EQ(lj.command(), 211);
}

// Whole packets on the wire, heads included.
class AccountPacketsTest : public testsupport::FakeWireTest {};

TEST_F(AccountPacketsTest, LoginByNameAndTickAndGuideStepPackets) {
    // On a connection opened with true the head is six bytes: a two-byte command and a four-byte
    // length that counts the head too.
    open(true);
    LoginMessage byName = request(RequestCommand::CMD_C2L_REQ_LOGIN);
    byName.setUserName("ann");
    byName.setPassword("pw");
    ASSERT_TRUE(sm().sendMessage(byName));
    // 0xCB is command 203, and 0x0E = 14 is 6 head bytes plus 8 body bytes. The body opens with
    // 0x01 because no user id is set. Each expectation covers just the packet sent since the
    // previous takeWritten, so it must be called after every send.
    EXPECT_EQ(fake().takeWritten(), (Bytes{0xCB, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x01, 0x03, 0x61, 0x6E, 0x6E, 0x02, 0x70, 0x77}));
    ASSERT_TRUE(sm().sendMessage(protocol::EmptyMessage(RequestCommand::CMD_C2L_TICKCOUNT)));
    // An empty body leaves the head alone, with length 6.
    EXPECT_EQ(fake().takeWritten(), (Bytes{0xD1, 0x00, 0x06, 0x00, 0x00, 0x00}));

    sm().disconnect();
    // Opened with false, the head shrinks to four bytes because the length takes two. The lengths
    // below are therefore 4 plus the body.
    open(false);
    // For this command RoleMessage sends the guide step as its only byte: 35 is 0x23, and the
    // length is 4 + 1 = 5.
    RoleMessage step(RequestCommand::CMD_C2S_SET_OTHER_DATA);
    step.guideStep = 35;
    ASSERT_TRUE(sm().sendMessage(step));
    EXPECT_EQ(fake().takeWritten(), (Bytes{0x11, 0x00, 0x05, 0x00, 0x23}));
    protocol::vip::VipMessage gift(RequestCommand::CMD_C2S_GET_VIP_GIFT);
    gift.level = 9;
    ASSERT_TRUE(sm().sendMessage(gift));
    EXPECT_EQ(fake().takeWritten(), (Bytes{0x8E, 0x00, 0x05, 0x00, 0x09}));
    // The same class that sent a one-byte level for the gift sends a four-byte equipment id here,
    // giving a length of 4 + 4 = 8. The command decides which field goes out.
    protocol::vip::VipMessage potion(RequestCommand::CMD_C2S_GET_POTION);
    potion.equipID = 0x01020304;
    ASSERT_TRUE(sm().sendMessage(potion));
    EXPECT_EQ(fake().takeWritten(), (Bytes{0x91, 0x00, 0x08, 0x00, 0x04, 0x03, 0x02, 0x01}));
}

TEST(RoleMessageRead, KingDataOfFlagZeroIsTwoBytesAndFullRecordWithSigns) {
    size_t left = 0;
    // The flag word is zero, so reading stops after two bytes. The 0x09 behind it must stay unread
    // and must not land in any field.
    auto none = readAs<RoleMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_KINGDATA, {0x00, 0x00, 0x09}, &left);
    EXPECT_FALSE(none.hasUpdate(enums::RoleUpdateFlagEnum::REFESHATTRIB_KINGDATA));
    EXPECT_EQ(left, 1u);
    EXPECT_EQ(none.level, 0);

    // Multi-byte values are little-endian. The coordinates are signed 16-bit: 38 FF is 0xFF38,
    // which is 65336 - 65536 = -200.
    const Bytes king{0x01, 0x00,                // flag word
                     0x04, 0x01, 0x05, 0x03,    // head, sex, level, max star
                     0x02, 0x06, 0x0A,          // star, ground count, available ground
                     0x10, 0x27, 0x00, 0x00,    // experience 10000
                     0x0C, 0x00,                // rank 12
                     0xFF, 0xFF, 0x38, 0xFF,    // x -1, y -200
                     0x00, 0x00, 0x00, 0x80};   // protect time (u32 into a signed field)
    auto k = readAs<RoleMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_KINGDATA, king, &left);
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(k.headID, 4);
    EXPECT_EQ(k.sex, 1);
    EXPECT_EQ(k.level, 5);
    EXPECT_EQ(k.maxStar, 3);
    EXPECT_EQ(k.star, 2);
    EXPECT_EQ(k.groundCount, 6);
    EXPECT_EQ(k.numAvailableGround, 10);
    EXPECT_EQ(k.experience, 10000);
    EXPECT_EQ(k.rank, 12);
    EXPECT_EQ(k.worldMapX, -1);
    EXPECT_EQ(k.worldMapY, -200);
    // The cast compares the bit pattern, because the field is signed and the value has its top bit
    // set.
    EXPECT_EQ(static_cast<uint32_t>(k.protectTime), 0x80000000u);
}

TEST(RoleMessageRead, ResourceRefreshReadsOnlyTheSetBitsWithTheirWidths) {
    size_t left = 0;
    // The flag word is four bytes, 0x00004000, so only bit 14 is set. The bag count then takes two
    // bytes: 0x0128 = 296.
    auto bag = readAs<RoleMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_BASEINFO, {0x00, 0x40, 0x00, 0x00, 0x28, 0x01}, &left);
    EXPECT_EQ(bag.bagCount, 296);
    EXPECT_EQ(left, 0u);
    // Bits 0, 12, 13, 15, 17 and 24 (which carries nothing).
    auto mixed = readAs<RoleMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_BASEINFO,
                                     {0x01, 0xB0, 0x02, 0x01, 0xE8, 0x03, 0x00, 0x00, 0x07, 0x08, 0x02, 0x04}, &left);
    // The flag word is 0x0102B001 and the values follow in rising bit order: four bytes for the
    // diamonds, then one byte each for friends, heroes and the two missions.
    EXPECT_EQ(mixed.diamond, 1000);
    EXPECT_EQ(mixed.friendCount, 7);
    EXPECT_EQ(mixed.heroCount, 8);
    EXPECT_EQ(mixed.mission1, 2);
    // This mission's bit is clear, so no byte belongs to it and the 4 goes to mission3. A reader
    // that took one here would shift the value after it.
    EXPECT_EQ(mixed.mission2, 0);
    EXPECT_EQ(mixed.mission3, 4);
    EXPECT_EQ(mixed.food, 0);
    EXPECT_EQ(left, 0u);
    // A set bit without its bytes: refused, not invented.
    EXPECT_THROW(readAs<RoleMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_BASEINFO, {0x01, 0x00, 0x00, 0x00, 0x01}), rt::EofError);
}

TEST(RoleMessageRead, OtherDataIs31BytesInWireOrder) {
    const Bytes other{35, 1, 2,                 // guide step, busy workers, workers
                      0x10, 0, 0, 0,            // arena score 16
                      0xFF, 0xFF, 0xFF, 0xFF,   // last relocation (unsigned)
                      2,                        // has invited: any non-zero is true
                      3, 4, 5, 6, 7,            // first charge, world-map score, trustee, lottery result, level
                      0,                        // lottery bought
                      9,                        // unread reports
                      1, 0,                     // role name changed, account changed
                      50,                       // gem making
                      0xE8, 0x03, 0, 0,         // VIP experience 1000
                      2,                        // potions today
                      0x64, 0, 0, 0};           // last strengthening 100
    // Checks the table itself first, so a miscounted row stops the test here instead of showing up
    // as wrong fields below.
    ASSERT_EQ(other.size(), 31u);
    size_t left = 0;
    auto m = readAs<RoleMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_OTHERDATA, other, &left);
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(m.guideStep, 35);
    EXPECT_EQ(m.numBusyWorkers, 1);
    EXPECT_EQ(m.numWorkers, 2);
    EXPECT_EQ(m.arenaScore, 16);
    // Read as signed, the same four bytes would give -1.
    EXPECT_EQ(m.lastRelocateTime, 0xFFFFFFFFu);
    EXPECT_TRUE(m.hasInvited);
    EXPECT_EQ(m.firstChargeStatus, 3);
    EXPECT_EQ(m.bigMapScore, 4);
    EXPECT_EQ(m.hasTrusteeTimes, 5);
    EXPECT_EQ(m.lastLotteryResult, 6);
    EXPECT_EQ(m.lotteryLevel, 7);
    EXPECT_FALSE(m.hasBuyLottery);
    EXPECT_EQ(m.unreadReportCount, 9);
    EXPECT_TRUE(m.hasModifyRole);
    EXPECT_FALSE(m.hasModifyAccount);
    EXPECT_EQ(m.stonePercent, 50);
    EXPECT_EQ(m.vipExp, 1000);
    EXPECT_EQ(m.todayCanBuyPotionTimes, 2);
    EXPECT_EQ(m.lastStrengthTime, 100);
}

TEST(RoleMessageRead, NamePhysicalPowerAndVipReply) {
    // The zero count is the whole body, and it yields an empty name rather than a failure.
    EXPECT_EQ(readAs<RoleMessage>(ReplyCommand::CMD_S2C_RET_CHARNAME, {0x00}).roleName, "");
    EXPECT_EQ(readAs<RoleMessage>(ReplyCommand::CMD_S2C_RET_CHARNAME, {0x03, 0x41, 0x5F, 0x31}).roleName, "A_1");
    // The bytes FE FF form a signed 16-bit value, so physical power can be negative.
    EXPECT_EQ(readAs<protocol::role::BigmapOtherDataMessage>(ReplyCommand::CMD_S2C_REFESH_BIGMAP_OTHERDATA, {0xFE, 0xFF})
                  .physicalPower,
              -2);
    EXPECT_EQ(readAs<protocol::vip::VipMessage>(ReplyCommand::CMD_S2C_GET_VIP_GIFT_INFO, {0x03, 0, 0, 0}).level, 3);
    // The request for the gift info carries no body, although the same class reads one from the
    // reply.
    protocol::vip::VipMessage info(RequestCommand::CMD_C2S_GET_VIP_GIFT_INFO);
    EXPECT_EQ(info.size(), 0);
    EXPECT_TRUE(body(info).empty());
}

}  // namespace
