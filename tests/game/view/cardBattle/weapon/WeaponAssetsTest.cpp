/*
 * Checks the packaged assets against what the weapons need, then checks that attacks still finish
 * when no effect file can be loaded. The first fixture points the storage at the packaged assets;
 * its tests gather the highest scripted frame index for each effect file, compare it with the
 * file's frame count, and look up the pictures by name. The second fixture sets up temporary roots
 * instead, plays a range of weapons and counts their hurt and end callbacks. A new effect file or
 * frame script has to be entered in the tables here to be covered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "enum/AttackEffectTypeEnum.h"
#include "model/swf/EffectFile.h"
#include "support/TempRoots.h"
#include "support/TestEnv.h"
#include "support/WeaponFixture.h"
#include "utils/GameResource.h"
#include "view/cardBattle/weapon/ArcherWeapon.h"
#include "view/cardBattle/weapon/ChargeWeapon.h"
#include "view/cardBattle/weapon/MagicWeapon.h"
#include "view/cardBattle/weapon/MeleeWeapon.h"
#include "view/cardBattle/weapon/ThrowWeapon.h"

using enums::AttackEffectTypeEnum;
using namespace view::cardBattle::weapon;

namespace {

class WeaponAssetsTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
    }
    // The frame count of a packaged effect file, -1 when it is missing or unreadable.
    int frames(const std::string& url) {
        // The bytes are unscrambled in place before they are parsed, so the two calls cannot be
        // swapped. A failed read and a failed parse both give -1, which keeps them apart from a
        // readable movie with 0 frames.
        auto bytes = app().storage().read(url);
        if (!bytes) return -1;
        model::swf::EffectFile::unscramble(*bytes);
        auto movie = model::swf::EffectFile::read(*bytes);
        return movie ? movie->numChildren() : -1;
    }
};

// Every effect file the weapons play, with the highest frame index a script is bound to in it
// (-1: none); the file must keep more frames than that.
TEST_F(WeaponAssetsTest, EveryWeaponEffectExistsAndReachesItsScriptedFrames) {
    std::map<std::string, int> highest;
    // Several codes may share a file, so the largest index wins: after need(f, 6), a later need(f,
    // -1) leaves 6 in place. The emplace does not overwrite an existing entry, hence the explicit
    // comparison.
    auto need = [&](const std::string& file, int index) {
        auto [it, added] = highest.emplace(file, index);
        if (!added && index > it->second) it->second = index;
    };
    // Indices count from 0, so an entry of 11 demands at least 12 frames.
    const std::map<int32_t, int> scripted{
        {AttackEffectTypeEnum::MELEE_DUAL_WIELD_AXE, 4},       {AttackEffectTypeEnum::MELEE_SKILL_FIREHAMMER, 8},
        {AttackEffectTypeEnum::ARCHER_ATTACK_BOW, 11},         {AttackEffectTypeEnum::ARCHER_ATTACK_CROSSBOW, 11},
        {AttackEffectTypeEnum::ARCHER_ATTACK_CROSSBOW2, 11},   {AttackEffectTypeEnum::ARCHER_ATTACK_ORCBOW, 11},
        {AttackEffectTypeEnum::ARCHER_ATTACK_BOW3, 11},        {AttackEffectTypeEnum::ARCHER_ATTACK_BOW2, 11},
        {AttackEffectTypeEnum::ARCHER_SKILL_MACHINE_CROSSBOW, 11}, {AttackEffectTypeEnum::ARCHER_SKILL_STRAFE, 11},
        {AttackEffectTypeEnum::ARCHER_SKILL_FIREARROW, 11},    {AttackEffectTypeEnum::ARCHER_SKILL_COURAGEARROW, 11},
        {AttackEffectTypeEnum::ARCHER_SKILL_BLACKARROW, 11},   {AttackEffectTypeEnum::THROW_ATTACK_SHAMANATTACK, 4},
        {AttackEffectTypeEnum::THROW_ATTACK_WARLOCK, 8},       {AttackEffectTypeEnum::FIRE_DRAGON_ATTACK, 4},
        {AttackEffectTypeEnum::CHAIN_LIGHTNING_SKILL, 6},
    };
    // Plain melee codes hit at index 6.
    const std::vector<int32_t> plainMelee{1, 2, 4, 12, 17, 19, 25, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 43};
    // Paths without a script are entered with -1 as well, so that their files are still checked
    // for existence and for at least one frame.
    for (const auto& [code, path] : AttackEffectTypeEnum::EFFECT_PATHS()) {
        int index = -1;
        if (auto it = scripted.find(code); it != scripted.end()) index = it->second;
        for (int32_t melee : plainMelee)
            if (melee == code) index = 6;
        need(path, index);
        if (auto buff = AttackEffectTypeEnum::getBuffEffect(code)) need(*buff, -1);
        if (auto explode = AttackEffectTypeEnum::getExplodeEffect(code)) need(*explode, -1);
    }
    // These strike and explosion files are entered by name, each with its own scripted index;
    // index 2 of the explosion is where chain lightning makes its next hop.
    need(MeleeWeapon::FIRE_AXE_STRIKE, 5);
    need(MeleeWeapon::BLOOD_AXE_STRIKE, 7);
    need(MeleeWeapon::MAGIC_BLADE_STRIKE, 7);
    need(MagicWeapon::LIGHTNING_EXPLODE, 2);
    for (const char* f : {MeleeWeapon::FIREBALL_EFFECT, ChargeWeapon::DUST_EFFECT, ArcherWeapon::ARROW_SHAKE,
                          ArcherWeapon::LIGHT_ARROW, ArcherWeapon::STRAFE_ARROW, ArcherWeapon::BURN_ARROW,
                          ArcherWeapon::BLUE_ARROW, ArcherWeapon::BLACK_ARROW, ThrowWeapon::DROP_BOMB_BOX,
                          ThrowWeapon::BOMB_FUSE, ThrowWeapon::SPIDER_WEB, ThrowWeapon::FLY_SPEAR, ThrowWeapon::FLY_SPEAR2,
                          ThrowWeapon::GREEN_FIREBALL, ThrowWeapon::FIREBALL, ThrowWeapon::SHAMAN_STAFF,
                          MagicWeapon::LIGHTNING, MagicWeapon::CAST_MAGIC})
        need(f, -1);
    for (const auto& [file, index] : highest) {
        SCOPED_TRACE(file);
        const int count = frames(file);
        // An unreadable file fails even without a script, since -1 is not greater than -1. A movie
        // with 0 frames would pass here with index -1, and the next check catches it.
        EXPECT_GT(count, index) << (count < 0 ? "missing or unreadable" : "too few frames");
        EXPECT_GT(count, 0);
    }
}

TEST_F(WeaponAssetsTest, EveryPictureOfTheCardsAndWeaponsHasAPicture) {
    for (const char* name : {"com.mirastel.ui.cardBattle.HurtEffect", "com.mirastel.ui.cardBattle.CastHighLight",
                             "com.mirastel.ui.battle.ChargeShadow", MeleeWeapon::CUT_HIT, ChargeWeapon::METEOR_HAMMER,
                             ArcherWeapon::MISSILE, ThrowWeapon::STORM_HAMMER, ThrowWeapon::STORM_HAMMER_FLY,
                             ThrowWeapon::JAVELIN, ThrowWeapon::THROWING_AXE, ThrowWeapon::BOMB_BOX}) {
        SCOPED_TRACE(name);
        auto picture = utils::GameResource::getBitmapResource(std::string(name));
        // The assertion guards the dereferences below; it also leaves the test at the first
        // missing picture, so later names go unchecked until that one is found.
        ASSERT_TRUE(picture);
        EXPECT_GT(picture->width(), 0);
        EXPECT_GT(picture->height(), 0);
    }
    // The cut mark's picture is centred on the point that the marks turn about.
    auto cut = utils::GameResource::getBitmapResource(std::string(MeleeWeapon::CUT_HIT));
    // Half of 144 x 168 is (72, 84), the point that the blood axe test maps onto the marks' common
    // centre. A picture of another size would need that point changed too.
    EXPECT_EQ(cut->width(), 144);
    EXPECT_EQ(cut->height(), 168);
}

// Without a single effect file every weapon still lands its hits and ends: each effect counts as
// played on its next render tick.
class WeaponWithoutEffectsTest : public testsupport::WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        roots = std::make_unique<testsupport::TempRoots>();
    }
    // Reverse order of SetUp: the temporary roots stay in place until the base fixture has been
    // torn down.
    void TearDown() override {
        WeaponTest::TearDown();
        roots.reset();
    }
    // Held by pointer because a plain member would be constructed before SetUp runs, and so before
    // the base set-up.
    std::unique_ptr<testsupport::TempRoots> roots;
};

TEST_F(WeaponWithoutEffectsTest, HitsLandAndAttacksEndWithEveryEffectFileMissing) {
    struct Case {
        const char* name;
        // Building is deferred to the case's turn, so that the weapon and its cards are created
        // after the card list has been emptied.
        std::function<std::shared_ptr<WeaponBase>()> make;
        std::function<void(WeaponBase&)> play;
        // Counts callback calls, not cards struck: the two-handed axe reports 3, one for each of
        // its loops, while chain lightning and hurricane strike their targets without this
        // callback and expect 0.
        size_t hurts;
        size_t ends;
    };
    auto targets = [this] { return std::vector<CardPtr>{card(700, 100), card(720, 300)}; };
    auto plain = [](WeaponBase& w) { w.play(); };
    const std::vector<Case> cases{
        {"sword", [&] { return arm<MeleeWeapon>(1, targets(), {}, {{5}, {5}}); },
         [](WeaponBase& w) { static_cast<MeleeWeapon&>(w).playAttack(); }, 1, 0},
        {"two-handed axe", [&] { return arm<MeleeWeapon>(3, targets(), {}, {{5}, {5}}); },
         [](WeaponBase& w) { static_cast<MeleeWeapon&>(w).playAttack(); }, 3, 1},
        {"fire axe strike", [&] { return arm<MeleeWeapon>(1005, targets(), {}, {{5}, {5}}); },
         [](WeaponBase& w) { static_cast<MeleeWeapon&>(w).playAttack(); }, 1, 1},
        {"blood axe strike", [&] { return arm<MeleeWeapon>(1006, targets(), {}, {{5}, {5}}); },
         [](WeaponBase& w) { static_cast<MeleeWeapon&>(w).playAttack(); }, 1, 1},
        {"spear charge", [&] { return arm<ChargeWeapon>(5, targets(), {}, {{5}, {5}}); }, plain, 0, 1},
        {"bow", [&] { return arm<ArcherWeapon>(8, targets(), {}, {{5}, {5}}); }, plain, 1, 1},
        {"machine crossbow", [&] { return arm<ArcherWeapon>(1007, targets(), {}, {{5}, {5}}); }, plain, 3, 1},
        {"strafe", [&] { return arm<ArcherWeapon>(1008, targets(), {}, {{5}, {5}}); }, plain, 4, 1},
        {"warlock", [&] { return arm<ThrowWeapon>(23, targets(), {}, {{5}, {5}}); }, plain, 1, 1},
        {"bomb box", [&] { return arm<ThrowWeapon>(1010, targets(), {}, {{5}, {5}}); }, plain, 1, 0},
        {"javelin", [&] { return arm<ThrowWeapon>(24, targets(), {}, {{5}, {5}}); }, plain, 1, 1},
        {"chain lightning", [&] { return arm<MagicWeapon>(1004, targets(), {}, {{5}, {5}}); }, plain, 0, 1},
        {"hurricane", [&] { return arm<MagicWeapon>(1020, targets(), {}, {{5}, {5}}); }, plain, 0, 1},
        {"magic strike", [&] { return arm<MagicWeapon>(1009, targets(), {}, {{5}, {5}}); }, plain, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cards.clear();
        auto w = c.make();
        start();
        c.play(*w);
        // Missing effects shorten the frame timing but not the fixed delays: the hurricane with
        // two targets still waits 1000 + 2 x 200 = 1400 ms for its end.
        run(3000);
        // Proves that the case really ran without its effect; otherwise the counts below could
        // come from normal playback.
        EXPECT_TRUE(w->effectPlayer()->loadFailed());
        EXPECT_EQ(times("hurt").size(), c.hurts);
        EXPECT_EQ(times("end").size(), c.ends);
        owner->removeChildren();
        effects->removeChildren();
    }
}

}  // namespace
