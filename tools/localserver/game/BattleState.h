#pragma once
// What the copy and arena handlers share: each role's running battles (one per army), the drops
// waiting to be taken, its report lists, the battle and run counters, and the arena's open flag.
#include <cstdint>
#include <map>
#include <vector>

#include "Context.h"
#include "game/ForceReplies.h"
#include "world/Battles.h"

namespace localserver::game {

// Result codes of battle refusals.
constexpr int NO_POWER = 13, COPY_CLOSED = 23;
// Hero and army status in a copy and in the arena.
constexpr int64_t IN_COPYSCENE = 5, IN_ARENA = 6;
// Report lists keep the newest of each kind.
constexpr size_t MAX_REPORTS = 30;

struct RunningBattle {
    bool arena = false;
    // A world-map attack on a defended city: fought with the arena script's cards and rounds.
    bool worldMap = false;
    int64_t enemyID = 0;
    int64_t armyIndex = 0, copyID = 0, instanceID = 0, level = 0, battleID = 0, nextRound = 0;
    // A copy level whose rounds are all played waits for the next level's request.
    bool levelDone = false;
    // Battle ids of the levels fought, in level order, and the rounds sent in each level.
    std::vector<int64_t> levelBattles;
    std::map<int64_t, std::vector<world::Round>> played;
    // A script with casualties: both sides as the rounds left them (the army's heroes by slot, the
    // level's monsters by place).
    bool casualties = false;
    std::vector<world::Hero> own, enemy;
};

struct PendingDrops {
    int64_t instanceID = 0, battleID = 0;
    std::vector<int64_t> drops;
};

struct RoleBattles {
    world::RoleReports reports;
    std::map<int64_t, RunningBattle> running;  // by army index
    std::vector<PendingDrops> drops;
    // Replays of the copy levels fought in this run of the server, newest last.
    std::vector<world::Replay> replays;
};

class BattleState {
public:
    // The role's battle state, its reports taken from the world file on first use.
    static RoleBattles& of(world::World& world, int64_t roleID);
    static int64_t nextBattleID();
    // Copy runs travel as u8: 1 to 255, then round again.
    static int64_t nextInstanceID();
    static bool arenaOpen;
};

// The script rounds of the battle's current level (copies) or of the arena opponent (the arena and
// world-map battles); none when the world file has no script for it.
const std::vector<world::Round>* scriptRounds(world::World& world, const RunningBattle& battle);
// Sends the battle's next round (23); `played` fills a played list the script leaves out for the
// player's side (the attacker); with casualties the two sides follow.
void sendNextRound(world::World& world, const Send& send, RunningBattle& battle, const world::Five* played);
// A battle with casualties: takes the round's damage off both sides and sends them (27, 19).
void sendCasualties(const Send& send, RunningBattle& battle, const world::Round& round);
// The army and its heroes take `status`; sends 24 and 19.
void setArmyStatus(const Send& send, world::Forces& forces, world::Army& army, int64_t status);
// The army's hero ids by slot, 0xFF for an empty slot.
world::Five heroSlots(const world::Army& army);
// The replay of a fought battle: both sides' cards and, after each round, the unit count of each
// of the five card positions (what skills and fights took, never below 0).
world::Replay recordReplay(int64_t roleID, const RunningBattle& battle, int64_t battleID, const std::vector<world::Hero>& attackers,
                           const std::vector<world::Hero>& defenders, const std::vector<world::Round>& rounds);
// Puts a report in front of its list, which keeps the newest MAX_REPORTS.
template <class Report>
void addReport(std::vector<Report>& list, Report report) {
    list.insert(list.begin(), std::move(report));
    if (list.size() > MAX_REPORTS) list.resize(MAX_REPORTS);
}

// The arena fight of a queued army: 38 and the opponent's cards (27); ends with 75, 55 and 50.
void startArenaFight(world::World& world, const Send& send, int64_t roleID, world::Army& army, uint32_t now);
void endArenaFight(world::World& world, const Send& send, int64_t roleID, RunningBattle battle, uint32_t now);
// The end of a world-map battle: 64 with the army's heroes.
void endWorldMapFight(world::World& world, const Send& send, int64_t roleID, RunningBattle battle, uint32_t now);

}  // namespace localserver::game
