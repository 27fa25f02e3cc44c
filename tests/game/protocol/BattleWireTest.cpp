// The battle, report and replay messages against byte vectors written from their layout tables.
#include <gtest/gtest.h>

#include "enum/BattleResultEnum.h"
#include "enum/BattleTypeEnum.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/cardBattle/ArenaBattleHistoryMessage.h"
#include "protocol/cardBattle/BattleEndMessage.h"
#include "protocol/cardBattle/BattleReplayListMessage.h"
#include "protocol/cardBattle/CopyMessage.h"
#include "protocol/cardBattle/EnemyHeroMessage.h"
#include "protocol/cardBattle/PVEBattleHistoryMessage.h"
#include "protocol/cardBattle/PVEBattleReportMessage.h"
#include "protocol/cardBattle/PVPBattleMessage.h"
#include "protocol/cardBattle/RoundMessage.h"
#include "protocol/cardBattle/WorldMapBattleHistoryMessage.h"
#include "protocol/cardBattle/WorldMapBattleMessage.h"
#include "protocol/arena/ArenaMessage.h"

namespace {

using Bytes = std::vector<uint8_t>;
using protocol::ReplyCommand;
using protocol::RequestCommand;
namespace pcb = protocol::cardBattle;

// The command is set before read() because one message class serves several layouts and picks
// between them by command. `left` receives the number of unread bytes, which tells a layout that
// stops early from one that fits the body exactly. When read() throws, the exception passes on to
// the caller and `left` keeps its old value.
template <class T>
T readAs(int command, const Bytes& body, size_t* left = nullptr) {
    T message;
    message.setCommand(command);
    rt::ByteArray input(body.data(), body.size());
    message.read(input);
    if (left) *left = input.bytesAvailable();
    return message;
}

// Serialises the message and checks on the way that size() declares exactly as many bytes as
// write() produced. The check is an EXPECT, so after a mismatch the bytes still come back and the
// caller's own comparison runs too. The position goes back to 0 because the loop has to start at
// the first byte written.
Bytes written(const protocol::IMessage& message) {
    rt::ByteArray output;
    message.write(output);
    Bytes bytes(output.length());
    output.setPosition(0);
    for (auto& b : bytes) b = output.readUnsignedByte();
    EXPECT_EQ(static_cast<int>(bytes.size()), message.size());
    return bytes;
}

// Joins byte runs in the order given, so that a body can be built from named parts and literal
// counts in one expression.
Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A hero record of 127 bytes: id, unit 11, level 1, no equipment, `count` soldiers, status 1
// (no buff list).
Bytes hero(uint8_t id, uint8_t count) {
    // `count` is the low byte of a four-byte little-endian number, so a record built here holds at
    // most 255 soldiers.
    Bytes b = {id, 0x0B, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,
               0x00, 0x00, 0x00, 0x00, 0x00, 0x01, count, 0x00, 0x00, 0x00};
    // Zeros fill bytes 23 to 126. The length must be exact because hero records follow one another
    // without a separator: one byte more or less would shift everything behind the first hero.
    b.resize(127, 0x00);
    return b;
}

// Round 2 of battle 0x01020304 in run 9: attacker plays cards 0 and 1 on lines 0 and 1, defender
// card 0 on line 1 (-1 elsewhere). One skill (skill 5 of attacker card 1) hitting defender card 0
// for 300 (dead) and attacker card 1 itself for 2; one fight on line 1: 4 and 7 units.
const Bytes kRound = {
    0x09, 0x04, 0x03, 0x02, 0x01, 0x02,
    0x00, 0x01, 0xFF, 0xFF, 0xFF,
    0xFF, 0x00, 0xFF, 0xFF, 0xFF,
    0x01,
    0x05, 0x01, 0x01, 0x02,
    0x2C, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01,
    0x02, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00,
    0x01,
    0x01, 0x04, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00};

// The 46 bytes of kRound are a six-byte head, two runs of five card slots, a counted list of
// skills with a counted list of targets inside, and a counted list of fights. The slots are signed
// bytes, which is how 0xFF becomes -1.
TEST(BattleWireTest, RoundReadsTargetsInWireOrderAndNoneAsMinusOne) {
    // Starts at a value the test does not expect, so the check for 0 passes only if readAs stored
    // a count.
    size_t left = 99;
    auto round = readAs<pcb::RoundMessage>(ReplyCommand::CMD_S2C_ONE_FIGHT_CARD_END, kRound, &left);
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(round.instanceID, 9);
    EXPECT_EQ(round.battleID, 0x01020304);
    EXPECT_EQ(round.index, 2);
    EXPECT_EQ(round.attackerPlayedList, (std::vector<int32_t>{0, 1, -1, -1, -1}));
    EXPECT_EQ(round.defenserPlayedList, (std::vector<int32_t>{-1, 0, -1, -1, -1}));
    ASSERT_EQ(round.skillResults.size(), 1u);
    const auto& skill = round.skillResults[0];
    EXPECT_EQ(skill.skillID, 5);
    EXPECT_EQ(skill.caster, 1);
    EXPECT_TRUE(skill.isAttackerCaster);
    // A target takes seven bytes: four of damage, then the card, the side flag and the dead flag.
    // The first one, 2C 01 00 00, 00, 00, 01, gives 0x012C = 300 on card 0 of the defender, dead.
    // The size is asserted before indexing, since a shorter list would make the lines below read
    // past its end.
    ASSERT_EQ(skill.targets.size(), 2u);
    EXPECT_EQ(skill.targets[0].damage, 300);
    EXPECT_EQ(skill.targets[0].target, 0);
    EXPECT_FALSE(skill.targets[0].isAttacker);
    EXPECT_TRUE(skill.targets[0].isDead);
    EXPECT_EQ(skill.targets[1].damage, 2);
    EXPECT_EQ(skill.targets[1].target, 1);
    EXPECT_TRUE(skill.targets[1].isAttacker);
    EXPECT_FALSE(skill.targets[1].isDead);
    // The fight is ten bytes, with the attacker's index and four-byte number first and the
    // defender's pair after it: 01, 04 00 00 00, 00, 07 00 00 00.
    ASSERT_EQ(round.fightResults.size(), 1u);
    EXPECT_EQ(round.fightResults[0].attackerIndex, 1);
    EXPECT_EQ(round.fightResults[0].attackerDamage, 4);
    EXPECT_EQ(round.fightResults[0].defenserIndex, 0);
    EXPECT_EQ(round.fightResults[0].defenserDamage, 7);

    // A round without skills and fights: the two counts of 0.
    auto empty = readAs<pcb::RoundMessage>(ReplyCommand::CMD_S2C_ONE_FIGHT_CARD_END,
                                           {0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00});
    EXPECT_TRUE(empty.skillResults.empty());
    EXPECT_TRUE(empty.fightResults.empty());
}

// Refusal means that read() throws EofError, whether a field is cut in the middle or a count
// promises more entries than the body can hold.
TEST(BattleWireTest, ShortOrOvercountedBodiesAreRefused) {
    // Cut inside the fight, a skill count past the body, a target count past the body.
    Bytes cut(kRound.begin(), kRound.end() - 3);
    // Byte 16 follows the six-byte head and the ten card slots and is the skill count. Set to 0xFF
    // it announces 255 skills with 29 bytes left.
    Bytes skills = kRound;
    skills[16] = 0xFF;
    // Byte 20 is the target count, behind the skill's id, caster and side flag. At seven bytes
    // each, 255 targets would need 1785 bytes, and 25 are left.
    Bytes targets = kRound;
    targets[20] = 0xFF;
    for (const Bytes& body : {cut, skills, targets})
        EXPECT_THROW(readAs<pcb::RoundMessage>(ReplyCommand::CMD_S2C_ONE_FIGHT_CARD_END, body), rt::EofError);
    // Report and replay lists whose counts cannot fit.
    EXPECT_THROW(readAs<pcb::PVEBattleHistoryMessage>(ReplyCommand::CMD_S2C_BATTLEREPORTLIST_PVE, {0x02}), rt::EofError);
    // 0x40 announces 64 replays with a single byte behind the count.
    EXPECT_THROW(readAs<pcb::BattleReplayListMessage>(ReplyCommand::CMD_S2C_BATTLEREPORT, {0x40, 0x00}), rt::EofError);
    // The eight-byte head ends in the hero count: three records of 127 bytes are promised and none
    // follows.
    EXPECT_THROW(readAs<pcb::EnemyHeroMessage>(ReplyCommand::CMD_S2C_SEND_ENEMY_HERO_DATA,
                                               {0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x03}),
                 rt::EofError);
}

// The command given to the constructor decides which fields go out, so the same class yields six
// bytes, one byte or none. written() holds size() to the same choice each time.
TEST(BattleWireTest, RequestsOfTheRound) {
    pcb::RoundMessage select(RequestCommand::CMD_C2S_BATTLE_SELECT_CARD);
    select.army = 3;
    // A slot without a card still takes its byte, written as 0xFF, so the five slots keep their
    // positions and the body stays at six bytes.
    select.myPlayedList = {0, -1, 2, -1, 4};
    EXPECT_EQ(written(select), (Bytes{0x03, 0x00, 0xFF, 0x02, 0xFF, 0x04}));
    pcb::RoundMessage retreat(RequestCommand::CMD_C2S_CANCEL_COPYSCENE);
    retreat.army = 7;
    EXPECT_EQ(written(retreat), Bytes{0x07});
    pcb::RoundMessage quick(RequestCommand::CMD_C2S_MANAGE_COPYSCENE);
    quick.army = 2;
    EXPECT_EQ(written(quick), Bytes{0x02});
    // For this command the class has no fields to send: the body is empty and size() has to be 0.
    EXPECT_EQ(written(pcb::RoundMessage(RequestCommand::CMD_C2S_BUY_POWER)), Bytes{});
}

// The start reply is 13 bytes: run, army, level and copy take one byte each, battle id and time
// four bytes each, and the attacker flag closes it. The time E8 03 00 00 is 0x03E8 = 1000.
TEST(BattleWireTest, CopyStartsEndsAndRequests) {
    auto start = readAs<pcb::CopyMessage>(ReplyCommand::CMD_S2C_START_COPYSCENE,
                                          {0x05, 0x02, 0x01, 0x0C, 0x10, 0x00, 0x00, 0x00, 0xE8, 0x03, 0x00, 0x00, 0x01});
    EXPECT_EQ(start.instanceID, 5);
    EXPECT_EQ(start.armyIndex, 2);
    EXPECT_EQ(start.level, 1);
    EXPECT_EQ(start.copyID, 12);
    EXPECT_EQ(start.battleID, 16);
    EXPECT_EQ(start.time, 1000);
    EXPECT_TRUE(start.isAttacker);
    // The end reply carries just the army and the battle id, so the army is the first byte here,
    // while in the start reply it is the second.
    auto end = readAs<pcb::CopyMessage>(ReplyCommand::CMD_S2C_END_GUANQIA, {0x02, 0x11, 0x00, 0x00, 0x00});
    EXPECT_EQ(end.armyIndex, 2);
    EXPECT_EQ(end.battleID, 17);

    // The copy comes before the army on the wire, and the flag for buying power goes out as a byte
    // of 0 or 1. The request for the next stage below sends the army alone.
    pcb::CopyMessage go(RequestCommand::CMD_C2S_START_COPYSCENE);
    go.copyID = 12;
    go.armyIndex = 2;
    go.buyPhysicalPower = true;
    EXPECT_EQ(written(go), (Bytes{0x0C, 0x02, 0x01}));
    pcb::CopyMessage next(RequestCommand::CMD_C2S_START_NEW_GUANQIA);
    next.armyIndex = 4;
    EXPECT_EQ(written(next), Bytes{0x04});
}

// The common body is ten bytes: army, battle id 0x64 = 100, time 0x2710 = 10000 and the attacker
// flag. Four more bytes with the last battle id follow when two conditions meet: the command is
// the world-map start and the flag is 1.
TEST(BattleWireTest, PvpStartCarriesTheLastBattleOnlyOnTheAttackersWorldMapStart) {
    const Bytes ten = {0x01, 0x64, 0x00, 0x00, 0x00, 0x10, 0x27, 0x00, 0x00, 0x01};
    const Bytes fourteen = cat({ten, {0x63, 0x00, 0x00, 0x00}});
    struct Case {
        int command;
        Bytes body;
        int32_t lastBattleID;
    };
    // Byte 9 is the attacker flag. Clearing it turns the same ten bytes into a complete defender's
    // start, with no last battle id to read.
    Bytes defender = ten;
    defender[9] = 0x00;
    // The help and arena cases keep the flag at 1 in a ten-byte body. A reader that went by the
    // flag alone would look for four more bytes there and run out, so these two rows pin the check
    // on the command. Where the id is not sent, lastBattleID stays 0.
    for (const auto& c : {Case{ReplyCommand::CMD_S2C_START_PVP_BIGMAP, fourteen, 99},
                          Case{ReplyCommand::CMD_S2C_START_PVP_BIGMAP, defender, 0},
                          Case{ReplyCommand::CMD_S2C_START_PVP_BIGMAP_HELP, ten, 0},
                          Case{ReplyCommand::CMD_S2C_START_PVP, ten, 0}}) {
        size_t left = 99;
        auto m = readAs<pcb::PVPBattleMessage>(c.command, c.body, &left);
        EXPECT_EQ(left, 0u) << c.command;
        EXPECT_EQ(m.armyIndex, 1);
        EXPECT_EQ(m.battleID, 100);
        EXPECT_EQ(m.battleTime, 10000);
        EXPECT_EQ(m.lastBattleID, c.lastBattleID) << c.command;
    }
    auto wait = readAs<pcb::WorldMapBattleMessage>(ReplyCommand::CMD_S2C_BATTLE_WAIT, {0x2A, 0x00, 0x00, 0x00});
    EXPECT_EQ(wait.battleID, 42);
}

TEST(BattleWireTest, EndsReadTheirOwnLayouts) {
    // Copy end: at login, copy 3, run 4, battle 5, BIG_WIN, heroes 7, 200 and three empty, exp
    // 10..50, stone 1 before gold 2, food 3, diamond 4, two drops (101, 102), losses.
    const Bytes copyEnd = {
        0x01, 0x03, 0x04, 0x05, 0x00, 0x00, 0x00, 0x02, 0x07, 0xC8, 0xFF, 0xFF, 0xFF,
        0x0A, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00,
        0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,
        0x02, 0x65, 0x00, 0x00, 0x00, 0x66, 0x00, 0x00, 0x00,
        0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x0B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    size_t left = 99;
    // The battle ends share one class although their bodies differ in fields and in order, so a
    // body has to be read under its own command.
    auto c = readAs<pcb::BattleEndMessage>(ReplyCommand::CMD_S2C_END_COPYSCENE, copyEnd, &left);
    EXPECT_EQ(left, 0u);
    EXPECT_TRUE(c.isLogin);
    EXPECT_EQ(c.copyID, 3);
    EXPECT_EQ(c.instanceID, 4);
    EXPECT_EQ(c.battleID, 5);
    EXPECT_EQ(c.result, enums::BattleResultEnum::BIG_WIN);
    // Hero slots differ from the card slots of a round: 0xC8 reads as 200 and not as the signed
    // -56, while 0xFF still becomes -1 for an empty slot.
    EXPECT_EQ(c.heroList, (pcb::BattleEndMessage::Slots{7, 200, -1, -1, -1}));
    EXPECT_EQ(c.rewardExp, (pcb::BattleEndMessage::Slots{10, 20, 30, 40, 50}));
    // Stone comes before gold in this layout and after it in the world-map end. Distinct values in
    // the two fields make a swap show up.
    EXPECT_EQ(c.stone, 1);
    EXPECT_EQ(c.gold, 2);
    EXPECT_EQ(c.food, 3);
    EXPECT_EQ(c.diamond, 4);
    // Asserted before the list is dereferenced below. The drops are counted by one byte and take
    // four bytes each, so 65 00 00 00 is item 101.
    ASSERT_TRUE(c.dropList);
    EXPECT_EQ(*c.dropList, (std::vector<int32_t>{101, 102}));
    // The losses are two runs of five four-byte numbers, first the five counts and then the five
    // ids, not pairs of count and id.
    EXPECT_EQ(c.lostUnitCount[0], 6);
    EXPECT_EQ(c.lostUnitID[0], 11);
    // The body holds no battle type. It follows from the command, as in the world-map and arena
    // ends below.
    EXPECT_EQ(c.battleType, enums::BattleTypeEnum::COPY_SCENE);

    // World-map end: attacker against player 9, run 0, battle 6, FAIL, gold 1 before stone 2, food 3.
    Bytes mapEnd = {0x01, 0x09, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    // Twenty zero bytes are the five experience values. After the three resources come forty more,
    // for the five loss counts and the five loss ids.
    mapEnd.resize(mapEnd.size() + 20, 0x00);
    mapEnd = cat({mapEnd, {0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}});
    mapEnd.resize(mapEnd.size() + 40, 0x00);
    auto w = readAs<pcb::BattleEndMessage>(ReplyCommand::CMD_S2C_END_PVP_BIGMAP, mapEnd, &left);
    EXPECT_EQ(left, 0u);
    EXPECT_TRUE(w.isAttacker);
    EXPECT_EQ(w.enemyID, 9);
    EXPECT_EQ(w.battleID, 6);
    EXPECT_EQ(w.gold, 1);
    EXPECT_EQ(w.stone, 2);
    EXPECT_EQ(w.food, 3);
    // This layout has neither drops nor diamonds. The drop list stays absent, which is a different
    // state from a list that was read with a count of 0, and diamond keeps its 0.
    EXPECT_FALSE(w.dropList);
    EXPECT_EQ(w.diamond, 0);
    EXPECT_EQ(w.battleType, enums::BattleTypeEnum::WORLD_MAP);

    // Arena end: battle 8, WIN, heroes, score change -5.
    auto a = readAs<pcb::BattleEndMessage>(ReplyCommand::CMD_S2C_END_PVP,
                                           {0x08, 0x00, 0x00, 0x00, 0x01, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0xFB, 0xFF, 0xFF, 0xFF}, &left);
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(a.battleID, 8);
    EXPECT_EQ(a.result, enums::BattleResultEnum::WIN);
    // The score change is a signed four-byte number: FB FF FF FF is -5.
    EXPECT_EQ(a.arenaScore, -5);
    EXPECT_EQ(a.battleType, enums::BattleTypeEnum::ARENA);

    // Direct win: the result follows the attacker flag; no battle id, no battle type.
    const Bytes direct = {0x01, 0x09, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00};
    // These 17 bytes are the flag, the enemy and three resources, with no result byte among them.
    // read() derives the result from the flag: 1 gives BIG_WIN and, in the copy below with its
    // first byte cleared, 0 gives FAIL.
    auto win = readAs<pcb::BattleEndMessage>(ReplyCommand::CMD_S2C_PVP_BIGMAP_DIRECT_WIN, direct);
    EXPECT_EQ(win.result, enums::BattleResultEnum::BIG_WIN);
    EXPECT_EQ(win.gold, 1);
    EXPECT_EQ(win.stone, 2);
    EXPECT_EQ(win.food, 3);
    // Unlike the three ends above, this command sets no battle type, so the field remains 0.
    EXPECT_EQ(win.battleType, 0);
    Bytes lost = direct;
    lost[0] = 0x00;
    EXPECT_EQ(readAs<pcb::BattleEndMessage>(ReplyCommand::CMD_S2C_PVP_BIGMAP_DIRECT_WIN, lost).result,
              enums::BattleResultEnum::FAIL);

    // The result is an unsigned byte here: 0x88 is 136, where a signed read would give -120.
    auto back = readAs<pcb::BattleEndMessage>(ReplyCommand::CMD_S2C_BIGMAP_SET_RETURN, {0x09, 0x00, 0x00, 0x00, 0x88});
    EXPECT_EQ(back.enemyID, 9);
    EXPECT_EQ(back.result, 136);
}

TEST(BattleWireTest, DropPickUpIsSixBytesAndOnePerKeptDrop) {
    pcb::BattleEndMessage none(RequestCommand::CMD_C2S_GET_DROPITEM);
    none.instanceID = 4;
    none.battleID = 0x0102;
    // The list is made present but empty, and it goes out as a count of 0. Together with the run
    // and the four-byte battle id that makes six bytes.
    none.dropList.emplace();
    EXPECT_EQ(written(none), (Bytes{0x04, 0x02, 0x01, 0x00, 0x00, 0x00}));
    pcb::BattleEndMessage two = none;
    // The entries go out as one byte each, here 00 and 02 behind the count 02, whereas the drops
    // of a copy end are read as four-byte numbers.
    two.dropList = std::vector<int32_t>{0, 2};
    EXPECT_EQ(written(two), (Bytes{0x04, 0x02, 0x01, 0x00, 0x00, 0x02, 0x00, 0x02}));
}

TEST(BattleWireTest, ReportListsAndReplayRequests) {
    // One copy report without drops, then the lost units.
    Bytes pve = {0x01, 0x05, 0x03, 0xE8, 0x03, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x01, 0x02,
                 0x32, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    // The loss counts are filled up to twenty bytes before the ids begin, so the 10 belongs to the
    // first count and the 3 to the first id.
    pve = cat({pve, {0x0A, 0x00, 0x00, 0x00}});
    pve.resize(pve.size() + 16, 0x00);
    pve = cat({pve, {0x03, 0x00, 0x00, 0x00}});
    pve.resize(pve.size() + 16, 0x00);
    size_t left = 99;
    auto list = readAs<pcb::PVEBattleHistoryMessage>(ReplyCommand::CMD_S2C_BATTLEREPORTLIST_PVE, pve, &left);
    EXPECT_EQ(left, 0u);
    ASSERT_EQ(list.reportList.size(), 1u);
    const auto& r = list.reportList[0];
    EXPECT_EQ(r.instanceID, 5);
    EXPECT_EQ(r.copyID, 3);
    EXPECT_EQ(r.battleTime, 1000);
    EXPECT_EQ(r.battleID, 7);
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.result, 2);
    EXPECT_EQ(r.goldCoins, 50);
    EXPECT_TRUE(r.dropItems.empty());
    EXPECT_EQ(r.lostUnitCount[0], 10);
    EXPECT_EQ(r.lostUnitID[0], 3);

    // One report is 17 bytes: time, battle id, a single byte, the score change and the enemy. F6
    // FF FF FF is -10, so the score has to be read as signed.
    auto arena = readAs<pcb::ArenaBattleHistoryMessage>(
        ReplyCommand::CMD_S2C_BATTLEREPORTLIST_PVP,
        {0x01, 0x10, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0xF6, 0xFF, 0xFF, 0xFF, 0x34, 0x00, 0x00, 0x00}, &left);
    EXPECT_EQ(left, 0u);
    ASSERT_EQ(arena.reportList.size(), 1u);
    EXPECT_EQ(arena.reportList[0].battleTime, 16);
    EXPECT_EQ(arena.reportList[0].battleID, 8);
    EXPECT_EQ(arena.reportList[0].arenaScore, -10);
    EXPECT_EQ(arena.reportList[0].enemyID, 52);

    Bytes map = {0x01, 0x10, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x01, 0x01, 0x0C, 0x00, 0x00, 0x00,
                 0x0D, 0x00, 0x00, 0x00, 0x34, 0x00, 0x00, 0x00, 0x01, 0x05, 0x00, 0x00, 0x00};
    // Eight zero bytes complete the resources after the gold, and forty stand for the ten loss
    // numbers.
    map.resize(map.size() + 8 + 40, 0x00);
    auto world = readAs<pcb::WorldMapBattleHistoryMessage>(ReplyCommand::CMD_S2C_BATTLEREPORTLIST_PVP_BIGMAP, map, &left);
    EXPECT_EQ(left, 0u);
    ASSERT_EQ(world.reportList.size(), 1u);
    EXPECT_TRUE(world.reportList[0].isAttacker);
    EXPECT_TRUE(world.reportList[0].isDirectWin);
    EXPECT_EQ(world.reportList[0].xpos, 12);
    EXPECT_EQ(world.reportList[0].ypos, 13);
    EXPECT_EQ(world.reportList[0].enemyID, 52);
    EXPECT_EQ(world.reportList[0].gold, 5);

    // Runs the four list classes under their own command and under those of the others. A body of
    // one zero byte must leave no entry in any of the sixteen pairings and must not throw.
    for (int command : {ReplyCommand::CMD_S2C_BATTLEREPORTLIST_PVE, ReplyCommand::CMD_S2C_BATTLEREPORTLIST_PVP,
                        ReplyCommand::CMD_S2C_BATTLEREPORTLIST_PVP_BIGMAP, ReplyCommand::CMD_S2C_BATTLEREPORT}) {
        EXPECT_TRUE(readAs<pcb::PVEBattleHistoryMessage>(command, {0x00}).reportList.empty());
        EXPECT_TRUE(readAs<pcb::ArenaBattleHistoryMessage>(command, {0x00}).reportList.empty());
        EXPECT_TRUE(readAs<pcb::WorldMapBattleHistoryMessage>(command, {0x00}).reportList.empty());
        EXPECT_TRUE(readAs<pcb::BattleReplayListMessage>(command, {0x00}).replayList.empty());
    }

    pcb::PVEBattleReportMessage copy(RequestCommand::CMD_C2S_GET_BATTLEREPORT_PVE);
    copy.instanceID = 5;
    // Both ids are set in both requests to show which one is sent: the copy report goes by the
    // run, in one byte, and the other by the battle id, in four bytes with the lowest first.
    copy.battleID = 7;
    EXPECT_EQ(written(copy), Bytes{0x05});
    pcb::PVEBattleReportMessage battle(RequestCommand::CMD_C2S_GET_BATTLEREPORT_PVP);
    battle.instanceID = 5;
    battle.battleID = 0x01020304;
    EXPECT_EQ(written(battle), (Bytes{0x04, 0x03, 0x02, 0x01}));
}

// The number of states in a round does not follow the number of cards. Sides of two and four cards
// both send five, so a reader that looped over the heroes would stop too early and take the next
// state for a count.
TEST(BattleWireTest, ReplayOfTwoAndFourCardsHoldsFiveStatesARound) {
    // State: unit count, no buffs; the first state of the attacker carries buff 9 (round 1, 2 stacks).
    auto state = [](uint8_t count) { return Bytes{count, 0x00, 0x00, 0x00, 0x00}; };
    // The first state is eight bytes: unit count 0x14 = 20, a buff count of 1, then the buff's id,
    // round and stacks. A state without buffs is five bytes.
    Bytes attackerStates = cat({{0x14, 0x00, 0x00, 0x00, 0x01, 0x09, 0x01, 0x02}, state(0), state(0), state(0), state(0)});
    Bytes defenderStates = cat({state(5), state(6), state(7), state(8), state(0)});
    // The embedded round is the same 46 bytes that the round message reads by itself, head
    // included. Behind the rounds come the attacker's changes and then the defender's, each with
    // its own count.
    const Bytes replay = cat({{0x01, 0x2A, 0x00, 0x00, 0x00, 0x03, 0x00},
                              {0x02}, hero(7, 20), hero(7, 21),
                              {0x04}, hero(7, 5), hero(7, 6), hero(7, 7), hero(7, 8),
                              {0x01}, kRound,
                              {0x01}, attackerStates,
                              {0x01}, defenderStates});
    size_t left = 99;
    auto list = readAs<pcb::BattleReplayListMessage>(ReplyCommand::CMD_S2C_BATTLEREPORT, replay, &left);
    EXPECT_EQ(left, 0u);
    ASSERT_EQ(list.replayList.size(), 1u);
    const auto& r = list.replayList[0];
    EXPECT_EQ(r.battleID, 42);
    EXPECT_EQ(r.instanceID, 3);
    EXPECT_FALSE(r.isAttacker);
    EXPECT_EQ(r.attackerHeroList.size(), 2u);
    EXPECT_EQ(r.defenserHeroList.size(), 4u);
    // The fourth card shows 8 only if the five records before it and its own start were read at
    // exactly 127 bytes each.
    EXPECT_EQ(r.defenserHeroList[3].unitCount, 8);
    ASSERT_EQ(r.roundList.size(), 1u);
    EXPECT_EQ(r.roundList[0].fightResults.size(), 1u);
    ASSERT_EQ(r.attackerCardChangeList.size(), 1u);
    EXPECT_EQ(r.attackerCardChangeList[0].states[0].unitCount, 20);
    ASSERT_EQ(r.attackerCardChangeList[0].states[0].buffList.size(), 1u);
    EXPECT_EQ(r.attackerCardChangeList[0].states[0].buffList[0].overlap, 2);
    EXPECT_EQ(r.defenserCardChangeList[0].states[3].unitCount, 8);

    // No rounds: the round count 0, then the two change counts.
    auto bare = readAs<pcb::BattleReplayListMessage>(
        ReplyCommand::CMD_S2C_BATTLEREPORT, {0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}, &left);
    EXPECT_EQ(left, 0u);
    EXPECT_TRUE(bare.replayList[0].roundList.empty());
}

TEST(BattleWireTest, EnemyCardsAndArenaBodies) {
    // The head is eight bytes, ending in the hero count, and the records behind it are the same
    // 127 bytes as in a replay.
    auto enemy = readAs<pcb::EnemyHeroMessage>(ReplyCommand::CMD_S2C_SEND_ENEMY_HERO_DATA,
                                               cat({{0x01, 0x02, 0x03, 0x00, 0x00, 0x00, 0x01, 0x02}, hero(7, 1), hero(7, 2)}));
    EXPECT_EQ(enemy.instanceID, 1);
    EXPECT_EQ(enemy.army, 2);
    EXPECT_EQ(enemy.battleID, 3);
    EXPECT_EQ(enemy.copyLevel, 1);
    ASSERT_EQ(enemy.heroList.size(), 2u);
    EXPECT_EQ(enemy.heroList[1].unitCount, 2);

    // The army to enter with and the reward in the closing reply are one byte each, told apart by
    // the command.
    protocol::arena::ArenaMessage join(RequestCommand::CMD_C2S_APPLY_ARENA);
    join.armyIndex = 3;
    EXPECT_EQ(written(join), Bytes{0x03});
    EXPECT_EQ(readAs<protocol::arena::ArenaMessage>(ReplyCommand::CMD_S2C_ARENA_END, {0x02}).rewardID, 2);
}

}  // namespace
