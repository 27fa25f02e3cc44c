/*
 * Gives sound files compile-time names, so that a call site passes a constant instead of a typed
 * path. A value is a relative path: with the folder and the ending put round it, "attack/charge"
 * becomes "app:/sound/attack/charge.mp3". The constants are gathered again in ALL, which lets code
 * walk through the whole set without naming each sound. A new sound therefore needs its constant,
 * its entry in ALL and a larger array length.
 */
#pragma once
// The sound effects: file names under "app:/sound/" (without ".mp3"); attack and skill sounds
// lie in the sub-folders "attack/" and "skill/".
#include <array>

namespace enums {

class SoundEnum {
public:
    // Interface, buildings, resources and cards.
    static constexpr const char* HIT = "hit";
    // A digit at the end marks a separate file, not a volume or a repeat count; nothing here picks
    // between the variants, so the caller chooses one.
    static constexpr const char* HIT2 = "hit2";
    static constexpr const char* CLICK = "click";
    static constexpr const char* EXPLODE = "explode";
    static constexpr const char* SLASH = "slash";
    static constexpr const char* SLASH2 = "slash2";
    static constexpr const char* WALL = "wall";
    static constexpr const char* PORT = "port";
    static constexpr const char* PORT2 = "port2";
    static constexpr const char* TAVERN = "tavern";
    static constexpr const char* BARRACK = "barrack";
    // The file is "science", shorter than the constant's name. Constants and files do not always
    // share a name, so look up the value here before searching the sound folder.
    static constexpr const char* SCIENCE_CENTER = "science";
    static constexpr const char* TOWNHALL = "townhall";
    static constexpr const char* SLASH3 = "slash3";
    // ATT_FIREBALL ends in the same file name but lies in "attack/", so the two constants load
    // different files. The sub-folder has to stay part of any key made from these values.
    static constexpr const char* FIREBALL = "fireball";
    static constexpr const char* ARROW = "arrow";
    static constexpr const char* GOLD = "gold";
    static constexpr const char* FOOD = "food";
    static constexpr const char* STONE = "stone";
    static constexpr const char* FUSE = "fuse";
    static constexpr const char* FUSE2 = "fuse2";
    static constexpr const char* HAMMER = "hammer";
    static constexpr const char* HAMMER2 = "hammer2";
    static constexpr const char* BROKEN = "broken";
    static constexpr const char* CONSTRUCT = "construct";
    static constexpr const char* CARD = "card";
    // Attacks.
    static constexpr const char* ATT_SWORD = "attack/2hSwordHitFlesh";
    static constexpr const char* ATT_AXE = "attack/2hAxeHit";
    // The digit in the constant is not the one in the file name: ATT_AXE2 is "axehit4" and
    // ATT_AXE3 is "1hAxeHit". Upper and lower case also vary from file to file and must be copied
    // exactly, because some platforms' file systems tell them apart.
    static constexpr const char* ATT_AXE2 = "attack/axehit4";
    static constexpr const char* ATT_HUMMER = "attack/2hMaceMetalHit";
    static constexpr const char* ATT_SPEAR = "attack/charge";
    static constexpr const char* ATT_ARROW = "attack/bowrelease";
    static constexpr const char* ATT_ARROW2 = "attack/crossbowrelease";
    static constexpr const char* ATT_GUN = "attack/gunFire";
    static constexpr const char* ATT_AXE3 = "attack/1hAxeHit";
    // Shares its last part with ARROW, which is the file directly in the sound folder.
    static constexpr const char* ATT_THROW = "attack/arrow";
    static constexpr const char* ATT_LONGSD = "attack/dagger";
    static constexpr const char* ATT_FIREBOMB = "attack/firebomb";
    static constexpr const char* ATT_MACE = "attack/Stickhit";
    static constexpr const char* ATT_METEORHR = "attack/ChargeChain";
    static constexpr const char* ATT_MINERHHR = "attack/PickaxeHit";
    static constexpr const char* ATT_PAN = "attack/panhit";
    static constexpr const char* ATT_BEAR = "attack/beastattack";
    // The one-handed counterpart of ATT_SWORD, whose file name starts with "2h".
    static constexpr const char* ATT_SWORDSD = "attack/1hSwordHitFlesh";
    static constexpr const char* ATT_FIREBALL = "attack/fireball";
    static constexpr const char* ATT_LEOPARDROAR = "attack/leopardroar";
    static constexpr const char* ATT_BEAROAR = "attack/bearroar";
    static constexpr const char* ATT_SPIDERATT = "attack/spiderweb";
    static constexpr const char* ATT_CHARGBACK = "attack/chargback";
    // Skills.
    static constexpr const char* ICESHEILD = "skill/IceSheild";
    static constexpr const char* SHIELDWALL = "skill/ShieldWall";
    // Not the same sound as HAMMER2: that one is "hammer2" in the main folder, this one lies in
    // "skill/".
    static constexpr const char* HAMMERSKILL = "skill/hammer2";
    static constexpr const char* THUNDER = "skill/Thunder";
    static constexpr const char* AXETHROW = "skill/AxeThrow";
    static constexpr const char* BIGSTRIKE01 = "skill/BigStrike01";
    static constexpr const char* ARROWSTRIKE = "skill/ArrowStrike";
    static constexpr const char* TRAPSTRIKE = "skill/TrapStrike";
    static constexpr const char* TRAPBOMB = "skill/TrapBomb";
    static constexpr const char* ARROWFIRE = "skill/ArrowFire";
    static constexpr const char* SHADOWSTRIKE = "skill/ShadowStrike";
    static constexpr const char* SPECIALSLASH = "skill/SpecialSlash";
    static constexpr const char* ARCANE = "skill/Arcane";
    static constexpr const char* HOLYSTRIKE = "skill/HolyStrike";
    static constexpr const char* BUFFANTHEM = "skill/BuffAnthem";
    static constexpr const char* BUFFHORN = "skill/BuffHorn";
    static constexpr const char* SPEARSTRIKE01 = "skill/SpearStrike01";
    static constexpr const char* WIND = "skill/Wind";
    static constexpr const char* LIGHTNING = "skill/Lightning";
    static constexpr const char* DEBUFF01 = "skill/Debuff01";
    static constexpr const char* BLESSING = "skill/Blessing";
    static constexpr const char* HYMN = "skill/Hymn";
    static constexpr const char* MIRROR = "skill/mirror";
    // End of a battle.
    static constexpr const char* VICTORY = "victory";
    static constexpr const char* LOSE = "lose";

    // The length is written by hand and must match the list: 26 general sounds, 23 attacks, 23
    // skills and 2 battle endings make 74. Too small a number does not compile, but too large a
    // one does and leaves null pointers at the end, which a loop over ALL would then hand on as
    // names. The array has to stand below the constants, since an initializer in the class can use
    // only members declared before it.
    static constexpr std::array<const char*, 74> ALL = {
        HIT, HIT2, CLICK, EXPLODE, SLASH, SLASH2, WALL, PORT, PORT2, TAVERN, BARRACK, SCIENCE_CENTER,
        TOWNHALL, SLASH3, FIREBALL, ARROW, GOLD, FOOD, STONE, FUSE, FUSE2, HAMMER, HAMMER2, BROKEN, CONSTRUCT,
        CARD, ATT_SWORD, ATT_AXE, ATT_AXE2, ATT_HUMMER, ATT_SPEAR, ATT_ARROW, ATT_ARROW2, ATT_GUN, ATT_AXE3,
        ATT_THROW, ATT_LONGSD, ATT_FIREBOMB, ATT_MACE, ATT_METEORHR, ATT_MINERHHR, ATT_PAN, ATT_BEAR,
        ATT_SWORDSD, ATT_FIREBALL, ATT_LEOPARDROAR, ATT_BEAROAR, ATT_SPIDERATT, ATT_CHARGBACK, ICESHEILD,
        SHIELDWALL, HAMMERSKILL, THUNDER, AXETHROW, BIGSTRIKE01, ARROWSTRIKE, TRAPSTRIKE, TRAPBOMB, ARROWFIRE,
        SHADOWSTRIKE, SPECIALSLASH, ARCANE, HOLYSTRIKE, BUFFANTHEM, BUFFHORN, SPEARSTRIKE01, WIND, LIGHTNING,
        DEBUFF01, BLESSING, HYMN, MIRROR, VICTORY, LOSE,
    };
};

}  // namespace enums
