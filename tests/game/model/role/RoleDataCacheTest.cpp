// The player-state cache: what each role reply stores and the order of its events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enum/VipEnum.h"
#include "events/RoleDataEvent.h"
#include "managers/AssetAccess.h"
#include "managers/ConfigDataCache.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/role/BigmapOtherDataMessage.h"
#include "protocol/role/RoleMessage.h"
#include "support/PackFixture.h"
#include "support/TestEnv.h"

using events::RoleDataEvent;
using model::role::RoleDataCache;
using protocol::ReplyCommand;
using protocol::role::RoleMessage;

namespace {

// Loads a small made-up configuration and logs the cache's events along with the state a listener
// can read at that moment, which shows whether a value is stored before or after its event.
class RoleDataCacheTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Only the rows these tests calculate with: star 2 adds 20 to the build speed, and the VIP
        // thresholds are 10 and 100.
        auto bytes = testsupport::makeConfigArchive({
            {"StarLevel.txt", testsupport::tableText("level\tbuildSpeed", {"1\t0", "2\t20"})},
            {"VIP.txt", testsupport::tableText("level\tgoldProbability", {"0\t10", "1\t100"})},
        });
        // The archive is handed over through app().post() and not from inside the loader call, so
        // the frames below are needed before the configuration is complete. Each load gets its own
        // ByteArray made from the same bytes.
        managers::AssetAccess::setLoader([bytes, this](const std::string&, managers::AssetAccess::Done done) {
            app().post([=] { done(std::make_shared<rt::ByteArray>(bytes)); });
        });
        auto* c = managers::ConfigDataCache::getInstance();
        c->init();
        for (int i = 0; i < 60 && !c->isComplete(); ++i) frameAfter(33);
        ASSERT_TRUE(c->isComplete());
        cache = RoleDataCache::getInstance();
        for (const char* t : {RoleDataEvent::RESOURCE_UPDATE, RoleDataEvent::MISSION_INFO_UPDATA, RoleDataEvent::KING_LEVL_UP,
                              RoleDataEvent::BASE_INFO_UPDATE, RoleDataEvent::OTHER_INFO_UPDATE,
                              RoleDataEvent::BIGMAP_OTHER_INFO_UPDATE}) {
            // The listener outlives the loop, so it keeps its own copy of the type name.
            std::string type = t;
            cache->addEventListener(type, this, "log", [this, type](rt::Event&) {
                // What a listener reads at that moment.
                log.push_back(type + " m1=" + std::to_string(cache->mission1()) + " m3=" + std::to_string(cache->mission3()) +
                              " lv=" + std::to_string(cache->level()));
            });
        }
    }
    // Builds a king record as raw bytes and parses it, so the tests also cover reading. The head
    // is the third byte, the level the fifth and the star the seventh; each is one byte, so values
    // must stay within 0 to 255.
    static RoleMessage king(int level, int star = 0, int head = 3) {
        RoleMessage m(ReplyCommand::CMD_S2C_REFESHATTRIB_KINGDATA);
        rt::ByteArray in;
        const uint8_t bytes[] = {1, 0, uint8_t(head), 1, uint8_t(level), 3, uint8_t(star), 4, 5, 0, 0, 0, 0,
                                 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        in.writeBytes(bytes, sizeof bytes);
        // Writing leaves the position behind the last byte; without going back to the start,
        // read() would find nothing.
        in.setPosition(0);
        m.read(in);
        return m;
    }
    // The first four bytes are a bit mask, lowest byte first, and the values of the set bits
    // follow in bit order. For example, the mask 02 80 02 02 sets bits 1, 15, 17 and 25.
    static RoleMessage resources(std::vector<uint8_t> bytes) {
        RoleMessage m(ReplyCommand::CMD_S2C_REFESHATTRIB_BASEINFO);
        rt::ByteArray in(bytes.data(), bytes.size());
        m.read(in);
        return m;
    }
    RoleDataCache* cache = nullptr;
    std::vector<std::string> log;
};

TEST_F(RoleDataCacheTest, ResourceRefreshRaisesResourceUpdateThenOneMissionEventPerCounter) {
    // An empty mask changes nothing but still raises the resource event once.
    cache->updateResource(resources({0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(log, (std::vector<std::string>{"resource_update m1=0 m3=0 lv=0"}));
    log.clear();
    // Bits 1 (food), 15 (mission 1), 17 (mission 3) and 25 (nothing).
    cache->updateResource(resources({0x02, 0x80, 0x02, 0x02, 0x64, 0x00, 0x00, 0x00, 0x04, 0x06}));
    // The log shows the steps: food is announced while both missions still read 0, then mission 1
    // is stored and announced while mission 3 is still 0, then mission 3 follows. Food is four
    // bytes (64 00 00 00 is 100), a mission counter is one byte, and bit 25 brings no value.
    EXPECT_EQ(log, (std::vector<std::string>{"resource_update m1=0 m3=0 lv=0", "mission_info_updata m1=4 m3=0 lv=0",
                                             "mission_info_updata m1=4 m3=6 lv=0"}));
    EXPECT_EQ(cache->food(), 100);
    EXPECT_EQ(cache->mission(1), 4);
    EXPECT_EQ(cache->mission(3), 6);
    // Mission numbers run from 1 to 9; a number on either side gives 0.
    EXPECT_EQ(cache->mission(0), 0);
    EXPECT_EQ(cache->mission(10), 0);
}

TEST_F(RoleDataCacheTest, KingRecordRaisesLevelUpOnlyWhenTheLevelRises) {
    RoleMessage none(ReplyCommand::CMD_S2C_REFESHATTRIB_KINGDATA);
    // A message into which no king record was read must leave the cache untouched and raise
    // nothing.
    cache->updateRoleInfo(none);
    EXPECT_TRUE(log.empty());

    cache->updateRoleInfo(king(5));
    // Both events already read level 5, so the new level is stored before either is raised, and
    // the level-up comes first.
    EXPECT_EQ(log, (std::vector<std::string>{"king_levl_up m1=0 m3=0 lv=5", "base_info_update m1=0 m3=0 lv=5"}));
    EXPECT_EQ(model::login::LoginDataCache::getInstance()->headID, 3);
    // An equal and a lower level are both stored, but neither counts as a level-up.
    for (int level : {5, 4}) {
        log.clear();
        cache->updateRoleInfo(king(level));
        EXPECT_EQ(log, (std::vector<std::string>{"base_info_update m1=0 m3=0 lv=" + std::to_string(level)}));
    }
    // The reset puts the level back to 0, so even level 1 counts as a rise afterwards. Without it,
    // the level 4 held before would hide the event.
    cache->CleanUp();
    EXPECT_EQ(cache->level(), 0);
    log.clear();
    cache->updateRoleInfo(king(1));
    EXPECT_EQ(log.front(), "king_levl_up m1=0 m3=0 lv=1");
}

TEST_F(RoleDataCacheTest, BuildSpeedFromTheStarRow) {
    EXPECT_EQ(cache->buildSpeed(), 0) << "before the first king record";
    struct Case {
        int star, speed;
    };
    // The speed is 100 plus the star row's bonus: star 2 gives 100 + 20 = 120. Stars 0 and 9 have
    // no row and fall back to 100, which differs from the 0 read before the first record.
    for (Case k : {Case{0, 100}, Case{1, 100}, Case{2, 120}, Case{9, 100}}) {
        cache->updateRoleInfo(king(1, k.star));
        EXPECT_EQ(cache->buildSpeed(), k.speed) << "star " << k.star;
    }
}

TEST_F(RoleDataCacheTest, OtherDataDerivesTheVipLevelAndWorkerPrices) {
    RoleMessage m(ReplyCommand::CMD_S2C_REFESHATTRIB_OTHERDATA);
    m.guideStep = 35;
    m.vipExp = 5;
    cache->updateOtherInfo(m);
    EXPECT_EQ(cache->vipLevel(), 0) << "below the first threshold";
    EXPECT_EQ(cache->guideStep(), 35);
    EXPECT_EQ(log, (std::vector<std::string>{"other_info_update m1=0 m3=0 lv=0"}));
    // Reaching a threshold exactly is enough: 100 gives level 1. Below the first threshold of 10
    // the level is also 0, so level 0 does not show that a threshold was reached.
    m.vipExp = 100;
    cache->updateOtherInfo(m);
    EXPECT_EQ(cache->vipLevel(), 1);

    struct Case {
        int workers;
        std::optional<int32_t> price;
    };
    // The price is that of the next builder and depends on how many there are now. With none, or
    // with five, there is no price at all, so callers must check for a value before using it.
    for (Case k : {Case{0, std::nullopt}, Case{1, 50}, Case{2, 100}, Case{3, 500}, Case{4, 1000}, Case{5, std::nullopt}}) {
        m.numWorkers = k.workers;
        cache->updateOtherInfo(m);
        EXPECT_EQ(cache->nextWorkerPrice(), k.price) << k.workers << " builders";
    }
}

TEST_F(RoleDataCacheTest, CleanUpClearsEverythingSilently) {
    // The mask FF FF FF 00 sets bits 0 to 23, so each value field is filled: twelve four-byte
    // numbers, four bytes for bits 12 to 14, then one byte for each of the nine missions. Mission
    // 9 is bit 23 and reads the last byte, 9.
    cache->updateResource(resources({0xFF, 0xFF, 0xFF, 0x00, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0,
                                     7, 0, 0, 0, 8, 0, 0, 0, 9, 0, 0, 0, 10, 0, 0, 0, 11, 0, 0, 0, 12, 0, 0, 0, 1, 2, 3, 0,
                                     1, 2, 3, 4, 5, 6, 7, 8, 9}));
    cache->updateRoleInfo(king(7, 2));
    protocol::role::BigmapOtherDataMessage power;
    // A negative power is kept as received and is not raised to 0.
    power.physicalPower = -3;
    cache->updateBigmapOtherData(power);
    EXPECT_EQ(cache->physicalPower(), -3);
    EXPECT_EQ(cache->mission9(), 9);
    EXPECT_EQ(cache->bagCount(), 3);
    // Drops the lines from filling the cache, so an empty log afterwards proves that CleanUp()
    // raised nothing.
    log.clear();
    cache->CleanUp();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(cache->diamond(), 0);
    EXPECT_EQ(cache->mission9(), 0);
    EXPECT_EQ(cache->bagCount(), 0);
    // Back to 0, as before the first king record, and not to the base speed of 100.
    EXPECT_EQ(cache->buildSpeed(), 0);
    EXPECT_EQ(cache->physicalPower(), 0);
    EXPECT_EQ(cache->level(), 0);
}

TEST(VipEnumTest, OneSharedDictionaryByLevel) {
    EXPECT_EQ(enums::VipEnum::getByLevel(0)["phsclPwr"], 3);
    EXPECT_EQ(enums::VipEnum::getByLevel(4)["phsclPwr"], 23);
    // Both references name one dictionary that a lookup overwrites. The level 2 call therefore
    // changes what the level 1 reference reads, which is 13 at the end. A caller that needs values
    // of two levels must copy the first before asking for the second.
    auto& first = enums::VipEnum::getByLevel(1);
    auto& second = enums::VipEnum::getByLevel(2);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(&first, &enums::VipEnum::vipAdd());
    EXPECT_EQ(first["phsclPwr"], 13);
}

}  // namespace
