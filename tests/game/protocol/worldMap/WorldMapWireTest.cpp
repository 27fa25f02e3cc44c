// The world map's cell records, cell lists, warning list, army orders and boat resources against
// byte vectors written from the layout tables.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ByteArray.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/cardBattle/BattleEndMessage.h"
#include "protocol/worldMap/AttackWarningListMessage.h"
#include "protocol/worldMap/CollectMineralMessage.h"
#include "protocol/worldMap/WorldMapAttackMessage.h"
#include "protocol/worldMap/WorldMapMessage.h"
#include "protocol/worldMap/WorldMapNodeMessage.h"
#include "protocol/worldMap/WorldMapRetreatMessage.h"

using protocol::ReplyCommand;
using protocol::RequestCommand;
using namespace protocol::worldMap;
using Bytes = std::vector<uint8_t>;

namespace {

// Joins the pieces in the order given. In a call such as cat({{0x02}, CITY}) the inner {0x02} is a
// vector holding the one byte 2, not a vector of length 2, because list initialization prefers the
// element list.
Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Works through the message interface alone, so one helper serves the cell, list and army
// messages. The bytes are copied out before the local buffer dies.
Bytes written(const protocol::IMessage& m) {
    rt::ByteArray out;
    m.write(out);
    return Bytes(out.data(), out.data() + out.length());
}

// The command goes in at construction because it selects the layout that read follows. left
// receives the number of unread bytes; when read throws, it keeps its old value, so the refusal
// checks pass no pointer.
template <class M>
M readAs(int command, const Bytes& body, size_t* left = nullptr) {
    M m(command);
    rt::ByteArray in(body);
    m.read(in);
    if (left) *left = in.bytesAvailable();
    return m;
}

// An occupied city at (1, 1), u16 player id, alliance badge 5; level 12, player 1000 "abc_12",
// alliance 7 "Ally", protected since second 10000.
const Bytes CITY = {0x01, 0x02, 0x04, 0x16, 0x0C, 0xE8, 0x03, 0x06, 'a', 'b', 'c', '_', '1', '2',
                    0x07, 0x00, 0x04, 'A', 'l', 'l', 'y', 0x10, 0x27, 0x00, 0x00};
// The city detail's tail: head 3, food 500, stone 600, gold 700, defence 80.
const Bytes CITY_TAIL = {0x03, 0xF4, 0x01, 0x00, 0x00, 0x58, 0x02, 0x00, 0x00,
                         0xBC, 0x02, 0x00, 0x00, 0x50, 0x00, 0x00, 0x00};
// A resource cell at (3, 4), held by player 1000 (u32 id) "z" of an alliance with badge 3;
// level byte 0; resource type 2.
const Bytes RESOURCE = {0x03, 0x08, 0x1C, 0x0E, 0x00, 0xE8, 0x03, 0x00, 0x00, 0x01, 'z', 0x02};
// The resource detail's tail: defence 50, 9000 left.
const Bytes RESOURCE_TAIL = {0x32, 0x00, 0x00, 0x00, 0x28, 0x23, 0x00, 0x00};

TEST(WorldMapWire, OccupiedCityInAListCarriesNoDetail) {
    // Starting at 99 means the check for 0 can pass only if readAs stored a count, and 0 then
    // proves that the record was consumed to its last byte.
    size_t left = 99;
    auto m = readAs<WorldMapNodeMessage>(ReplyCommand::CMD_S2C_BIGMAP_GRIDNODE_ONE, CITY, &left);
    EXPECT_EQ(left, 0u);
    // The coordinates are packed lowest bits first, nine bits each. CITY starts 0x01, 0x02, which
    // is 0x0201: the low nine bits give x = 1, and the next nine, reaching into the low two bits
    // of the third byte, give y = 1.
    EXPECT_EQ(m.x, 1);
    EXPECT_EQ(m.y, 1);
    EXPECT_FALSE(m.isResource);
    EXPECT_EQ(m.cityLevel, 12);
    // The id is little-endian: 0xE8, 0x03 is 0x03E8 = 1000. It takes two bytes here and four in
    // RESOURCE, so a wrong width would shift the name and everything after it.
    EXPECT_EQ(m.playerID, 1000);
    EXPECT_EQ(m.playerName, "abc_12");
    // The badge sits above the low two bits of the fourth byte: 0x16 >> 2 = 5.
    EXPECT_EQ(m.allianceIcon, 5);
    EXPECT_EQ(m.allianceID, 7);
    EXPECT_EQ(m.allianceName, "Ally");
    EXPECT_EQ(m.protectTime, 10000);
    // The list form ends at the protection time, so fields that come from the detail tail stay at
    // zero.
    EXPECT_EQ(m.playerHead, 0);
    EXPECT_EQ(m.defenseUnitCount, 0u);
}

TEST(WorldMapWire, CityDetailAddsHeadStocksAndDefence) {
    size_t left = 99;
    // The cell bytes are the same as in the list; the detail command makes read go on for 17 more,
    // one head byte and four u32 values. For food, 0xF4, 0x01 is 0x01F4 = 500.
    auto m = readAs<WorldMapNodeMessage>(ReplyCommand::CMD_S2C_ONE_GRIDNODE, cat({CITY, CITY_TAIL}), &left);
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(m.playerName, "abc_12");
    EXPECT_EQ(m.playerHead, 3);
    EXPECT_EQ(m.food, 500);
    EXPECT_EQ(m.stone, 600);
    EXPECT_EQ(m.gold, 700);
    EXPECT_EQ(m.defenseUnitCount, 80u);
}

TEST(WorldMapWire, ResourceCellCarriesDefenceAndRemainderOnlyInItsDetail) {
    size_t left = 99;
    auto listed = readAs<WorldMapNodeMessage>(ReplyCommand::CMD_S2C_BIGMAP_GRIDNODE_ONE, RESOURCE, &left);
    EXPECT_EQ(left, 0u);
    EXPECT_TRUE(listed.isResource);
    EXPECT_EQ(listed.x, 3);
    EXPECT_EQ(listed.y, 4);
    EXPECT_EQ(listed.playerID, 1000);
    EXPECT_EQ(listed.playerName, "z");
    EXPECT_EQ(listed.resourceType, 2);
    EXPECT_EQ(listed.cityLevel, 0);
    // The badge bits are in the record, 0x0E >> 2 = 3, yet the list form reports 0. The detail
    // read of the same bytes further down reports 3.
    EXPECT_EQ(listed.allianceIcon, 0);
    EXPECT_EQ(listed.remainResource, 0u);

    auto detail = readAs<WorldMapNodeMessage>(ReplyCommand::CMD_S2C_ONE_DETAIL_RESPOS, cat({RESOURCE, RESOURCE_TAIL}), &left);
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(detail.defenseUnitCount, 50u);
    EXPECT_EQ(detail.remainResource, 9000u);
    EXPECT_EQ(detail.allianceIcon, 3);
}

// Bit 0x04 of the third byte is set in the occupied cells and clear on empty ground, where the
// record stops after its fifth byte with no id, name or time. 0x05, 0x04 is 0x0405, so x = 5 and y
// = 0x0405 >> 9 = 2.
TEST(WorldMapWire, EmptyGroundIsFiveBytesAndAnAllOnesIdReadsMinusOne) {
    size_t left = 99;
    // (5, 2), level byte 9 ignored on empty ground.
    auto ground = readAs<WorldMapNodeMessage>(ReplyCommand::CMD_S2C_BIGMAP_GRIDNODE_ONE,
                                              {0x05, 0x04, 0x00, 0x00, 0x09}, &left);
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(ground.x, 5);
    EXPECT_EQ(ground.y, 2);
    EXPECT_EQ(ground.cityLevel, 0);
    EXPECT_EQ(ground.playerID, 0);

    // A city at (511, 511) with a u32 id of all ones, no alliance, empty name.
    auto far = readAs<WorldMapNodeMessage>(ReplyCommand::CMD_S2C_BIGMAP_GRIDNODE_ONE,
                                           {0xFF, 0xFF, 0x17, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0, 0, 0, 0}, &left);
    EXPECT_EQ(left, 0u);
    // Both coordinates are at their nine-bit maximum: 0xFF, 0xFF and the low two bits of 0x17 make
    // eighteen ones. The rest of 0x17 marks an occupied cell with a four-byte id, and an id of all
    // ones has to come out as -1.
    EXPECT_EQ(far.x, 511);
    EXPECT_EQ(far.y, 511);
    EXPECT_EQ(far.playerID, -1);
}

TEST(WorldMapWire, ListReadsEachRecordUnderItsOwnCommandAndRefusesShortBodies) {
    size_t left = 99;
    // The first byte counts the records. The city takes 25 bytes and the resource 12, so the
    // second is found only if the first is read to its exact end, without a detail tail.
    auto list = readAs<WorldMapMessage>(ReplyCommand::CMD_S2C_BIGMAP_GRIDNODE_RAND,
                                        cat({{0x02}, CITY, RESOURCE}), &left);
    EXPECT_EQ(left, 0u);
    ASSERT_EQ(list.nodeList.size(), 2u);
    EXPECT_EQ(list.nodeList[0]->playerName, "abc_12");
    EXPECT_EQ(list.nodeList[1]->resourceType, 2);
    // A count of zero is a valid empty list, unlike the body without a count byte below, which is
    // refused.
    EXPECT_EQ(readAs<WorldMapMessage>(ReplyCommand::CMD_S2C_BIGMAP_GRIDNODE_ONE, {0x00}).nodeList.size(), 0u);

    // Each refused whole (the connection drops the message).
    const struct {
        const char* what;
        bool list;
        int command;
        Bytes body;
    } refused[] = {
        {"count past the body", true, ReplyCommand::CMD_S2C_BIGMAP_GRIDNODE_ONE, cat({{0x03}, CITY, RESOURCE})},
        {"name past the body", true, ReplyCommand::CMD_S2C_BIGMAP_GRIDNODE_ONE,
         {0x01, 0x01, 0x02, 0x04, 0x00, 0x01, 0xE8, 0x03, 0x09, 'a'}},
        {"no body", true, ReplyCommand::CMD_S2C_BIGMAP_GRIDNODE_ONE, {}},
        {"city detail tail cut", false, ReplyCommand::CMD_S2C_ONE_GRIDNODE, cat({CITY, {0x03}})},
        {"resource detail tail missing", false, ReplyCommand::CMD_S2C_ONE_DETAIL_RESPOS, RESOURCE},
    };
    // The bodies break off at different depths: a count of 3 with two records, a name length of 9
    // with one byte left, no count at all, and detail tails cut or absent. RESOURCE alone is
    // complete in a list but too short under the detail command.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        if (c.list)
            EXPECT_THROW(readAs<WorldMapMessage>(c.command, c.body), rt::EofError);
        else
            EXPECT_THROW(readAs<WorldMapNodeMessage>(c.command, c.body), rt::EofError);
    }
}

// One class serves several layouts, and the command decides which constructor arguments are sent.
// In the packed form, 3 | 4 << 9 = 0x0803 goes out as 0x03, 0x08, and player 1000 only sets bit
// 0x04 of the third byte. The other forms that name a cell send x and y as u16, with the u32 id or
// the army byte added where the command needs them.
TEST(WorldMapWire, RequestsNamingACell) {
    const struct {
        int command;
        int playerID;
        int army;
        Bytes body;
    } cases[] = {
        {RequestCommand::CMD_C2S_GET_BIGMAP_GRIDNODE_ONE, 1000, 0, {0x03, 0x08, 0x04, 0x00, 0x00}},
        {RequestCommand::CMD_C2S_GET_BIGMAP_GRIDNODE_ONE, 0, 0, {0x03, 0x08, 0x00, 0x00, 0x00}},
        {RequestCommand::CMD_C2S_GET_ONE_GRIDNODE, 1000, 0, {0x03, 0x00, 0x04, 0x00, 0xE8, 0x03, 0x00, 0x00}},
        {RequestCommand::CMD_C2S_ATTACK_BIGMAP_POS, 1000, 2, {0x03, 0x00, 0x04, 0x00, 0xE8, 0x03, 0x00, 0x00, 0x02}},
        {RequestCommand::CMD_C2S_ATTACK_RES_POS, 1000, 2, {0x03, 0x00, 0x04, 0x00, 0x02}},
        {RequestCommand::CMD_C2S_CHANGE_BIGMAP_POS, 1000, 2, {0x03, 0x00, 0x04, 0x00}},
        {RequestCommand::CMD_C2S_GET_DETAIL_RES_POS, 1000, 2, {0x03, 0x00, 0x04, 0x00}},
        {RequestCommand::CMD_C2S_COLLECT_MINERAL_RESOURCE, 1000, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        WorldMapNodeMessage m(c.command, 3, 4, c.playerID, c.army);
        EXPECT_EQ(written(m), c.body);
        // size() must agree with write for each command, down to the collect request, where both
        // are zero.
        EXPECT_EQ(m.size(), static_cast<int>(c.body.size()));
    }
}

TEST(WorldMapWire, ListRequestCountsItsItemsAndStopsAt255) {
    WorldMapMessage m(RequestCommand::CMD_C2S_GET_BIGMAP_GRIDNODE_ONE);
    m.nodeList.push_back(std::make_shared<WorldMapNodeMessage>(0, 3, 4, 1000));
    m.nodeList.push_back(std::make_shared<WorldMapNodeMessage>(0, 511, 0, -1));
    // Both items carry command 0 and still come out in the packed form, and an id of -1 sets the
    // occupied bit just as 1000 does. The parentheses keep the macro from splitting its arguments
    // at the commas inside the braces.
    EXPECT_EQ(written(m), (Bytes{0x02, 0x03, 0x08, 0x04, 0x00, 0x00, 0xFF, 0x01, 0x04, 0x00, 0x00}));
    EXPECT_EQ(m.size(), 11);
    // One shared node repeated 300 times will do, since only the number matters. The count is one
    // byte, so 255 items go out, 1 + 255 * 5 = 1276 bytes, and size() has to apply the same cap.
    m.nodeList.assign(300, std::make_shared<WorldMapNodeMessage>(0, 1, 0));
    auto body = written(m);
    EXPECT_EQ(body.size(), 1u + 255u * 5u);
    EXPECT_EQ(body[0], 0xFF);
    EXPECT_EQ(m.size(), static_cast<int>(body.size()));
}

TEST(WorldMapWire, WarningListCountIsUnsignedAndMustFitTheBody) {
    const Bytes entry = {0x09, 0x00, 0x00, 0x00, 0x10, 0x27, 0x00, 0x00, 0x01, 0x03, 0x00,
                         0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x3D, 0x00, 0x00, 0x00};
    size_t left = 99;
    auto two = readAs<AttackWarningListMessage>(ReplyCommand::CMD_S2C_WARNING_LIST, cat({{0x02}, entry, entry}), &left);
    EXPECT_EQ(left, 0u);
    ASSERT_EQ(two.warningList.size(), 2u);
    // The second entry is checked because its fields are right only if the first was consumed at
    // its full 21 bytes.
    EXPECT_EQ(two.warningList[1]->attackerID, 9);
    EXPECT_EQ(two.warningList[1]->leaveTime, 10000);
    EXPECT_TRUE(two.warningList[1]->enemyIsRetreated);
    EXPECT_EQ(readAs<AttackWarningListMessage>(ReplyCommand::CMD_S2C_WARNING_LIST, {0x00}).warningList.size(), 0u);

    // 0x80 is 128 unsigned but -128 as a signed byte. The body is 1 + 128 * 21 = 2689 bytes;
    // without its last byte the 128th entry is short and the whole list is refused.
    Bytes many = {0x80};
    for (int i = 0; i < 128; ++i) many.insert(many.end(), entry.begin(), entry.end());
    EXPECT_EQ(readAs<AttackWarningListMessage>(ReplyCommand::CMD_S2C_WARNING_LIST, many).warningList.size(), 128u);
    many.resize(many.size() - 1);
    EXPECT_THROW(readAs<AttackWarningListMessage>(ReplyCommand::CMD_S2C_WARNING_LIST, many), rt::EofError);
}

TEST(WorldMapWire, BoatResourcesArriveAsFlagsThenAsGoldFoodStone) {
    // The flags come in the order food, stone, gold, and 2 counts as true just as 1 does. The
    // amounts below put gold first.
    auto flags = readAs<CollectMineralMessage>(ReplyCommand::CMD_S2C_MINERAL_RESOURCE_COLLECTABLE, {0x00, 0x01, 0x02});
    EXPECT_FALSE(flags.foodCanCollect);
    EXPECT_TRUE(flags.stoneCanCollect);
    EXPECT_TRUE(flags.goldCanCollect);
    auto amounts = readAs<CollectMineralMessage>(ReplyCommand::CMD_S2C_RES_COLLECTABLE_OK,
                                                 {0x64, 0x00, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00});
    EXPECT_EQ(amounts.goldNum, 100);
    EXPECT_EQ(amounts.foodNum, 50);
    EXPECT_EQ(amounts.stoneNum, 7);
    EXPECT_THROW(readAs<CollectMineralMessage>(ReplyCommand::CMD_S2C_RES_COLLECTABLE_OK, {0x64, 0x00}), rt::EofError);
}

TEST(WorldMapWire, ArmyOrdersAndTheAcceptedAttack) {
    for (int command : {RequestCommand::CMD_C2S_ATTACK_BIGMAP_POS_CANCEL, RequestCommand::CMD_C2S_ACCELERATED_MARCH}) {
        WorldMapRetreatMessage m(command, 2);
        EXPECT_EQ(written(m), Bytes{0x02});
        EXPECT_EQ(m.size(), 1);
    }
    size_t left = 99;
    // The returned message is dropped; the point is that its one byte is consumed.
    readAs<WorldMapAttackMessage>(ReplyCommand::CMD_S2C_ATTACK_BIGMAP_POS_APPLY, {0x01}, &left);
    EXPECT_EQ(left, 0u);
    auto back = readAs<protocol::cardBattle::BattleEndMessage>(ReplyCommand::CMD_S2C_BIGMAP_SET_RETURN,
                                                              {0x07, 0x00, 0x00, 0x00, 0x88});
    EXPECT_EQ(back.enemyID, 7);
    // 0x88 must be read unsigned; as a signed byte it would be -120.
    EXPECT_EQ(back.result, 136);
}

}  // namespace
