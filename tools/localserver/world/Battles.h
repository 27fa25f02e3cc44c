#pragma once
// The scripted battles of the sample world, read from the world file's "battles" section:
//   "battles": {
//     "copies": [{"copy": 2, "levels": [{"time": 60, "rounds": [ROUND, ...]}, ...], "end": END,
//                 "casualties": false}],
//     "reports": [{"role": 1001, "kind": "copy" | "arena" | "worldMap", ...report fields}],
//     "replays": [{"role": 1001, "battleID": 9001, "instanceID": 7, "isAttacker": true,
//                  "attackers": [CARD], "defenders": [CARD], "rounds": [ROUND],
//                  "attackerStates": [[STATE x 5], ...], "defenderStates": [[STATE x 5], ...]}],
//     "arena": {"opponent": 3001, "time": 120, "cards": [CARD], "rounds": [ROUND],
//               "result": 1, "arenaScore": 15, "reward": 2}
//   }
//   ROUND: {"attacker": [5 card indexes, -1 none], "defender": [...],
//           "skills": [{"skill", "caster", "attackerCaster", "targets": [{"damage", "target",
//                       "attacker", "dead"}]}],
//           "fights": [{"attacker", "attackerDamage", "defender", "defenderDamage"}]}
//           a played list left out is the player's cards of the request (their side) or no card
//   END: {"result", "exp": [5], "stone", "gold", "food", "diamond", "drops": [equipment ids],
//         "lostCount": [5], "lostID": [5]}
//   CARD: a hero record {id, level, power, life, unitID, unitCount, exp, status}
//   STATE: {"count", "buffs": [[buff id, start round, overlap], ...]}
// A copy's enemy cards are the monsters of its design-table row for the level. With "casualties",
// the damage of the rounds takes that many units off their cards, a card left without units also
// loses its hero's life, and the changed sides follow each round (27 for the monsters, 19 for the
// army's heroes); the army's own records are changed by the end only. Report fields by
// kind: copy {instanceID, copy, battleTime, battleID, level, result, gold, stone, food, diamond,
// drops, lostCount, lostID}; arena {battleTime, battleID, result, arenaScore, enemy}; worldMap
// {battleTime, battleID, isAttacker, isDirectWin, x, y, enemy, result, gold, stone, food,
// lostCount, lostID}. A section of the wrong shape is refused whole with a reason.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "world/Forces.h"

namespace localserver::world {

using Five = std::array<int64_t, 5>;

struct Target {
    int64_t damage = 0, target = 0;
    bool isAttacker = false, isDead = false;
};
struct Skill {
    int64_t skillID = 0, caster = 0;
    bool isAttackerCaster = false;
    std::vector<Target> targets;
};
struct Fight {
    int64_t attackerIndex = 0, attackerDamage = 0, defenserIndex = 0, defenserDamage = 0;
};
struct Round {
    // Played lists; none: taken from the request (the player's side) or no card (the other).
    std::optional<Five> attacker, defender;
    std::vector<Skill> skills;
    std::vector<Fight> fights;
};

struct BattleEnd {
    int64_t result = 0, stone = 0, gold = 0, food = 0, diamond = 0;
    Five exp{}, lostCount{}, lostID{};
    std::vector<int64_t> drops;
};

struct CopyScript {
    int64_t copyID = 0;
    struct Level {
        int64_t time = 0;
        std::vector<Round> rounds;
    };
    std::vector<Level> levels;  // 1 to 3
    BattleEnd end;
    bool casualties = false;
};

struct CopyReport {
    int64_t instanceID = 0, copyID = 0, battleTime = 0, battleID = 0, level = 0, result = 0;
    int64_t gold = 0, stone = 0, food = 0, diamond = 0;
    std::vector<int64_t> drops;
    Five lostCount{}, lostID{};
};
struct ArenaReport {
    int64_t battleTime = 0, battleID = 0, result = 0, arenaScore = 0, enemyID = 0;
};
struct WorldMapReport {
    int64_t battleTime = 0, battleID = 0, x = 0, y = 0, enemyID = 0, result = 0, gold = 0, stone = 0, food = 0;
    bool isAttacker = false, isDirectWin = false;
    Five lostCount{}, lostID{};
};

struct CardState {
    int64_t count = 0;
    std::vector<std::array<int64_t, 3>> buffs;
};
struct Replay {
    int64_t role = 0, battleID = 0, instanceID = 0;
    bool isAttacker = true;
    std::vector<Hero> attackers, defenders;
    std::vector<Round> rounds;
    std::vector<std::array<CardState, 5>> attackerStates, defenderStates;
};

struct ArenaScript {
    int64_t opponent = 0, time = 0, result = 0, arenaScore = 0, reward = 0;
    std::vector<Hero> cards;
    std::vector<Round> rounds;
};

struct BattleScripts {
    std::vector<CopyScript> copies;
    std::vector<Replay> replays;
    std::optional<ArenaScript> arena;
    const CopyScript* copy(int64_t copyID) const;
    // The copy's own script, else the first one listed (a copy of the design table that the world
    // file has no script for plays that one); none without any script.
    const CopyScript* forCopy(int64_t copyID) const;
};

struct RoleReports {
    std::vector<CopyReport> copies;
    std::vector<ArenaReport> arena;
    std::vector<WorldMapReport> worldMap;
};

class Battles {
public:
    // The scripts of the world file (empty when it has none or a bad section).
    static const BattleScripts& scripts(World& world);
    // The world file's reports of `roleID`.
    static RoleReports reportsOf(World& world, int64_t roleID);
    // False, with a reason, when the section has the wrong shape.
    static bool check(World& world, std::string* error);
    static std::optional<BattleScripts> parse(const nlohmann::json* section, std::string* error);
};

}  // namespace localserver::world
