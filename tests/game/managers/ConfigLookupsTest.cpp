// The lookups on the packaged sample configuration: each one answers, misses give none, and the
// tables refer to each other only through rows that exist.
#include <gtest/gtest.h>

#include <set>

#include "enum/BuildingEnum.h"
#include "enum/GoodsTypeEnum.h"
#include "events/ConfigEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "model/global/GameConst.h"
#include "support/PackFixture.h"
#include "support/TestEnv.h"

using managers::ConfigDataCache;
using namespace model::config;

namespace {

// Loads the packaged language pack and configuration afresh for each test, so the tests can go
// straight to lookups through c.
class SampleConfigTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
        // The pack goes in before init(), so that name cells such as Build_3 find their texts when
        // the tables are used.
        ASSERT_TRUE(managers::LanguageManager::handlePack(testsupport::readAsset("language/zh_CN.zip")));
        bool complete = false;
        c = ConfigDataCache::getInstance();
        c->addEventListener(events::ConfigEvent::COMPLETE, this, "done", [&](rt::Event&) { complete = true; });
        c->init();
        // Stops as soon as COMPLETE arrives; the limit of 80 frames keeps a failed load from
        // looping forever.
        for (int i = 0; i < 80 && !complete; ++i) frameAfter(33);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no lookup runs on
        // half-loaded tables.
        ASSERT_TRUE(complete);
    }
    ConfigDataCache* c = nullptr;
};

TEST_F(SampleConfigTest, BuildingLevelsByTypeAndLevel) {
    using enums::BuildingEnum;
    // Building type numbers run without gaps, so the loop can count from the first to the last:
    // nine types, 1 to 9, as the list at the end of the test confirms.
    for (int32_t type = BuildingEnum::TOWN_HALL; type <= BuildingEnum::KITCHEN; ++type) {
        auto first = c->getBuildInfoByIDAndLevel(type, 1);
        ASSERT_TRUE(first) << type;
        EXPECT_EQ(first->buildingID(), type);
        EXPECT_EQ(first->level, 1);
        ASSERT_TRUE(c->getBuildingByID(type)) << type;
        EXPECT_FALSE(c->getBuildInfoByIDAndLevel(type, 0)) << type;
        // Every type has several levels; the one after the last is the top (none).
        int32_t top = 1;
        while (c->getBuildInfoByIDAndLevel(type, top + 1)) ++top;
        // top is the last level reached without a gap. A missing row in the middle of a table
        // would end the count early and show up here if it lies at level 5 or below.
        EXPECT_GE(top, 5) << type;
        EXPECT_EQ(c->getBuildInfoByIDAndLevel(type, top)->level, top) << type;
    }
    // Type 7 is the gold mine. The pointers are equal, so the general lookup and the one for this
    // building return the same row, not copies.
    EXPECT_EQ(c->getBuildInfoByIDAndLevel(7, 1), c->getGoldMineByLevel(1));
    EXPECT_FALSE(c->getBuildInfoByIDAndLevel(10, 1));
    EXPECT_FALSE(c->getBuildInfoByIDAndLevel(0, 1));
    EXPECT_FALSE(c->getTownHallByLevel(0));
    EXPECT_FALSE(c->getTownHallByLevel(-1));
    EXPECT_FALSE(c->getBuildingByID(10));
    auto all = c->getAllBuildings();
    ASSERT_EQ(all.size(), 9u);
    // Ids equal position plus one, which checks both the order of the list and that no id is
    // skipped.
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->id, static_cast<int32_t>(i + 1));
}

TEST_F(SampleConfigTest, UnlockListsHoldTheRowsThatNameTheirPrerequisite) {
    bool any = false;
    for (int32_t level = 1; c->getTownHallByLevel(level); ++level) {
        // Null means that nothing is unlocked at this level, which is normal and therefore skipped
        // rather than reported.
        const auto* list = c->getUnlockBuildings(enums::BuildingEnum::TOWN_HALL, level);
        if (!list) continue;
        // Without this flag the test would pass even if each level returned null and no row was
        // ever checked.
        any = true;
        // Holds row addresses rather than ids, since rows of different building types may share a
        // level. insert() reports false in second when the address is already there.
        std::set<const void*> seen;
        for (const auto& row : *list) {
            EXPECT_EQ(row->upgradePrebuilding(), enums::BuildingEnum::TOWN_HALL);
            EXPECT_EQ(row->upgradePrebuildingLevel(), level);
            EXPECT_TRUE(seen.insert(row.get()).second) << "listed twice";
            // The lists share their rows with the level tables: looking the row up by its own type
            // and level must lead back to the same object.
            EXPECT_EQ(c->getBuildInfoByIDAndLevel(row->buildingID(), row->level), row);
        }
    }
    EXPECT_TRUE(any);
    EXPECT_FALSE(c->getUnlockBuildings(enums::BuildingEnum::TOWN_HALL, 0));
    EXPECT_FALSE(c->getUnlockBuildings(99, 1));
}

TEST_F(SampleConfigTest, HeroesUnitsSkillsBuffsAndStagesReferToRowsThatExist) {
    auto heroes = c->getAllHero();
    ASSERT_GE(heroes.size(), 3u);
    for (size_t i = 0; i < heroes.size(); ++i) {
        const auto& h = heroes[i];
        EXPECT_EQ(h->id, static_cast<int32_t>(i + 1)) << "heroes count from 1 in tavern order";
        EXPECT_EQ(c->getHeroByID(h->id), h);
        // A skill id of 0 means the hero has no skill in that slot.
        for (int32_t s : {h->skill1, h->skill2})
            if (s) { EXPECT_TRUE(c->getSkillByID(s)) << "hero " << h->id << " skill " << s; }
        // The lookup returns one hero for a card, so getting this one back for each card also
        // shows that no two heroes share a card.
        if (h->cardID) { EXPECT_EQ(c->getHeroByCard(h->cardID), h); }
        EXPECT_FALSE(h->nickname.empty());
    }
    EXPECT_FALSE(c->getHeroByCard(0));
    EXPECT_FALSE(c->getHeroByID(0));
    for (const auto& [key, skill] : c->skillData.rows())
        if (skill->buffID) { EXPECT_TRUE(c->getBuffByID(skill->buffID)) << "skill " << key; }
    EXPECT_FALSE(c->getSkillByID(0));
    EXPECT_FALSE(c->getBuffByID(0));

    auto copies = c->getAllCopy();
    ASSERT_GE(copies.size(), 2u);
    for (const auto& copy : copies) {
        EXPECT_GT(copy->getMonsterCount(1), 0) << copy->id;
        // The three monster tables of a stage are parallel: the same wave and slot give the hero,
        // its unit and the number of soldiers. A hero id of 0 marks an empty slot, and the other
        // two are then not checked.
        for (int w = 0; w < copy::CopyVo::MAX_LEVEL; ++w)
            for (int s = 0; s < copy::CopyVo::SLOT_COUNT; ++s) {
                int32_t monster = copy->monsterHero[w][s];
                if (!monster) continue;
                EXPECT_TRUE(c->getMonsterByID(monster)) << "copy " << copy->id << " monster " << monster;
                EXPECT_TRUE(c->getUnitByID(copy->monsterUnit[w][s])) << "copy " << copy->id << " unit";
                EXPECT_GT(copy->monsterCount[w][s], 0);
            }
        // isBoss holds the monster id of the boss, not a yes or no.
        auto boss = c->getMonsterByID(copy->isBoss);
        ASSERT_TRUE(boss) << copy->id;
        for (int32_t id : boss->getDropMust()) EXPECT_TRUE(c->getEquipByID(id)) << "drop " << id;
        for (int32_t id : boss->getDropMaybe()) EXPECT_TRUE(c->getEquipByID(id)) << "drop " << id;
        // 0 means that no other stage has to come first.
        if (copy->preCopy) { EXPECT_TRUE(c->getCopyByID(copy->preCopy)); }
    }
    EXPECT_FALSE(c->getCopyByID(0));
    EXPECT_FALSE(c->getMonsterByID(1));
    // A hero record carries its id in one byte: a monster id past 255 never reaches its row.
    for (const auto& [key, monster] : c->monsterData.rows()) EXPECT_LE(monster->id, 255) << "monster " << key;

    // Every category a barrack trains has its level rows; research rows follow at id + 1.
    auto top = c->getBarrackByLevel(60);
    ASSERT_TRUE(top) << "the barrack's level-60 row lists every soldier category";
    for (int32_t category : top->canTrainUnits) {
        // canTrainUnits lists categories, not unit ids. The level-0 row of a category gives the
        // base id, and adding 1 must lead to level 1 of the same category; a base of 101 would
        // need 102.
        auto base = c->getUnitByCategoryAndLevel(category, 0);
        ASSERT_TRUE(base) << "category " << category;
        auto next = c->getUnitByID(base->id + 1);
        ASSERT_TRUE(next) << "category " << category;
        EXPECT_EQ(next->category, category);
        EXPECT_EQ(next->level, 1);
    }
    EXPECT_FALSE(c->getUnitByCategoryAndLevel(99, 0));
    // The loop ends at the first level without a row. The two lists are read in pairs by index, so
    // their lengths must agree.
    for (int32_t level = 1; auto b = c->getBarrackByLevel(level); ++level)
        EXPECT_EQ(b->canTrainUnits.size(), b->canTrainLevels.size()) << level;
    for (int32_t level = 1; auto s = c->getScienceCenterByLevel(level); ++level)
        EXPECT_EQ(s->canUpgradeUnits.size(), s->canUpgradeUnitsLevel.size()) << level;
    // Hero ids run from 1 to the number of heroes, so a larger value would point past the last
    // one.
    for (int32_t level = 1; auto t = c->getTavernByLevel(level); ++level)
        EXPECT_LE(t->canRecruitHero, static_cast<int32_t>(heroes.size())) << level;

    EXPECT_GT(c->getHeroLeveupExpByLevel(1), 0);
    EXPECT_EQ(c->getHeroLeveupExpByLevel(0), 0);
    EXPECT_EQ(c->getHeroLeveupExpByLevel(100000), 0);
}

TEST_F(SampleConfigTest, ArenaMineralKingStarsGroundAndVip) {
    auto first = c->getArenaRewardById(1);
    ASSERT_TRUE(first);
    // Both limits belong to the bracket, so the lowest and the highest score each find it.
    EXPECT_EQ(c->getArenaRewardByScore(first->minScore), first);
    EXPECT_EQ(c->getArenaRewardByScore(first->maxScore), first);
    EXPECT_EQ(c->getArenaRewardByScore(-1), first) << "the sample rewards cover every score";
    EXPECT_FALSE(c->getArenaRewardById(0));
    ASSERT_TRUE(c->getMineralByLevel(1));
    EXPECT_FALSE(c->getMineralByLevel(0));
    ASSERT_TRUE(c->getKingDataByLevel(1));
    EXPECT_EQ(c->getKingDataByLevel(1)->level, 1);
    EXPECT_FALSE(c->getKingDataByLevel(0));
    ASSERT_TRUE(c->getStarLevel(1));
    EXPECT_FALSE(c->getStarLevel(0));
    // The function accepts a null row and then gives the plain 100. With a row it adds that row's
    // bonus, so a buildSpeed of 5 would give 105.
    EXPECT_EQ(king::StarLevelVo::getBuildSpeed(c->getStarLevel(0)), 100);
    EXPECT_EQ(king::StarLevelVo::getBuildSpeed(c->getStarLevel(1)), 100 + c->getStarLevel(1)->buildSpeed);
    // The town hall never opens more plots than have prices.
    for (int32_t level = 1; auto t = c->getTownHallByLevel(level); ++level)
        for (int32_t plot = 1; plot <= t->groundCount; ++plot) EXPECT_TRUE(c->getGroundByID(plot)) << plot;
    EXPECT_FALSE(c->getGroundByID(0));

    // VIP: level 0 is the first row; the rewards are hero cards at odd levels, gifts at even ones.
    auto vip0 = c->getVip(0);
    ASSERT_TRUE(vip0);
    EXPECT_EQ(vip0->level, 0);
    EXPECT_EQ(c->getVipLevelByExp(-1), 0);
    int32_t top = 0;
    while (c->getVip(top + 1)) ++top;
    // At least two levels, so that both an odd and an even one are checked below.
    ASSERT_GE(top, 2);
    for (int32_t level = 1; level <= top; ++level) {
        auto row = c->getVip(level);
        // goldProbability serves as the experience threshold of its level. Reaching it exactly
        // gives the level and one point less gives the level before, so thresholds must rise
        // strictly from row to row.
        EXPECT_EQ(c->getVipLevelByExp(row->goldProbability), level);
        EXPECT_EQ(c->getVipLevelByExp(row->goldProbability - 1), level - 1);
        EXPECT_EQ(c->getUpExpByVipLevel(level - 1), row->goldProbability);
        // equipID is read in two ways: as a hero card at odd levels and as a gift at even ones.
        bool rewardExists = level % 2 ? c->getHeroByCard(row->equipID) != nullptr : c->getGiftReward(row->equipID) != nullptr;
        EXPECT_TRUE(rewardExists) << "VIP " << level << " reward " << row->equipID;
    }
    EXPECT_EQ(c->getUpExpByVipLevel(top), std::nullopt) << "no next level at the top";
    // The largest possible experience stays at the top level instead of running past the table.
    EXPECT_EQ(c->getVipLevelByExp(INT32_MAX), top);
}

TEST_F(SampleConfigTest, ItemsShopTasksActivitiesAndGuides) {
    for (const auto& [key, equip] : c->equipData.rows()) {
        // A set id of 0 means that the item belongs to no set.
        if (!equip->sets()) continue;
        auto set = c->getEquipsetsByID(equip->sets());
        ASSERT_TRUE(set) << "item " << key;
        // Exactly one: 0 would mean the item was never added to its set, 2 that it was added
        // twice.
        EXPECT_EQ(std::count(set->equipList.begin(), set->equipList.end(), equip->id), 1);
    }
    for (const auto& [key, set] : c->equipSetsData.rows()) EXPECT_FALSE(set->equipList.empty()) << "set " << key;
    ASSERT_TRUE(c->getStrengthenByLevel(0));
    EXPECT_EQ(c->getStrengthenByLevel(0)->level, 0);
    ASSERT_TRUE(c->getStoneCost(0));
    // Qualities run from 0 to 4, so 4 is the last one with a row and 5 finds none.
    EXPECT_EQ(c->getStoneCost(4)->quality, 4);
    EXPECT_FALSE(c->getStoneCost(5));
    ASSERT_TRUE(c->getBagPriceByID(1));
    EXPECT_FALSE(c->getBagPriceByID(0));

    // Every product on sale to some channel; the shop's offers name items, gifts or products.
    auto products = c->getShopItems();
    ASSERT_FALSE(products.empty());
    for (const auto& p : products) {
        // The list can hold empty positions for unreadable lines; the sample tables must have
        // none.
        ASSERT_TRUE(p);
        EXPECT_EQ(c->getShopItemByID(p->id), p);
        if (!p->product.empty()) { EXPECT_EQ(c->getShopVoByProduct(p->product), p); }
    }
    EXPECT_FALSE(c->getShopVoByProduct("no.such.product"));
    EXPECT_FALSE(c->getShopItemByID(0));
    for (const auto& offer : c->getShopItemData().rows()) {
        ASSERT_TRUE(offer);
        // An offer of type 2 names a shop product in market. Other types use equip, whose number
        // decides whether it is looked up among the gifts or the items.
        bool sold = offer->type == 2 ? c->getShopItemByID(offer->market) != nullptr
                    : enums::GoodsTypeEnum::isGift(offer->equip) ? c->getGiftReward(offer->equip) != nullptr
                                                                 : c->getEquipByID(offer->equip) != nullptr;
        EXPECT_TRUE(sold) << "offer " << offer->id;
    }

    EXPECT_FALSE(c->getAllAchievements().empty());
    EXPECT_GT(c->getAllDuties().filledCount(), 0u);
    for (int32_t n = 1; n <= 9; ++n) {
        auto vest = c->getVestRequest(n);
        ASSERT_TRUE(vest) << "mission " << n;
        for (int32_t box : {vest->box1, vest->box2, vest->box3, vest->box4})
            EXPECT_TRUE(c->getEquipByID(box) || c->getGiftReward(box)) << "mission " << n << " box " << box;
    }
    EXPECT_FALSE(c->getVestRequest(0));
    for (int32_t day = 1; day <= 28; ++day) EXPECT_TRUE(c->getMonthlyReward(day)) << day;
    EXPECT_GT(c->getNumDailyRewards(), 0);
    for (int32_t day = 1; day <= c->getNumDailyRewards(); ++day) {
        auto r = c->getDailyRewardByDay(day);
        ASSERT_TRUE(r) << day;
        if (r->equip) { EXPECT_TRUE(c->getEquipByID(r->equip) || c->getGiftReward(r->equip)) << day; }
    }
    EXPECT_FALSE(c->getDailyRewardByDay(0));
    EXPECT_TRUE(c->getLotteryReward(1));
    EXPECT_FALSE(c->getLotteryReward(0));
    EXPECT_TRUE(c->getGuildRechargeAward(1));
    EXPECT_FALSE(c->getGuildRechargeAward(0));
    // This table starts at level 3, so 2 finds nothing although it is a positive level.
    EXPECT_TRUE(c->getPlayerRechargeGuildAward(3));
    EXPECT_FALSE(c->getPlayerRechargeGuildAward(2));
    for (const auto& gift : c->giftData.rows()) {
        ASSERT_TRUE(gift);
        // Ids and counts are stored as text and converted here. An id may name an item, another
        // gift or a hero card, so it is enough that one of the three lookups finds it.
        for (const auto& [id, count] : gift->goodDictionary().entries()) {
            int32_t item = CellConverter::toInt(id);
            EXPECT_TRUE(c->getEquipByID(item) || c->getGiftReward(item) || c->getHeroByCard(item)) << gift->id << ": " << id;
            EXPECT_GT(CellConverter::toInt(count), 0);
        }
    }
    EXPECT_FALSE(c->getGiftReward(0));

    for (const auto& [key, guide] : c->guideData.rows()) {
        ASSERT_EQ(guide->guideList.size(), guide->guides().size());
        for (size_t i = 0; i < guide->guideList.size(); ++i)
            EXPECT_EQ(guide->guideList[i], c->getGuideStepByID(guide->guides()[i])) << "guide " << key;
        // Needed besides the comparison above, which also holds when the list entry and the lookup
        // are both null.
        for (const auto& step : guide->guideList) EXPECT_TRUE(step) << "guide " << key << " names a missing step";
    }
    EXPECT_FALSE(c->getGuideByID(0));
    EXPECT_FALSE(c->getGuideStepByID(0));
}

TEST_F(SampleConfigTest, EveryStoreChannelHasServersAndProducts) {
    using model::global::GameConst;
    for (int channel : {GameConst::APP_STORE, GameConst::PLATFORM_UC, GameConst::PLATFORM_360, GameConst::PLATFORM_ANZHI,
                        GameConst::KUAIYONG, GameConst::LENGJING}) {
        auto names = c->getServerName(channel);
        ASSERT_FALSE(names.empty()) << channel;
        for (size_t i = 0; i < names.size(); ++i) {
            // Empty where the server belongs to another channel. The index still counts such rows
            // and is used directly for the status lookup.
            if (!names[i]) continue;
            EXPECT_FALSE(names[i]->empty());
            int32_t status = c->getServerStatusById(static_cast<int32_t>(i));
            EXPECT_TRUE(status == 0 || status == 1) << status;
        }
    }
    EXPECT_TRUE(c->getServerName(0).empty());
}

}  // namespace
