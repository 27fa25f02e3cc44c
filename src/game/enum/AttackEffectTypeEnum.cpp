/*
 * Holds the attack data as one table and serves it through five maps keyed by attack code. On the
 * first lookup tables() walks kRows once, turns effect names into paths and fills the maps; later
 * calls return the same object. The public map getters hand out references into it, and the
 * single-code getters search those same maps. A new attack needs a constant in the header, one row
 * here and a higher array length.
 */
#include "enum/AttackEffectTypeEnum.h"

#include <array>

#include "enum/SoundEnum.h"

namespace enums {

namespace {

// One attack code with all its data. kRows states its length as 71, so a row added without raising
// that number fails to build. A number higher than the rows given would compile, but leave zeroed
// rows whose null names break the string building in tables().
struct Row {
    // The map key, so it must be unique among the rows: emplace() keeps the first entry for a code
    // and silently drops a later one.
    int32_t code;
    // Bare file name without folder or extension. It must not be null, as tables() builds a string
    // from it unchecked. Codes may share a name: CHAIN_LIGHTNING_SKILL and MAGIC_SKILL both use
    // cardLight.
    const char* effect;
    // Stored as it stands, with no path added; null is not allowed here either.
    const char* sound;
    // Null when the attack has none, which leaves the code out of the buffs map. No row sets both
    // this and explodeEffect.
    const char* buffEffect;
    // Optional in the same way; just SKILL_HURRICANE and SKILL_CONDEMN set it.
    const char* explodeEffect;
    // 1 in every row but that of MELEE_DUAL_WIELD_AXE, which has 3.
    int32_t hits;
};

// SKILL_START has no row: it names no attack.
constexpr std::array<Row, 71> kRows = {{
    {AttackEffectTypeEnum::MELEE_ATTACK_SWORD, "sword", SoundEnum::ATT_SWORD, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_ATTACK_AXE, "axe", SoundEnum::ATT_AXE, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_DUAL_WIELD_AXE, "twohandedAxe", SoundEnum::ATT_AXE2, nullptr, nullptr, 3},
    {AttackEffectTypeEnum::MELEE_ATTACK_HAMMER, "hammer", SoundEnum::ATT_HUMMER, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::CHARGE_ATTACK_SPEAR1, "spear1", SoundEnum::ATT_SPEAR, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::CHARGE_ATTACK_SPEAR2, "spear2", SoundEnum::ATT_SPEAR, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::CHARGE_ATTACK_SPEAR3, "spear3", SoundEnum::ATT_SPEAR, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::ARCHER_ATTACK_BOW, "bowAttack", SoundEnum::ATT_ARROW, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::ARCHER_ATTACK_CROSSBOW, "crossbow", SoundEnum::ATT_ARROW2, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::ARCHER_ATTACK_GUN, "gun", SoundEnum::ATT_GUN, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::CHARGE_ATTACK_SPEAR5, "spear5", SoundEnum::ATT_SPEAR, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_ATTACK_SWORD2, "sword2", SoundEnum::ATT_SWORD, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::ARCHER_ATTACK_CROSSBOW2, "crossbow2", SoundEnum::ATT_ARROW2, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::CHARGE_ATTACK_SPEAR4, "spear4", SoundEnum::ATT_SPEAR, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::ARCHER_ATTACK_ORCBOW, "orcBow", SoundEnum::ATT_ARROW, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::CHARGE_ATTACK_WOLFRIDER2, "wolfRider2", SoundEnum::ATT_SPEAR, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_ATTACK_TOOTHBRUSH, "toothbrush", SoundEnum::ATT_AXE3, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::THROW_ATTACK_AXE, "throwingAxe", SoundEnum::ATT_THROW, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_ATTACK_LONGSWORD, "longSword", SoundEnum::ATT_LONGSD, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::ARCHER_ATTACK_BOW3, "bow3", SoundEnum::ATT_ARROW, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::ARCHER_ATTACK_BOW2, "bow2", SoundEnum::ATT_ARROW, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::THROW_ATTACK_SHAMANATTACK, "shamanAttack", SoundEnum::ATT_FIREBOMB, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::THROW_ATTACK_WARLOCK, "warlockAttack", SoundEnum::ATT_FIREBOMB, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::THROW_ATTACK_JAVELIN, "javelin", SoundEnum::ATT_THROW, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_ATTACK_MACE, "maceAttack", SoundEnum::ATT_MACE, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::CHARGE_ATTACK_WOLFRIDER, "wolfRider", SoundEnum::ATT_SPEAR, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::CHARGE_ATTACK_METEORHAMMER, "meteorHammer", SoundEnum::ATT_METEORHR, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_ATTACK_MINERHAMMER, "minerHammer", SoundEnum::ATT_MINERHHR, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_ATTACK_SWORD3, "sword3", SoundEnum::ATT_AXE3, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_ATTACK_PAN3, "pan", SoundEnum::ATT_PAN, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_ATTACK_HAMMER2, "hammer2", SoundEnum::ATT_HUMMER, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_ATTACK_BEAR4, "bearAttack4", SoundEnum::ATT_BEAR, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_ATTACK_BEAR2, "bearAttack2", SoundEnum::ATT_BEAR, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_ATTACK_BEAR3, "bearAttack3", SoundEnum::ATT_BEAR, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_ATTACK_BEAR1, "bearAttack1", SoundEnum::ATT_BEAR, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_ATTACK_BEAR5, "bearAttack5", SoundEnum::ATT_BEAR, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_ATTACK_SWORDSHIELD, "swordShield", SoundEnum::ATT_SWORDSD, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_ATTACK_SWORDSHIELD2, "swordShield2", SoundEnum::ATT_SWORDSD, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_ATTACK_SWORDSHIELD3, "swordShield3", SoundEnum::ATT_SWORDSD, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::FIRE_DRAGON_ATTACK, "fireDragonAttack", SoundEnum::ATT_FIREBALL, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::SPIDER_ATTACK, "spiderAttack", SoundEnum::ATT_SPIDERATT, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::SPIDER_MELEE, "spiderMelee", SoundEnum::ATT_BEAR, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::BEAR_CHARGE, "bearCharge", SoundEnum::ATT_LEOPARDROAR, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::LEOPARD_CHARGE, "leopardCharge", SoundEnum::ATT_BEAROAR, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_SKILL_FIREHAMMER, "fireHammer", SoundEnum::HAMMERSKILL, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::BUFF_SKILL_ABSOLUTEDEFENSE, "yellowCast", SoundEnum::SHIELDWALL, "holylightBuff", nullptr, 1},
    {AttackEffectTypeEnum::STORM_HAMMER_SKILL, "stormHammer", SoundEnum::THUNDER, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::CHAIN_LIGHTNING_SKILL, "cardLight", SoundEnum::LIGHTNING, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_SKILL_FIREAXE, "fireAxeReady", SoundEnum::BIGSTRIKE01, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_SKILL_BLOODAXE, "bloodAxeReady", SoundEnum::AXETHROW, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::ARCHER_SKILL_MACHINE_CROSSBOW, "machineCrossbow", SoundEnum::ARROWSTRIKE, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::ARCHER_SKILL_STRAFE, "strafe", SoundEnum::ARROWSTRIKE, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MAGIC_SKILL, "cardLight", SoundEnum::TRAPSTRIKE, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::THROW_BOMBBOX_SKILL, "throwBombBox", SoundEnum::TRAPBOMB, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::ARCHER_SKILL_FIREARROW, "fireArrow", SoundEnum::ARROWFIRE, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::ARCHER_SKILL_COURAGEARROW, "courageArrow", SoundEnum::ARROWSTRIKE, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::ARCHER_SKILL_BLACKARROW, "blackBow", SoundEnum::SHADOWSTRIKE, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::BUFF_SKILL_BLESSOFGOD, "yellowCast", SoundEnum::ARCANE, "blessofGod", nullptr, 1},
    {AttackEffectTypeEnum::BUFF_SKILL_GUARDIANANGEL, "yellowCast", SoundEnum::HYMN, "guardianAngel", nullptr, 1},
    {AttackEffectTypeEnum::BUFF_SKILL_WALLOFHEAVEN, "cardLight", SoundEnum::HYMN, "wallofHeaven", nullptr, 1},
    {AttackEffectTypeEnum::BUFF_SKILL_MIRROROFCOURAGE, "cardLight", SoundEnum::MIRROR, "mirrorofCourage", nullptr, 1},
    {AttackEffectTypeEnum::BUFF_SKILL_MIRROROFWISDOM, "cardLight", SoundEnum::MIRROR, "mirrorofWisdom", nullptr, 1},
    {AttackEffectTypeEnum::SKILL_BLESSING, "yellowCast", SoundEnum::BLESSING, "blessing", nullptr, 1},
    {AttackEffectTypeEnum::SKILL_HURRICANE, "greenCast", SoundEnum::WIND, nullptr, "hurricane", 1},
    {AttackEffectTypeEnum::SKILL_CONDEMN, "yellowCast", SoundEnum::HOLYSTRIKE, nullptr, "condemn", 1},
    {AttackEffectTypeEnum::BUFF_SKILL_ENCOURAGE, "yellowCast", SoundEnum::BUFFANTHEM, "encourage", nullptr, 1},
    {AttackEffectTypeEnum::BUFF_SKILL_PUNISHMENT, "greenCast", SoundEnum::DEBUFF01, "punishment", nullptr, 1},
    {AttackEffectTypeEnum::BUFF_SKILL_SPEECH, "yellowCast", SoundEnum::BUFFHORN, "speech", nullptr, 1},
    {AttackEffectTypeEnum::SPEAR_SKILL1, "spearSkill", SoundEnum::SPEARSTRIKE01, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::MELEE_SKILL_MAGIC_BLADE, "magicBladeReady", SoundEnum::SPECIALSLASH, nullptr, nullptr, 1},
    {AttackEffectTypeEnum::SPEAR_SKILL2, "spearSkill2", SoundEnum::SPEARSTRIKE01, nullptr, nullptr, 1},
}};

// Wraps a bare name, so "sword" becomes app:/effect/sword.eff. A null name would be undefined
// behaviour, so optional names are checked before the call.
std::string effectPath(const char* name) { return std::string("app:/effect/") + name + ".eff"; }

// The maps built from kRows. effects, sounds and hits get an entry for each row and so hold the
// same 71 codes; buffs and explodes hold just the codes that name such an effect, 10 and 2 of
// them.
struct Tables {
    AttackEffectTypeEnum::CodeMap effects, sounds, buffs, explodes;
    std::map<int32_t, int32_t> hits;
};

// Gives access to the one shared set of maps. A function-local static is initialised once, even
// when several threads arrive together, and is ready whenever it is first asked for, whatever the
// start-up order of globals elsewhere.
const Tables& tables() {
    static const Tables built = [] {
        Tables t;
        for (const Row& row : kRows) {
            t.effects.emplace(row.code, effectPath(row.effect));
            t.sounds.emplace(row.code, row.sound);
            // The check keeps null out of effectPath() and makes a missing entry mean no buff
            // effect: code 1014 gets app:/effect/blessofGod.eff, code 1 gets no entry.
            if (row.buffEffect) t.buffs.emplace(row.code, effectPath(row.buffEffect));
            if (row.explodeEffect) t.explodes.emplace(row.code, effectPath(row.explodeEffect));
            t.hits.emplace(row.code, row.hits);
        }
        return t;
    }();
    return built;
}

// Shared lookup behind the four string getters. It returns a copy, so the caller may keep or
// change the result without touching the table.
std::optional<std::string> find(const AttackEffectTypeEnum::CodeMap& map, int32_t code) {
    const auto it = map.find(code);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

}  // namespace

// The references stay valid for the rest of the run, since the maps live in a static object.
// Whichever lookup comes first pays for building all five.
const AttackEffectTypeEnum::CodeMap& AttackEffectTypeEnum::EFFECT_PATHS() { return tables().effects; }
const AttackEffectTypeEnum::CodeMap& AttackEffectTypeEnum::ATTACK_SOUND() { return tables().sounds; }
const AttackEffectTypeEnum::CodeMap& AttackEffectTypeEnum::BUFF_EFFECTS() { return tables().buffs; }
const AttackEffectTypeEnum::CodeMap& AttackEffectTypeEnum::EXPLODE_EFFECTS() { return tables().explodes; }
const std::map<int32_t, int32_t>& AttackEffectTypeEnum::DAMAGE_COUNT() { return tables().hits; }

// Code 3 gives app:/effect/twohandedAxe.eff; 39 and 1000, which have no row, give an empty
// optional.
std::optional<std::string> AttackEffectTypeEnum::getAttackEffectPath(int32_t code) { return find(EFFECT_PATHS(), code); }
// Empty for normal attacks and for skills without a buff alike, so an empty result here does not
// mean that the code is unknown.
std::optional<std::string> AttackEffectTypeEnum::getBuffEffect(int32_t code) { return find(BUFF_EFFECTS(), code); }
std::optional<std::string> AttackEffectTypeEnum::getExplodeEffect(int32_t code) { return find(EXPLODE_EFFECTS(), code); }
std::optional<std::string> AttackEffectTypeEnum::getAttackSound(int32_t code) { return find(ATTACK_SOUND(), code); }

// Returns a plain number where the other getters return an optional, so 0 is the sign of an
// unknown code: 3 gives 3, 1 gives 1, 1000 gives 0. Code that divides damage by the result must
// rule out 0 first.
int32_t AttackEffectTypeEnum::getHurtCount(int32_t code) {
    const auto it = DAMAGE_COUNT().find(code);
    // Both calls of DAMAGE_COUNT() return the same map, which is what makes comparing the iterator
    // with end() valid.
    return it == DAMAGE_COUNT().end() ? 0 : it->second;
}

}  // namespace enums
