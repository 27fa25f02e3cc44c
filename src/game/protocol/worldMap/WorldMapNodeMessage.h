#pragma once
// One world-map cell: read as a reply record, written as the requests that name a cell.
//
// Record (CMD_S2C_BIGMAP_GRIDNODE_RAND/_ONE list items, CMD_S2C_ONE_GRIDNODE, CMD_S2C_ONE_DETAIL_RESPOS):
//   u32 packed word: bits 0-8 x, 9-17 y, 18 occupied, 19 resource cell, 20 player id is u32 (else
//   u16), 25 in an alliance, 26-31 alliance badge; then u8 city level (kept for an occupied city).
//   Resource cell: [id, text name when occupied], s8 resourceType, and only in the resource detail
//   u32 defenseUnitCount, u32 remainResource (badge from the word when in an alliance).
//   City: badge from the word when in an alliance; id, text name; [s16 allianceID, text alliance
//   name when in an alliance]; u32 protectTime; only in the city detail u8 head, u32 food, stone,
//   gold and defenseUnitCount.
//   Empty ground: nothing follows the level byte.
// Requests (size = body length, 0 for any other command):
//   CMD_C2S_GET_BIGMAP_GRIDNODE_ONE item: u32 word (x, y, bit 18 when playerID != 0), u8 0   5
//   CMD_C2S_GET_ONE_GRIDNODE: s16 x, s16 y, u32 playerID                                      8
//   CMD_C2S_ATTACK_BIGMAP_POS: s16 x, s16 y, u32 playerID, u8 armyIndex                       9
//   CMD_C2S_ATTACK_RES_POS: s16 x, s16 y, u8 armyIndex                                        5
//   CMD_C2S_CHANGE_BIGMAP_POS, CMD_C2S_GET_DETAIL_RES_POS: s16 x, s16 y                       4
#include <cstdint>
#include <string>

#include "protocol/EmptyMessage.h"

namespace protocol::worldMap {

class WorldMapNodeMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;
    WorldMapNodeMessage(int command, int x, int y, int playerID = 0, int armyIndex = 0)
        : EmptyMessage(command), x(x), y(y), playerID(playerID), armyIndex(armyIndex) {}

    void read(rt::ByteArray& input) override;
    void write(rt::ByteArray& output) const override;
    int size() const override;

    // Coordinates on the wire's packed word have 9 bits.
    static constexpr int MAX_PACKED_COORD = 511;
    static constexpr int LIST_ITEM_SIZE = 5;

    int x = 0;
    int y = 0;
    bool isResource = false;
    int resourceType = 0;
    uint32_t remainResource = 0;
    int playerID = 0;
    int playerHead = 0;
    int food = 0;
    int stone = 0;
    int gold = 0;
    std::string playerName;
    int cityLevel = 0;
    int allianceID = 0;
    int allianceIcon = 0;
    std::string allianceName;
    int protectTime = 0;
    uint32_t defenseUnitCount = 0;
    int armyIndex = 0;
};

}  // namespace protocol::worldMap
