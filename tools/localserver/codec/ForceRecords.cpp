/*
 * Encodes heroes, troops, armies, items and player details into reply bodies. List builders write
 * a one-byte count and then the entries, while the item and hero encoders append to a caller's
 * Writer so that other replies can embed them. Several records change length with a status or flag
 * byte sent earlier, so those conditions must agree with what the client expects.
 */
#include "codec/ForceRecords.h"

namespace localserver::codec {
namespace {
uint32_t u(int64_t v) { return static_cast<uint32_t>(v); }
// An army notice has no record length: adding a status here without the client knowing it shifts
// every byte that follows.
bool carriesTarget(int64_t status) { return status == 4 || status == 7 || status == 8 || status == 10 || status == 11; }
bool carriesBuffs(int64_t status) { return status == 5 || status == 6; }
}  // namespace

void equipRecord(Writer& w, const world::Item& item) {
    if (!item.id) {
        // Six u32 and one u16 make 26 bytes, the length of a filled record with three holes, so
        // empty items keep later fields in place.
        for (int i = 0; i < 6; ++i) w.u32(0);
        w.u16(0);
        return;
    }
    w.u8(1).u8(1).u32(u(item.serial)).u32(u(item.id)).u32(u(item.level));
    for (int64_t hole : item.holes) w.u32(u(hole));
}

void heroRecord(Writer& w, const world::Hero& h) {
    w.u8(u(h.id)).u32(u(h.unitID)).u8(u(h.level)).u8(u(h.power)).u8(0).u8(u(h.status));
    w.u32(u(h.exp)).u32(u(h.life)).u8(u(h.visitTime)).u8(h.recruit ? 1 : 0).u32(u(h.unitCount));
    for (const world::Item& item : h.equip) equipRecord(w, item);
    // Only these statuses add the buff count, which makes the record 128 bytes instead of 127.
    if (carriesBuffs(h.status)) w.u8(0);
}

Writer heroList(const std::vector<const world::Hero*>& heroes) {
    Writer w;
    w.u8(u(heroes.size()));
    for (const world::Hero* h : heroes) {
        w.u8(u(h->slot));
        heroRecord(w, *h);
    }
    return w;
}

Writer troopList(const world::Forces& forces, const std::vector<int64_t>& unitIDs) {
    Writer w;
    w.u8(u(unitIDs.size()));
    for (int64_t id : unitIDs) {
        // The slot is found by walking the troops in order. With units 3, 7 and 9, unit 7 gets
        // slot 1; an absent unit 8 gets slot 3, one past the end, with count 0.
        int64_t slot = 0;
        for (auto it = forces.troops.begin(); it != forces.troops.end() && it->first != id; ++it) ++slot;
        auto it = forces.troops.find(id);
        w.u8(u(slot)).u32(u(id)).u32(it == forces.troops.end() ? 0 : u(it->second));
    }
    return w;
}

Writer researchState(uint32_t flag, uint32_t upgradeTime, int64_t upgradeID) {
    Writer w;
    w.u16(flag);
    // An absent field leaves no gap: flag 2 puts the unit id right after the flag, flag 3 puts the
    // time between them.
    if (flag & 1) w.u32(upgradeTime);
    if (flag & 2) w.u32(u(upgradeID));
    return w;
}

Writer armyNotice(const world::Forces& forces, const std::vector<int64_t>& indexes) {
    Writer w;
    w.u8(u(indexes.size()));
    for (int64_t index : indexes) {
        w.u8(u(index));
        auto it = forces.armies.find(index);
        // An index without an army is still answered, as idle with five empty places, so the count
        // stays true.
        if (it == forces.armies.end()) {
            w.u8(world::IDLE);
            for (int i = 0; i < 5; ++i) w.u8(world::NO_HERO);
            continue;
        }
        const world::Army& a = it->second;
        w.u8(u(a.status));
        for (size_t i = 0; i < 5; ++i) w.u8(i < a.heroes.size() ? u(a.heroes[i]) : world::NO_HERO);
        if (carriesTarget(a.status)) w.u32(u(a.leaveTime)).u16(u(a.targetX)).u16(u(a.targetY)).u32(u(a.targetID));
    }
    return w;
}

Writer copyProgress(const std::vector<world::CopyProgress>& copies) {
    Writer w;
    w.u8(u(copies.size()));
    for (const auto& c : copies) w.u8(u(c.id)).u8(c.finished ? 1 : 0).u32(u(c.lastFinishTime));
    return w;
}

Writer bagSlots(const world::Forces& forces, const std::vector<int64_t>& slots) {
    Writer w;
    w.u8(u(slots.size()));
    for (int64_t slot : slots) {
        w.u8(u(slot));
        auto it = forces.bag.find(slot);
        equipRecord(w, it == forces.bag.end() ? world::Item{} : it->second);
    }
    return w;
}

Writer tenVisit(const std::vector<int64_t>& equipIDs) {
    Writer w;
    // No count is sent, so there must be exactly ten values: missing ones become 0 and extra ones
    // are dropped.
    for (size_t i = 0; i < 10; ++i) w.u32(i < equipIDs.size() ? u(equipIDs[i]) : 0);
    return w;
}

Writer playerInfo(uint32_t flags, int64_t id, const world::Player* player) {
    Writer w;
    w.u8(flags).u32(u(id)).u8(player ? 1 : 0);
    // An unknown player gets the id and a 0 validity byte, and nothing after it whatever the
    // flags.
    if (player && (flags & 1)) w.u8(u(player->sex)).u8(u(player->head)).text(player->name);
    return w;
}

}  // namespace localserver::codec
