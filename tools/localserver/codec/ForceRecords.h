#pragma once
// The hero, troop and army replies of the game server, encoded from the layout tables:
//   19 hero list        u8 n, n x (u8 slot, hero record of 127 bytes; a u8 buff count 0 follows
//                       for status 5 and 6); a record of id 0 empties its slot
//   15 troop list       u8 n, n x (u8 slot, u32 unit id, u32 count)
//   14 research state   u16 flag; u32 start time if bit 1; u32 unit id if bit 2
//   24 army notice      u8 n, n x (u8 index, u8 status, 5 x u8 hero id (0xFF none); for status
//                       4, 7, 8, 10 and 11 also u32 leave time, s16 x, s16 y, s32 target player)
//   37 copy progress    u8 n, n x (u8 copy id, bool finished, u32 last finish time)
//   17 bag              u8 n, n x (u8 bag slot, equipment record of 26 bytes)
//   122 ten visits      10 x u32 equipment id
//    5 player info      u8 flags, u32 id, bool valid; valid with flag 1: u8 sex, u8 head, text name
// An equipment record: u8 world, u8 server, u32 serial, u32 equipment id, u32 strengthening level,
// u32 hole 0, u32 hole 1, u32 hole 2.
#include <cstdint>
#include <vector>

#include "codec/Bytes.h"
#include "world/Forces.h"

namespace localserver::codec {

// An empty item (id 0) is 26 zero bytes.
void equipRecord(Writer& w, const world::Item& item);
void heroRecord(Writer& w, const world::Hero& hero);
Writer heroList(const std::vector<const world::Hero*>& heroes);
// The troops named, each in its own slot (its position among the role's troops).
Writer troopList(const world::Forces& forces, const std::vector<int64_t>& unitIDs);
Writer researchState(uint32_t flag, uint32_t upgradeTime, int64_t upgradeID);
Writer armyNotice(const world::Forces& forces, const std::vector<int64_t>& indexes);
Writer copyProgress(const std::vector<world::CopyProgress>& copies);
// The bag slots named, in the order given; a free slot goes out as an empty record.
Writer bagSlots(const world::Forces& forces, const std::vector<int64_t>& slots);
Writer tenVisit(const std::vector<int64_t>& equipIDs);
Writer playerInfo(uint32_t flags, int64_t id, const world::Player* player);

}  // namespace localserver::codec
