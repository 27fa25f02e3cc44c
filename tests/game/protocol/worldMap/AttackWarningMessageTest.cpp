// The three wire forms of an attack warning, from bytes written out by hand.
#include <gtest/gtest.h>

#include <vector>

#include "model/global/ServerTimeData.h"
#include "protocol/ReplyCommand.h"
#include "protocol/worldMap/AttackWarningMessage.h"
#include "support/TestEnv.h"

using model::global::ServerTimeData;
using protocol::ReplyCommand;
using protocol::worldMap::AttackWarningMessage;
using Bytes = std::vector<uint8_t>;

namespace {

// Sets a known server time for each test, since reading a warning turns the seconds left into a
// point in time.
class AttackWarningMessageTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ServerTimeData::updateServerTime(1'000'000);
    }
    // Builds the message for the command, because the command alone decides which of the three
    // layouts is read. The number of unread bytes is handed back only if the caller passes a place
    // for it.
    AttackWarningMessage read(int command, const Bytes& body, size_t* left = nullptr) {
        AttackWarningMessage m(command);
        rt::ByteArray in(body);
        m.read(in);
        if (left) *left = in.bytesAvailable();
        return m;
    }
};

TEST_F(AttackWarningMessageTest, SingleWarningPutsTheLeaveTimeFirstAndWorksOutTheArrival) {
    size_t left = 0;
    auto m = read(ReplyCommand::CMD_S2C_BIGMAP_WARNING,
                  {0x10, 0x27, 0x00, 0x00,   // leaveTime 10000
                   0x3D, 0x00, 0x00, 0x00,   // 61 s to arrival
                   0x07, 0x00, 0x00, 0x00,   // attacker 7
                   0x0C, 0x00, 0x00, 0x00,   // x 12
                   0x28, 0x00, 0x00, 0x00,   // y 40
                   0x03, 'a', 'b', 'c'},     // name "abc"
                  &left);
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(m.leaveTime, 10000);
    EXPECT_EQ(m.attackerID, 7);
    EXPECT_EQ(m.attackerX, 12);
    EXPECT_EQ(m.attackerY, 40);
    EXPECT_EQ(m.attackerName, "abc");
    // This form has no byte for a retreat, so the flag keeps its default.
    EXPECT_FALSE(m.enemyIsRetreated);
    // The wire holds a duration of 61 seconds; the message keeps the server time at which it runs
    // out.
    EXPECT_EQ(m.reachTime, ServerTimeData::currentSeverSeconds() + 61);
}

TEST_F(AttackWarningMessageTest, ListEntryPutsTheAttackerFirstAndCarriesNoName) {
    size_t left = 0;
    auto m = read(ReplyCommand::CMD_S2C_WARNING_LIST,
                  {0x09, 0x00, 0x00, 0x00,   // attacker 9
                   0x10, 0x27, 0x00, 0x00,   // leaveTime 10000
                   0x01,                     // retreated
                   0x03, 0x00, 0x00, 0x00,   // x 3
                   0x04, 0x00, 0x00, 0x00,   // y 4
                   0x5A, 0x00, 0x00, 0x00,   // 90 s to arrival
                   0xAA},                    // the next entry's first byte
                  &left);
    // 4 + 4 + 1 + 4 + 4 + 4 = 21. Reading has to stop exactly there, since the entries of a list
    // follow each other without a length of their own.
    EXPECT_EQ(left, 1u);  // 21 bytes per entry
    EXPECT_EQ(m.attackerID, 9);
    EXPECT_EQ(m.leaveTime, 10000);
    EXPECT_TRUE(m.enemyIsRetreated);
    EXPECT_EQ(m.attackerX, 3);
    EXPECT_EQ(m.attackerY, 4);
    EXPECT_TRUE(m.attackerName.empty());
    EXPECT_EQ(m.reachTime, ServerTimeData::currentSeverSeconds() + 90);
}

TEST_F(AttackWarningMessageTest, CancelCarriesOnlyThePair) {
    size_t left = 0;
    auto m = read(ReplyCommand::CMD_S2C_ATTACK_BIGMAP_CANCEL, {0x10, 0x27, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}, &left);
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(m.leaveTime, 10000);
    // The attacker id is signed, so four 0xFF bytes give -1.
    EXPECT_EQ(m.attackerID, -1);
    // Built for another command on purpose: a cancel must match the warning it ends, so the
    // comparison looks at leave time and attacker id and not at the command.
    AttackWarningMessage same(ReplyCommand::CMD_S2C_BIGMAP_WARNING);
    same.leaveTime = 10000;
    same.attackerID = -1;
    EXPECT_TRUE(m.sameWarning(same));
    // One second of difference in the leave time makes it another warning, even from the same
    // attacker.
    same.leaveTime = 10001;
    EXPECT_FALSE(m.sameWarning(same));
}

TEST_F(AttackWarningMessageTest, ShortBodiesEndInTheReadersEofError) {
    struct Case {
        int command;
        Bytes body;
    };
    // Each body ends inside a different part: before the name count, inside a name that announces
    // five bytes and has one, and one byte short of the 8-byte cancel and of the 21-byte list
    // entry.
    const Case cases[] = {
        {ReplyCommand::CMD_S2C_BIGMAP_WARNING, Bytes(20, 0)},                       // no name count
        {ReplyCommand::CMD_S2C_BIGMAP_WARNING, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 'a'}},
        {ReplyCommand::CMD_S2C_ATTACK_BIGMAP_CANCEL, Bytes(7, 0)},
        {ReplyCommand::CMD_S2C_WARNING_LIST, Bytes(20, 0)},
    };
    for (const Case& c : cases) {
        AttackWarningMessage m(c.command);
        rt::ByteArray in(c.body);
        // The error leaves read() instead of being swallowed, so whoever calls it has to deal with
        // it and must not use the half-filled message.
        EXPECT_THROW(m.read(in), rt::EofError) << c.command << " with " << c.body.size() << " bytes";
    }
}

}  // namespace
