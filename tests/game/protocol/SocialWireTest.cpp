// Player look-ups, chat lines, friend lists and invitation codes against byte vectors written from
// their layout tables.
#include <gtest/gtest.h>

#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/social/ChatMessage.h"
#include "protocol/social/FriendMessage.h"
#include "protocol/social/InviteCodeRewardMessage.h"
#include "protocol/social/InviteFriendMessage.h"
#include "protocol/social/PlayerMessage.h"
#include "support/FakeWire.h"

using testsupport::Bytes;

namespace {

namespace ps = protocol::social;
using protocol::ReplyCommand;
using protocol::RequestCommand;

// Serialises a message and checks on the way that size() equals the number of bytes really
// written. Every request test that goes through here therefore covers both.
Bytes written(const protocol::IMessage& m) {
    rt::ByteArray out;
    m.write(out);
    EXPECT_EQ(static_cast<size_t>(m.size()), out.length()) << "declared size";
    return out.bytes();
}

// Reads a body into a message built for the given command and checks how many bytes stay unread.
// The default of zero makes a reader that stops early fail; a test passes another number only when
// a rest is expected.
template <class M>
M readAll(int command, const Bytes& body, size_t left = 0) {
    M m(command);
    rt::ByteArray in(body.data(), body.size());
    m.read(in);
    EXPECT_EQ(in.bytesAvailable(), left);
    return m;
}

class SocialWireTest : public testsupport::RuntimeTest {};

TEST_F(SocialWireTest, LookUpRequestsAndReplies) {
    // The command given to the constructor picks the layout: this one writes the id, the by-name
    // command below writes the name instead. In both requests the flags come last, while in the
    // replies they come first.
    ps::PlayerMessage byID(RequestCommand::CMD_C2S_REQ_PALAY_INFO);
    byID.id = 52;
    byID.flags = 1;
    EXPECT_EQ(written(byID), (Bytes{0x34, 0x00, 0x00, 0x00, 0x01}));
    ps::PlayerMessage byName(RequestCommand::CMD_C2S_REQ_PALAY_INFO_BYNAME);
    byName.setName("Bo");
    byName.flags = 1;
    EXPECT_EQ(written(byName), (Bytes{0x02, 'B', 'o', 0x01}));

    // By id: flags 1, id 0xFFFFFFFE (held as -2), valid, sex 1, head 7, "Al".
    auto a = readAll<ps::PlayerMessage>(ReplyCommand::CMD_S2C_REQ_PALAY_INFO,
                                        {0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x01, 0x01, 0x07, 0x02, 'A', 'l'});
    EXPECT_EQ(a.id, -2);
    EXPECT_TRUE(a.isValid);
    ASSERT_TRUE(a.baseInfo);
    EXPECT_EQ(a.baseInfo->sex, 1);
    EXPECT_EQ(a.baseInfo->head, 7);
    EXPECT_EQ(a.baseInfo->name, "Al");
    // Invalid: nothing follows.
    auto b = readAll<ps::PlayerMessage>(ReplyCommand::CMD_S2C_REQ_PALAY_INFO, {0x01, 0x09, 0x00, 0x00, 0x00, 0x00});
    // When the valid byte is 0 the message ends there and baseInfo stays null, so isValid or the
    // pointer has to be checked before use.
    EXPECT_FALSE(b.isValid);
    EXPECT_FALSE(b.baseInfo);
    // By name: the name as asked, then the base section lends the found id.
    auto c = readAll<ps::PlayerMessage>(ReplyCommand::CMD_S2C_REQ_PALAY_INFO_BY_NAME,
                                        {0x01, 0x02, 'b', 'o', 0x01, 0x00, 0x03, 0x2A, 0x00, 0x00, 0x00, 0x02, 'B', 'o'});
    EXPECT_EQ(c.name(), "bo");
    // The reply by name has no id next to the name asked for. The 42 (0x2A) stands inside the base
    // section, between head and name, and is copied to the message. The name as asked and the name
    // found are kept apart, "bo" and "Bo".
    EXPECT_EQ(c.id, 42);
    ASSERT_TRUE(c.baseInfo);
    EXPECT_EQ(c.baseInfo->name, "Bo");
    EXPECT_EQ(c.baseInfo->head, 3);
    // Sections of other flags are left to the framing.
    auto d = readAll<ps::PlayerMessage>(ReplyCommand::CMD_S2C_REQ_PALAY_INFO, {0x03, 0x05, 0x00, 0x00, 0x00, 0x01, 0x00,
                                                                               0x01, 0x00, 0xAA, 0xBB}, 2);
    // Flags 0x03 announce the base section and a second one. Only the first is read, so 0xAA and
    // 0xBB remain, and the empty name is a count of zero, not a missing section.
    EXPECT_EQ(d.baseInfo->name, "");
}

// Only the whisper channel, 2, carries a target id, in requests and replies alike. A reader that
// always expected it would take the time for the target on world lines.
TEST_F(SocialWireTest, ChatLines) {
    ps::ChatMessage whisper(RequestCommand::CMD_C2S_TALK);
    whisper.channel = 2;
    whisper.targetID = 9;
    whisper.content = "abc";
    EXPECT_EQ(written(whisper), (Bytes{0x02, 0x09, 0x00, 0x00, 0x00, 0x03, 0x61, 0x62, 0x63}));
    // The channel is left at its default, which goes out as 0.
    ps::ChatMessage world(RequestCommand::CMD_C2S_TALK);
    world.content = "abc";
    EXPECT_EQ(written(world), (Bytes{0x00, 0x03, 0x61, 0x62, 0x63}));

    struct Case {
        const char* what;
        Bytes body;
        int32_t channel, sender, target, time, x, y;
        std::string content;
    };
    // Replies start with the sender's position as two signed 16-bit values, so 0xFFFF is -1 and
    // 0x2C, 0x01 is 300. Channel, sender, target if present, time and text follow.
    const Case cases[] = {
        {"world at (-1, 300)", {0xFF, 0xFF, 0x2C, 0x01, 0x00, 0x07, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x02, 'h', 'i'},
         0, 7, 0, 16, -1, 300, "hi"},
        {"whisper carries its target",
         {0x01, 0x00, 0x02, 0x00, 0x02, 0x07, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00},
         2, 7, 9, 16, 1, 2, ""},
    };
    for (const Case& c : cases) {
        auto m = readAll<ps::ChatMessage>(ReplyCommand::CMD_S2C_TALK, c.body);
        EXPECT_EQ(m.channel, c.channel) << c.what;
        EXPECT_EQ(m.senderID, c.sender) << c.what;
        EXPECT_EQ(m.targetID, c.target) << c.what;
        EXPECT_EQ(m.time, c.time) << c.what;
        EXPECT_EQ(m.senderX, c.x) << c.what;
        EXPECT_EQ(m.senderY, c.y) << c.what;
        EXPECT_EQ(m.content, c.content) << c.what;
    }
}

TEST_F(SocialWireTest, FriendListRecords) {
    // Slot 3 empty (id 0, 5 bytes with its slot); slot 4 id -1 empty; slot 1: id 300, head 2, sex 1,
    // level 9, online, rank 258, "Al", guild -1 and no guild name; slot 0: id 5, guild 7 "Ox".
    const Bytes body{0x04,
                     0x03, 0x00, 0x00, 0x00, 0x00,
                     0x04, 0xFF, 0xFF, 0xFF, 0xFF,
                     0x01, 0x2C, 0x01, 0x00, 0x00, 0x02, 0x01, 0x09, 0x01, 0x02, 0x01, 0x02, 'A', 'l', 0xFF, 0xFF,
                     0x00, 0x05, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 'C', 0x07, 0x00, 0x02, 'O', 'x'};
    // An empty record ends after its id. If the reader took even one byte more for slots 3 or 4,
    // the records after them would shift and the check for no bytes left over would fail.
    auto m = readAll<ps::FriendMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_FRIEND, body);
    ASSERT_EQ(m.friends.size(), 4u);
    // The entries keep the order of the wire and carry their slot number with them, so the
    // position in the list is not the slot.
    EXPECT_EQ(m.friends[0].first, 3);
    EXPECT_TRUE(m.friends[0].second.isEmpty());
    EXPECT_TRUE(m.friends[1].second.isEmpty());
    const auto& al = m.friends[2].second;
    EXPECT_EQ(al.id, 300);
    EXPECT_EQ(al.headID, 2);
    EXPECT_EQ(al.sex, 1);
    EXPECT_EQ(al.level, 9);
    EXPECT_TRUE(al.isOnline);
    EXPECT_EQ(al.rank, 258);
    EXPECT_EQ(al.name, "Al");
    // A guild id of -1 means that no name count follows, so the next byte already belongs to the
    // next record.
    EXPECT_EQ(al.guildID, -1);
    EXPECT_EQ(al.guildName, "");
    EXPECT_EQ(m.friends[3].second.guildID, 7);
    EXPECT_EQ(m.friends[3].second.guildName, "Ox");

    ps::FriendDetailMessage add(RequestCommand::CMD_C2S_ADD_FRIEND);
    add.id = 300;
    EXPECT_EQ(written(add), (Bytes{0x2C, 0x01, 0x00, 0x00}));
    ps::FriendDetailMessage del(RequestCommand::CMD_C2S_DEL_FRIEND);
    del.id = 0x0103;
    // The delete request has a single byte for the id, so 0x0103 goes out as 0x03. The add request
    // above sends all four bytes.
    EXPECT_EQ(written(del), (Bytes{0x03}));
}

TEST_F(SocialWireTest, InvitationCodes) {
    // The code ends at its first zero byte.
    auto code = readAll<ps::InviteFriendMessage>(ReplyCommand::CMD_S2C_SEND_INVITATION_CODE,
                                                 {'A', 'B', 'C', '1', '2', '3', 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    // The field is twelve bytes wide; the six zero bytes that fill it up are consumed but do not
    // become part of the text.
    EXPECT_EQ(code.code, "ABC123");
    ps::InviteFriendMessage check(RequestCommand::CMD_C2S_CHECK_INVITATION_CODE);
    check.code = "邀请码ABCDEF";  // three CJK characters of two GB2312 bytes, six ASCII letters
    EXPECT_TRUE(ps::InviteFriendMessage::fits(check.code));
    // 3 * 2 + 6 = 12 bytes, filling the field exactly with no count byte in front. The text is
    // held as UTF-8 and converted to GB2312 when written; in UTF-8 it would take 15 bytes.
    EXPECT_EQ(written(check), (Bytes{0xD1, 0xFB, 0xC7, 0xEB, 0xC2, 0xEB, 'A', 'B', 'C', 'D', 'E', 'F'}));
    // Both directions are refused: three bytes are too few, and the code with one more letter
    // below makes 13, which is too many.
    EXPECT_FALSE(ps::InviteFriendMessage::fits("ABC"));
    EXPECT_FALSE(ps::InviteFriendMessage::fits("邀请码ABCDEFG"));

    // One byte says whether the player is the inviter, then the reward follows as a four-byte
    // integer.
    auto reward = readAll<ps::InviteCodeRewardMessage>(ReplyCommand::CMD_S2C_INVITATION_CODE_REWARD,
                                                       {0x01, 0x0A, 0x00, 0x00, 0x00});
    EXPECT_TRUE(reward.isInviter);
    EXPECT_EQ(reward.inviterCodeReward, 10);
}

}  // namespace
