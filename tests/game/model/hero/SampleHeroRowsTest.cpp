// The packaged sample configuration's heroes, troops and equipment fit together: every hero's
// skill exists, every troop category has its level-0 row and a research chain, every sound a hero
// or monster row names has its file, and a hero wearing the whole sample set gets its bonus.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "events/ConfigEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "model/hero/HeroVo.h"
#include "protocol/hero/HeroDetailMessage.h"
#include "support/PackFixture.h"
#include "support/TestEnv.h"

namespace {

// Loads the language pack and the configuration afresh for each test, so the tests read the
// packaged assets and no built-in fixture rows.
class SampleHeroRowsTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
        ASSERT_TRUE(managers::LanguageManager::handlePack(testsupport::readAsset("language/zh_CN.zip")));
        bool complete = false;
        c = managers::ConfigDataCache::getInstance();
        // The listener goes on before init() so the completion event cannot be missed. The wait
        // below runs at most 80 frames and ends early once the flag is set, so a load that never
        // completes fails the assertion and does not hang.
        c->addEventListener(events::ConfigEvent::COMPLETE, this, "done", [&](rt::Event&) { complete = true; });
        c->init();
        for (int i = 0; i < 80 && !complete; ++i) frameAfter(33);
        ASSERT_TRUE(complete);
    }
    managers::ConfigDataCache* c = nullptr;
};

TEST_F(SampleHeroRowsTest, RowsReferToEachOther) {
    auto heroes = c->getAllHero();
    ASSERT_GE(heroes.size(), 5u);
    for (const auto& h : heroes) EXPECT_TRUE(c->getSkillByID(h->skill1)) << h->id;
    std::set<int32_t> types;
    for (int32_t category = 1; category <= 6; ++category) {
        auto base = c->getUnitByCategoryAndLevel(category, 0);
        ASSERT_TRUE(base) << category;
        types.insert(base->type);
        // The research chain is followed by id: the level-1 row of a category must sit exactly one
        // id above its level-0 row. Inserting a row between the two breaks this test even if both
        // rows are still present.
        auto next = c->getUnitByID(base->id + 1);
        ASSERT_TRUE(next) << category;
        EXPECT_EQ(next->category, category);
        EXPECT_EQ(next->level, 1);
        EXPECT_GT(next->upgradeCostTime, 0);
    }
    // The six categories together must use exactly the types 1, 2 and 3, so a missing type fails
    // as well as an extra one.
    EXPECT_EQ(types, (std::set<int32_t>{1, 2, 3}));
}

TEST_F(SampleHeroRowsTest, EveryWoundSoundTheRowsNameHasItsFile) {
    const std::filesystem::path sounds = std::filesystem::path(VELMARCH_ASSETS) / "sound";
    std::set<std::string> named;
    // Heroes and monsters go into one list because both carry a wound sound. The set then drops
    // repeated names, and rows without a sound are skipped.
    auto rows = c->getAllHero();
    const auto monsters = c->getAllMonster();
    ASSERT_FALSE(monsters.empty());
    rows.insert(rows.end(), monsters.begin(), monsters.end());
    for (const auto& row : rows)
        if (!row->woundSound.empty()) named.insert(row->woundSound);
    ASSERT_FALSE(named.empty());
    for (const std::string& name : named)
        EXPECT_TRUE(std::filesystem::is_regular_file(sounds / (name + ".mp3"))) << name;
}

TEST_F(SampleHeroRowsTest, TheSampleSetGivesItsBonus) {
    protocol::hero::HeroDetailMessage m;
    m.id = 1;
    m.level = 5;
    m.unitID = 100;
    m.unitCount = 10;
    m.equipList.emplace();
    model::hero::HeroVo plain;
    // The same message fills both heroes. This one is filled before the item ids are written, so
    // the two differ only in what they wear: slots 0 to 3 then get items 101 to 104.
    plain.changeFromHeroDetailMessage(&m);
    for (int32_t slot = 0; slot < 4; ++slot) (*m.equipList)[slot].id = 101 + slot;
    model::hero::HeroVo dressed;
    dressed.changeFromHeroDetailMessage(&m);
    ASSERT_TRUE(dressed.equipList[0]->setsVo);
    const auto& set = *dressed.equipList[0]->setsVo;
    int32_t equipDefense = 0, equipLife = 0;
    for (const auto& e : dressed.equipList) {
        equipDefense += e->physicalDefenseAdd();
        equipLife += e->heroLifeAdd();
    }
    // Set 1 adds physical defence and life.
    ASSERT_EQ(set.attrType1, 3);
    ASSERT_EQ(set.attrType2, 11);
    // The expected value is the undressed hero, plus what the four pieces add, plus the set bonus
    // counted once. A bonus applied per piece would be four times too large and fail here.
    EXPECT_EQ(dressed.physicalDefense(), plain.physicalDefense() + equipDefense + set.attrValue1);
    EXPECT_EQ(dressed.heroLife(), plain.heroLife() + equipLife + set.attrValue2);
    EXPECT_GT(dressed.maxLife(), plain.maxLife());
}

}  // namespace
