// Rows read from lines written by hand from each table's column list: every column lands in the
// member of its name, and the derived values follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enum/AttributeEnum.h"
#include "managers/ConfigDataCache.h"
#include "support/PackFixture.h"
#include "support/TestEnv.h"

using namespace model::config;
using testsupport::tableText;

namespace {

// Builds header and data lines alike: cells are parted by tabs with none before the first, so
// {"id", "day"} gives id, a tab, day. No cells give an empty line.
std::string join(const std::vector<std::string>& cells) {
    std::string s;
    for (size_t i = 0; i < cells.size(); ++i) s += (i ? "\t" : "") + cells[i];
    return s;
}

// One data line whose column k holds the number 11 + k.
template <class Row>
std::shared_ptr<Row> numbered(const std::vector<std::string>& columns) {
    // Numbers that differ from column to column show a value that lands in the wrong member: the
    // first column holds 11, the second 12, and so on. Equal cells would hide two swapped members.
    std::vector<std::string> cells;
    for (size_t k = 0; k < columns.size(); ++k) cells.push_back(std::to_string(11 + k));
    // Header and data line come from the same list, so their widths agree. The reader matches
    // cells to members by the header's names; positional means that rows are then found by line,
    // here the first, where readKeyed finds them by a column's value.
    auto table = TableReader::readPositional<Row>(tableText(join(columns), {join(cells)}));
    return table.at(0);
}

// The expected side for numbered(): from11(3) is 11, 12, 13. A test has to list the row's members
// in the order of its columns, and the comparison then checks every column at once.
std::vector<int32_t> from11(size_t n) {
    std::vector<int32_t> v;
    for (size_t k = 0; k < n; ++k) v.push_back(static_cast<int32_t>(11 + k));
    return v;
}

// Adds no state of its own: each test writes its tables as text and reads them itself.
class RowsTest : public testsupport::RuntimeTest {};

// ---- building, king and VIP rows ----------------------------------------------------------------

const std::vector<std::string> BASE = {"upgradePrebuilding", "upgradePrebuildingLevel", "level", "upgradeCostTime",
                                       "upgradeCostStone", "upgradeCostCoin", "appearance"};

// The shared columns come first, the type's own next and kingExp last. For a tavern with two own
// columns that makes 7 + 2 + 1 = 10.
std::vector<std::string> levelColumns(std::vector<std::string> own) {
    std::vector<std::string> c = BASE;
    c.insert(c.end(), own.begin(), own.end());
    c.push_back("kingExp");
    return c;
}

// Must keep the order of BASE. The first two values are read through methods and the other five
// from fields.
template <class Row>
std::vector<int32_t> baseValues(const Row& r) {
    return {r.upgradePrebuilding(), r.upgradePrebuildingLevel(), r.level, r.upgradeCostTime, r.upgradeCostStone,
            r.upgradeCostCoin, r.appearance};
}

// ownValues has to return the type's own members in column order and then kingExp, which accounts
// for the + 1 in the expected length. Row is named at each call because it cannot be deduced from
// a lambda. A town hall has 7 + 5 + 1 = 13 columns and so expects 11 to 23.
template <class Row>
void expectLevelRow(const std::vector<std::string>& own, int32_t buildingID,
                    const std::function<std::vector<int32_t>(const Row&)>& ownValues) {
    auto row = numbered<Row>(levelColumns(own));
    // A failed ASSERT leaves this helper and not the calling test, so the remaining building types
    // are still checked. The building id in the message below tells which type went wrong.
    ASSERT_TRUE(row);
    std::vector<int32_t> got = baseValues(*row);
    for (int32_t v : ownValues(*row)) got.push_back(v);
    EXPECT_EQ(got, from11(BASE.size() + own.size() + 1)) << buildingID;
    EXPECT_EQ(row->buildingID(), buildingID);
}

TEST_F(RowsTest, BuildingLevelRowsTakeTheirColumnsAndNameTheirType) {
    using namespace building;
    // The number after the columns is the building type that the row class itself answers; no
    // column carries it. Types 5 and 6 are missing from this run of calls because their rows hold
    // lists, which one number per cell would not exercise.
    expectLevelRow<TownHallVo>({"groundCount", "relocateCost", "maxGoldCoins", "maxStone", "maxFood"}, 1, [](const auto& r) {
        return std::vector<int32_t>{r.groundCount, r.relocateCost, r.maxGoldCoins, r.maxStone, r.maxFood, r.kingExp};
    });
    expectLevelRow<WallVo>({"garrisonHeroCount", "attackBonus", "defenseBonus", "earlyWarningTime"}, 2, [](const auto& r) {
        return std::vector<int32_t>{r.garrisonHeroCount, r.attackBonus, r.defenseBonus, r.earlyWarningTime, r.kingExp};
    });
    expectLevelRow<PortVo>({"maxCoinTransport", "maxStoneTransport", "maxFoodTransport", "cooldown", "maxHeros"}, 3,
                           [](const auto& r) {
                               return std::vector<int32_t>{r.maxCoinTransport, r.maxStoneTransport, r.maxFoodTransport,
                                                           r.cooldown, r.maxHeros, r.kingExp};
                           });
    expectLevelRow<TavernVo>({"canRecruitHero", "needVIP"}, 4,
                             [](const auto& r) { return std::vector<int32_t>{r.canRecruitHero, r.needVIP, r.kingExp}; });
    expectLevelRow<GoldMineVo>({"coinIncrement", "goldCoinsProtect"}, 7, [](const auto& r) {
        return std::vector<int32_t>{r.coinIncrement, r.goldCoinsProtect, r.kingExp};
    });
    expectLevelRow<QuarryVo>({"stoneIncrement", "stoneProtect"}, 8,
                             [](const auto& r) { return std::vector<int32_t>{r.stoneIncrement, r.stoneProtect, r.kingExp}; });
    expectLevelRow<KitchenVo>({"foodIncrement", "foodProtect"}, 9,
                              [](const auto& r) { return std::vector<int32_t>{r.foodIncrement, r.foodProtect, r.kingExp}; });
    // The common base belongs to no building and answers 0.
    EXPECT_EQ(BuildingBase().buildingID(), 0);

    // The two list-carrying types.
    auto barrack = TableReader::readPositional<BarrackVo>(
        tableText(join(levelColumns({"population", "canTrainUnits", "canTrainLevels"})),
                  {"0\t0\t60\t1\t2\t3\t1\t900\t1|2|3\t0|1|2\t50"})).at(0);
    ASSERT_TRUE(barrack);
    // The first seven cells are the shared columns, so level is the third cell, 60, and population
    // the eighth, 900.
    EXPECT_EQ(barrack->level, 60);
    EXPECT_EQ(barrack->population, 900);
    EXPECT_EQ(barrack->canTrainUnits, (IntList{1, 2, 3}));
    // The leading 0 is an entry like the others and is kept. The hero rows' drop lists differ:
    // there a lone 0 means an empty list.
    EXPECT_EQ(barrack->canTrainLevels, (IntList{0, 1, 2}));
    EXPECT_EQ(barrack->buildingID(), 6);
    auto science = TableReader::readPositional<ScienceCenterVo>(
        tableText(join(levelColumns({"canUpgradeUnits", "canUpgradeUnitsLevel"})), {"1\t2\t3\t4\t5\t6\t7\t1|4\t3|1\t8"})).at(0);
    ASSERT_TRUE(science);
    // Order is kept as written, so 3|1 stays {3, 1} and is not sorted.
    EXPECT_EQ(science->canUpgradeUnits, (IntList{1, 4}));
    EXPECT_EQ(science->canUpgradeUnitsLevel, (IntList{3, 1}));
    EXPECT_EQ(science->kingExp, 8);
    EXPECT_EQ(science->buildingID(), 5);
}

TEST_F(RowsTest, KingStarVipAndGroundRows) {
    auto ground = numbered<building::GroundVo>({"id", "costFood", "costStone", "costGold", "costDiamond"});
    EXPECT_EQ((std::vector<int32_t>{ground->id, ground->costFood, ground->costStone, ground->costGold, ground->costDiamond}),
              from11(5));
    auto king = TableReader::readPositional<king::KingVo>(
        tableText("level\tname\tmaxExp\tmaxStarLevel\tmaxPhysicalPower", {"3\t男爵\t1800\t2\t65"})).at(0);
    EXPECT_EQ(king->level, 3);
    // The name is compared byte for byte, which shows that multi-byte text passes the reader
    // unchanged.
    EXPECT_EQ(king->name, "男爵");
    EXPECT_EQ((std::vector<int32_t>{king->maxExp, king->maxStarLevel, king->maxPhysicalPower}), (std::vector<int32_t>{1800, 2, 65}));
    auto vip = TableReader::readPositional<king::VIPVo>(
        tableText("level\tgoldProbability\ticon\tequipID", {"1\t100\tvip_card1\t2004"})).at(0);
    EXPECT_EQ((std::vector<int32_t>{vip->level, vip->goldProbability, vip->equipID}), (std::vector<int32_t>{1, 100, 2004}));
    EXPECT_EQ(vip->icon, "vip_card1");

    // Build speed: 100 without stars (no row), 100 + buildSpeed with them.
    auto star = numbered<king::StarLevelVo>({"level", "buildSpeed"});
    EXPECT_EQ(star->level, 11);
    EXPECT_EQ(star->buildSpeed, 12);
    // The method takes the row as an argument instead of being called on it, so a king without a
    // star row can be asked about too.
    EXPECT_EQ(king::StarLevelVo::getBuildSpeed(nullptr), 100);
    // Overwrites the 12 read from the line to get a round example: 100 + 10 = 110, a percentage of
    // the normal speed.
    star->buildSpeed = 10;
    EXPECT_EQ(king::StarLevelVo::getBuildSpeed(star), 110);
}

// ---- hero, unit, skill, buff and stage rows -----------------------------------------------------

TEST_F(RowsTest, HeroAndMonsterRows) {
    const std::vector<std::string> columns = {
        "id", "race", "basePhysicalAttack", "physicalAttackGrowth", "baseMagicAttack", "magicAttackGrowth",
        "basePhysicalDefense", "baseMagicDefense", "moveSpeed", "baseInfantryLeadership", "infantryLeadershipGrowth",
        "baseArcherLeadership", "archerLeadershipGrowth", "baseCavalryLeadership", "cavalryLeadershipGrowth", "skill1",
        "skill2", "maxPower", "baseHeroLife", "heroLifeGrowth", "goldCost", "physicalDefenseGrowth", "magicDefenseGrowth",
        "cardID"};
    auto h = numbered<hero::HeroTypeVo>(columns);
    ASSERT_TRUE(h);
    // Follows the columns and not the grouping of the members: both defense growths stand after
    // goldCost, far from their base values. With 24 columns the last one, cardID, holds 34.
    EXPECT_EQ((std::vector<int32_t>{h->id, h->race, h->basePhysicalAttack, h->physicalAttackGrowth, h->baseMagicAttack,
                                    h->magicAttackGrowth, h->basePhysicalDefense, h->baseMagicDefense, h->moveSpeed,
                                    h->baseInfantryLeadership, h->infantryLeadershipGrowth, h->baseArcherLeadership,
                                    h->archerLeadershipGrowth, h->baseCavalryLeadership, h->cavalryLeadershipGrowth,
                                    h->skill1, h->skill2, h->maxPower, h->baseHeroLife, h->heroLifeGrowth, h->goldCost,
                                    h->physicalDefenseGrowth, h->magicDefenseGrowth, h->cardID}),
              from11(columns.size()));

    auto m = TableReader::readKeyed<hero::HeroTypeVo>(
        tableText("id\tnickname\theadResource\tnameResource\tisBoss\twoundSound\tdropMaybe\tdropMust",
                  {"1005\t蛮王\tmonster5\tmonsterName5\t1\tattack/wound2\t101|201\t0", "1006\t\t\t\t0\t\t0\t0"}),
        "id");
    // Keyed reading finds the row by the value in its id column, so 1005 is looked up directly
    // although it stands on the first line. The table names just eight columns; the row is made
    // all the same.
    auto boss = m.get(1005);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->nickname, "蛮王");
    EXPECT_EQ(boss->headResource, "monster5");
    EXPECT_EQ(boss->nameResource, "monsterName5");
    EXPECT_TRUE(boss->isBoss);
    EXPECT_EQ(boss->woundSound, "attack/wound2");
    // The cell holds text with bars between the ids, and the getter turns it into a list: 101|201
    // gives two entries.
    EXPECT_EQ(boss->getDropMaybe(), (IntList{101, 201}));
    EXPECT_TRUE(boss->getDropMust().empty());
    // "0" in both lists: no prizes.
    EXPECT_TRUE(m.get(1006)->getDropMaybe().empty());
    EXPECT_TRUE(m.get(1006)->getDropMust().empty());
    EXPECT_FALSE(m.get(1006)->isBoss);
}

TEST_F(RowsTest, UnitSkillAndBuffRows) {
    const std::vector<std::string> unitColumns = {"id", "type", "category", "level", "upgradeCostCoin", "upgradeCostFood",
                                                  "upgradeCostTime", "scienceLevel", "experience", "life", "attack",
                                                  "defense", "resistance", "trainCostCoin", "trainCostFood",
                                                  "trainCostTime", "animation"};
    auto u = numbered<unit::UnitTypeVo>(unitColumns);
    // Seventeen columns, 11 to 27. The upgrade costs and the train costs are both in the order
    // coin, food, time, so a mix-up between the two groups shows as a wrong number.
    EXPECT_EQ((std::vector<int32_t>{u->id, u->type, u->category, u->level, u->upgradeCostCoin, u->upgradeCostFood,
                                    u->upgradeCostTime, u->scienceLevel, u->experience, u->life, u->attack, u->defense,
                                    u->resistance, u->trainCostCoin, u->trainCostFood, u->trainCostTime, u->animation}),
              from11(unitColumns.size()));

    const std::vector<std::string> skillColumns = {"id", "myTargetType", "enemyTargetType", "myAndEnemyTargetType",
                                                   "costPower", "buffID", "damageType", "attrType1", "attrValue1",
                                                   "attrType2", "attrValue2", "animation"};
    auto s = numbered<hero::SkillVo>(skillColumns);
    EXPECT_EQ((std::vector<int32_t>{s->id, s->myTargetType, s->enemyTargetType, s->myAndEnemyTargetType, s->costPower,
                                    s->buffID, s->damageType, s->attrType1, s->attrValue1, s->attrType2, s->attrValue2,
                                    s->animation}),
              from11(skillColumns.size()));
    // Physical and magic are two separate questions because one skill can be both: type 1 is
    // physical, 2 is magic, 3 answers yes twice and 0 not at all.
    struct Damage {
        int32_t type;
        bool physical, magic;
    };
    for (Damage d : {Damage{0, false, false}, Damage{1, true, false}, Damage{2, false, true}, Damage{3, true, true}}) {
        // The numbered row is reused; damageType is the one member the two methods are tested
        // against here.
        s->damageType = d.type;
        EXPECT_EQ(s->dealsPhysicalDamage(), d.physical) << d.type;
        EXPECT_EQ(s->dealsMagicDamage(), d.magic) << d.type;
    }

    const std::vector<std::string> buffColumns = {"id", "duration", "maxStack", "effectID", "condition1", "attrType1",
                                                  "attrValue1", "condition2", "attrType2", "attrValue2"};
    auto b = numbered<hero::BuffTypeVo>(buffColumns);
    EXPECT_EQ((std::vector<int32_t>{b->id, b->duration, b->maxStack, b->effectID, b->condition1, b->attrType1,
                                    b->attrValue1, b->condition2, b->attrType2, b->attrValue2}),
              from11(buffColumns.size()));
    // The text columns get a table of their own, since numbered() puts a number in each cell.
    auto named = TableReader::readPositional<hero::BuffTypeVo>(tableText("name\tdesc", {"鼓舞\t攻击提升"})).at(0);
    EXPECT_EQ(named->name, "鼓舞");
    EXPECT_EQ(named->desc, "攻击提升");
}

TEST_F(RowsTest, StageRowsTakeTheFortyFiveMonsterColumnsAndCountMonsters) {
    std::vector<std::string> columns = {"id", "challengeTimes", "bonusExp", "bonusGoldcoins", "bonusStone", "bonusFood",
                                        "terrain", "preCopy", "cooldownTime", "costPhysicalPower"};
    // Columns run by wave, then by position, then by kind: monsterUnit1_1, monsterCount1_1,
    // monsterHero1_1, monsterUnit1_2 and so on. That is 3 x 5 x 3 = 45 columns, after ten of the
    // stage's own and before isBoss, 56 in all.
    for (int w = 1; w <= 3; ++w)
        for (int s = 1; s <= 5; ++s)
            for (const char* kind : {"monsterUnit", "monsterCount", "monsterHero"})
                columns.push_back(std::string(kind) + std::to_string(w) + "_" + std::to_string(s));
    columns.push_back("isBoss");
    auto copy = numbered<copy::CopyVo>(columns);
    ASSERT_TRUE(copy);
    std::vector<int32_t> got = {copy->id, copy->challengeTimes, copy->bonusExp, copy->bonusGoldcoins, copy->bonusStone,
                                copy->bonusFood, copy->terrain, copy->preCopy, copy->cooldownTime, copy->costPhysicalPower};
    // These loops must nest like the ones that made the names. The names count from 1 and the
    // arrays from 0, so monsterUnit1_1 is monsterUnit[0][0] with 21, and monsterHero3_5 is
    // monsterHero[2][4] with 65.
    for (int w = 0; w < 3; ++w)
        for (int s = 0; s < 5; ++s) {
            got.push_back(copy->monsterUnit[w][s]);
            got.push_back(copy->monsterCount[w][s]);
            got.push_back(copy->monsterHero[w][s]);
        }
    // Holds the number 66 from its cell, so it is an integer here; a bool would come back as 1.
    got.push_back(copy->isBoss);
    EXPECT_EQ(got, from11(columns.size()));

    // Waves holding 5, 3 and 1 monsters.
    copy::CopyVo stage;
    stage.monsterHero[0] = {1, 2, 3, 4, 5};
    // A position with hero 0 is empty, and empty places may stand between filled ones, so a count
    // cannot stop at the first 0.
    stage.monsterHero[1] = {1, 0, 2, 0, 3};
    stage.monsterHero[2] = {0, 0, 0, 0, 9};
    struct Case {
        int32_t firstWave, count;
    };
    // The argument is the wave to begin with, counted from 1, and the sum runs to the last wave: 5
    // + 3 + 1 = 9 from wave 1, 3 + 1 = 4 from wave 2, 1 from wave 3. Wave 4 is past the end and
    // gives 0, while 0 counts from the start like 1.
    for (Case c : {Case{1, 9}, Case{2, 4}, Case{3, 1}, Case{4, 0}, Case{0, 9}})
        EXPECT_EQ(stage.getMonsterCount(c.firstWave), c.count) << c.firstWave;

    // A cell of 1 or 0 becomes a bool.
    auto flags = TableReader::readPositional<copy::CopyVo>(tableText("name\tdescription\tisDone\tisGetReward", {"初战\t序章\t1\t0"})).at(0);
    EXPECT_EQ(flags->name, "初战");
    EXPECT_EQ(flags->description, "序章");
    EXPECT_TRUE(flags->isDone);
    EXPECT_FALSE(flags->isGetReward);
}

TEST_F(RowsTest, ArenaAndMineralRows) {
    auto a = numbered<copy::ArenaRewardVo>({"id", "minScore", "maxScore", "food", "stone", "gold"});
    EXPECT_EQ((std::vector<int32_t>{a->id, a->minScore, a->maxScore, a->food, a->stone, a->gold}), from11(6));
    auto m = numbered<worldMap::MineralVo>({"level", "collectSpeed"});
    EXPECT_EQ((std::vector<int32_t>{m->level, m->collectSpeed}), from11(2));
}

// ---- item and shop rows -------------------------------------------------------------------------

TEST_F(RowsTest, EquipmentRowAndItsTwoShownAttributes) {
    const std::vector<std::string> columns = {"id", "quality", "type", "level", "sellprice", "attrValueType", "heroLife",
                                              "physicalAttack", "magicAttack", "physicalDefense", "magicDefense",
                                              "movespeed", "infantryLeadership", "archerLeadership", "cavalryLeadership"};
    auto e = numbered<item::EquipTypeVo>(columns);
    // Fifteen columns, 11 to 25. The nine bonuses from heroLife on are what getEquipValidAttrs()
    // chooses from below.
    EXPECT_EQ((std::vector<int32_t>{e->id, e->quality, e->type, e->level, e->sellprice, e->attrValueType, e->heroLife,
                                    e->physicalAttack, e->magicAttack, e->physicalDefense, e->magicDefense, e->movespeed,
                                    e->infantryLeadership, e->archerLeadership, e->cavalryLeadership}),
              from11(columns.size()));
    auto texts = TableReader::readPositional<item::EquipTypeVo>(
        tableText("name\ticon\tdetail\tsets", {"铁剑\titem101\t锋利\t0"})).at(0);
    EXPECT_EQ(texts->name, "铁剑");
    EXPECT_EQ(texts->icon, "item101");
    EXPECT_EQ(texts->detail, "锋利");

    using enums::AttributeEnum;
    // attrs and values run in parallel: entry k of one belongs to entry k of the other.
    struct Case {
        const char* what;
        std::function<void(item::EquipTypeVo&)> set;
        IntList attrs, values;
    };
    // At most two attributes are returned, in the method's own order and not in that of the
    // columns. In the first case life comes after magic defense and falls away as the third; in
    // the second cavalry 4 goes ahead of archer 3. What counts is being other than 0, so -2 is
    // shown.
    const Case cases[] = {
        {"attack, magic defense, life", [](auto& r) { r.physicalAttack = 10; r.magicDefense = 5; r.heroLife = 100; },
         {AttributeEnum::SKILL_PHYSICAL_ATTACK, AttributeEnum::MAGIC_DEFENSE}, {10, 5}},
        {"cavalry before archer", [](auto& r) { r.archerLeadership = 3; r.cavalryLeadership = 4; },
         {AttributeEnum::CAVALRY_LEADERSHIP, AttributeEnum::ARCHER_LEADERSHIP}, {4, 3}},
        {"life alone", [](auto& r) { r.heroLife = 80; }, {AttributeEnum::LIFE}, {80}},
        {"a negative bonus counts", [](auto& r) { r.movespeed = -2; }, {AttributeEnum::MOVE_SPEED}, {-2}},
        {"nothing", [](auto&) {}, {}, {}},
    };
    for (const Case& c : cases) {
        // A fresh row for each case, so that a bonus set by one case cannot fill one of the two
        // places in the next.
        item::EquipTypeVo row;
        c.set(row);
        IntList attrs{99}, values{99};  // appended to, not replaced
        row.getEquipValidAttrs(attrs, values);
        IntList wantAttrs{99}, wantValues{99};
        wantAttrs.insert(wantAttrs.end(), c.attrs.begin(), c.attrs.end());
        wantValues.insert(wantValues.end(), c.values.begin(), c.values.end());
        EXPECT_EQ(attrs, wantAttrs) << c.what;
        EXPECT_EQ(values, wantValues) << c.what;
    }
}

TEST_F(RowsTest, SetStrengthenStoneAndBagRows) {
    const std::vector<std::string> setColumns = {"id", "attrType1", "attrValue1", "valueType1", "attrType2", "attrValue2",
                                                 "valueType2", "attrType3", "attrValue3", "valueType3"};
    auto set = numbered<item::EquipSetsVo>(setColumns);
    // Three groups of attribute, value and value type follow the id, ten numbers from 11 to 20.
    EXPECT_EQ((std::vector<int32_t>{set->id, set->attrType1, set->attrValue1, set->valueType1, set->attrType2,
                                    set->attrValue2, set->valueType2, set->attrType3, set->attrValue3, set->valueType3}),
              from11(setColumns.size()));
    // None of these columns fills the list of the set's pieces, so reading the row leaves it
    // empty.
    EXPECT_TRUE(set->equipList.empty());

    const std::vector<std::string> strengthenColumns = {"level", "goldProbability", "diamondProbability", "white", "green",
                                                        "blue", "purple", "orange", "diamondCost", "timeCost"};
    auto st = numbered<item::EquipStrengthenVo>(strengthenColumns);
    EXPECT_EQ((std::vector<int32_t>{st->level, st->goldProbability, st->diamondProbability, st->white, st->green, st->blue,
                                    st->purple, st->orange, st->diamondCost, st->timeCost}),
              from11(strengthenColumns.size()));
    // Quality 0 to 4 picks white, green, blue, purple and orange. White is the fourth column and
    // holds 14, so orange, the eighth, holds 18.
    EXPECT_EQ((std::vector<int32_t>{st->getGoldByQuality(0), st->getGoldByQuality(1), st->getGoldByQuality(2),
                                    st->getGoldByQuality(3), st->getGoldByQuality(4)}),
              (std::vector<int32_t>{14, 15, 16, 17, 18}));
    // Outside 0 to 4 the answer is 0 in both directions, so an unknown quality reads as no cost
    // instead of another quality's.
    EXPECT_EQ(st->getGoldByQuality(5), 0);
    EXPECT_EQ(st->getGoldByQuality(-1), 0);

    auto stone = numbered<model::item::StoneCostVo>({"quality", "goldCost"});
    EXPECT_EQ((std::vector<int32_t>{stone->quality, stone->goldCost}), from11(2));

    auto bag = numbered<item::BagPriceVo>({"id", "diamond", "gold", "vip"});
    EXPECT_EQ((std::vector<int32_t>{bag->id, bag->diamond, bag->gold, bag->vip}), from11(4));
    // Line k serves a bag of 20 x (k + 2) slots: the bag page asks for id capacity / 20 - 1.
    auto bags = TableReader::readPositional<item::BagPriceVo>(
        tableText("id\tdescript", {"1\t扩到60格", "2\t扩到80格", "3\t扩到100格"}));
    for (int32_t k = 0; k < 3; ++k) {
        // A bag of 40 slots asks for id 40 / 20 - 1 = 1, whose text offers 60 slots; 60 asks for
        // id 2 and 80 for id 3. Ids start at 1 and lines at 0, hence the id - 1 in the lookup.
        int32_t id = item::BagPriceVo::idForCapacity(20 * (k + 2));
        EXPECT_EQ(bags.at(id - 1), bags.at(k)) << k;
    }
    EXPECT_EQ(bags.at(0)->descript, "扩到60格");
}

TEST_F(RowsTest, ShopRowsAndPricesInFen) {
    auto shop = TableReader::readPositional<shop::ShopVo>(tableText(
        "id\tproduct\tprice\tresourceType\tamount\tsaleType\tdescription\tplatform\ticon\tmmPayCode\tname",
        {"3\tvelmarch.diamond.980\t98\t1\t980\t2\t{price}元\t-1\t7\tMM01\t{amount}钻石"})).at(0);
    ASSERT_TRUE(shop);
    EXPECT_EQ((std::vector<int32_t>{shop->id, shop->resourceType, shop->amount, shop->saleType, shop->icon}),
              (std::vector<int32_t>{3, 1, 980, 2, 7}));
    EXPECT_EQ(shop->product, "velmarch.diamond.980");
    EXPECT_DOUBLE_EQ(shop->price, 98);
    // The reader leaves {price} and {amount} as they are; they are not filled in from the price
    // and amount cells of the same line.
    EXPECT_EQ(shop->description, "{price}元");
    // The cell says -1 and the member is unsigned with 32 bits, so it reads 4294967295, every bit
    // set.
    EXPECT_EQ(shop->platform, 4294967295u);
    EXPECT_EQ(shop->mmPayCode, "MM01");
    EXPECT_EQ(shop->name, "{amount}钻石");

    struct Case {
        double yuan;
        int32_t fen;
    };
    // 0.29 and 4.35 are not exact in binary; truncating would lose a fen.
    for (Case c : {Case{6, 600}, Case{0.29, 29}, Case{4.35, 435}, Case{19.99, 1999}, Case{0, 0},
                   Case{std::numeric_limits<double>::quiet_NaN(), 0}, Case{-3, 0}, Case{1e12, 0}}) {
        // The fen come from rounding price x 100: 4.35 x 100 is a little below 435 in a double and
        // truncation would give 434. NaN, a negative price and 1e12 yuan, which is far more fen
        // than an int32_t holds, give 0. These have to be caught before the cast, because
        // converting such a double to an integer is undefined.
        shop->price = c.yuan;
        EXPECT_EQ(shop->getPriceInFen(), c.fen) << c.yuan;
    }

    auto offer = numbered<shop::ShopItemVo>({"id", "type", "equip", "market", "price"});
    EXPECT_EQ((std::vector<int32_t>{offer->id, offer->type, offer->equip, offer->market, offer->price}), from11(5));
}

// ---- task, activity, guide and server rows ------------------------------------------------------

TEST_F(RowsTest, AchievementDutyMissionAndCalendarRows) {
    auto a = TableReader::readKeyed<task::AchievementVo>(
        tableText("id\tname\tdescription\tprogress\tmaxProgress\trewardDiamond\trewardExp\thasGetReward\tisFinished\torder",
                  {"4\t建设者\t升级城镇\t1\t10\t20\t50\t0\t1\t2"}), "id").get(4);
    ASSERT_TRUE(a);
    // The row is found under id 4 although it is the only line of its table, and order is a plain
    // number column with no part in the lookup.
    EXPECT_EQ((std::vector<int32_t>{a->id, a->progress, a->maxProgress, a->rewardDiamond, a->rewardExp, a->order}),
              (std::vector<int32_t>{4, 1, 10, 20, 50, 2}));
    EXPECT_EQ(a->name, "建设者");
    EXPECT_EQ(a->description, "升级城镇");
    EXPECT_FALSE(a->hasGetReward);
    EXPECT_TRUE(a->isFinished);

    auto d = TableReader::readPositional<task::DutyVo>(tableText(
        "id\ttype\tdescription\tprogress\tmaxProgress\trewardDiamond\thasGetReward\tisFinished", {"2\ttrain\t训练\t3\t20\t10\t1\t0"})).at(0);
    EXPECT_EQ((std::vector<int32_t>{d->id, d->progress, d->maxProgress, d->rewardDiamond}), (std::vector<int32_t>{2, 3, 20, 10}));
    // The kind of duty is text, not a number.
    EXPECT_EQ(d->type, "train");
    EXPECT_EQ(d->description, "训练");
    EXPECT_TRUE(d->hasGetReward);
    EXPECT_FALSE(d->isFinished);

    // In this table name is a number as well, so the row can go through numbered() whole.
    auto v = numbered<task::VestTaskVo>({"name", "level1", "level2", "level3", "level4", "box1", "box2", "box3", "box4"});
    EXPECT_EQ((std::vector<int32_t>{v->name, v->level1, v->level2, v->level3, v->level4, v->box1, v->box2, v->box3, v->box4}),
              from11(9));
    task::VestTaskVo mission;
    // Each level is the upper end of its box and belongs to it: 5 is still box 1 and 6 is already
    // box 2.
    mission.level1 = 5, mission.level2 = 10, mission.level3 = 15, mission.level4 = 20;
    mission.box1 = 1, mission.box2 = 2, mission.box3 = 3, mission.box4 = 4;
    struct Case {
        int32_t level, box;
    };
    // Level 0 falls into the first box. Above level4 the last box stays, so 21 gives 4 as 20 does,
    // and a high level never ends up without a box.
    for (Case c : {Case{0, 1}, Case{5, 1}, Case{6, 2}, Case{10, 2}, Case{15, 3}, Case{16, 4}, Case{20, 4}, Case{21, 4}})
        EXPECT_EQ(mission.getRequestBox(c.level), c.box) << c.level;

    auto m = TableReader::readPositional<task::MonthlyVo>(tableText("icon\tnum", {"icon_food\t500"})).at(0);
    EXPECT_EQ(m->icon, "icon_food");
    EXPECT_EQ(m->num, 500);
}

TEST_F(RowsTest, RewardRows) {
    auto daily = numbered<activity::DailyRewardVo>({"id", "day", "gold", "stone", "food", "diamond", "equip", "num"});
    // The rows in this test have number columns alone and no derived values, so the comparison
    // with from11() covers them entirely.
    EXPECT_EQ((std::vector<int32_t>{daily->id, daily->day, daily->gold, daily->stone, daily->food, daily->diamond,
                                    daily->equip, daily->num}),
              from11(8));
    auto lottery = numbered<activity::LotteryVo>({"level", "costDiamond", "diamond", "gold", "stone", "food", "star"});
    EXPECT_EQ((std::vector<int32_t>{lottery->level, lottery->costDiamond, lottery->diamond, lottery->gold, lottery->stone,
                                    lottery->food, lottery->star}),
              from11(7));
    auto guild = numbered<model::alliance::GuildRechargeAwardVo>({"id", "diamond"});
    EXPECT_EQ((std::vector<int32_t>{guild->id, guild->diamond}), from11(2));
    // The five ids are separate members, id0 to id4, and hold 12 to 16 after the level's 11.
    auto player = numbered<model::alliance::PlayerRechargeGuildAwardVo>({"level", "id0", "id1", "id2", "id3", "id4"});
    EXPECT_EQ((std::vector<int32_t>{player->level, player->id0, player->id1, player->id2, player->id3, player->id4}),
              from11(6));
}

TEST_F(RowsTest, GiftMapsStopAtZero) {
    // Ids and amounts are two texts split at the bars and paired by place. In 1301 the goods
    // 1301|0|1302 end at the 0, so 1302 is not reached despite its amount of 1, and the resources
    // 2|3|0|4 give 2 and 3 but not 4.
    auto gifts = TableReader::readPositional<activity::GiftPackageVo>(tableText(
        "id\tgood\tgoodNum\tres\tresNum",
        {"1301\t1301|0|1302\t2|1|1\t2|3|0|4\t100|200|0|300", "1302\t0\t0\t0\t0", "1303\t201|202|201\t1|2\t4\t5000",
         "1304\t\t\t2||3\t10|11|12"}));
    // Entries are compared as a list of text pairs, so their order counts too.
    auto entries = [](const activity::GiftMap& m) { return m.entries(); };
    using Entries = std::vector<std::pair<std::string, std::string>>;
    auto first = gifts.at(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, 1301);
    // The raw texts stay whole, including what follows the 0; the cut is made when the map is
    // built.
    EXPECT_EQ(first->good, "1301|0|1302");
    EXPECT_EQ(first->goodNum, "2|1|1");
    EXPECT_EQ(entries(first->goodDictionary()), (Entries{{"1301", "2"}}));
    EXPECT_EQ(entries(first->resDictionary()), (Entries{{"2", "100"}, {"3", "200"}}));
    // Reading again gives the same map.
    EXPECT_EQ(entries(first->goodDictionary()), (Entries{{"1301", "2"}}));
    EXPECT_TRUE(gifts.at(1)->goodDictionary().empty());
    EXPECT_TRUE(gifts.at(1)->resDictionary().empty());
    // A repeated id keeps the later count; an item past the counts has none.
    EXPECT_EQ(entries(gifts.at(2)->goodDictionary()), (Entries{{"201", ""}, {"202", "2"}}));
    // The goods of this row, 201|202|201 with 1|2, set 201 to 1 and 202 to 2. The second 201 has
    // no third amount and overwrites the 1 with nothing, yet 201 keeps its first place in the map.
    // The resource has one id and one amount.
    EXPECT_EQ(entries(gifts.at(2)->resDictionary()), (Entries{{"4", "5000"}}));
    // Empty pieces name nothing.
    EXPECT_TRUE(gifts.at(3)->goodDictionary().empty());
    // The empty piece in 2||3 is passed over but still uses up its place: 11 belongs to it, and 3
    // gets 12. Pairing the remaining ids with the next free amount would give 3 the 11.
    EXPECT_EQ(entries(gifts.at(3)->resDictionary()), (Entries{{"2", "10"}, {"3", "12"}}));
}

TEST_F(RowsTest, GuideStepRowsAndCopies) {
    auto step = TableReader::readKeyed<guide::GuideStepVo>(
        tableText("id\tcontent\twindow\ttarget\ttarget2\tguideType\tnpcHeadImg\tnpcName\tisLeftSide\tsound\tcompleteEvent\t"
                  "isNpcTalk\tdisableAction\tmask",
                  {"7\t完成{achievement}\t14\t14010\t14011\t9\t2\t向导\t1\tguide\t1\t1\t0\t1"}),
        "id").get(7);
    ASSERT_TRUE(step);
    // window, target, target2 and completeEvent are plain numbers to the row; it does not check
    // that they name anything.
    EXPECT_EQ((std::vector<int32_t>{step->id, step->window, step->target, step->target2, step->guideType, step->npcHeadImg,
                                    step->completeEvent}),
              (std::vector<int32_t>{7, 14, 14010, 14011, 9, 2, 1}));
    EXPECT_EQ(step->content, "完成{achievement}");
    EXPECT_EQ(step->npcName, "向导");
    EXPECT_EQ(step->sound, "guide");
    EXPECT_TRUE(step->isLeftSide);
    EXPECT_TRUE(step->isNpcTalk);
    EXPECT_FALSE(step->disableAction);
    EXPECT_TRUE(step->mask);
    // The copy is a separate object. Its text can have {achievement} replaced while the table's
    // row keeps the placeholder for the next use, and the other members, such as target2, come
    // along.
    auto copy = step->clone();
    copy->content = "完成建设者";
    EXPECT_EQ(step->content, "完成{achievement}");
    EXPECT_EQ(copy->target2, 14011);
}

TEST_F(RowsTest, ServerRows) {
    auto s = TableReader::readPositional<server::ServerNameVo>(
        tableText("id\tip\tport\tplatform\tserver\tstatus", {"5\t10.0.0.1\t54301\t4\t360一区\t0"})).at(0);
    // 54301 does not fit a signed 16-bit number, so the port needs the wider member.
    EXPECT_EQ((std::vector<int32_t>{s->id, s->port, s->platform}), (std::vector<int32_t>{5, 54301, 4}));
    EXPECT_EQ(s->ip, "10.0.0.1");
    EXPECT_EQ(s->server, "360一区");
    // The status is kept as text, so it is compared with "0" and not with a number.
    EXPECT_EQ(s->status, "0");
}

}  // namespace
