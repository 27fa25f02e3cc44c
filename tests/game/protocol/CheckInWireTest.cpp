// The check-in and login-streak message against byte vectors written from its layout table: each
// command's body, and nothing read or written under any other command.
#include <gtest/gtest.h>

#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/duty/DailyRewardMessage.h"
#include "support/FakeWire.h"

using protocol::ReplyCommand;
using protocol::RequestCommand;
using protocol::duty::DailyRewardMessage;
using testsupport::Bytes;

namespace {

// Compares size() with the bytes really written. A failed comparison is recorded and the bytes are
// still returned.
Bytes written(const DailyRewardMessage& m) {
    rt::ByteArray out;
    m.write(out);
    EXPECT_EQ(static_cast<size_t>(m.size()), out.length()) << "declared size";
    return out.bytes();
}

// `type` and the index are set in all four rows, so a field leaking into another command's body
// would show. The second row has index 4 and still expects the lone 0x00 of its flag.
TEST(CheckInWireTest, RequestsByCommand) {
    struct Case {
        int command;
        bool type;
        int32_t index;
        Bytes body;
    };
    const Case cases[] = {
        {RequestCommand::CMS_C2S_GET_MONTHLY_REWARD, true, 0, {0x01}},
        {RequestCommand::CMS_C2S_GET_MONTHLY_REWARD, false, 4, {0x00}},
        {RequestCommand::CMS_C2S_GET_EVERYFIVEDAY_REWARD, true, 4, {0x04}},
        {RequestCommand::CMD_C2S_GET_DAILYREWARD, true, 4, {}},
    };
    for (const auto& c : cases) {
        DailyRewardMessage m(c.command);
        m.type = c.type;
        m.fiveDaysGet = c.index;
        EXPECT_EQ(written(m), c.body) << c.command;
    }
}

TEST(CheckInWireTest, RepliesByCommand) {
    // The same four bytes serve three commands, and the bytes left over show how many each one
    // takes: three, one or none. The last byte, 0x99, belongs to no layout.
    const Bytes body{0x02, 0x1F, 0x15, 0x99};
    {
        DailyRewardMessage m(ReplyCommand::CMS_S2C_MONTHLY_CHECKIN);
        rt::ByteArray in(body.data(), body.size());
        m.read(in);
        EXPECT_EQ(m.monthlyRecheck, 2u);
        EXPECT_EQ(m.checkDays, 31);
        EXPECT_EQ(m.fiveDaysGet, 0x15);
        EXPECT_EQ(in.bytesAvailable(), 1u);
    }
    {
        DailyRewardMessage m(ReplyCommand::CMD_S2C_DAILYREWARD);
        rt::ByteArray in(body.data(), body.size());
        m.read(in);
        EXPECT_EQ(m.day, 2);
        // 0x1F stands next in the body, so a 0 here shows that the daily reply stopped after its
        // first byte.
        EXPECT_EQ(m.checkDays, 0);
        EXPECT_EQ(in.bytesAvailable(), 3u);
    }
    {
        DailyRewardMessage m(ReplyCommand::CMD_S2C_GET_DAILYREWARD_OK);
        rt::ByteArray in(body.data(), body.size());
        m.read(in);
        EXPECT_EQ(in.bytesAvailable(), 4u);
        EXPECT_EQ(m.size(), 0);
    }
    // A check-in body one byte short runs out.
    DailyRewardMessage m(ReplyCommand::CMS_S2C_MONTHLY_CHECKIN);
    // Two of the three bytes are given, so the first two fields can be read and the third throws.
    rt::ByteArray in(body.data(), 2);
    EXPECT_THROW(m.read(in), rt::EofError);
}

}  // namespace
