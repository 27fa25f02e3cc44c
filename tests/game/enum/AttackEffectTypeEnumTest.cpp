// The attack code table, row by row: each code's effect file, hit sound, buff and explosion
// effects and hit count, the codes without a row, and the cast effects several skills share.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "enum/AttackEffectTypeEnum.h"

namespace {

using enums::AttackEffectTypeEnum;

// One row of the expected table. effect, buff and explode are bare names that pathOf turns into
// full paths, while sound is compared as it stands.
struct Expected {
    int code;
    const char* effect;
    // Must not be null: it goes straight into a std::string, unlike the names that pass through
    // pathOf.
    const char* sound;
    // Null here or in explode means that the code has no such effect, and the lookup must give an
    // empty optional.
    const char* buff;
    const char* explode;
    int hits;
};

// The codes run from 1 to 45 without 39 and from 1001 to 1027, which makes 44 + 27 = 71 rows. Code
// 3 is the one row with three hits. A buff stands in ten rows and an explosion in two, 1020 and
// 1021, and the size checks below count on these numbers.
const std::vector<Expected> kTable = {
    {1, "sword", "attack/2hSwordHitFlesh", nullptr, nullptr, 1},
    {2, "axe", "attack/2hAxeHit", nullptr, nullptr, 1},
    {3, "twohandedAxe", "attack/axehit4", nullptr, nullptr, 3},
    {4, "hammer", "attack/2hMaceMetalHit", nullptr, nullptr, 1},
    {5, "spear1", "attack/charge", nullptr, nullptr, 1},
    {6, "spear2", "attack/charge", nullptr, nullptr, 1},
    {7, "spear3", "attack/charge", nullptr, nullptr, 1},
    {8, "bowAttack", "attack/bowrelease", nullptr, nullptr, 1},
    {9, "crossbow", "attack/crossbowrelease", nullptr, nullptr, 1},
    {10, "gun", "attack/gunFire", nullptr, nullptr, 1},
    {11, "spear5", "attack/charge", nullptr, nullptr, 1},
    {12, "sword2", "attack/2hSwordHitFlesh", nullptr, nullptr, 1},
    {13, "crossbow2", "attack/crossbowrelease", nullptr, nullptr, 1},
    {14, "spear4", "attack/charge", nullptr, nullptr, 1},
    {15, "orcBow", "attack/bowrelease", nullptr, nullptr, 1},
    {16, "wolfRider2", "attack/charge", nullptr, nullptr, 1},
    {17, "toothbrush", "attack/1hAxeHit", nullptr, nullptr, 1},
    {18, "throwingAxe", "attack/arrow", nullptr, nullptr, 1},
    {19, "longSword", "attack/dagger", nullptr, nullptr, 1},
    {20, "bow3", "attack/bowrelease", nullptr, nullptr, 1},
    {21, "bow2", "attack/bowrelease", nullptr, nullptr, 1},
    {22, "shamanAttack", "attack/firebomb", nullptr, nullptr, 1},
    {23, "warlockAttack", "attack/firebomb", nullptr, nullptr, 1},
    {24, "javelin", "attack/arrow", nullptr, nullptr, 1},
    {25, "maceAttack", "attack/Stickhit", nullptr, nullptr, 1},
    {26, "wolfRider", "attack/charge", nullptr, nullptr, 1},
    {27, "meteorHammer", "attack/ChargeChain", nullptr, nullptr, 1},
    {28, "minerHammer", "attack/PickaxeHit", nullptr, nullptr, 1},
    {29, "sword3", "attack/1hAxeHit", nullptr, nullptr, 1},
    {30, "pan", "attack/panhit", nullptr, nullptr, 1},
    {31, "hammer2", "attack/2hMaceMetalHit", nullptr, nullptr, 1},
    {32, "bearAttack4", "attack/beastattack", nullptr, nullptr, 1},
    {33, "bearAttack2", "attack/beastattack", nullptr, nullptr, 1},
    {34, "bearAttack3", "attack/beastattack", nullptr, nullptr, 1},
    {35, "bearAttack1", "attack/beastattack", nullptr, nullptr, 1},
    {36, "bearAttack5", "attack/beastattack", nullptr, nullptr, 1},
    {37, "swordShield", "attack/1hSwordHitFlesh", nullptr, nullptr, 1},
    {38, "swordShield2", "attack/1hSwordHitFlesh", nullptr, nullptr, 1},
    {40, "swordShield3", "attack/1hSwordHitFlesh", nullptr, nullptr, 1},
    {41, "fireDragonAttack", "attack/fireball", nullptr, nullptr, 1},
    {42, "spiderAttack", "attack/spiderweb", nullptr, nullptr, 1},
    {43, "spiderMelee", "attack/beastattack", nullptr, nullptr, 1},
    {44, "bearCharge", "attack/leopardroar", nullptr, nullptr, 1},
    {45, "leopardCharge", "attack/bearroar", nullptr, nullptr, 1},
    {1001, "fireHammer", "skill/hammer2", nullptr, nullptr, 1},
    {1002, "yellowCast", "skill/ShieldWall", "holylightBuff", nullptr, 1},
    {1003, "stormHammer", "skill/Thunder", nullptr, nullptr, 1},
    {1004, "cardLight", "skill/Lightning", nullptr, nullptr, 1},
    {1005, "fireAxeReady", "skill/BigStrike01", nullptr, nullptr, 1},
    {1006, "bloodAxeReady", "skill/AxeThrow", nullptr, nullptr, 1},
    {1007, "machineCrossbow", "skill/ArrowStrike", nullptr, nullptr, 1},
    {1008, "strafe", "skill/ArrowStrike", nullptr, nullptr, 1},
    {1009, "cardLight", "skill/TrapStrike", nullptr, nullptr, 1},
    {1010, "throwBombBox", "skill/TrapBomb", nullptr, nullptr, 1},
    {1011, "fireArrow", "skill/ArrowFire", nullptr, nullptr, 1},
    {1012, "courageArrow", "skill/ArrowStrike", nullptr, nullptr, 1},
    {1013, "blackBow", "skill/ShadowStrike", nullptr, nullptr, 1},
    {1014, "yellowCast", "skill/Arcane", "blessofGod", nullptr, 1},
    {1015, "yellowCast", "skill/Hymn", "guardianAngel", nullptr, 1},
    {1016, "cardLight", "skill/Hymn", "wallofHeaven", nullptr, 1},
    {1017, "cardLight", "skill/mirror", "mirrorofCourage", nullptr, 1},
    {1018, "cardLight", "skill/mirror", "mirrorofWisdom", nullptr, 1},
    {1019, "yellowCast", "skill/Blessing", "blessing", nullptr, 1},
    {1020, "greenCast", "skill/Wind", nullptr, "hurricane", 1},
    {1021, "yellowCast", "skill/HolyStrike", nullptr, "condemn", 1},
    {1022, "yellowCast", "skill/BuffAnthem", "encourage", nullptr, 1},
    {1023, "greenCast", "skill/Debuff01", "punishment", nullptr, 1},
    {1024, "yellowCast", "skill/BuffHorn", "speech", nullptr, 1},
    {1025, "spearSkill", "skill/SpearStrike01", nullptr, nullptr, 1},
    {1026, "magicBladeReady", "skill/SpecialSlash", nullptr, nullptr, 1},
    {1027, "spearSkill2", "skill/SpearStrike01", nullptr, nullptr, 1},
};

// Builds the path the lookups should return: "sword" becomes "app:/effect/sword.eff". A null name
// becomes nullopt, so rows with and without an effect go through the same comparison.
std::optional<std::string> pathOf(const char* name) {
    if (!name) return std::nullopt;
    return std::string("app:/effect/") + name + ".eff";
}

TEST(AttackEffectTypeEnumTest, EveryRowThroughTheFiveLookups) {
    // Guards the table itself: a row dropped here would otherwise just go unchecked. It stops the
    // test at once, since the comparisons below would mean little.
    ASSERT_EQ(kTable.size(), 71u);
    for (const Expected& row : kTable) {
        // Adds the code to any failure in the loop, because the row's values alone do not tell
        // which code went wrong; several rows share the same effect and sound.
        SCOPED_TRACE(row.code);
        EXPECT_EQ(AttackEffectTypeEnum::getAttackEffectPath(row.code), pathOf(row.effect));
        EXPECT_EQ(AttackEffectTypeEnum::getAttackSound(row.code), std::optional<std::string>(row.sound));
        EXPECT_EQ(AttackEffectTypeEnum::getBuffEffect(row.code), pathOf(row.buff));
        EXPECT_EQ(AttackEffectTypeEnum::getExplodeEffect(row.code), pathOf(row.explode));
        EXPECT_EQ(AttackEffectTypeEnum::getHurtCount(row.code), row.hits);
    }
    // The maps hold these rows and nothing else: 71 codes, ten buffs, two area skills.
    EXPECT_EQ(AttackEffectTypeEnum::EFFECT_PATHS().size(), 71u);
    // The loop proves that the listed codes are there; the sizes prove that there are no others. A
    // new code therefore needs a row in kTable and new counts here, or this test fails.
    EXPECT_EQ(AttackEffectTypeEnum::ATTACK_SOUND().size(), 71u);
    EXPECT_EQ(AttackEffectTypeEnum::DAMAGE_COUNT().size(), 71u);
    // Buffs and explosions are kept just for the codes that have one, so these two maps are
    // smaller than the table.
    EXPECT_EQ(AttackEffectTypeEnum::BUFF_EFFECTS().size(), 10u);
    EXPECT_EQ(AttackEffectTypeEnum::EXPLODE_EFFECTS().size(), 2u);
    // Built once: the same map object on every call.
    EXPECT_EQ(&AttackEffectTypeEnum::EFFECT_PATHS(), &AttackEffectTypeEnum::EFFECT_PATHS());
}

TEST(AttackEffectTypeEnumTest, CodesWithoutARowGiveNothing) {
    // Values on the edges of both ranges: 0 and 46 around the low codes, 39 as the gap inside
    // them, 999, SKILL_START and 1028 around the skills. SKILL_START is a boundary and has no row
    // of its own.
    for (int code : {0, -1, 39, AttackEffectTypeEnum::SKILL_START, 46, 999, 1028, 2000}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(AttackEffectTypeEnum::getAttackEffectPath(code), std::nullopt);
        EXPECT_EQ(AttackEffectTypeEnum::getAttackSound(code), std::nullopt);
        EXPECT_EQ(AttackEffectTypeEnum::getBuffEffect(code), std::nullopt);
        EXPECT_EQ(AttackEffectTypeEnum::getExplodeEffect(code), std::nullopt);
        // A count has no empty optional to fall back on, so 0 stands for no row; listed codes have
        // at least 1.
        EXPECT_EQ(AttackEffectTypeEnum::getHurtCount(code), 0);
    }
    EXPECT_EQ(AttackEffectTypeEnum::SKILL_START, 1000);
    // Follows the gap at 39, so numbering the constants without a break would give 39 here. The
    // next check pins the highest skill code.
    EXPECT_EQ(AttackEffectTypeEnum::MELEE_ATTACK_SWORDSHIELD3, 40);
    EXPECT_EQ(AttackEffectTypeEnum::SPEAR_SKILL2, 1027);
}

TEST(AttackEffectTypeEnumTest, SharedCastEffectsSwappedRoarsAndTheirFiles) {
    // Looks the table up backwards, from an effect name to the codes that use it. Whole paths are
    // compared, so "sword" would not also find "sword2" or "swordShield", and the set makes the
    // result independent of the map's order.
    const auto codesWith = [](const std::string& name) {
        std::set<int> codes;
        for (const auto& [code, path] : AttackEffectTypeEnum::EFFECT_PATHS())
            if (path == "app:/effect/" + name + ".eff") codes.insert(code);
        return codes;
    };
    // Sharing a cast effect does not mean sharing the rest: 1002 adds a buff to yellowCast, 1021
    // an explosion. A code that moves to another cast effect shows up in these sets.
    EXPECT_EQ(codesWith("yellowCast"), (std::set<int>{1002, 1014, 1015, 1019, 1021, 1022, 1024}));
    EXPECT_EQ(codesWith("greenCast"), (std::set<int>{1020, 1023}));
    EXPECT_EQ(codesWith("cardLight"), (std::set<int>{1004, 1009, 1016, 1017, 1018}));
    // The roars are crossed, as in rows 44 and 45: the bear's charge has the leopard's sound and
    // the leopard's charge the bear's. Putting them straight in the enum would break both this
    // test and the table test.
    EXPECT_EQ(AttackEffectTypeEnum::getAttackSound(AttackEffectTypeEnum::BEAR_CHARGE), "attack/leopardroar");
    EXPECT_EQ(AttackEffectTypeEnum::getAttackSound(AttackEffectTypeEnum::LEOPARD_CHARGE), "attack/bearroar");

    // Every effect the table names is a file of the packaged folder.
    const std::filesystem::path assets = VELMARCH_ASSETS;
    // Goes through 71 + 10 + 2 paths. The five characters of "app:/" are cut off, slash included,
    // so "app:/effect/pan.eff" becomes effect/pan.eff under the assets. With the slash left on,
    // the path would be absolute and operator/ would drop the assets folder.
    for (const auto* map : {&AttackEffectTypeEnum::EFFECT_PATHS(), &AttackEffectTypeEnum::BUFF_EFFECTS(),
                            &AttackEffectTypeEnum::EXPLODE_EFFECTS()})
        for (const auto& [code, path] : *map)
            EXPECT_TRUE(std::filesystem::is_regular_file(assets / path.substr(std::string("app:/").size()))) << code << " " << path;
}

}  // namespace
