/*
 * Fills ConfigDataCache with small made-up rows and builds hero messages that refer to them by id.
 * The row helpers each make one record, and SetUp stores most of them under the id written as a
 * string, once the fake connection's own SetUp has run. record() and equipped() need no
 * connection; their ids gain meaning when code looks them up in these rows.
 */
#include "support/HeroFixture.h"

#include "managers/LanguageManager.h"
#include "support/Analytics.h"
#include "support/PackFixture.h"

namespace testsupport {
namespace {
using namespace model::config;

// Only the id, nickname, head resource and card id depend on the argument: 7 gives "Hero7", "h7"
// and 1407. Every other value is the same for all heroes.
std::shared_ptr<hero::HeroTypeVo> heroRow(int32_t id) {
    auto r = std::make_shared<hero::HeroTypeVo>();
    r->id = id;
    r->nickname = "Hero" + std::to_string(id);
    r->race = 2;
    r->goldCost = 1000;
    r->baseHeroLife = 100;
    r->heroLifeGrowth = 10;
    r->basePhysicalAttack = 50;
    r->physicalAttackGrowth = 5;
    r->baseMagicAttack = 40;
    r->magicAttackGrowth = 4;
    r->basePhysicalDefense = 30;
    r->physicalDefenseGrowth = 3;
    r->baseMagicDefense = 20;
    r->magicDefenseGrowth = 2;
    r->moveSpeed = 8;
    r->baseInfantryLeadership = 100;
    r->infantryLeadershipGrowth = 2;
    r->baseArcherLeadership = 90;
    r->archerLeadershipGrowth = 2;
    r->baseCavalryLeadership = 80;
    r->cavalryLeadershipGrowth = 2;
    r->skill1 = 1;
    r->headResource = "h" + std::to_string(id);
    r->maxPower = 9;
    r->cardID = 1400 + id;
    return r;
}

// Stats and upgrade costs follow the level: level 2 gives life 12, attack 5, defense 4, and an
// upgrade of 2000 coins, 1000 food and time 1200. At level 0 the upgrade costs are all 0, while
// the training costs stay the same at every level.
std::shared_ptr<unit::UnitTypeVo> unitRow(int32_t id, int32_t type, int32_t category, int32_t level) {
    auto r = std::make_shared<unit::UnitTypeVo>();
    r->id = id;
    r->name = "Unit" + std::to_string(id);
    r->type = type;
    r->category = category;
    r->level = level;
    r->life = 10 + level;
    r->attack = 3 + level;
    r->defense = 2 + level;
    r->trainCostCoin = 10;
    r->trainCostFood = 5;
    r->trainCostTime = 2;
    r->upgradeCostCoin = 1000 * level;
    r->upgradeCostFood = 500 * level;
    r->upgradeCostTime = 600 * level;
    r->scienceLevel = level * 2;
    return r;
}

std::shared_ptr<item::EquipTypeVo> equipRow(int32_t id, int32_t type, int32_t set) {
    auto r = std::make_shared<item::EquipTypeVo>();
    r->id = id;
    r->type = type;
    r->name = "Equip" + std::to_string(id);
    r->physicalAttack = 5;
    r->setSets(set);
    return r;
}

// Takes two attribute triples of type, value type and value. Sets 1 and 2 differ only in the first
// value type, where 1 multiplies by the value and 0 adds it.
std::shared_ptr<item::EquipSetsVo> setRow(int32_t id, int32_t type1, int32_t valueType1, int32_t value1, int32_t type2,
                                          int32_t valueType2, int32_t value2) {
    auto r = std::make_shared<item::EquipSetsVo>();
    r->id = id;
    r->attrType1 = type1;
    r->valueType1 = valueType1;
    r->attrValue1 = value1;
    r->attrType2 = type2;
    r->valueType2 = valueType2;
    r->attrValue2 = value2;
    return r;
}
}  // namespace

void HeroDataTest::SetUp() {
    FakeWireTest::SetUp();
    app().storage().setAppRoot(VELMARCH_ASSETS);
    startAnalyticsAsOnAPhone();
    // A failed assertion returns from SetUp at once, so `config` is still null then and no rows
    // are stored.
    ASSERT_TRUE(managers::LanguageManager::handlePack(readAsset("language/zh_CN.zip")));
    config = managers::ConfigDataCache::getInstance();
    config->heroData.put("7", heroRow(7));
    config->heroData.put("200", heroRow(200));
    // A second object with the same id, so that the boss flag does not reach hero 7 in heroData.
    auto monster = heroRow(7);
    monster->isBoss = true;
    config->monsterData.put("7", monster);
    auto skill = std::make_shared<hero::SkillVo>();
    skill->id = 1;
    config->skillData.put("1", skill);
    config->heroLevelupData = {100, 200, 300, 400};
    // The columns are id, type, category and level; type and category are equal in every row.
    for (auto [id, type, category, level] : {std::array{11, 1, 1, 0}, std::array{12, 1, 1, 1}, std::array{13, 1, 1, 2},
                                            std::array{21, 2, 2, 0}, std::array{22, 2, 2, 1}, std::array{31, 3, 3, 0}})
        config->unitData.put(std::to_string(id), unitRow(id, type, category, level));
    config->equipSetsData.put("1", setRow(1, 1, 1, 2, 0, 0, 0));
    config->equipSetsData.put("2", setRow(2, 1, 0, 2, 0, 0, 0));
    config->equipSetsData.put("3", setRow(3, 9, 1, 2, 10, 0, 5));
    for (int32_t set = 1; set <= 3; ++set)
        for (int32_t slot = 0; slot < 4; ++slot) {
            // Ids run on across the sets: set 2, slot 3 gives (2 - 1) * 4 + 3 + 1 = 8. They start
            // at 1 because 0 means an empty slot in equipped(), while the slot itself, stored as
            // the type, starts at 0.
            int32_t id = (set - 1) * 4 + slot + 1;
            config->equipData.put(std::to_string(id), equipRow(id, slot, set));
        }
    for (auto [id, maxStack] : {std::pair{9, 2}, std::pair{10, 1}}) {
        auto buff = std::make_shared<hero::BuffTypeVo>();
        buff->id = id;
        buff->name = "Buff" + std::to_string(id);
        buff->maxStack = maxStack;
        buff->duration = 3;
        buff->attrType1 = 7;  // a row's attribute columns are not taken over by card buffs
        buff->attrValue1 = 50;
        config->buffData.put(std::to_string(id), buff);
    }
}

protocol::hero::HeroDetailMessage HeroDataTest::record(int32_t id, int32_t level, bool recruit, int32_t status) {
    protocol::hero::HeroDetailMessage m;
    m.id = id;
    m.level = level;
    m.recruit = recruit;
    m.status = status;
    // Creates the optional list; equipped() dereferences it without a check.
    m.equipList.emplace();
    return m;
}

protocol::hero::HeroDetailMessage HeroDataTest::equipped(int32_t level, std::array<int32_t, 4> equipIDs) {
    // Always hero 7, which has a row in heroData. The ids {1, 2, 3, 4} put on the whole of set 1.
    auto m = record(7, level);
    for (size_t i = 0; i < 4; ++i) (*m.equipList)[i].id = equipIDs[i];
    return m;
}

}  // namespace testsupport
