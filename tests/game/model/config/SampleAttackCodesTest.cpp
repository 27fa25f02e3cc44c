// The sample data against the attack code table: every unit row plays a normal attack that fits
// its soldier type and has its picture, every skill row a skill code, and the local server's
// scripted copies play every code of the table at least once: the normal attacks in fights, the
// skills cast by the player's side and by the monsters' side; and the sample account "dan", who
// fights the showcase copies, can lead every normal code into them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "enum/AttackEffectTypeEnum.h"
#include "enum/BuildingEnum.h"
#include "enum/UnitTypeEnum.h"
#include "events/ConfigEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "model/config/building/BarrackVo.h"
#include "model/config/copy/CopyVo.h"
#include "model/config/hero/SkillVo.h"
#include "model/config/unit/UnitTypeVo.h"
#include "support/PackFixture.h"
#include "support/TestEnv.h"
#include "utils/GameResource.h"

namespace {

using enums::AttackEffectTypeEnum;

// The charge and bow codes of the table; every other normal code is a melee or throw attack.
const std::set<int32_t> kCharges = {5, 6, 7, 11, 14, 16, 26, 27, 44, 45};
const std::set<int32_t> kBows = {8, 9, 10, 13, 15, 20, 21};

class SampleAttackCodesTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
        ASSERT_TRUE(managers::LanguageManager::handlePack(testsupport::readAsset("language/zh_CN.zip")));
        bool complete = false;
        c = managers::ConfigDataCache::getInstance();
        c->addEventListener(events::ConfigEvent::COMPLETE, this, "done", [&](rt::Event&) { complete = true; });
        c->init();
        for (int i = 0; i < 80 && !complete; ++i) frameAfter(33);
        ASSERT_TRUE(complete);
    }
    static std::set<int32_t> codes(bool skills) {
        std::set<int32_t> out;
        for (const auto& [code, path] : AttackEffectTypeEnum::EFFECT_PATHS())
            if ((code > AttackEffectTypeEnum::SKILL_START) == skills) out.insert(code);
        return out;
    }
    managers::ConfigDataCache* c = nullptr;
};

TEST_F(SampleAttackCodesTest, UnitsAttackByTheirTypeAndSkillsCastSkillCodes) {
    int units = 0;
    for (int32_t id = 1; id < 1000; ++id) {
        auto unit = c->getUnitByID(id);
        if (!unit) continue;
        ++units;
        const int32_t code = unit->animation;
        SCOPED_TRACE(id);
        EXPECT_TRUE(codes(false).count(code)) << code;
        switch (unit->type) {
            case enums::UnitTypeEnum::CAVALRY: EXPECT_TRUE(kCharges.count(code)) << code; break;
            case enums::UnitTypeEnum::ARCHER: EXPECT_TRUE(kBows.count(code)) << code; break;
            default: EXPECT_FALSE(kCharges.count(code) || kBows.count(code)) << code;
        }
        EXPECT_TRUE(::utils::GameResource::getResourceByID(::utils::GameResource::UNIT_ICON_CLASS, code)) << "picture of " << code;
    }
    EXPECT_GT(units, 0);
    int skills = 0;
    for (int32_t id = 1; auto skill = c->getSkillByID(id); ++id, ++skills)
        EXPECT_TRUE(codes(true).count(skill->animation)) << id << ": " << skill->animation;
    EXPECT_GT(skills, 0);
}

TEST_F(SampleAttackCodesTest, TheScriptedCopiesPlayEveryCodeFightingAndCastingOnBothSides) {
    std::ifstream in(VELMARCH_SOURCE_DIR "/assets-src/localserver/world.json");
    const nlohmann::json world = nlohmann::json::parse(in);
    std::set<int32_t> fought, castByPlayer, castByMonsters;
    int playerFights = 0;
    for (const auto& script : world["battles"]["copies"]) {
        auto copy = c->getCopyByID(script["copy"].get<int32_t>());
        ASSERT_TRUE(copy) << script["copy"];
        const auto& levels = script["levels"];
        for (size_t level = 0; level < levels.size(); ++level) {
            const auto& monsters = copy->monsterUnit[level];
            for (const auto& round : levels[level]["rounds"]) {
                for (const auto& fight : round.value("fights", nlohmann::json::array())) {
                    const size_t enemy = fight.value("defender", 0);
                    ASSERT_LT(enemy, monsters.size());
                    auto unit = c->getUnitByID(monsters[enemy]);
                    ASSERT_TRUE(unit) << "copy " << copy->id << " wave " << level + 1 << " monster " << enemy;
                    fought.insert(unit->animation);
                    ++playerFights;
                }
                for (const auto& skill : round.value("skills", nlohmann::json::array())) {
                    auto row = c->getSkillByID(skill["skill"].get<int32_t>());
                    ASSERT_TRUE(row) << skill["skill"];
                    // The player is the attacker of a copy's rounds.
                    (skill["attackerCaster"].get<bool>() ? castByPlayer : castByMonsters).insert(row->animation);
                }
            }
        }
    }
    EXPECT_GT(playerFights, 0);
    for (int32_t code : codes(false)) EXPECT_TRUE(fought.count(code)) << "no monster fights with " << code;
    for (int32_t code : codes(true)) {
        EXPECT_TRUE(castByPlayer.count(code)) << "the player's side never casts " << code;
        EXPECT_TRUE(castByMonsters.count(code)) << "the monsters never cast " << code;
    }
}

// A hero fights with the code of the unit it leads. Between battles dan gives his heroes soldiers of
// the troops he owns, one level of each category, and research in his science centre raises a troop
// to the next row of its category: his heroes' units and every level his troops can reach fight
// with every normal code.
TEST_F(SampleAttackCodesTest, DanCanLeadEveryNormalCodeIntoBattle) {
    constexpr int32_t dan = 1013;
    std::ifstream in(VELMARCH_SOURCE_DIR "/assets-src/localserver/world.json");
    const nlohmann::json world = nlohmann::json::parse(in);
    std::set<int32_t> led;
    for (const auto& hero : world["heroes"])
        if (hero["role"] == dan && hero.value("unitID", 0) != 0) {
            auto unit = c->getUnitByID(hero["unitID"].get<int32_t>());
            ASSERT_TRUE(unit) << hero["unitID"];
            led.insert(unit->animation);
        }
    int32_t science = 0, barracks = 0;
    for (const auto& city : world["cities"]["roles"])
        if (city["role"] == dan)
            for (const auto& b : city["buildings"]) {
                const int32_t level = b["level"].get<int32_t>();
                if (b["id"] == enums::BuildingEnum::SCIENCE_CENTER) science = std::max(science, level);
                if (b["id"] == enums::BuildingEnum::BARRACK) barracks = std::max(barracks, level);
            }
    // The soldier tab offers the categories his best barracks trains.
    auto trains = c->getBarrackByLevel(barracks);
    ASSERT_TRUE(trains) << "dan's barracks";
    const std::set<int32_t> offered(trains->canTrainUnits.begin(), trains->canTrainUnits.end());
    std::set<int32_t> categories;
    for (const auto& troop : world["troops"]) {
        if (troop["role"] != dan) continue;
        auto owned = c->getUnitByID(troop["id"].get<int32_t>());
        ASSERT_TRUE(owned) << troop["id"];
        SCOPED_TRACE(owned->id);
        EXPECT_TRUE(categories.insert(owned->category).second) << "one level of a category at a time";
        EXPECT_TRUE(offered.count(owned->category)) << "the soldier tab offers category " << owned->category;
        EXPECT_GT(troop["count"].get<int32_t>(), 0);
        led.insert(owned->animation);
        for (auto next = c->getUnitByID(owned->id + 1); next && next->category == owned->category;
             next = c->getUnitByID(next->id + 1)) {
            EXPECT_LE(next->scienceLevel, science) << "research to " << next->id;
            led.insert(next->animation);
        }
    }
    for (int32_t code : codes(false)) EXPECT_TRUE(led.count(code)) << "dan's heroes never fight with " << code;
}

}  // namespace
