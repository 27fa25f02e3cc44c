/*
 * Turns battle state into reply bodies, written field by field in the order of the layout tables.
 * Each builder fills a Writer of its own and returns it without a packet head. The bodies carry no
 * field tags, so the order of the calls is the format itself. The round and card encoders append
 * to a Writer they are given, which lets a replay nest the same bytes that a live round or an
 * enemy card list sends.
 */
#include "codec/BattleRecords.h"

#include "codec/ForceRecords.h"

namespace localserver::codec {
namespace {
// Narrows modulo 2^32, and u8 then keeps the low byte: -1 becomes 0xFFFFFFFF and goes out as 0xFF,
// which a signed byte reads as -1 again.
uint32_t u(int64_t v) { return static_cast<uint32_t>(v); }
void five8(Writer& w, const world::Five& values) {
    for (int64_t v : values) w.u8(u(v));
}
void five32(Writer& w, const world::Five& values) {
    for (int64_t v : values) w.u32(u(v));
}
// A hero record varies in length with its status, so a reader has to parse the cards in sequence
// and can't skip by a fixed size.
void cards(Writer& w, const std::vector<world::Hero>& list) {
    w.u8(u(list.size()));
    for (const world::Hero& h : list) heroRecord(w, h);
}
}  // namespace

// Takes the card line-ups from the head, not from r, whose own line-ups are optional; the caller
// settles what stands in for a missing one.
void round(Writer& w, const RoundHead& head, const world::Round& r) {
    w.u8(u(head.instanceID)).u32(u(head.battleID)).u8(u(head.index));
    five8(w, head.attacker);
    five8(w, head.defender);
    w.u8(u(r.skills.size()));
    for (const world::Skill& s : r.skills) {
        // The target count closes the skill's four leading bytes and each target takes seven, so a
        // skill with two targets is 4 + 2 x 7 = 18 bytes.
        w.u8(u(s.skillID)).u8(u(s.caster)).u8(s.isAttackerCaster ? 1 : 0).u8(u(s.targets.size()));
        for (const world::Target& t : s.targets) w.u32(u(t.damage)).u8(u(t.target)).u8(t.isAttacker ? 1 : 0).u8(t.isDead ? 1 : 0);
    }
    w.u8(u(r.fights.size()));
    for (const world::Fight& f : r.fights)
        w.u8(u(f.attackerIndex)).u32(u(f.attackerDamage)).u8(u(f.defenserIndex)).u32(u(f.defenserDamage));
}

Writer roundReply(const RoundHead& head, const world::Round& r) {
    Writer w;
    round(w, head, r);
    return w;
}

Writer levelStart(const LevelStart& s) {
    Writer w;
    w.u8(u(s.instanceID)).u8(u(s.armyIndex)).u8(u(s.level)).u8(u(s.copyID)).u32(u(s.battleID)).u32(u(s.time));
    w.u8(s.isAttacker ? 1 : 0);
    return w;
}

Writer levelEnd(int64_t armyIndex, int64_t battleID) {
    Writer w;
    w.u8(u(armyIndex)).u32(u(battleID));
    return w;
}

Writer enemyCards(int64_t instanceID, int64_t armyIndex, int64_t battleID, int64_t level,
                  const std::vector<world::Hero>& list) {
    Writer w;
    w.u8(u(instanceID)).u8(u(armyIndex)).u32(u(battleID)).u8(u(level));
    cards(w, list);
    return w;
}

Writer copyEnd(const CopyEnd& e) {
    Writer w;
    const world::BattleEnd& b = e.end;
    // The leading 0 is the layout's isLogin flag, which this builder sends as false.
    w.u8(0).u8(u(e.copyID)).u8(u(e.instanceID)).u32(u(e.battleID)).u8(u(b.result));
    five8(w, e.heroes);
    five32(w, b.exp);
    // Stone goes before gold here, while copyReports writes gold before stone; the two sequences
    // can't share a helper as they stand.
    w.u32(u(b.stone)).u32(u(b.gold)).u32(u(b.food)).u32(u(b.diamond));
    w.u8(u(b.drops.size()));
    for (int64_t id : b.drops) w.u32(u(id));
    five32(w, b.lostCount);
    five32(w, b.lostID);
    return w;
}

Writer arenaStart(int64_t armyIndex, int64_t battleID, int64_t time) {
    Writer w;
    // The closing 1 is the attacker flag: the role is reported as the attacker in every arena
    // start.
    w.u8(u(armyIndex)).u32(u(battleID)).u32(u(time)).u8(1);
    return w;
}

Writer arenaEnd(int64_t battleID, int64_t result, const world::Five& heroes, int64_t arenaScore) {
    Writer w;
    w.u32(u(battleID)).u8(u(result));
    five8(w, heroes);
    // A negative score keeps its two's complement bits through the cast, so the s32 of the layout
    // reads back correctly.
    w.u32(u(arenaScore));
    return w;
}

Writer copyReports(const std::vector<world::CopyReport>& reports) {
    Writer w;
    w.u8(u(reports.size()));
    for (const world::CopyReport& r : reports) {
        w.u8(u(r.instanceID)).u8(u(r.copyID)).u32(u(r.battleTime)).u32(u(r.battleID)).u8(u(r.level)).u8(u(r.result));
        w.u32(u(r.gold)).u32(u(r.stone)).u32(u(r.food)).u32(u(r.diamond)).u8(u(r.drops.size()));
        for (int64_t id : r.drops) w.u32(u(id));
        five32(w, r.lostCount);
        five32(w, r.lostID);
    }
    return w;
}

Writer arenaReports(const std::vector<world::ArenaReport>& reports) {
    Writer w;
    w.u8(u(reports.size()));
    for (const world::ArenaReport& r : reports)
        w.u32(u(r.battleTime)).u32(u(r.battleID)).u8(u(r.result)).u32(u(r.arenaScore)).u32(u(r.enemyID));
    return w;
}

Writer worldMapReports(const std::vector<world::WorldMapReport>& reports) {
    Writer w;
    w.u8(u(reports.size()));
    for (const world::WorldMapReport& r : reports) {
        w.u32(u(r.battleTime)).u32(u(r.battleID)).u8(r.isAttacker ? 1 : 0).u8(r.isDirectWin ? 1 : 0);
        w.u32(u(r.x)).u32(u(r.y)).u32(u(r.enemyID)).u8(u(r.result)).u32(u(r.gold)).u32(u(r.stone)).u32(u(r.food));
        five32(w, r.lostCount);
        five32(w, r.lostID);
    }
    return w;
}

Writer replays(const std::vector<const world::Replay*>& list) {
    Writer w;
    w.u8(u(list.size()));
    // The pointers are dereferenced unchecked: the list must hold no null, and the replays must
    // outlive the call.
    for (const world::Replay* r : list) {
        w.u32(u(r->battleID)).u8(u(r->instanceID)).u8(r->isAttacker ? 1 : 0);
        cards(w, r->attackers);
        cards(w, r->defenders);
        w.u8(u(r->rounds.size()));
        for (size_t i = 0; i < r->rounds.size(); ++i) {
            const world::Round& rd = r->rounds[i];
            // The round's index is its position in the replay, counted from 0. A line-up that was
            // not recorded becomes five times -1, sent as five 0xFF bytes.
            RoundHead head{r->instanceID, r->battleID, static_cast<int64_t>(i), rd.attacker.value_or(world::Five{-1, -1, -1, -1, -1}),
                           rd.defender.value_or(world::Five{-1, -1, -1, -1, -1})};
            round(w, head, rd);
        }
        // Attacker states go first, then defender states. The count is that of the groups; the
        // cards inside a group have no count of their own, so the reader must know the group size.
        for (const auto* states : {&r->attackerStates, &r->defenderStates}) {
            w.u8(u(states->size()));
            for (const auto& five : *states)
                for (const world::CardState& s : five) {
                    // Each buff is three bytes, so a card with two buffs takes 4 + 1 + 2 x 3 = 11
                    // bytes.
                    w.u32(u(s.count)).u8(u(s.buffs.size()));
                    for (const auto& b : s.buffs) w.u8(u(b[0])).u8(u(b[1])).u8(u(b[2]));
                }
        }
    }
    return w;
}

}  // namespace localserver::codec
