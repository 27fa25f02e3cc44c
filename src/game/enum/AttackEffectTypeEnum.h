/*
 * Declares the numeric attack codes and the static lookups from a code to its effect paths, sound
 * and hit count. The maps behind the accessors are built from a table in the .cpp, and the
 * single-code getters read those maps. Codes fall into two blocks parted by SKILL_START, 1 to 45
 * and 1001 to 1027, so one comparison tells a skill from a normal attack.
 */
#pragma once
// Attack codes of the card battle: codes below SKILL_START are normal attacks, those above it
// skills. Each code names its weapon's main effect file, the sound a hit plays, the buff or
// explosion effect of a skill and the number of hits a target's damage is split into.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace enums {

// Groups constants and static functions; there is no state per object. A constant without a row in
// the .cpp table still compiles, but its lookups come back empty and its hit count is 0.
class AttackEffectTypeEnum {
public:
    // The numbers are the map keys. Prefixes such as MELEE, CHARGE, ARCHER or THROW are naming
    // only: the lookups don't read them.
    static constexpr int32_t MELEE_ATTACK_SWORD = 1;
    static constexpr int32_t MELEE_ATTACK_AXE = 2;
    // The one code with more than one hit: getHurtCount(3) is 3.
    static constexpr int32_t MELEE_DUAL_WIELD_AXE = 3;
    static constexpr int32_t MELEE_ATTACK_HAMMER = 4;
    static constexpr int32_t CHARGE_ATTACK_SPEAR1 = 5;
    static constexpr int32_t CHARGE_ATTACK_SPEAR2 = 6;
    static constexpr int32_t CHARGE_ATTACK_SPEAR3 = 7;
    static constexpr int32_t ARCHER_ATTACK_BOW = 8;
    static constexpr int32_t ARCHER_ATTACK_CROSSBOW = 9;
    static constexpr int32_t ARCHER_ATTACK_GUN = 10;
    static constexpr int32_t CHARGE_ATTACK_SPEAR5 = 11;
    static constexpr int32_t MELEE_ATTACK_SWORD2 = 12;
    static constexpr int32_t ARCHER_ATTACK_CROSSBOW2 = 13;
    static constexpr int32_t CHARGE_ATTACK_SPEAR4 = 14;
    static constexpr int32_t ARCHER_ATTACK_ORCBOW = 15;
    static constexpr int32_t CHARGE_ATTACK_WOLFRIDER2 = 16;
    static constexpr int32_t MELEE_ATTACK_TOOTHBRUSH = 17;
    static constexpr int32_t THROW_ATTACK_AXE = 18;
    static constexpr int32_t MELEE_ATTACK_LONGSWORD = 19;
    static constexpr int32_t ARCHER_ATTACK_BOW3 = 20;
    static constexpr int32_t ARCHER_ATTACK_BOW2 = 21;
    static constexpr int32_t THROW_ATTACK_SHAMANATTACK = 22;
    static constexpr int32_t THROW_ATTACK_WARLOCK = 23;
    static constexpr int32_t THROW_ATTACK_JAVELIN = 24;
    static constexpr int32_t MELEE_ATTACK_MACE = 25;
    static constexpr int32_t CHARGE_ATTACK_WOLFRIDER = 26;
    static constexpr int32_t CHARGE_ATTACK_METEORHAMMER = 27;
    static constexpr int32_t MELEE_ATTACK_MINERHAMMER = 28;
    static constexpr int32_t MELEE_ATTACK_SWORD3 = 29;
    static constexpr int32_t MELEE_ATTACK_PAN3 = 30;
    static constexpr int32_t MELEE_ATTACK_HAMMER2 = 31;
    static constexpr int32_t MELEE_ATTACK_BEAR4 = 32;
    static constexpr int32_t MELEE_ATTACK_BEAR2 = 33;
    static constexpr int32_t MELEE_ATTACK_BEAR3 = 34;
    static constexpr int32_t MELEE_ATTACK_BEAR1 = 35;
    static constexpr int32_t MELEE_ATTACK_BEAR5 = 36;
    static constexpr int32_t MELEE_ATTACK_SWORDSHIELD = 37;
    static constexpr int32_t MELEE_ATTACK_SWORDSHIELD2 = 38;
    // 39 is not used, so this block has 44 codes, and a loop from 1 to 45 must cope with an empty
    // lookup.
    static constexpr int32_t MELEE_ATTACK_SWORDSHIELD3 = 40;
    static constexpr int32_t FIRE_DRAGON_ATTACK = 41;
    static constexpr int32_t SPIDER_ATTACK = 42;
    static constexpr int32_t SPIDER_MELEE = 43;
    static constexpr int32_t BEAR_CHARGE = 44;
    static constexpr int32_t LEOPARD_CHARGE = 45;

    // A boundary, not an attack. With the test code > SKILL_START, 1001 passes and 45 does not;
    // 1000 itself has no data.
    static constexpr int32_t SKILL_START = 1000;

    // The skill codes run on from here to 1027 without a gap.
    static constexpr int32_t MELEE_SKILL_FIREHAMMER = 1001;
    static constexpr int32_t BUFF_SKILL_ABSOLUTEDEFENSE = 1002;
    static constexpr int32_t STORM_HAMMER_SKILL = 1003;
    static constexpr int32_t CHAIN_LIGHTNING_SKILL = 1004;
    static constexpr int32_t MELEE_SKILL_FIREAXE = 1005;
    static constexpr int32_t MELEE_SKILL_BLOODAXE = 1006;
    static constexpr int32_t ARCHER_SKILL_MACHINE_CROSSBOW = 1007;
    static constexpr int32_t ARCHER_SKILL_STRAFE = 1008;
    // Has the same main effect as CHAIN_LIGHTNING_SKILL but a different sound, so an effect path
    // can't be traced back to a single code.
    static constexpr int32_t MAGIC_SKILL = 1009;
    static constexpr int32_t THROW_BOMBBOX_SKILL = 1010;
    static constexpr int32_t ARCHER_SKILL_FIREARROW = 1011;
    static constexpr int32_t ARCHER_SKILL_COURAGEARROW = 1012;
    static constexpr int32_t ARCHER_SKILL_BLACKARROW = 1013;
    static constexpr int32_t BUFF_SKILL_BLESSOFGOD = 1014;
    static constexpr int32_t BUFF_SKILL_GUARDIANANGEL = 1015;
    static constexpr int32_t BUFF_SKILL_WALLOFHEAVEN = 1016;
    static constexpr int32_t BUFF_SKILL_MIRROROFCOURAGE = 1017;
    static constexpr int32_t BUFF_SKILL_MIRROROFWISDOM = 1018;
    static constexpr int32_t SKILL_BLESSING = 1019;
    static constexpr int32_t SKILL_HURRICANE = 1020;
    static constexpr int32_t SKILL_CONDEMN = 1021;
    static constexpr int32_t BUFF_SKILL_ENCOURAGE = 1022;
    static constexpr int32_t BUFF_SKILL_PUNISHMENT = 1023;
    static constexpr int32_t BUFF_SKILL_SPEECH = 1024;
    static constexpr int32_t SPEAR_SKILL1 = 1025;
    static constexpr int32_t MELEE_SKILL_MAGIC_BLADE = 1026;
    static constexpr int32_t SPEAR_SKILL2 = 1027;

    using CodeMap = std::map<int32_t, std::string>;

    // Filled once, on first use, and never changed afterwards. Effects are full paths
    // ("app:/effect/<name>.eff"); sounds are SoundEnum names.
    static const CodeMap& EFFECT_PATHS();
    // Holds the same codes as EFFECT_PATHS().
    static const CodeMap& ATTACK_SOUND();
    // Holds skills only: 1002, 1014 to 1019 and 1022 to 1024.
    static const CodeMap& BUFF_EFFECTS();
    // Holds 1020 and 1021 alone.
    static const CodeMap& EXPLODE_EFFECTS();
    static const std::map<int32_t, int32_t>& DAMAGE_COUNT();

    // Each reads one map; a code without an entry gives nothing (0 for the hit count).
    static std::optional<std::string> getAttackEffectPath(int32_t code);
    static std::optional<std::string> getBuffEffect(int32_t code);
    static std::optional<std::string> getExplodeEffect(int32_t code);
    static std::optional<std::string> getAttackSound(int32_t code);
    // No listed code has 0 hits, so 0 marks a code without a row.
    static int32_t getHurtCount(int32_t code);
};

}  // namespace enums
