// Alliance records, member lists, list pages, requests and recharge data against byte vectors
// written from their layout tables.
#include <gtest/gtest.h>

#include "enum/AllianceModifyFlagEnum.h"
#include "enum/AllianceRefreshEnum.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/alliance/AllianceListMessage.h"
#include "protocol/alliance/AllianceMemberOperateMessage.h"
#include "protocol/alliance/AllianceMessage.h"
#include "protocol/alliance/AllianceRechargeMessage.h"
#include "protocol/alliance/AllianceRechargeRewardMessage.h"
#include "protocol/alliance/MemberListMessage.h"
#include "protocol/alliance/ModifyAllianceMessage.h"
#include "support/FakeWire.h"

using testsupport::Bytes;

namespace {

namespace pa = protocol::alliance;
using protocol::ReplyCommand;
using protocol::RequestCommand;

// Besides returning the body, this checks on each call that size() matches the bytes written, so
// the request tests do not repeat it. EXPECT is used because ASSERT cannot stand in a function
// that returns a value.
Bytes written(const protocol::IMessage& m) {
    rt::ByteArray out;
    m.write(out);
    EXPECT_EQ(static_cast<size_t>(m.size()), out.length()) << "declared size";
    return out.bytes();
}

// Passes the command to the constructor, since it selects the layout, and expects the body to be
// used up. A record read too short therefore fails here even when its fields look right. A body
// that is too short throws before the check.
template <class M>
M readAll(int command, const Bytes& body) {
    M m(command);
    rt::ByteArray in(body.data(), body.size());
    m.read(in);
    EXPECT_EQ(in.bytesAvailable(), 0u) << "whole body read";
    return m;
}

// Member of slot 3: id 1002, "Bo", senator, online, sex 1, head 7, cell (-2, 300).
const Bytes MEMBER_3{0x03, 0xEA, 0x03, 0x00, 0x00, 0x02, 'B', 'o', 0x02, 0x01, 0x01, 0x07, 0xFE, 0xFF, 0x2C, 0x01};

TEST(AllianceWireTest, OwnAllianceRefreshSections) {
    // Flag 0: one byte, nothing set.
    auto none = readAll<pa::AllianceMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD, {0x00});
    EXPECT_EQ(none.flag(), 0);
    EXPECT_FALSE(none.member);
    EXPECT_TRUE(none.name.empty());

    // BASE_INFO with id 0 or -1: three bytes.
    for (const Bytes& body : {Bytes{0x02, 0x00, 0x00}, Bytes{0x02, 0xFF, 0xFF}}) {
        // An id of 0 or -1 ends the section right after the id. If the reader went on to name and
        // icon, it would run out of bytes.
        auto out = readAll<pa::AllianceMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD, body);
        EXPECT_TRUE(out.hasUpdate(enums::AllianceRefreshEnum::BASE_INFO));
        EXPECT_TRUE(out.name.empty());
    }
    // The id is a signed 16-bit value, so FF FF comes back as -1 and not 65535.
    EXPECT_EQ(readAll<pa::AllianceMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD, {0x02, 0xFF, 0xFF}).id, -1);

    // Every section: id 12 "Hx" "d", icon 4, join 2; member of slot 3; two applicants; result.
    Bytes all{0x1E, 0x0C, 0x00, 0x02, 'H', 'x', 0x01, 'd', 0x04, 0x02};
    all.insert(all.end(), MEMBER_3.begin(), MEMBER_3.end());
    // An applicant is a four-byte id, a counted name and two 16-bit coordinates, nine bytes when
    // the name is empty. The list starts with its own count, 2.
    const Bytes rest{0x02, 0x10, 0x27, 0x00, 0x00, 0x01, 'A', 0x05, 0x00, 0x06, 0x00,  // 10000 "A" (5, 6)
                     0x11, 0x27, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,              // 10001 "" (0, 0)
                     0x10, 0x27, 0x00, 0x00, 0x01};                                    // 10000 accepted
    all.insert(all.end(), rest.begin(), rest.end());
    // 0x1E sets four section bits, and the sections follow one another without separators. A wrong
    // width in one of them would shift everything after it.
    auto full = readAll<pa::AllianceMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD, all);
    EXPECT_EQ(full.id, 12);
    EXPECT_EQ(full.name, "Hx");
    EXPECT_EQ(full.description, "d");
    EXPECT_EQ(full.icon, 4);
    EXPECT_EQ(full.joinConditionType, 2);
    // Fatal on failure, because the lines below dereference the pointer, which stays empty when
    // the section is absent.
    ASSERT_TRUE(full.member);
    EXPECT_EQ(full.member->index, 3);
    EXPECT_EQ(full.member->id, 1002);
    EXPECT_EQ(full.member->name, "Bo");
    EXPECT_EQ(full.member->job, 2);
    EXPECT_TRUE(full.member->isOnline);
    EXPECT_EQ(full.member->sex, 1);
    EXPECT_EQ(full.member->headID, 7);
    // The coordinates are signed and little-endian: FE FF is -2 and 2C 01 is 300.
    EXPECT_EQ(full.member->xpos, -2);
    EXPECT_EQ(full.member->ypos, 300);
    ASSERT_EQ(full.applyList.size(), 2u);
    EXPECT_TRUE(full.applyList[0]->isApplicant);
    EXPECT_EQ(full.applyList[0]->id, 10000);
    EXPECT_EQ(full.applyList[0]->name, "A");
    EXPECT_EQ(full.applyList[0]->xpos, 5);
    EXPECT_EQ(full.applyList[0]->ypos, 6);
    EXPECT_EQ(full.applyList[1]->id, 10001);
    // This id comes from the last section, the result of an application, and not from the list,
    // although it equals the first applicant's id.
    EXPECT_EQ(full.applicantID, 10000);
    EXPECT_TRUE(full.isAgree);

    // An emptied member slot: s8 index, u32 id 0, five bytes in all after the flag.
    auto emptied = readAll<pa::AllianceMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD,
                                                {0x04, 0xFB, 0x00, 0x00, 0x00, 0x00});
    ASSERT_TRUE(emptied.member);
    // The index is a signed byte, so 0xFB is -5. With id 0 the record ends after the id; name and
    // cell are not read.
    EXPECT_EQ(emptied.member->index, -5);
    EXPECT_EQ(emptied.member->id, 0);
    // A short body throws (the connection drops the message).
    pa::AllianceMessage cut(ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD);
    // The name count promises five bytes and one is there. The buffer is built by hand because the
    // exception has to come out of read itself.
    rt::ByteArray in(Bytes{0x02, 0x0C, 0x00, 0x05, 'H'});
    EXPECT_THROW(cut.read(in), rt::EofError);
}

TEST(AllianceWireTest, ListPagesAndFindRecords) {
    // allCount 300, count 0.
    auto empty = readAll<pa::AllianceListMessage>(ReplyCommand::CMD_S2C_RET_GUILD_LIST, {0x2C, 0x01, 0x00});
    // The total and the number of records on this page are separate values: 2C 01 is 300 in all,
    // and the zero after it says that none follow here.
    EXPECT_EQ(empty.allCount, 300);
    EXPECT_TRUE(empty.allianceList.empty());
    // Two records: id -1 read whole ("N", "", 9 members, icon 3, join 1, index 7), then id 0.
    auto page = readAll<pa::AllianceListMessage>(
        ReplyCommand::CMD_S2C_RET_GUILD_LIST,
        {0x02, 0x00, 0x02, 0xFF, 0xFF, 0x01, 'N', 0x00, 0x09, 0x03, 0x01, 0x07, 0x00, 0x00, 0x00});
    // The index takes two bytes, 07 00, so the last two zeros are the whole second record: an id
    // of 0 with nothing behind it. An id of -1 does not end a record here, unlike in the refresh
    // of the own alliance.
    EXPECT_EQ(page.allCount, 2);
    ASSERT_EQ(page.allianceList.size(), 2u);
    const auto& r = *page.allianceList[0];
    EXPECT_EQ(r.id, -1);
    EXPECT_EQ(r.name, "N");
    EXPECT_EQ(r.memberCount(), 9);
    EXPECT_EQ(r.icon, 3);
    EXPECT_EQ(r.joinConditionType, 1);
    EXPECT_EQ(r.index, 7);
    EXPECT_EQ(page.allianceList[1]->id, 0);
    EXPECT_EQ(page.allianceList[1]->memberCount(), 0);

    auto found = readAll<pa::AllianceMessage>(ReplyCommand::CMD_S2C_FIND_ONE_GUILD,
                                              {0x05, 0x00, 0x01, 'F', 0x01, 'x', 0x00, 0x01, 0x03, 0x00, 0x01});
    EXPECT_EQ(found.id, 5);
    EXPECT_EQ(found.description, "x");
    EXPECT_EQ(found.memberCount(), 0) << "a count of 0 and no member list";
    // The two-byte index 00 01 is 0x0100 = 256; a one-byte read would give 0 and leave a byte
    // over.
    EXPECT_EQ(found.index, 256);
    // An id of 0 ends the record after two bytes, as it does in a list page.
    EXPECT_EQ(readAll<pa::AllianceMessage>(ReplyCommand::CMD_S2C_FIND_ONE_GUILD, {0x00, 0x00}).id, 0);
}

TEST(AllianceWireTest, MemberListAndRechargeReplies) {
    Bytes body{0x02};
    body.insert(body.end(), MEMBER_3.begin(), MEMBER_3.end());
    // An empty slot is its index and a zero id, five bytes. It still counts as one of the two
    // members and stays in the list.
    body.insert(body.end(), {0x04, 0x00, 0x00, 0x00, 0x00});
    auto list = readAll<pa::MemberListMessage>(ReplyCommand::CMD_S2C_RET_GUILD_MEMBER_LIST, body);
    ASSERT_EQ(list.memberList.size(), 2u);
    EXPECT_EQ(list.memberList[0]->name, "Bo");
    EXPECT_EQ(list.memberList[1]->index, 4);
    EXPECT_EQ(list.memberList[1]->id, 0);

    auto recharge = readAll<pa::AllianceRechargeMessage>(ReplyCommand::CMD_S2C_GUILD_DIAMOND_COUNT,
                                                         {0x0A, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00});
    // Both values are four bytes wide, so swapped reads would go unnoticed by the length check;
    // the different numbers 10 and 256 reveal them.
    EXPECT_EQ(recharge.week, 10) << "the week comes first";
    EXPECT_EQ(recharge.total, 256);

    auto reward = readAll<pa::AllianceRechargeRewardMessage>(ReplyCommand::CMD_S2C_GUILD_CHARGE_REWARD,
                                                             {0x03, 0x02, 0x0B, 0x01, 0x0C, 0x00});
    EXPECT_EQ(reward.level, 3);
    // After the level and a count come pairs of reward and claimed flag, 0B 01 and 0C 00. They are
    // split into two lists in which the same position means the same reward.
    EXPECT_EQ(reward.rewardList, (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(reward.hasGet, (std::vector<bool>{true, false}));
}

TEST(AllianceWireTest, Requests) {
    // The order on the wire is name, description, icon, join condition and the auto-buy byte. The
    // name's two characters take six bytes, and that is the count.
    pa::AllianceMessage create(RequestCommand::CMD_C2S_ASK_CREATE_GUILD);
    create.name = "公会";
    create.icon = 2;
    create.joinConditionType = 3;
    EXPECT_EQ(written(create), (Bytes{0x06, 0xE5, 0x85, 0xAC, 0xE4, 0xBC, 0x9A, 0x00, 0x02, 0x03, 0x00}))
        << "empty description: a zero count, name bytes + 5";
    create.description = "ab";
    // With the description and this flag changed, the new text moves the icon and join bytes back
    // by two and the last byte turns to 1.
    create.autoBuy = true;
    EXPECT_EQ(written(create), (Bytes{0x06, 0xE5, 0x85, 0xAC, 0xE4, 0xBC, 0x9A, 0x02, 'a', 'b', 0x02, 0x03, 0x01}));

    pa::AllianceMessage join(RequestCommand::CMD_C2S_ASK_JOIN_GUILD);
    // A negative id shows the two-byte signed form: -2 goes out as FE FF.
    join.id = -2;
    EXPECT_EQ(written(join), (Bytes{0xFE, 0xFF}));
    pa::AllianceMessage find(RequestCommand::CMD_C2S_FIND_ONE_GUILD);
    find.name = "Hx";
    EXPECT_EQ(written(find), (Bytes{0x02, 'H', 'x'}));
    // A command the class does not carry: nothing, size 0.
    EXPECT_EQ(written(pa::AllianceMessage(RequestCommand::CMD_C2S_ASK_LEAVE_GUILD)), Bytes{});

    pa::AllianceListMessage page(RequestCommand::CMD_C2S_ASK_GUILD_LIST);
    // 260 is 0x0104, so the start index needs both of its bytes, 04 01, while the page length
    // takes one.
    page.startIndex = 260;
    page.count = 10;
    EXPECT_EQ(written(page), (Bytes{0x04, 0x01, 0x0A}));

    using F = enums::AllianceModifyFlagEnum;
    // The flag byte leads the body and decides which fields follow. The combined case shows that
    // their order is fixed: icon, description, join type.
    struct ModifyCase {
        int32_t flag;
        Bytes bytes;
    };
    for (const auto& c : std::vector<ModifyCase>{
             {F::MODIFY_JOIN_TYPE, {0x04, 0x03}},
             {F::MODIFY_ICON, {0x01, 0x06}},
             {F::MODIFY_DESC, {0x02, 0x02, 'h', 'i'}},
             {F::MODIFY_ICON | F::MODIFY_DESC | F::MODIFY_JOIN_TYPE, {0x07, 0x06, 0x02, 'h', 'i', 0x03}},
         }) {
        pa::ModifyAllianceMessage modify(RequestCommand::CMD_C2S_RET_CHANGE_GUILD);
        // Each case fills all three fields and varies the flag alone, so a field missing from the
        // bytes was left out because of its bit.
        modify.flag = c.flag;
        modify.icon = 6;
        modify.desc = "hi";
        modify.joinType = 3;
        EXPECT_EQ(written(modify), c.bytes) << "flag " << c.flag;
    }

    // The player id 1002 goes out as EA 03 00 00. Only the apply and upgrade commands add the
    // agree byte; transfer and kick send the id alone.
    struct OperateCase {
        int command;
        Bytes bytes;
    };
    for (const auto& c : std::vector<OperateCase>{
             {RequestCommand::CMD_C2S_PROCESS_GUILD_APPLY, {0xEA, 0x03, 0x00, 0x00, 0x01}},
             {RequestCommand::CMD_C2S_ASK_UPGRADE_PLAYER, {0xEA, 0x03, 0x00, 0x00, 0x01}},
             {RequestCommand::CMD_C2S_ASK_TRANSFER, {0xEA, 0x03, 0x00, 0x00}},
             {RequestCommand::CMD_C2S_ASK_KICK_PLAYER, {0xEA, 0x03, 0x00, 0x00}},
             {RequestCommand::CMD_C2S_FIND_ONE_GUILD, {}},
         }) {
        pa::AllianceMemberOperateMessage operate(c.command);
        operate.playerID = 1002;
        // Set for every command, so its absence from the transfer and kick bodies comes from the
        // command and not from a default value.
        operate.isAgree = true;
        EXPECT_EQ(written(operate), c.bytes) << "command " << c.command;
    }

    // The claim sends just the one-byte index; the level and lists that the same class reads from
    // a reply are not written.
    pa::AllianceRechargeRewardMessage claim(RequestCommand::CMD_C2S_RECV_RECHARGE_GUILD_REWARD);
    claim.index = 2;
    EXPECT_EQ(written(claim), Bytes{0x02});
}

}  // namespace
