// Lookups and parse-time registrations on small archives written for each case.
#include <gtest/gtest.h>

#include "events/ConfigEvent.h"
#include "managers/AssetAccess.h"
#include "managers/ConfigDataCache.h"
#include "support/PackFixture.h"
#include "support/TestEnv.h"

using managers::AssetAccess;
using managers::ConfigDataCache;
using testsupport::tableText;
using namespace model::config;

namespace {

class ConfigRegistrationsTest : public testsupport::RuntimeTest {
protected:
    // Packs the given tables into an archive, serves it from memory and runs frames until the
    // cache is complete. The returned pointer is the shared instance and is not owned by the
    // caller.
    ConfigDataCache* load(const std::map<std::string, std::string>& tables) {
        auto bytes = testsupport::makeConfigArchive(tables);
        AssetAccess::setLoader([bytes, this](const std::string&, AssetAccess::Done done) {
            app().post([=] { done(std::make_shared<rt::ByteArray>(bytes)); });
        });
        auto* c = ConfigDataCache::getInstance();
        c->init();
        for (int i = 0; i < 60 && !c->isComplete(); ++i) frameAfter(33);
        // EXPECT rather than ASSERT, because the fatal form can only be used in functions that
        // return void.
        EXPECT_TRUE(c->isComplete());
        return c;
    }
};

TEST_F(ConfigRegistrationsTest, UnlockListsRegisterEachRowOnceInEitherColumnOrder) {
    // The column order differs on purpose: a row can register only once it knows both the building
    // and the level, whichever is read last. Barrack rows 2 and 3 have a 0 in one of the two and
    // must register nowhere.
    auto* c = load({
        {"Build/BingYing.txt", tableText("upgradePrebuilding\tupgradePrebuildingLevel\tlevel", {"1\t3\t1", "1\t0\t2", "0\t3\t3"})},
        {"Build/Kitchen.txt", tableText("upgradePrebuildingLevel\tupgradePrebuilding\tlevel", {"3\t1\t1", "4\t1\t2"})},
        {"Build/Wall.txt", tableText("level\tupgradePrebuilding\tupgradePrebuildingLevel", {"1\t1\t3"})},
    });
    const auto* list = c->getUnlockBuildings(1, 3);
    ASSERT_TRUE(list);
    // Parse order: barrack, then kitchen, then wall.
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0], c->getBarrackByLevel(1));
    EXPECT_EQ((*list)[1], c->getKitchenByLevel(1));
    EXPECT_EQ((*list)[2], c->getWallByLevel(1));
    EXPECT_EQ((*list)[1]->buildingID(), 9);
    ASSERT_TRUE(c->getUnlockBuildings(1, 4));
    EXPECT_EQ(c->getUnlockBuildings(1, 4)->size(), 1u);
    // A 0 as level or as building means no prerequisite, so no list is created for it.
    EXPECT_FALSE(c->getUnlockBuildings(1, 0));
    EXPECT_FALSE(c->getUnlockBuildings(0, 3));
    // The map key joins building and level with an underscore: building 1 at level 3 gives 1_3.
    EXPECT_EQ(c->prebuildingData.count("1_3"), 1u);
}

TEST_F(ConfigRegistrationsTest, EquipmentJoinsExistingSetsOnceInLineOrder) {
    // The set table is parsed before the items, so the sets exist when items join them. In the
    // item table the set column comes before the id, and item 104 appears twice for set 1.
    auto* c = load({
        {"TaoZhuang.txt", tableText("id\tname", {"1\tA", "2\tB"})},
        {"EquipBase.txt", tableText("sets\tid", {"1\t104", "1\t101", "2\t201", "9\t301", "0\t401", "1\t104"})},
    });
    auto set1 = c->getEquipsetsByID(1);
    ASSERT_TRUE(set1);
    // Line order, not sorted by id: 104 comes before 101, and its second line adds nothing.
    EXPECT_EQ(set1->equipList, (IntList{104, 101}));
    EXPECT_EQ(c->getEquipsetsByID(2)->equipList, (IntList{201}));
    // A set without a row: the item keeps its set id and joins nothing.
    EXPECT_EQ(c->getEquipByID(301)->sets(), 9);
    EXPECT_FALSE(c->getEquipsetsByID(9));
    // Adding to a set that has no row is ignored and does not create the set.
    c->saveEquipToSets(999, 9);
    EXPECT_FALSE(c->getEquipsetsByID(9));

    // An owned item stores its set without touching the lists, also when cleared.
    struct OwnedItem : item::EquipTypeVo {
        // This hook runs when the set becomes known. With an empty override, setSets() stores the
        // number and item 555 never reaches the list of set 1.
        void onSetKnown() override {}
    };
    OwnedItem owned;
    owned.id = 555;
    owned.setSets(1);
    owned.setSets(0);
    EXPECT_EQ(set1->equipList, (IntList{104, 101}));
}

TEST_F(ConfigRegistrationsTest, GuidesResolveTheirStepsAndCopiesStaySeparate) {
    auto* c = load({
        {"GuideContent.txt", tableText("id\tcontent", {"1\tHello {achievement}", "2\tTap"})},
        {"GameGuide.txt", tableText("id\ttalkBG\tbgMusic\tguides", {"5\t3\tstory\t1|7|2|1"})},
    });
    auto guide = c->getGuideByID(5);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->guides(), (IntList{1, 7, 2, 1}));
    // One entry for each id in 1|7|2|1, with the repeated 1 and the unknown 7 kept, so an index
    // means the same in both lists.
    ASSERT_EQ(guide->guideList.size(), 4u);
    EXPECT_EQ(guide->guideList[0], c->getGuideStepByID(1));
    EXPECT_FALSE(guide->guideList[1]) << "a step id without a row leaves an empty entry";
    EXPECT_EQ(guide->guideList[2], c->getGuideStepByID(2));
    EXPECT_EQ(guide->guideList[3], guide->guideList[0]);

    auto copy = guide->clone();
    EXPECT_EQ(copy->id, 5);
    EXPECT_EQ(copy->talkBG, 3);
    EXPECT_EQ(copy->bgMusic, "story");
    EXPECT_EQ(copy->guides(), guide->guides());
    ASSERT_EQ(copy->guideList.size(), 4u);
    // Cloning keeps the gap for step 7, so the positions of the copy still match its ids.
    EXPECT_FALSE(copy->guideList[1]);
    ASSERT_TRUE(copy->guideList[0]);
    // The steps are cloned too. Sharing them would let the change to the copy below overwrite the
    // text {achievement} in the table that later guides read.
    EXPECT_NE(copy->guideList[0], guide->guideList[0]);
    copy->guideList[0]->content = "Hello builder";
    EXPECT_EQ(c->getGuideStepByID(1)->content, "Hello {achievement}");
}

TEST_F(ConfigRegistrationsTest, VipLevelsByExperienceAndTheNextThreshold) {
    // The second column is the experience at which a level starts: 0, 100 and 500.
    auto* c = load({{"VIP.txt", tableText("level\tgoldProbability", {"0\t0", "1\t100", "2\t500"})}});
    struct Case {
        int32_t exp, level;
    };
    // 99 is still level 0 and 100 is already level 1. Values below the first threshold give 0 and
    // values above the last stay at 2.
    for (Case k : {Case{-5, 0}, Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{499, 1}, Case{500, 2}, Case{5000, 2}})
        EXPECT_EQ(c->getVipLevelByExp(k.exp), k.level) << k.exp;
    EXPECT_EQ(c->getVip(0)->level, 0);
    EXPECT_EQ(c->getUpExpByVipLevel(0), 100);
    EXPECT_EQ(c->getUpExpByVipLevel(1), 500);
    EXPECT_EQ(c->getUpExpByVipLevel(2), std::nullopt);
    // The next threshold is taken from the row one level up, so -2 asks for level -1, which has no
    // row.
    EXPECT_EQ(c->getUpExpByVipLevel(-2), std::nullopt);
    EXPECT_FALSE(c->getVip(3));
    EXPECT_FALSE(c->getVip(-1));
}

TEST_F(ConfigRegistrationsTest, ScansInPositionOrderPassOverEmptyPositions) {
    // A line with the single cell bad cannot be read as a row but still takes up a position. Later
    // rows therefore keep their places, and scans have to step over the gap.
    auto* c = load({
        {"ArenaReward.txt", tableText("id\tminScore\tmaxScore", {"1\t0\t100", "bad", "3\t100\t200"})},
        {"Gift.txt", tableText("id\tgood", {"bad", "1301\t601|0", "1301\t602|0"})},
        {"Market.txt", tableText("id\tproduct\tprice", {"1\tp.one\t6", "bad", "3\tp.three\t30"})},
        {"DailyReward.txt", tableText("id\tday", {"1\t1", "bad", "3\t3"})},
        {"PlayerRechargeGuildAward.txt", tableText("level\tid0", {"3\t601", "4\t602"})},
        {"ItemStrengthen.txt", tableText("level\twhite", {"0\t100", "1\t200"})},
        {"StoneCost.txt", tableText("quality\tgoldCost", {"0\t200", "1\t400"})},
        {"ServerList.txt", tableText("id\tplatform\tserver\tstatus", {"1\t4\tA\t1", "2\t2\tB\t0", "3\t2\tC\t1", "4\t4\tD\t0"})},
    });
    EXPECT_EQ(c->getArenaRewardByScore(100)->id, 1) << "both ends are inside; the first bracket wins";
    EXPECT_EQ(c->getArenaRewardByScore(150)->id, 3);
    EXPECT_FALSE(c->getArenaRewardByScore(201));
    EXPECT_FALSE(c->getArenaRewardById(2));
    // Two lines share id 1301 and the scan returns the first. In tables keyed by id, such as the
    // buildings, a later line replaces the earlier one instead.
    EXPECT_EQ(c->getGiftReward(1301)->good, "601|0");
    EXPECT_FALSE(c->getGiftReward(1302));
    EXPECT_EQ(c->getShopVoByProduct("p.three")->id, 3);
    EXPECT_FALSE(c->getShopVoByProduct(""));
    auto products = c->getShopItems();
    ASSERT_EQ(products.size(), 3u);
    // The list keeps the unreadable line as an empty position, so callers must check each element.
    EXPECT_FALSE(products[1]);
    EXPECT_EQ(products[2], c->getShopItemByID(3));
    // Counts positions, not readable rows: day 2 is included although its lookup finds nothing.
    EXPECT_EQ(c->getNumDailyRewards(), 3);
    EXPECT_FALSE(c->getDailyRewardByDay(2));
    EXPECT_EQ(c->getPlayerRechargeGuildAward(3)->id0, 601);
    EXPECT_FALSE(c->getPlayerRechargeGuildAward(2));
    EXPECT_EQ(c->getStrengthenByLevel(0)->white, 100);
    EXPECT_EQ(c->getStoneCost(0)->goldCost, 200);
    auto names = c->getServerName(4);
    // Four positions for four rows. Only the first and the last belong to channel 4; the two in
    // between stay empty.
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "A");
    EXPECT_FALSE(names[1]);
    EXPECT_FALSE(names[2]);
    EXPECT_EQ(names[3], "D");
    EXPECT_EQ(c->getServerStatusById(3), 0);
    // An index past the end gives 0, the same value as a stored status of 0.
    EXPECT_EQ(c->getServerStatusById(99), 0);
}

TEST_F(ConfigRegistrationsTest, KeyedScansGoInAscendingIdOrder) {
    // Rows are written out of order so that file order and id order give different answers.
    auto* c = load({
        {"Hero.txt", tableText("id\tcardID", {"10\t7", "2\t7", "1\t8"})},
        {"Bing.txt", tableText("id\tcategory\tlevel", {"201\t2\t0", "105\t2\t0", "106\t2\t1"})},
        {"CopyScene.txt", tableText("id", {"12", "3", "1"})},
    });
    // Heroes 10 and 2 both have card 7. Hero 10 comes first in the file, but the scan goes by
    // ascending id and finds 2.
    EXPECT_EQ(c->getHeroByCard(7)->id, 2);
    EXPECT_FALSE(c->getHeroByCard(9));
    EXPECT_EQ(c->getUnitByCategoryAndLevel(2, 0)->id, 105);
    EXPECT_EQ(c->getUnitByCategoryAndLevel(2, 1)->id, 106);
    std::vector<int32_t> heroes, copies;
    for (const auto& h : c->getAllHero()) heroes.push_back(h->id);
    for (const auto& s : c->getAllCopy()) copies.push_back(s->id);
    // The order is numeric: compared as text, 10 would come before 2.
    EXPECT_EQ(heroes, (std::vector<int32_t>{1, 2, 10}));
    EXPECT_EQ(copies, (std::vector<int32_t>{1, 3, 12}));
}

}  // namespace
