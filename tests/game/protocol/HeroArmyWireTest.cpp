// The hero, troop and army messages against byte vectors written from their layout tables, sent
// and received through the connection on a fake socket.
#include <gtest/gtest.h>

#include "controller/ArmyController.h"
#include "controller/HeroController.h"
#include "controller/SocialController.h"
#include "controller/UnitController.h"
#include "model/army/ArmyDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "model/role/RoleDataCache.h"
#include "model/unit/UnitDataCache.h"
#include "protocol/hero/HeroMessage.h"
#include "support/RoleState.h"
#include "support/HeroFixture.h"

using testsupport::Bytes;
using testsupport::gamePacket;

namespace {

// Hero 7 in status 4 (no buff list): unit 11, level 3, power 2, exp 100, life 500, visits 34,
// recruited, 40 soldiers; weapon: world 1, server 2, serial 0x01020304, item 5, level 2, hole 0
// open; the other three slots empty.
const Bytes kStatus4Record = {
    0x07, 0x0B, 0x00, 0x00, 0x00, 0x03, 0x02, 0x00, 0x04, 0x64, 0x00, 0x00, 0x00, 0xF4, 0x01, 0x00, 0x00, 0x22,
    0x01, 0x28, 0x00, 0x00, 0x00,
    // weapon
    0x01, 0x02, 0x04, 0x03, 0x02, 0x01, 0x05, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    // helmet, armour, boots
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// Hero 200 in a story copy (status 5), not recruited, no soldiers, no equipment, then two buffs:
// buff 9 laid in round 1 with 2 stacks, buff 10 laid in round 3 with 1 stack.
Bytes status5Record() {
    Bytes r = {0xC8, 0x00, 0x00, 0x00, 0x00, 0x01, 0x05, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00,
               0x0A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    // Four equipment slots of 26 zero bytes, all empty. With the 23 bytes before them they put the
    // buff count at offset 23 + 104 = 127, an offset that the truncation test patches directly.
    r.insert(r.end(), 4 * 26, 0x00);
    // One count byte, then three bytes for each buff: id, start round, stacks.
    Bytes buffs = {0x02, 0x09, 0x01, 0x02, 0x0A, 0x03, 0x01};
    r.insert(r.end(), buffs.begin(), buffs.end());
    return r;
}

// Runs the tests over an open connection on the fake socket. Replies are pushed in with
// fake().receive and land in the caches, while requests made through the controllers are compared
// as raw bytes with sent().
class HeroArmyWireTest : public testsupport::HeroDataTest {
protected:
    void SetUp() override {
        HeroDataTest::SetUp();
        // The returned pointers are dropped because the calls matter only for creating the
        // controllers before packets arrive. Several tests feed a reply and look at the cache
        // without naming a controller themselves.
        controller::HeroController::getInstance();
        controller::UnitController::getInstance();
        controller::ArmyController::getInstance();
        controller::SocialController::getInstance();
        open();
        // Opening may already have written bytes. They are thrown away so that the first sent() in
        // a test returns that test's request alone.
        fake().takeWritten();
    }
    // Takes the bytes instead of peeking at them, so each call returns only what was written since
    // the call before.
    Bytes sent() { return fake().takeWritten(); }
};

// Reads the same body twice, first straight into the message to check each field, then as a packet
// through the connection to check what the cache makes of it.
TEST_F(HeroArmyWireTest, HeroListReadsBothRecordForms) {
    // The fixed part is 23 bytes and the equipment 4 * 26 = 104, which gives 127.
    ASSERT_EQ(kStatus4Record.size(), 127u);
    Bytes second = status5Record();
    // The same 127 bytes plus a buff count and two buffs of three bytes: 127 + 1 + 6 = 134.
    ASSERT_EQ(second.size(), 134u);
    // The count takes one byte and each record follows a one-byte key. Here 0x02 is the count,
    // 0x00 the key of hero 7 and 0x01 the key of hero 200, which are the keys heroList is asked
    // for below.
    Bytes body = testsupport::concat({{0x02, 0x00}, kStatus4Record, {0x01}, second});

    rt::ByteArray input(body.data(), body.size());
    protocol::hero::HeroMessage message;
    message.read(input);
    // All 1 + (1 + 127) + (1 + 134) = 264 bytes must be used. The status inside a record decides
    // whether a buff list follows, so a wrong choice for hero 7 would also shift every field of
    // hero 200.
    EXPECT_EQ(input.bytesAvailable(), 0u);
    ASSERT_EQ(message.heroList.size(), 2u);
    const auto& a = message.heroList.at(0);
    EXPECT_EQ(a.id, 7);
    EXPECT_EQ(a.unitID, 11);
    EXPECT_EQ(a.level, 3);
    EXPECT_EQ(a.power, 2);
    EXPECT_EQ(a.status, 4);
    EXPECT_EQ(a.exp, 100);
    EXPECT_EQ(a.heroLife, 500);
    EXPECT_EQ(a.visitTime, 34);
    EXPECT_TRUE(a.recruit);
    EXPECT_EQ(a.unitCount, 40);
    ASSERT_TRUE(a.equipList);
    const auto& weapon = (*a.equipList)[0];
    EXPECT_EQ(weapon.serial.world, 1);
    EXPECT_EQ(weapon.serial.server, 2);
    EXPECT_EQ(weapon.serial.serial, 0x01020304);
    EXPECT_EQ(weapon.id, 5);
    EXPECT_EQ(weapon.level, 2);
    EXPECT_EQ(weapon.hole0, 1);
    EXPECT_FALSE(a.buffList) << "status 4 carries no buff list";
    const auto& b = message.heroList.at(1);
    EXPECT_EQ(b.id, 200) << "hero ids are unsigned";
    EXPECT_FALSE(b.recruit);
    ASSERT_TRUE(b.buffList);
    ASSERT_EQ(b.buffList->size(), 2u);
    EXPECT_EQ((*b.buffList)[0].buffID, 9);
    EXPECT_EQ((*b.buffList)[0].startRound, 1);
    EXPECT_EQ((*b.buffList)[0].overlap, 2);
    EXPECT_EQ((*b.buffList)[1].buffID, 10);
    EXPECT_EQ((*b.buffList)[1].startRound, 3);

    // Through the connection into the cache.
    fake().receive(gamePacket(19, body));
    auto* heroes = model::hero::HeroDataCache::getInstance();
    ASSERT_EQ(heroes->getAllHeros().size(), 2u);
    auto h7 = heroes->getHeroByID(7);
    ASSERT_TRUE(h7);
    EXPECT_EQ(h7->equipList[0]->id, 5);
    EXPECT_EQ(h7->equipList[0]->strengthLevel, 2);
    EXPECT_EQ(h7->physicalAttack(), 50 + 15 + (5 + 2));
    // A hero without a buff list holds a null pointer, not an empty list, so users of the cache
    // must test it before reading.
    EXPECT_FALSE(h7->buffList);
    auto h200 = heroes->getHeroByID(200);
    ASSERT_TRUE(h200 && h200->buffList);
    EXPECT_EQ(h200->buffList->size(), 2u);
    // Both heroes are cached, but only hero 7 came with the recruited flag set.
    EXPECT_EQ(heroes->getAllRecruitHeros().size(), 1u);
}

// A reply that ends before its announced records do must be dropped whole. In several cases the
// first record is complete, so the checks would catch a reader that applied records as it went.
TEST_F(HeroArmyWireTest, RepliesWhoseCountPassesTheBodyChangeNothing) {
    auto* heroes = model::hero::HeroDataCache::getInstance();
    auto* armies = model::army::ArmyDataCache::getInstance();
    int armyEvents = 0;
    armies->addEventListener("army_list_change", this, "n", [&](rt::Event&) { ++armyEvents; });
    const Bytes cases[] = {
        // hero list: two records announced, one present
        gamePacket(19, testsupport::concat({{0x02, 0x00}, kStatus4Record})),
        // a status-5 record announcing three buffs with two present
        gamePacket(19, [] {
            Bytes r = status5Record();
            // Offset 127 is the buff count. Three buffs would need nine bytes and only six follow.
            r[127] = 0x03;
            return testsupport::concat({{0x01, 0x00}, r});
        }()),
        // unit list: two records announced, one present
        gamePacket(15, {0x02, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00}),
        // army notice: two records announced, one present
        gamePacket(24, {0x02, 0x00, 0x01, 0x07, 0xFF, 0xFF, 0xFF, 0xFF}),
        // copy progress: two records announced, one present
        gamePacket(37, {0x02, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00}),
        // research state: both fields announced, only the time present
        gamePacket(14, {0x03, 0x00, 0x10, 0x27, 0x00, 0x00}),
    };
    // Taken beforehand because the counter belongs to the connection and may not start at zero;
    // only the increase is compared.
    uint64_t dropped = sm().droppedPackets();
    for (const auto& packet : cases) fake().receive(packet);
    // One drop for each packet, neither more nor fewer.
    EXPECT_EQ(sm().droppedPackets(), dropped + std::size(cases));
    EXPECT_TRUE(heroes->getAllHeros().empty());
    EXPECT_FALSE(model::unit::UnitDataCache::getInstance()->getUnitDetailByID(11));
    // The short research packet did hold a whole time field, 0x2710 or 10000, and even that must
    // not be stored.
    EXPECT_EQ(model::unit::UnitDataCache::getInstance()->upgradeTime(), 0);
    EXPECT_EQ(armyEvents, 0);
    // Copy 1 was complete and marked finished in the short packet. The same record sent alone
    // below is accepted, which shows that the missing second record was the cause of the refusal.
    EXPECT_FALSE(armies->copyIsFinished(1));
    // The connection stays framed: the next packet is read whole.
    fake().receive(gamePacket(37, {0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(armies->copyIsFinished(1));
}

// Each row pairs a request with its full packet: command byte, zero byte, two-byte little-endian
// size, body. The size counts the four head bytes too, so the allocation row has 4 + 1 + 4 + 4 =
// 13 (0x0D), and its 300 soldiers travel as 0x012C, low byte first.
TEST_F(HeroArmyWireTest, HeroAndArmyRequests) {
    auto* heroes = controller::HeroController::getInstance();
    auto* armies = controller::ArmyController::getInstance();
    const struct {
        const char* name;
        // Kept as a callable so that the same rows can be sent once while connected and again
        // after the disconnect.
        std::function<bool()> send;
        Bytes bytes;
    } rows[] = {
        {"visit", [&] { return heroes->visitHero(5, true, false); }, {0x84, 0x00, 0x07, 0x00, 0x05, 0x01, 0x00}},
        {"ten visits", [&] { return heroes->visitHero(200, true, true); }, {0x84, 0x00, 0x07, 0x00, 0xC8, 0x01, 0x01}},
        {"allocation",
         [&] { return heroes->allocateUnits(5, 11, 300); },
         {0x1A, 0x00, 0x0D, 0x00, 0x05, 0x0B, 0x00, 0x00, 0x00, 0x2C, 0x01, 0x00, 0x00}},
        {"all heroes", [&] { return heroes->allocateAllHeros(); }, {0x62, 0x00, 0x04, 0x00}},
        {"army allocation", [&] { return armies->allocateArmy(2); }, {0x63, 0x00, 0x05, 0x00, 0x02}},
        {"create", [&] { return armies->createArmy({7, 200}); }, {0x21, 0x00, 0x07, 0x00, 0x02, 0x07, 0xC8}},
        {"create empty", [&] { return armies->createArmy({}); }, {0x21, 0x00, 0x05, 0x00, 0x00}},
        {"change", [&] { return armies->alterArmy(1, {7, 3, 9}); }, {0x22, 0x00, 0x09, 0x00, 0x01, 0x03, 0x07, 0x03, 0x09}},
        {"disband", [&] { return armies->removeArmy(4); }, {0x23, 0x00, 0x05, 0x00, 0x04}},
        {"wall", [&] { return armies->stayIntoWall(1); }, {0x45, 0x00, 0x05, 0x00, 0x01}},
        {"leave wall", [&] { return armies->leaveWall(); }, {0x46, 0x00, 0x04, 0x00}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(r.send());
        EXPECT_EQ(sent(), r.bytes);
    }
    // Without a connection each request reports false and leaves nothing in the socket's written
    // bytes.
    sm().disconnect();
    for (const auto& r : rows) EXPECT_FALSE(r.send()) << r.name;
    EXPECT_TRUE(fake().written().empty());
}

TEST_F(HeroArmyWireTest, TroopRequests) {
    // The coins, the food and the building put in place here appear in none of the expected bytes;
    // they are local state that exists before the requests are made.
    testsupport::role::setGoldCoins(100000);
    testsupport::role::setFood(100000);
    auto centre = std::make_shared<protocol::city::BuildingMessage>();
    centre->id = 5;
    centre->level = 10;
    centre->position = 8;
    model::city::CityDataCache::getInstance()->updateBuildingInfo(centre);
    auto* units = controller::UnitController::getInstance();

    units->trainUnit(3, 11, 20);
    // The size is 4 + 1 + 4 + 4 + 1 = 14: the first argument as a byte, unit 11 and count 20 as
    // four-byte integers, and a closing zero byte that comes from none of the arguments.
    EXPECT_EQ(sent(), (Bytes{0x16, 0x00, 0x0E, 0x00, 0x03, 0x0B, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(units->requestResearch(11));
    // The unit id is also followed by a zero byte here, hence 4 + 4 + 1 = 9.
    EXPECT_EQ(sent(), (Bytes{0x1C, 0x00, 0x09, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(units->cancelResearch());
    EXPECT_EQ(sent(), (Bytes{0x1D, 0x00, 0x04, 0x00}));
    EXPECT_TRUE(units->cancelTrain(3));
    EXPECT_EQ(sent(), (Bytes{0x17, 0x00, 0x05, 0x00, 0x03}));
}

// The first byte of the body says which fields follow: bit 0 the time, bit 1 the unit id, in that
// order when both are set.
TEST_F(HeroArmyWireTest, ResearchStateByFlag) {
    auto* cache = model::unit::UnitDataCache::getInstance();
    int infos = 0;
    cache->addEventListener("unit_upgrade_info", this, "n", [&](rt::Event&) { ++infos; });
    // The rows build on each other through the one cache, so their order matters. A field that is
    // not announced keeps its last value: the second row sends only id 11 and the time stays
    // 10000. An announced zero does overwrite, as the last row shows for the id.
    const struct {
        Bytes body;
        int32_t time, id;
    } rows[] = {
        {{0x01, 0x00, 0x10, 0x27, 0x00, 0x00}, 10000, 0},
        {{0x02, 0x00, 0x0B, 0x00, 0x00, 0x00}, 10000, 11},
        {{0x00, 0x00}, 10000, 11},
        {{0x03, 0x00, 0x20, 0x4E, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00}, 20000, 12},
        {{0x02, 0x00, 0x00, 0x00, 0x00, 0x00}, 20000, 0},
    };
    int n = 0;
    for (const auto& r : rows) {
        fake().receive(gamePacket(14, r.body));
        EXPECT_EQ(cache->upgradeTime(), r.time) << n;
        EXPECT_EQ(cache->upgradeID(), r.id) << n;
        // One event for each packet, even the one that announces no field. The increment sits
        // here, so the failure messages above still print the zero-based row.
        EXPECT_EQ(infos, ++n);
    }
}

TEST_F(HeroArmyWireTest, UnitListAndArmyRecords) {
    fake().receive(gamePacket(15, {0x02, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00, 0x01, 0x15, 0x00, 0x00,
                                   0x00, 0x00, 0x00, 0x00, 0x00}));
    auto* units = model::unit::UnitDataCache::getInstance();
    ASSERT_TRUE(units->getUnitDetailByID(11));
    EXPECT_EQ(units->getUnitDetailByID(11)->count, 50);
    // Unit 21 arrived with a count of zero, and the look-up by category still yields it.
    EXPECT_EQ(units->getUnitDetailByCategory(2)->id, 21);

    // Heroes 7, 200 and 128 for the armies to name.
    auto* heroes = model::hero::HeroDataCache::getInstance();
    // Copies the settings of hero 7 into a new object, so changing the id leaves the original row
    // alone. Id 128 is the first that a signed byte would turn negative.
    auto row128 = std::make_shared<model::config::hero::HeroTypeVo>(*config->getHeroByID(7));
    row128->id = 128;
    config->heroData.put("128", row128);
    // The heroes go into the cache before the army packet, because army records name them by id
    // and the link back to the army is checked on hero 128.
    heroes->updateHeroList({{0, record(7)}, {1, record(200)}, {2, record(128)}});

    // A known target player, so the marching army applies at once.
    fake().receive(gamePacket(5, {0x01, 0x34, 0x00, 0x00, 0x00, 0x01, 0x01, 0x03, 0x03, 0x42, 0x6F, 0x62}));

    // Status, five one-byte hero slots, then leave time 1000, target x -2, target y 10 and target
    // id 52: 1 + 5 + 4 + 2 + 2 + 4 = 18 bytes. A slot of 0xFF is empty.
    const Bytes marching = {0x07, 0x07, 0xC8, 0xFF, 0xFF, 0xFF, 0xE8, 0x03, 0x00,
                            0x00, 0xFE, 0xFF, 0x0A, 0x00, 0x34, 0x00, 0x00, 0x00};
    // In status 9 the record ends after the five hero slots. The 0x80 is hero 128, so slots are
    // read unsigned and 0xFF alone among these bytes means no hero.
    const Bytes fighting = {0x09, 0x80, 0xFF, 0xFF, 0xFF, 0xFF};
    ASSERT_EQ(marching.size(), 18u);
    ASSERT_EQ(fighting.size(), 6u);
    fake().receive(gamePacket(24, testsupport::concat({{0x02, 0x00}, marching, {0x03}, fighting})));
    auto* armies = model::army::ArmyDataCache::getInstance();
    auto a0 = armies->getArmyByIndex(0);
    ASSERT_TRUE(a0);
    EXPECT_EQ(a0->status, 7);
    EXPECT_EQ(a0->heroIDList(), (std::vector<int32_t>{7, 200}));
    EXPECT_EQ(a0->leaveTime, 1000);
    EXPECT_EQ(a0->targetX, -2);
    EXPECT_EQ(a0->targetY, 10);
    EXPECT_EQ(a0->targetID, 52);
    // The army record holds no name. "Bob" came with the player packet received before it, matched
    // through id 52.
    EXPECT_EQ(a0->targetName, "Bob");
    auto a3 = armies->getArmyByIndex(3);
    ASSERT_TRUE(a3);
    EXPECT_EQ(a3->status, 9);
    EXPECT_EQ(a3->heroIDList(), std::vector<int32_t>{128}) << "ids from 128 are heroes too";
    // Fields that the short form does not carry read as zero.
    EXPECT_EQ(a3->leaveTime, 0);
    EXPECT_EQ(a3->targetID, 0);
    EXPECT_EQ(heroes->getHeroByID(128)->armyIndex, 3);

    // Six bytes for each copy: id, finished flag and a four-byte number. Copy 1 is finished, copy
    // 2 is listed with flag 0, and copy 3 is not listed at all, which also counts as not finished.
    fake().receive(gamePacket(37, {0x02, 0x01, 0x01, 0xE8, 0x03, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(armies->copyIsFinished(1));
    EXPECT_FALSE(armies->copyIsFinished(2));
    EXPECT_FALSE(armies->copyIsFinished(3));
}

}  // namespace
