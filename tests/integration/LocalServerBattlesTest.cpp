// The local server's battles, byte by byte on a bare connection: the report lists of the game
// entry, a two-level copy from its start to the drops, a three-wave copy with casualties, a lost
// copy, a world-map fight started from a control line, refusals as result notices, and world files
// whose battles section is of the wrong shape. Vectors written from the layout tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LocalServerProcess.h"
#include "support/RawClient.h"
#include "support/TempRoots.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testsupport::RawClient;

// 1420070400 little-endian.
constexpr uint32_t T0 = 1420070400;
// This and the battle ids are macros because each expands to four comma-separated bytes, which can
// be spliced into the middle of a Bytes list. A constant could not be.
#define T0_BYTES 0x00, 0x8E, 0xA4, 0x54
// The server's first battle ids, 20000 and 20001.
#define BATTLE_1 0x20, 0x4E, 0x00, 0x00
#define BATTLE_2 0x21, 0x4E, 0x00, 0x00
// Fills the unused ones of the five card places in requests and replies. Card indices run from 0
// to 4, so 0xFF cannot be mistaken for one.
#define NO_CARD 0xFF

// A result notice has command 0, carries its code in the second byte and has no body, so its
// length is 4. That is why the tests wait for refusals with until(0).
Bytes notice(int code) { return {0x00, static_cast<uint8_t>(code), 0x04, 0x00}; }

// Each test gets a new fixture and with it a new server process, so battle ids start at 20000
// again. The helpers work on `game`, whichever server it was opened on, which lets a test start a
// server of its own from a changed world.
class LocalServerBattlesTest : public ::testing::Test {
protected:
    // Logs in a three-letter account with the password "pw" and enters its role.
    void enter(testsupport::LocalServerProcess& s, const char* account = "ann", uint16_t role = 1001) {
        ASSERT_TRUE(s.started());
        // The clock is set before the entry, so the times in later packets can be compared with
        // T0_BYTES. A second call on the same server sets it to T0 again.
        ASSERT_TRUE(s.command("time " + std::to_string(T0)));
        game = RawClient::enterGame(s, account, role);
        ASSERT_TRUE(game);
        // The last of the three report lists is 73. Reading up to it and then to the sync point
        // empties the line, so the first packet a test reads afterwards belongs to its own
        // request.
        entry = until(73);
        // Whatever other features send at the entry after the reports.
        for (Bytes& p : game->readUntilSynced()) entry.push_back(std::move(p));
    }
    // Packets up to and including the first of `command`.
    std::vector<Bytes> until(int command) {
        // The awaited packet is stored before the check, so it is the last element and callers
        // take it with back(). Comparing the commands of the whole list also proves that nothing
        // unexpected came in between.
        std::vector<Bytes> out;
        for (;;) {
            Bytes p = game->readGamePacket();
            // An empty packet means nothing more could be read. The failure is recorded and the
            // packets so far are returned, instead of waiting without end.
            if (p.empty()) {
                ADD_FAILURE() << "no packet " << command;
                return out;
            }
            out.push_back(p);
            if (p[0] == command) return out;
        }
    }
    static std::vector<int> commands(const std::vector<Bytes>& packets) {
        std::vector<int> out;
        for (const Bytes& p : packets) out.push_back(p[0]);
        return out;
    }
    // The count is clamped to the packet's size, so a packet that is too short compares as unequal
    // instead of being read past its end.
    static Bytes head(const Bytes& p, size_t n) { return Bytes(p.begin(), p.begin() + static_cast<long>(std::min(n, p.size()))); }

    testsupport::LocalServerProcess server{testsupport::LocalServerProcess::sampleWorld()};
    std::unique_ptr<RawClient> game;
    std::vector<Bytes> entry;
};

TEST_F(LocalServerBattlesTest, TheEntrySendsTheThreeReportListsOfTheWorldFile) {
    enter(server);
    const std::vector<int> all = commands(entry);
    // If 34 never came, `at` equals the number of packets and the next check fails before anything
    // is indexed. The comparison after it demands the three lists directly one after the other.
    const size_t at = static_cast<size_t>(std::find(all.begin(), all.end(), 34) - all.begin());
    ASSERT_LE(at + 3, all.size());
    EXPECT_EQ(std::vector<int>(all.begin() + static_cast<long>(at), all.begin() + static_cast<long>(at) + 3),
              (std::vector<int>{34, 50, 73}));
    const Bytes& copies = entry[at];
    // The header takes 4 bytes and the count 1. The second report is 4 bytes longer than the
    // first, 73 against 69, and that is its one drop.
    EXPECT_EQ(head(copies, 5), (Bytes{0x22, 0x00, 4 + 1 + 69 + 73, 0x00, 2})) << "two copy reports, one with a drop";
    const Bytes& arena = entry[at + 1];
    EXPECT_EQ(arena, (Bytes{0x32, 0x00, 0x16, 0x00, 1,
                            0x78, 0xBE, 0x49, 0x6B,   // battle time 1799995000
                            0x8D, 0x23, 0x00, 0x00,   // battle 9101
                            0,                        // FAIL
                            0xF4, 0xFF, 0xFF, 0xFF,   // score -12
                            0xB9, 0x0B, 0x00, 0x00}));  // enemy 3001
    const Bytes& worldMap = entry[at + 2];
    // Each record is 75 bytes. The slices below skip the first 8 bytes of a record, so they begin
    // at 5 + 8 = 13 and at 5 + 75 + 8 = 88.
    ASSERT_EQ(worldMap.size(), 4u + 1 + 2 * 75);
    EXPECT_EQ(worldMap[4], 2);
    EXPECT_EQ(Bytes(worldMap.begin() + 13, worldMap.begin() + 32),
              (Bytes{1, 0, 41, 0, 0, 0, 50, 0, 0, 0, 0xBA, 0x0B, 0, 0, 1, 0xFA, 0, 0, 0}))
        << "attacker, no direct win, cell 41/50, enemy 3002, WIN, gold 250 first";
    EXPECT_EQ(Bytes(worldMap.begin() + 88, worldMap.begin() + 107),
              (Bytes{1, 1, 38, 0, 0, 0, 47, 0, 0, 0, 0xBC, 0x0B, 0, 0, 2, 0x90, 0x01, 0, 0}))
        << "then an attack won without a battle: cell 38/47, enemy 3004, BIG_WIN, gold 400";
}

TEST_F(LocalServerBattlesTest, ATwoLevelCopyFromItsStartToItsDrops) {
    enter(server);
    game->send({0x27, 0x00, 0x07, 0x00, 2, 0, 0});  // copy 2 with army 0
    auto start = until(27);
    // The order is fixed: stamina, the army's new state, its heroes, the start of the copy, and
    // last the monsters. Waiting for 27 therefore collects the whole answer.
    EXPECT_EQ(commands(start), (std::vector<int>{101, 24, 19, 25, 27}));
    EXPECT_EQ(start[0], (Bytes{0x65, 0x00, 0x06, 0x00, 45, 0})) << "50 stamina less 5";
    EXPECT_EQ(start[1], (Bytes{0x18, 0x00, 0x0C, 0x00, 1, 0, 5, 1, 2, NO_CARD, NO_CARD, NO_CARD})) << "army 0 in the copy";
    // Per hero there is a slot byte, 127 bytes of record and a buff count of 0, so the packet is 5
    // + 2 * 129 = 263 bytes.
    EXPECT_EQ(start[2].size(), 4u + 1 + 2 * (1 + 127 + 1)) << "two heroes with an empty buff list each";
    EXPECT_EQ(start[3], (Bytes{0x19, 0x00, 0x11, 0x00, 1, 0, 0, 2, BATTLE_1, 60, 0, 0, 0, 1}));
    // The length 0x020C is 524, which is 12 bytes in front plus 4 * 128.
    EXPECT_EQ(head(start[4], 12), (Bytes{0x1B, 0x00, 0x0C, 0x02, 1, 0, BATTLE_1, 0, 4})) << "four monsters of 128 bytes";

    // After a leading 0 come the five places, each holding the index of one of the army's cards.
    // The same request is used again for the later rounds.
    const Bytes cards{0x20, 0x00, 0x0A, 0x00, 0, 0, 1, NO_CARD, NO_CARD, NO_CARD};
    game->send(cards);
    const auto first = until(23);
    // A skill is its number, the card, the side (1 own, 0 monsters) and the target count; a target
    // is 7 bytes, starting with the damage as u32. A fight is 10 bytes: own card, the monster's
    // loss, the monster, the own loss. Here own card 0 takes 9 units from monster 0 and loses 4.
    EXPECT_EQ(first.back(), (Bytes{0x17, 0x00, 0x3C, 0x00, 1, BATTLE_1, 0,
                                   0, 1, NO_CARD, NO_CARD, NO_CARD,  // the request's cards
                                   0, 1, 2, NO_CARD, NO_CARD,        // the script's monsters
                                   1,                                // one skill: 1 by attacker card 0
                                   1, 0, 1, 2,                       // two targets, damage first
                                   12, 0, 0, 0, 0, 0, 0,
                                   40, 0, 0, 0, 2, 0, 1,
                                   2,                                // two fights
                                   0, 9, 0, 0, 0, 0, 4, 0, 0, 0,
                                   1, 7, 0, 0, 0, 1, 2, 0, 0, 0}));
    // The refused request must not use up a round: the good one sent next still plays the second
    // round and ends the level.
    game->send({0x20, 0x00, 0x0A, 0x00, 0, 0, 7, NO_CARD, NO_CARD, NO_CARD});
    EXPECT_EQ(until(0).back(), notice(2)) << "a card index past the five";
    game->send(cards);
    const auto second = until(32);
    // The second round ends the level, so 32 follows it and names the battle just finished. Until
    // the next level is asked for, no battle accepts cards.
    EXPECT_EQ(commands(second), (std::vector<int>{23, 32}));
    EXPECT_EQ(second[1], (Bytes{0x20, 0x00, 0x09, 0x00, 0, BATTLE_1}));
    game->send(cards);
    EXPECT_EQ(until(0).back(), notice(2)) << "no cards between the levels";

    game->send({0x2B, 0x00, 0x05, 0x00, 0});
    const auto next = until(27);
    // The level index goes from 0 to 1 and the level has a battle id of its own. The cards, the
    // result and the drop claim that follow all belong to this second id.
    EXPECT_EQ(next[0], (Bytes{0x21, 0x00, 0x11, 0x00, 1, 0, 1, 2, BATTLE_2, 60, 0, 0, 0, 1}));
    EXPECT_EQ(head(next[1], 12), (Bytes{0x1B, 0x00, 0x8C, 0x01, 1, 0, BATTLE_2, 1, 3}));

    game->send(cards);
    const auto end = until(19);
    // One round ends the last level, and 29 takes the place of 32. After the result come the
    // resources, the copy's progress, the reports, and the army and its heroes back home.
    EXPECT_EQ(commands(end), (std::vector<int>{23, 29, 12, 37, 34, 24, 19}));
    // The cards appear here as hero ids 1 and 2, not as the indices 0 and 1 of the requests. The
    // drop list is a count and then u32 ids, so 102, 201 and 301 take 13 bytes; later claims name
    // drops by their position in this list.
    EXPECT_EQ(end[1], (Bytes{0x1D, 0x00, 0x6A, 0x00, 0, 2, 1, BATTLE_2, 2,  // not at login, copy 2, run 1, BIG_WIN
                             1, 2, NO_CARD, NO_CARD, NO_CARD,
                             60, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             0x58, 0x02, 0, 0,  // stone 600 before
                             0xE8, 0x03, 0, 0,  // gold 1000
                             0x58, 0x02, 0, 0,  // food 600
                             5, 0, 0, 0,        // diamonds
                             3, 102, 0, 0, 0, 201, 0, 0, 0, 0x2D, 0x01, 0, 0,
                             8, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             101, 0, 0, 0, 0x2C, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(end[3], (Bytes{0x25, 0x00, 0x0B, 0x00, 1, 2, 1, T0_BYTES})) << "copy 2 finished now";
    EXPECT_EQ(end[4][4], 2) << "the two levels of the run, not the world file's again";
    // The byte after the army's number is its state: 5 while it was in the copy, 1 now that it is
    // home.
    EXPECT_EQ(end[5], (Bytes{0x18, 0x00, 0x0C, 0x00, 1, 0, 1, 1, 2, NO_CARD, NO_CARD, NO_CARD})) << "the army home";

    game->send({0x24, 0x00, 0x0C, 0x00, 1, BATTLE_2, 2, 0, 2});  // keep drops 0 and 2
    const auto drops = until(31);
    EXPECT_EQ(commands(drops), (std::vector<int>{17, 31}));
    EXPECT_EQ(drops[0][4], 2) << "two new bag slots";
    EXPECT_EQ(drops[1], (Bytes{0x1F, 0x00, 0x04, 0x00}));
    // Drop 1 was left out of the first claim and cannot be fetched later: one claim settles the
    // whole offer, not just the drops it names.
    game->send({0x24, 0x00, 0x0B, 0x00, 1, BATTLE_2, 1, 1});
    EXPECT_EQ(until(0).back(), notice(2)) << "the drops were taken";

    // The run is kept as a replay of its two levels: 2 + 3 cards, rounds as sent, five states each.
    game->send({0x2C, 0x00, 0x05, 0x00, 1});
    const Bytes replay = until(35).back();
    ASSERT_GT(replay.size(), 12u);
    EXPECT_EQ(head(replay, 12), (Bytes{0x23, 0x00, static_cast<uint8_t>(replay.size()), static_cast<uint8_t>(replay.size() >> 8),
                                       2, BATTLE_1, 1, 1, 2}));
    // This is the place of level 1's round count. Behind the 12 bytes come two own cards of 128, a
    // count byte and four monsters of 128: 12 + 256 + 1 + 512 = 781.
    const size_t rounds = 12 + 2 * (127 + 1) + 1 + 4 * (127 + 1);
    ASSERT_GT(replay.size(), rounds + 1);
    EXPECT_EQ(replay[rounds], 2) << "two rounds in level 1";
    // The states begin with a round count, then give five states per round. A state is 5 bytes, a
    // u32 unit count and one more byte, so the first two states are the 10 bytes after the count.
    const size_t states = rounds + 1 + 56 + 38;  // the two rounds' records
    ASSERT_GT(replay.size(), states + 5 * 5);
    EXPECT_EQ(replay[states], 2) << "the attacker's states of two rounds";
    EXPECT_EQ(Bytes(replay.begin() + states + 1, replay.begin() + states + 11), (Bytes{16, 0, 0, 0, 0, 8, 0, 0, 0, 0}))
        << "20 - 4 and 10 - 2 after the first round";
}

// The sample account "dan" (role 1013): five heroes in army 0, copies 1 to 23 finished.
#define DAN "dan", 1013
// The id of the third wave. A run uses a new battle id for each level, so three waves use 20000 to
// 20002.
#define BATTLE_3 0x22, 0x4E, 0x00, 0x00

// A read past the end yields 0xFFFFFFFF, which makes the comparison fail rather than the test
// crash. The top byte is cast before the shift so that it is not moved into the sign bit of an
// int.
uint32_t u32At(const Bytes& p, size_t at) {
    if (at + 4 > p.size()) return 0xFFFFFFFF;
    return p[at] | p[at + 1] << 8 | p[at + 2] << 16 | static_cast<uint32_t>(p[at + 3]) << 24;
}
// Unit counts of the records of an enemy card list (27: 12 bytes, then 128 per monster) and of a
// hero list (19: 5 bytes, then a slot byte and 128 per hero in a copy, 127 at home).
std::vector<uint32_t> monsterCounts(const Bytes& p) {
    // The unit count sits 19 bytes into a record. A hero's record has a slot byte in front, hence
    // 20 in the function below. A cut-off last record is left out, so the list comes out shorter
    // than expected.
    std::vector<uint32_t> out;
    for (size_t at = 12; at + 128 <= p.size(); at += 128) out.push_back(u32At(p, at + 19));
    return out;
}
// The default of 128 fits heroes in a copy, whose record ends with a buff count. Pass 127 for the
// list sent once the army is home; the wrong size would shift each hero after the first.
std::vector<uint32_t> heroCounts(const Bytes& p, size_t record = 128) {
    std::vector<uint32_t> out;
    for (size_t at = 5; at + 1 + record <= p.size(); at += 1 + record) out.push_back(u32At(p, at + 20));
    return out;
}

// The unit counts of one wave carry over for the heroes but not for the monsters, so the expected
// numbers depend on all rounds before them. A changed round in an early wave changes the later
// expectations too.
TEST_F(LocalServerBattlesTest, AThreeWaveCopyWithCasualtiesSendsBothSidesAfterEachRound) {
    enter(server, DAN);
    game->send({0x27, 0x00, 0x07, 0x00, 20, 0, 0});  // copy 20 with army 0
    const auto start = until(27);
    EXPECT_EQ(commands(start), (std::vector<int>{101, 24, 19, 25, 27}));
    EXPECT_EQ(start[3], (Bytes{0x19, 0x00, 0x11, 0x00, 1, 0, 0, 20, BATTLE_1, 60, 0, 0, 0, 1}));
    EXPECT_EQ(head(start[4], 12), (Bytes{0x1B, 0x00, 0x8C, 0x02, 1, 0, BATTLE_1, 0, 5})) << "five monsters of 128 bytes";
    EXPECT_EQ(monsterCounts(start[4]), (std::vector<uint32_t>{10, 10, 10, 10, 10}));

    const Bytes five{0x20, 0x00, 0x0A, 0x00, 0, 0, 1, 2, 3, 4};
    game->send(five);
    const auto first = until(19);
    ASSERT_EQ(commands(first), (std::vector<int>{23, 27, 19}));
    EXPECT_EQ(first[0], (Bytes{0x17, 0x00, 0x73, 0x00, 1, BATTLE_1, 0,
                               0, 1, 2, 3, 4,  // the request's cards
                               0, 1, 2, 3, 4,  // five monsters
                               2,
                               1, 0, 1, 1, 3, 0, 0, 0, 0, 0, 0,  // skill 1 by own card 0 on monster 0
                               7, 2, 0, 4,                       // skill 7 by monster 2 on own cards 0-3
                               2, 0, 0, 0, 0, 1, 0, 2, 0, 0, 0, 1, 1, 0, 2, 0, 0, 0, 2, 1, 0, 2, 0, 0, 0, 3, 1, 0,
                               5,  // a fight on each line
                               0, 3, 0, 0, 0, 0, 1, 0, 0, 0, 1, 3, 0, 0, 0, 1, 1, 0, 0, 0, 2, 3, 0, 0, 0, 2, 1, 0, 0, 0,
                               3, 3, 0, 0, 0, 3, 1, 0, 0, 0, 4, 3, 0, 0, 0, 4, 1, 0, 0, 0}));
    EXPECT_EQ(head(first[1], 12), (Bytes{0x1B, 0x00, 0x8C, 0x02, 1, 0, BATTLE_1, 0, 5}));
    // Monster 0 loses 3 to the skill and 3 in its fight, 10 - 3 - 3 = 4. The others only fight, 10
    // - 3 = 7.
    EXPECT_EQ(monsterCounts(first[1]), (std::vector<uint32_t>{4, 7, 7, 7, 7})) << "skill and fight on monster 0";
    EXPECT_EQ(head(first[2], 29), (Bytes{0x13, 0x00, 0x8A, 0x02, 5,
                                         0, 1, 0x66, 0, 0, 0, 5, 0, 0, 5,  // slot 0: hero 1, unit 102, in the copy
                                         100, 0, 0, 0, 0xF8, 0x02, 0, 0,    // experience, life 760
                                         100, 1, 27, 0, 0, 0}))             // 30 - 2 - 1 units
        << "the army's heroes as the round left them";
    // Skill 7 takes 2 units from own cards 0 to 3 and each fight takes 1 more. The last card is
    // not among the skill's targets and loses just the 1, leaving 24.
    EXPECT_EQ(heroCounts(first[2]), (std::vector<uint32_t>{27, 22, 22, 27, 24}));

    game->send(five);
    const auto second = until(19);
    ASSERT_EQ(commands(second), (std::vector<int>{23, 27, 19}));
    // Dead monsters keep their record with a count of 0, so the indices of the living do not
    // change.
    EXPECT_EQ(monsterCounts(second[1]), (std::vector<uint32_t>{0, 0, 3, 3, 5})) << "one dies in a fight, one by a skill";
    // Life lies 13 bytes into a monster's record; in a hero list it is 14, because of the slot
    // byte.
    EXPECT_EQ(u32At(second[1], 12 + 13), 0u) << "no life left without units";
    game->send(five);
    const auto third = until(32);
    ASSERT_EQ(commands(third), (std::vector<int>{23, 27, 19, 32}));
    EXPECT_EQ(Bytes(third[0].begin() + 10, third[0].begin() + 20), (Bytes{0, 1, 2, 3, 4, 2, 3, 4, NO_CARD, NO_CARD}))
        << "the own card on line 4 faces no monster";
    EXPECT_EQ(monsterCounts(third[1]), (std::vector<uint32_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(heroCounts(third[2]), (std::vector<uint32_t>{26, 21, 20, 26, 0})) << "hero 5 falls on its closed line";
    // The fifth hero's record starts at 5 + 4 * 129, and its life is 14 bytes in.
    EXPECT_EQ(u32At(third[2], 5 + 4 * 129 + 14), 0u);

    // The second wave of five and the third of four; the hero that fell sits out.
    const Bytes four{0x20, 0x00, 0x0A, 0x00, 0, 0, 1, 2, 3, NO_CARD};
    game->send({0x2B, 0x00, 0x05, 0x00, 0});
    const auto wave2 = until(27);
    EXPECT_EQ(wave2[0], (Bytes{0x21, 0x00, 0x11, 0x00, 1, 0, 1, 20, BATTLE_2, 60, 0, 0, 0, 1}));
    EXPECT_EQ(monsterCounts(wave2[1]), (std::vector<uint32_t>{12, 12, 12, 12, 12}));
    // Two rounds pass without ending the wave. The third is sent separately because 32 must follow
    // it.
    for (int round = 0; round < 2; ++round) {
        game->send(four);
        EXPECT_EQ(commands(until(19)), (std::vector<int>{23, 27, 19}));
    }
    game->send(four);
    const auto wave2End = until(32);
    ASSERT_EQ(commands(wave2End), (std::vector<int>{23, 27, 19, 32}));
    // The index adds up the 5 bytes before the battle id, the id's 4, one byte, and five places
    // for each side: byte 20 is the skill count. With no fights the packet ends on its fight
    // count, so the last byte is 0.
    EXPECT_EQ(wave2End[0][5 + 4 + 1 + 5 + 5], 1) << "a round of one skill";
    EXPECT_EQ(wave2End[0].back(), 0) << "and no fight";
    game->send({0x2B, 0x00, 0x05, 0x00, 0});
    const auto wave3 = until(27);
    EXPECT_EQ(head(wave3[1], 12), (Bytes{0x1B, 0x00, 0x0C, 0x02, 1, 0, BATTLE_3, 2, 4})) << "four monsters";
    game->send(four);
    EXPECT_EQ(commands(until(19)), (std::vector<int>{23, 27, 19}));
    game->send(four);
    // The last wave ends straight with the result 29, without the 32 of the waves before. The
    // result still lists hero 5, although it fell in the first wave.
    const auto end = until(29);
    ASSERT_EQ(commands(end), (std::vector<int>{23, 27, 19, 29}));
    EXPECT_EQ(head(end[3], 17), (Bytes{0x1D, 0x00, 0x6A, 0x00, 0, 20, 1, BATTLE_3, 2, 1, 2, 3, 4, 5}));
    const auto home = until(19);
    ASSERT_EQ(commands(home), (std::vector<int>{12, 37, 34, 24, 19}));
    // At home the records are 127 bytes, without buffs. Hero 5 was at 0 units in the copy and
    // returns with 2, so these counts cannot be worked out from the last round.
    EXPECT_EQ(heroCounts(home.back(), 127), (std::vector<uint32_t>{21, 11, 19, 23, 2})) << "the end's losses, not the rounds'";
    EXPECT_EQ(u32At(home.back(), 5 + 4 * 128 + 14), 690u) << "the fallen hero home with its life";

    game->send({0x24, 0x00, 0x0C, 0x00, 1, BATTLE_3, 2, 0, 2});  // keep drops 0 and 2
    const auto claim = until(31);
    ASSERT_EQ(commands(claim), (std::vector<int>{17, 31}));
    // A bag slot takes 27 bytes, with the item id 7 bytes in. The two records start at 5 and 32
    // and their ids are at 12 and 39: drops 0 and 2 of the claim.
    ASSERT_EQ(claim[0].size(), 4u + 1 + 2 * 27);
    EXPECT_EQ(claim[0][4], 2);
    EXPECT_EQ((Bytes{claim[0][5], claim[0][6], claim[0][7]}), (Bytes{0, 1, 1})) << "bag slot 0 taken";
    EXPECT_EQ(u32At(claim[0], 12), 102u);
    EXPECT_EQ(claim[0][32], 1) << "then slot 1";
    EXPECT_EQ(u32At(claim[0], 39), 301u);
}

TEST_F(LocalServerBattlesTest, ALostCopyEndsWithNothingWon) {
    enter(server, DAN);
    game->send({0x27, 0x00, 0x07, 0x00, 21, 0, 0});
    EXPECT_EQ(commands(until(27)), (std::vector<int>{101, 24, 19, 25, 27}));
    const Bytes five{0x20, 0x00, 0x0A, 0x00, 0, 0, 1, 2, 3, 4};
    game->send(five);
    EXPECT_EQ(commands(until(19)), (std::vector<int>{23, 27, 19}));
    game->send(five);
    const auto end = until(29);
    ASSERT_EQ(commands(end), (std::vector<int>{23, 27, 19, 29}));
    EXPECT_EQ(heroCounts(end[2]), (std::vector<uint32_t>{0, 0, 0, 0, 0}));
    // Compared with a won run, 12 and 37 are missing. The report, the army and the heroes are
    // still sent, so the army does come home.
    EXPECT_EQ(commands(until(19)), (std::vector<int>{34, 24, 19})) << "no resources, no progress";
    const Bytes& result = end[3];
    // The three drop ids of a won copy, 4 bytes each, are absent. The 17 zero bytes checked below
    // are four u32 amounts and the drop count.
    ASSERT_EQ(result.size(), 0x6Au - 12);
    EXPECT_EQ(result[11], 0) << "FAIL";
    EXPECT_EQ(Bytes(result.begin() + 37, result.begin() + 54), Bytes(17, 0)) << "no stone, gold, food, diamonds or drops";
    // A claim with a count of 0 gets the same 31 as one that keeps drops.
    game->send({0x24, 0x00, 0x0A, 0x00, 1, BATTLE_1, 0});
    EXPECT_EQ(until(31).back(), (Bytes{0x1F, 0x00, 0x04, 0x00})) << "keeping nothing is still answered";
}

// A battle whose role went away unanswered ends as a retreat, when the role's last line closes or
// when a new session of the role enters while the old line is still open; its army can fight again.
TEST_F(LocalServerBattlesTest, ABattleLeftUnansweredIsSettledAndItsArmyFightsAgain) {
    enum class Kind { Copy, Arena, WorldMap };
    struct Case {
        const char* name;
        Kind kind;
        bool lineCloses;  // else a new session enters beside the old line
    };
    const Case cases[] = {
        {"copy, line closed", Kind::Copy, true},        {"copy, new entry", Kind::Copy, false},
        {"arena, line closed", Kind::Arena, true},      {"arena, new entry", Kind::Arena, false},
        {"world map, line closed", Kind::WorldMap, true}, {"world map, new entry", Kind::WorldMap, false},
    };
    const Bytes startCopy{0x27, 0x00, 0x07, 0x00, 2, 0, 0};  // copy 2 with army 0
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own server, so army 0 is free and the first battle id is 20000 again.
        // Entering replaces `game`, which drops the connection of the case before.
        testsupport::LocalServerProcess local(testsupport::LocalServerProcess::sampleWorld());
        enter(local);
        // The battle starts.
        switch (c.kind) {
            case Kind::Copy:
                game->send(startCopy);
                ASSERT_EQ(commands(until(27)), (std::vector<int>{101, 24, 19, 25, 27}));
                break;
            case Kind::Arena:
                game->send({0x25, 0x00, 0x05, 0x00, 0});  // army 0 joins
                // The control line and the game connection are separate channels. Waiting for the
                // answer to the join makes sure that the army is queued before the arena opens.
                until(74);
                ASSERT_TRUE(local.command("arena open"));
                EXPECT_EQ(commands(until(27)).back(), 27);
                break;
            case Kind::WorldMap:
                ASSERT_TRUE(local.command("fight 1001 0"));
                ASSERT_EQ(commands(until(27)), (std::vector<int>{63, 27}));
                break;
        }
        // Declared outside the branch so that the old connection stays open to the end of the
        // case. If it closed earlier, the new-entry cases would test the closing line instead.
        std::unique_ptr<RawClient> old;
        if (c.lineCloses) {
            game.reset();
            // Here the wait comes before the entry, which shows that the closed line alone settles
            // the battle. In the other branch the entry has to come first, since it is what causes
            // the settling.
            ASSERT_TRUE(local.waitFor("battle settled army 0"));
            enter(local);
        } else {
            old = std::move(game);
            enter(local);
            ASSERT_TRUE(local.waitFor("battle settled army 0"));
        }
        // The army fights again.
        switch (c.kind) {
            case Kind::Copy: {
                // Byte 5 is the army's number and byte 6 its state, with 1 meaning home. The size
                // check keeps a list without armies from being read past its end.
                const auto armies = std::count_if(entry.begin(), entry.end(), [](const Bytes& p) {
                    return p.size() > 6 && p[0] == 24 && p[5] == 0 && p[6] == 1;
                });
                EXPECT_GE(armies, 1) << "the entry lists army 0 at home";
                game->send(startCopy);
                EXPECT_EQ(commands(until(27)), (std::vector<int>{101, 24, 19, 25, 27})) << "a second copy starts";
                break;
            }
            // No second join request is sent: the army stays queued after its abandoned fight, and
            // opening the arena again is enough to bring 38.
            case Kind::Arena: {
                ASSERT_TRUE(local.command("arena open"));
                const auto started = commands(until(27));
                EXPECT_NE(std::find(started.begin(), started.end(), 38), started.end()) << "the queued army's next fight";
                break;
            }
            case Kind::WorldMap:
                // The same command is refused while the army is fighting, so its success shows
                // that the old battle is gone.
                EXPECT_TRUE(local.command("fight 1001 0")) << "the army is free";
                EXPECT_EQ(commands(until(27)), (std::vector<int>{63, 27}));
                break;
        }
    }
}

TEST_F(LocalServerBattlesTest, AControlLineStartsAWorldMapFightThatARetreatEnds) {
    enter(server);
    // A refused control command is reported as false and starts nothing, so the valid command
    // below still gets the first battle id.
    EXPECT_FALSE(server.command("fight 1001 9")) << "no such army";
    EXPECT_FALSE(server.command("fight 4242 0")) << "no such role";
    EXPECT_FALSE(server.command("fight 1001")) << "no army named";
    ASSERT_TRUE(server.command("fight 1001 0"));
    const auto start = until(27);
    ASSERT_EQ(commands(start), (std::vector<int>{63, 27}));
    EXPECT_EQ(start[0], (Bytes{0x3F, 0x00, 0x12, 0x00, 0, BATTLE_1, T0_BYTES, 1, 0, 0, 0, 0})) << "army 0 attacking";
    EXPECT_EQ(head(start[1], 12), (Bytes{0x1B, 0x00, static_cast<uint8_t>(start[1].size()), static_cast<uint8_t>(start[1].size() >> 8),
                                        0, 0, BATTLE_1, 0, 2}))
        << "the opponent's two cards";
    EXPECT_FALSE(server.command("fight 1001 0")) << "the army is fighting";

    game->send({0x20, 0x00, 0x0A, 0x00, 0, 0, 1, NO_CARD, NO_CARD, NO_CARD});
    const Bytes round = until(23).back();
    EXPECT_EQ(Bytes(round.begin() + 10, round.begin() + 20), (Bytes{0, 1, NO_CARD, NO_CARD, NO_CARD, 0, 1, NO_CARD, NO_CARD, NO_CARD}));

    game->send({0x29, 0x00, 0x05, 0x00, 0});  // retreat
    const Bytes end = until(64).back();
    ASSERT_EQ(end.size(), 0x5Cu);
    EXPECT_EQ(head(end, 20), (Bytes{0x40, 0x00, 0x5C, 0x00, 1, 0xB9, 0x0B, 0, 0, 0, BATTLE_1, 0, 1, 2, NO_CARD, NO_CARD, NO_CARD}))
        << "attacker, enemy 3001, army 0, lost, the army's heroes";
    // The retreat ended the battle at once, so a second one finds nothing to end and gets the
    // ordinary refusal.
    game->send({0x29, 0x00, 0x05, 0x00, 0});
    EXPECT_EQ(until(0).back(), notice(2)) << "the battle is over";
}

TEST_F(LocalServerBattlesTest, RefusalsComeAsResultNoticesAndTheConnectionStaysFramed) {
    enter(server);
    struct Case {
        const char* what;
        Bytes request;
        int code;
    };
    // Code 2 covers things that do not exist or are out of range, code 12 an army busy elsewhere.
    // No case may start a battle or move army 0, because the requests after the loop need it free.
    const Case cases[] = {
        {"a copy without a design row", {0x27, 0x00, 0x07, 0x00, 99, 0, 0}, 2},
        {"an army that is not there", {0x27, 0x00, 0x07, 0x00, 2, 9, 0}, 2},
        {"a marching army", {0x27, 0x00, 0x07, 0x00, 2, 1, 0}, 12},
        {"cards without a battle", {0x20, 0x00, 0x0A, 0x00, 0, 0, 1, NO_CARD, NO_CARD, NO_CARD}, 2},
        {"a next level without a battle", {0x2B, 0x00, 0x05, 0x00, 0}, 2},
        {"a cancel without a battle", {0x29, 0x00, 0x05, 0x00, 0}, 2},
        {"a quick battle without a battle", {0x2A, 0x00, 0x05, 0x00, 0}, 2},
        {"drops never offered", {0x24, 0x00, 0x0B, 0x00, 1, 0, 0, 0, 0, 1, 0}, 2},
        {"a run without replays", {0x2C, 0x00, 0x05, 0x00, 9}, 2},
        {"a battle without a replay", {0x2D, 0x00, 0x08, 0x00, 1, 0, 0, 0}, 2},
        {"leaving the arena without an army in it", {0x26, 0x00, 0x04, 0x00}, 2},
        {"a marching army joins the arena", {0x25, 0x00, 0x05, 0x00, 1}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game->send(c.request);
        EXPECT_EQ(until(0).back(), notice(c.code));
    }
    // A body too short for its layout is dropped without an answer; the next request is served.
    game->send({0x27, 0x00, 0x05, 0x00, 2});
    // The short request before it states its true length of 5, so the stream stays in step. Any
    // answer to it would appear in the list compared below, ahead of 101.
    game->send({0x27, 0x00, 0x07, 0x00, 2, 0, 0});
    EXPECT_EQ(commands(until(27)), (std::vector<int>{101, 24, 19, 25, 27}));
    game->send({0x27, 0x00, 0x07, 0x00, 1, 0, 0});
    EXPECT_EQ(until(0).back(), notice(12)) << "the army is in a copy";
    game->send({0x25, 0x00, 0x05, 0x00, 0});
    EXPECT_EQ(until(0).back(), notice(12)) << "nor can it join the arena";
}

// The sample world with `change` applied, written to a temporary file.
std::string changedWorld(testsupport::TempRoots& roots, const std::function<void(nlohmann::json&)>& change) {
    // The world is parsed anew on each call, so the changes of one case do not leak into the next.
    std::ifstream in(testsupport::LocalServerProcess::sampleWorld());
    nlohmann::json world = nlohmann::json::parse(in);
    // The city's tables are named relative to the world file, which moves.
    world["cities"]["tables"] = VELMARCH_SOURCE_DIR "/assets-src/config";
    // Applied last, so a change can also replace the tables path set just above.
    change(world);
    const auto path = roots.base() / "world.json";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before a server is started on it.
    std::ofstream(path) << world.dump();
    return path.string();
}

TEST_F(LocalServerBattlesTest, StaminaAndTheCopyBeforeMustBeThere) {
    // Declared before the server and therefore destroyed after it, so the world file's directory
    // outlives the process that uses it.
    testsupport::TempRoots roots;
    testsupport::LocalServerProcess changed(changedWorld(roots, [](nlohmann::json& w) {
        // Copy 2 also costs 5 stamina, so its request breaks both rules, yet it is answered with
        // 23. The finished copy before is thus checked ahead of the stamina.
        w["roles"][0]["physicalPower"] = 4;
        w["copyProgress"][0]["finished"] = false;
    }));
    enter(changed);
    game->send({0x27, 0x00, 0x07, 0x00, 2, 0, 0});
    EXPECT_EQ(until(0).back(), notice(23)) << "copy 1 is not finished";
    game->send({0x27, 0x00, 0x07, 0x00, 1, 0, 0});
    EXPECT_EQ(until(0).back(), notice(13)) << "4 stamina, the copy takes 5";
}

TEST_F(LocalServerBattlesTest, ACopyNeedsFiveFreeBagSlots) {
    // The sample role carries 28 items.
    for (const auto& [bag, starts] : {std::pair{32, false}, std::pair{33, true}}) {
        SCOPED_TRACE(bag);
        testsupport::TempRoots roots;
        // The two sizes sit on either side of the limit: 32 - 28 leaves 4 free slots and is
        // refused, 33 - 28 leaves exactly 5 and starts. The lambda copies `bag` by name because
        // C++17 does not let it capture a structured binding directly.
        testsupport::LocalServerProcess changed(
            changedWorld(roots, [bag = bag](nlohmann::json& w) { w["roles"][0]["resources"]["bag"] = bag; }));
        enter(changed);
        game->send({0x27, 0x00, 0x07, 0x00, 11, 0, 0});  // copy 11, open after the ten finished
        if (starts)
            EXPECT_EQ(commands(until(27)), (std::vector<int>{101, 24, 19, 25, 27}));
        else
            EXPECT_EQ(until(0).back(), notice(11));
    }
}

TEST(LocalServerBattlesWorldFile, ABattlesSectionOfTheWrongShapeIsRefusedWhole) {
    testsupport::TempRoots roots;
    struct Case {
        const char* what;
        // The texts must be valid JSON, since the test itself parses them before the server sees
        // the file. What is wrong is the shape alone.
        const char* battles;
    };
    const Case cases[] = {
        {"not an object", R"([])"},
        {"a copy without levels", R"({"copies": [{"copy": 1, "levels": []}]})"},
        {"a level without rounds", R"({"copies": [{"copy": 1, "levels": [{"rounds": []}]}]})"},
        {"four levels", R"({"copies": [{"copy": 1, "levels": [{"rounds": [{}]}, {"rounds": [{}]}, {"rounds": [{}]}, {"rounds": [{}]}]}]})"},
        {"a played list of four", R"({"copies": [{"copy": 1, "levels": [{"rounds": [{"attacker": [0, 1, -1, -1]}]}]}]})"},
        {"a card index past the five", R"({"copies": [{"copy": 1, "levels": [{"rounds": [{"fights": [{"attacker": 5}]}]}]}]})"},
        {"two scripts of one copy", R"({"copies": [{"copy": 1, "levels": [{"rounds": [{}]}]}, {"copy": 1, "levels": [{"rounds": [{}]}]}]})"},
        {"a report of no known kind", R"({"reports": [{"role": 1001, "kind": "duel"}]})"},
        {"a report of a missing role", R"({"reports": [{"role": 4242, "kind": "arena"}]})"},
        {"a replay round of four states", R"({"replays": [{"battleID": 1, "attackerStates": [[{}, {}, {}, {}]]}]})"},
        {"a buff of two values", R"({"replays": [{"battleID": 1, "defenderStates": [[{"buffs": [[1, 2]]}, {}, {}, {}, {}]]}]})"},
        {"an arena opponent without cards", R"({"arena": {"rounds": [{}]}})"},
        {"a reward past its byte", R"({"arena": {"cards": [{"id": 1}], "rounds": [{}], "reward": 200}})"},
    };
    // All cases write the same world.json, each over the last. That works because a case's server
    // is gone before the next one is written.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string battles = c.battles;
        testsupport::LocalServerProcess server(
            changedWorld(roots, [&battles](nlohmann::json& w) { w["battles"] = nlohmann::json::parse(battles); }));
        // The server must not start at all. Skipping the bad section and running with the rest of
        // the world would fail here.
        EXPECT_FALSE(server.started());
    }
}

}  // namespace
