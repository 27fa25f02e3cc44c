/*
 * Keeps each role's battle state for the life of the process and plays scripted battles one round
 * at a time. A round is looked up from the world's scripts, cut down to the cards both line-ups
 * hold, sent, and then stored in the running battle. That stored copy supplies the line-up when a
 * later round comes without one. When the battle tracks casualties, the same cut-down round is
 * also taken off both sides' unit counts. A replay is built separately, by running a list of
 * rounds again from the starting counts.
 */
#include "game/BattleState.h"

#include <algorithm>

#include "codec/BattleRecords.h"
#include "codec/ForceRecords.h"
#include "protocol/ReplyCommand.h"

namespace localserver::game {

using protocol::ReplyCommand;

bool BattleState::arenaOpen = false;

// The map is shared by all callers and its entries are not erased here. Adding a role does not
// move the others, so a returned reference stays valid across later calls.
RoleBattles& BattleState::of(world::World& world, int64_t roleID) {
    static std::map<int64_t, RoleBattles> roles;
    auto it = roles.find(roleID);
    if (it != roles.end()) return it->second;
    RoleBattles state;
    state.reports = world::Battles::reportsOf(world, roleID);
    return roles.emplace(roleID, std::move(state)).first->second;
}

int64_t BattleState::nextBattleID() {
    static int64_t next = 20000;
    return next++;
}

int64_t BattleState::nextInstanceID() {
    static int64_t next = 0;
    // The remainder is taken before the increment, so 0 is never handed out: 254 gives 255, and
    // 255 gives 1. An id therefore comes back after 255 runs and is not unique for the life of the
    // server.
    next = next % 255 + 1;
    return next;
}

// The result points into the world's scripts, so the caller must not free it; null also covers a
// copy level outside the script.
const std::vector<world::Round>* scriptRounds(world::World& world, const RunningBattle& battle) {
    const world::BattleScripts& scripts = world::Battles::scripts(world);
    if (battle.arena || battle.worldMap) return scripts.arena ? &scripts.arena->rounds : nullptr;
    const world::CopyScript* copy = scripts.forCopy(battle.copyID);
    if (!copy || battle.level < 0 || static_cast<size_t>(battle.level) >= copy->levels.size()) return nullptr;
    return &copy->levels[static_cast<size_t>(battle.level)].rounds;
}

namespace {

// Whether a line of the line-up holds the card of that index.
bool holdsCard(const world::Five& lineup, int64_t card) {
    // The sign test matters because an absent line-up is filled with -1: without it, a card index
    // of -1 would match those empty lines.
    return card >= 0 && std::find(lineup.begin(), lineup.end(), card) != lineup.end();
}

// The round as it can be played between these line-ups: fights and skills of a card on no line,
// and hits on one, are left out (a script written for a full army, played by a smaller one).
world::Round playable(const world::Round& r, const world::Five& attacker, const world::Five& defender) {
    // Works on a copy because the script is shared by every battle that uses it.
    world::Round out = r;
    out.fights.clear();
    for (const world::Fight& f : r.fights)
        if (holdsCard(attacker, f.attackerIndex) && holdsCard(defender, f.defenserIndex)) out.fights.push_back(f);
    out.skills.clear();
    for (const world::Skill& sk : r.skills) {
        if (!holdsCard(sk.isAttackerCaster ? attacker : defender, sk.caster)) continue;
        world::Skill kept = sk;
        kept.targets.clear();
        for (const world::Target& t : sk.targets)
            if (holdsCard(t.isAttacker ? attacker : defender, t.target)) kept.targets.push_back(t);
        // A skill that has lost all its targets is dropped whole, even though its caster is on a
        // line.
        if (!kept.targets.empty()) out.skills.push_back(std::move(kept));
    }
    return out;
}

}  // namespace

void sendNextRound(world::World& world, const Send& send, RunningBattle& battle, const world::Five* played) {
    const auto* rounds = scriptRounds(world, battle);
    // Past the last round nothing is sent and nextRound stays put, so an extra call is harmless.
    if (!rounds || battle.nextRound >= static_cast<int64_t>(rounds->size())) return;
    const world::Five none{-1, -1, -1, -1, -1};
    // A battle handed to the server goes on with the player's last line-up.
    const auto& before = battle.played[battle.level];
    // This pointer may lead into the list that gets a new element below, which can move its
    // storage. The line-up is therefore copied into `attacker` first, and `played` must not be
    // read after the push.
    if (!played && !before.empty() && before.back().attacker) played = &*before.back().attacker;
    const world::Round& script = (*rounds)[static_cast<size_t>(battle.nextRound)];
    const world::Five attacker = script.attacker.value_or(played ? *played : none);
    const world::Five defender = script.defender.value_or(none);
    const world::Round r = playable(script, attacker, defender);
    codec::RoundHead head{battle.instanceID, battle.battleID, battle.nextRound, attacker, defender};
    send(ReplyCommand::CMD_S2C_ONE_FIGHT_CARD_END, codec::roundReply(head, r));
    // The stored round carries the line-ups really used, not the script's optional ones, so the
    // fallback above finds an attacker next time.
    world::Round sent = r;
    sent.attacker = head.attacker;
    sent.defender = head.defender;
    battle.played[battle.level].push_back(std::move(sent));
    // Advanced only after the head was built, so the client gets the number of the round just
    // sent, counted from 0.
    ++battle.nextRound;
    if (battle.casualties) sendCasualties(send, battle, r);
}

void sendCasualties(const Send& send, RunningBattle& battle, const world::Round& r) {
    // The player's side is the attacker of the copy's rounds.
    auto take = [&battle](bool attacker, int64_t index, int64_t units) {
        std::vector<world::Hero>& side = attacker ? battle.own : battle.enemy;
        if (index < 0 || static_cast<size_t>(index) >= side.size() || units <= 0) return;
        world::Hero& h = side[static_cast<size_t>(index)];
        // Losses stop at zero: 30 units hit for 50 leave 0, and the hero's life then drops to 0
        // too.
        h.unitCount = std::max<int64_t>(0, h.unitCount - units);
        if (h.unitCount == 0) h.life = 0;
    };
    for (const world::Skill& skill : r.skills)
        for (const world::Target& t : skill.targets) take(t.isAttacker, t.target, t.damage);
    // Damage crosses over: what the attacker deals comes off the defender's card, and the other
    // way round.
    for (const world::Fight& f : r.fights) {
        take(false, f.defenserIndex, f.attackerDamage);
        take(true, f.attackerIndex, f.defenserDamage);
    }
    send(ReplyCommand::CMD_S2C_SEND_ENEMY_HERO_DATA,
         codec::enemyCards(battle.instanceID, battle.armyIndex, battle.battleID, battle.level, battle.enemy));
    std::vector<const world::Hero*> own;
    for (const world::Hero& h : battle.own) own.push_back(&h);
    if (!own.empty()) send(ReplyCommand::CMD_S2C_REFESHATTRIB_HERO, codec::heroList(own));
}

void setArmyStatus(const Send& send, world::Forces& forces, world::Army& army, int64_t status) {
    // Set on the army and its heroes before either list goes out, since the senders are given the
    // records and not the new status. Hero ids with no record are skipped.
    army.status = status;
    for (int64_t id : army.heroes)
        if (world::Hero* h = forces.heroByID(id)) h->status = status;
    sendArmies(send, forces, {army.index});
    sendHeroes(send, forces, army.heroes);
}

// Both sides must be passed with their unit counts from before the first round, because every
// round's damage is subtracted here again; counts already reduced by casualties would be charged
// twice.
world::Replay recordReplay(int64_t roleID, const RunningBattle& battle, int64_t battleID, const std::vector<world::Hero>& attackers,
                           const std::vector<world::Hero>& defenders, const std::vector<world::Round>& rounds) {
    world::Replay r;
    r.role = roleID;
    r.battleID = battleID;
    r.instanceID = battle.instanceID;
    r.attackers = attackers;
    r.defenders = defenders;
    r.rounds = rounds;
    std::array<int64_t, 5> left[2]{};  // attacker, defender
    for (size_t i = 0; i < 5; ++i) {
        left[0][i] = i < attackers.size() ? attackers[i].unitCount : 0;
        left[1][i] = i < defenders.size() ? defenders[i].unitCount : 0;
    }
    auto take = [&left](bool attacker, int64_t index, int64_t units) {
        if (index < 0 || index > 4) return;
        int64_t& n = left[attacker ? 0 : 1][static_cast<size_t>(index)];
        n = std::max<int64_t>(0, n - units);
    };
    for (const world::Round& round : rounds) {
        for (const world::Skill& skill : round.skills)
            for (const world::Target& t : skill.targets) take(t.isAttacker, t.target, t.damage);
        for (const world::Fight& f : round.fights) {
            take(false, f.defenserIndex, f.attackerDamage);
            take(true, f.attackerIndex, f.defenserDamage);
        }
        // A snapshot is taken once per round, after its skills and fights, so state i belongs to
        // round i. A card of 100 units losing 30 to a skill and 50 to a fight is recorded as 20; a
        // further 40 next round records 0.
        std::array<world::CardState, 5> a{}, d{};
        for (size_t i = 0; i < 5; ++i) {
            a[i].count = left[0][i];
            d[i].count = left[1][i];
        }
        r.attackerStates.push_back(a);
        r.defenderStates.push_back(d);
    }
    return r;
}

world::Five heroSlots(const world::Army& army) {
    world::Five slots{};
    // Heroes beyond the last slot are left out.
    for (size_t i = 0; i < slots.size(); ++i) slots[i] = i < army.heroes.size() ? army.heroes[i] : world::NO_HERO;
    return slots;
}

}  // namespace localserver::game
