/*
 * Converts one map cell between its fields and the wire. On reading, the bits of the leading word
 * decide which parts follow, and the command decides whether the detail tail is there. On writing,
 * the command alone picks the layout, and size must give the same length for it. Reading doesn't
 * reset fields that a record leaves out, so a reused object keeps their old values.
 */
#include "protocol/worldMap/WorldMapNodeMessage.h"

#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "utils/DataUtils.h"

namespace protocol::worldMap {

namespace {
constexpr uint32_t OCCUPIED = 1u << 18;
constexpr uint32_t RESOURCE = 1u << 19;
constexpr uint32_t WIDE_ID = 1u << 20;
constexpr uint32_t IN_ALLIANCE = 1u << 25;

// The flag sits in the word because a 16-bit id ends at 65535; testing the wrong width would shift
// everything read after it.
int readPlayerID(rt::ByteArray& input, uint32_t word) {
    return (word & WIDE_ID) ? input.readInt() : static_cast<int>(input.readUnsignedShort());
}
}  // namespace

void WorldMapNodeMessage::read(rt::ByteArray& input) {
    const uint32_t word = input.readUnsignedInt();
    // Nine bits each: the word 263685 is 5 + 3 * 512 + (1 << 18), which gives x 5, y 3 and an
    // occupied cell.
    x = static_cast<int>(word & 0x1FF);
    y = static_cast<int>((word >> 9) & 0x1FF);
    const bool occupied = (word & OCCUPIED) != 0;
    const bool alliance = (word & IN_ALLIANCE) != 0;
    isResource = (word & RESOURCE) != 0;
    // Taken for every kind of cell to keep the stream in step, though just an occupied city stores
    // it.
    const int level = input.readUnsignedByte();
    if (isResource) {
        if (occupied) {
            playerID = readPlayerID(input, word);
            playerName = utils::DataUtils::readText(input);
        }
        resourceType = input.readByte();
        if (_command == ReplyCommand::CMD_S2C_ONE_DETAIL_RESPOS) {
            defenseUnitCount = input.readUnsignedInt();
            remainResource = input.readUnsignedInt();
            // The word is unsigned, so the shift leaves the top six bits, 0 to 63, with no sign
            // extension.
            if (alliance) allianceIcon = static_cast<int>(word >> 26);
        }
    } else if (occupied) {
        cityLevel = level;
        if (alliance) allianceIcon = static_cast<int>(word >> 26);
        playerID = readPlayerID(input, word);
        playerName = utils::DataUtils::readText(input);
        // The alliance id and name come after the player's name, though the badge was already in
        // the word.
        if (alliance) {
            allianceID = input.readShort();
            allianceName = utils::DataUtils::readText(input);
        }
        protectTime = input.readInt();
        if (_command == ReplyCommand::CMD_S2C_ONE_GRIDNODE) {
            playerHead = input.readUnsignedByte();
            food = input.readInt();
            stone = input.readInt();
            gold = input.readInt();
            defenseUnitCount = input.readUnsignedInt();
        }
    }
}

void WorldMapNodeMessage::write(rt::ByteArray& output) const {
    switch (_command) {
        case RequestCommand::CMD_C2S_GET_BIGMAP_GRIDNODE_ONE: {
            // The masks stop an oversized coordinate from spilling into its neighbour's bits or
            // the flags; x 512 would go out as 0, so both must stay within MAX_PACKED_COORD.
            uint32_t word = (static_cast<uint32_t>(x) & 0x1FF) | ((static_cast<uint32_t>(y) & 0x1FF) << 9);
            if (playerID != 0) word |= OCCUPIED;
            output.writeUnsignedInt(word);
            output.writeByte(0);
            break;
        }
        case RequestCommand::CMD_C2S_GET_ONE_GRIDNODE:
        case RequestCommand::CMD_C2S_ATTACK_BIGMAP_POS:
            output.writeShort(x);
            output.writeShort(y);
            output.writeInt(playerID);
            if (_command == RequestCommand::CMD_C2S_ATTACK_BIGMAP_POS) output.writeByte(armyIndex);
            break;
        case RequestCommand::CMD_C2S_ATTACK_RES_POS:
            output.writeShort(x);
            output.writeShort(y);
            output.writeByte(armyIndex);
            break;
        case RequestCommand::CMD_C2S_CHANGE_BIGMAP_POS:
        case RequestCommand::CMD_C2S_GET_DETAIL_RES_POS:
            output.writeShort(x);
            output.writeShort(y);
            break;
        default:
            break;
    }
}

// Any change to a layout in write needs the matching number here.
int WorldMapNodeMessage::size() const {
    switch (_command) {
        case RequestCommand::CMD_C2S_GET_BIGMAP_GRIDNODE_ONE: return LIST_ITEM_SIZE;
        case RequestCommand::CMD_C2S_GET_ONE_GRIDNODE: return 8;
        case RequestCommand::CMD_C2S_ATTACK_BIGMAP_POS: return 9;
        case RequestCommand::CMD_C2S_ATTACK_RES_POS: return 5;
        case RequestCommand::CMD_C2S_CHANGE_BIGMAP_POS:
        case RequestCommand::CMD_C2S_GET_DETAIL_RES_POS: return 4;
        default: return 0;
    }
}

}  // namespace protocol::worldMap
