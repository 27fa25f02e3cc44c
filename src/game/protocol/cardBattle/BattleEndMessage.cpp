/*
 * Decodes five kinds of battle-end reply into one object and encodes the request that takes the
 * chosen drops. The command in _command selects the layout, and since the stream carries no field
 * tags, the order of the reads is the format itself. The file's two helpers take the five-slot
 * groups, so each call moves the stream on by a fixed amount. write() and size() share
 * keptCount(), which keeps the declared length equal to the bytes written.
 */
#include "protocol/cardBattle/BattleEndMessage.h"

#include <algorithm>

#include "enum/BattleResultEnum.h"
#include "enum/BattleTypeEnum.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace protocol::cardBattle {

namespace {
void readSlots(rt::ByteArray& input, BattleEndMessage::Slots& slots) {
    for (auto& value : slots) value = input.readInt();
}
}  // namespace

void BattleEndMessage::readHeroes(rt::ByteArray& input) {
    // Hero ids are unsigned bytes as in the army record; only 0xFF marks an empty slot.
    for (auto& id : heroList) {
        // A signed read would turn hero id 200 into -56; this way 200 stays 200 and 0xFF becomes
        // -1.
        int32_t raw = input.readUnsignedByte();
        id = raw == 0xFF ? EMPTY_SLOT : raw;
    }
}

void BattleEndMessage::read(rt::ByteArray& input) {
    switch (_command) {
    case ReplyCommand::CMD_S2C_END_COPYSCENE: {
        battleType = enums::BattleTypeEnum::COPY_SCENE;
        isLogin = input.readBoolean();
        copyID = input.readUnsignedByte();
        instanceID = input.readUnsignedByte();
        battleID = input.readInt();
        result = input.readUnsignedByte();
        readHeroes(input);
        readSlots(input, rewardExp);
        stone = input.readInt();
        gold = input.readInt();
        food = input.readInt();
        diamond = input.readInt();
        size_t n = input.readUnsignedByte();
        // Three drops need 12 bytes. The test comes before the list is created, so a bad count
        // leaves dropList as it was, though the fields above are already overwritten.
        if (n * 4 > input.bytesAvailable()) throw rt::EofError();
        // A count of zero still creates a list, which tells "no drops" apart from a reply that
        // carries none.
        dropList.emplace(n);
        for (auto& id : *dropList) id = input.readInt();
        readSlots(input, lostUnitCount);
        readSlots(input, lostUnitID);
        break;
    }
    case ReplyCommand::CMD_S2C_END_PVP_BIGMAP:
        battleType = enums::BattleTypeEnum::WORLD_MAP;
        isAttacker = input.readBoolean();
        enemyID = input.readInt();
        instanceID = input.readUnsignedByte();
        battleID = input.readInt();
        result = input.readUnsignedByte();
        readHeroes(input);
        readSlots(input, rewardExp);
        // Gold precedes stone here, while the copy end sends stone first.
        gold = input.readInt();
        stone = input.readInt();
        food = input.readInt();
        readSlots(input, lostUnitCount);
        readSlots(input, lostUnitID);
        break;
    case ReplyCommand::CMD_S2C_END_PVP:
        battleType = enums::BattleTypeEnum::ARENA;
        battleID = input.readInt();
        result = input.readUnsignedByte();
        readHeroes(input);
        arenaScore = input.readInt();
        break;
    case ReplyCommand::CMD_S2C_PVP_BIGMAP_DIRECT_WIN:
        isAttacker = input.readBoolean();
        enemyID = input.readInt();
        gold = input.readInt();
        stone = input.readInt();
        food = input.readInt();
        // This reply has no result byte, so the winner follows from the side. battleType is left
        // unchanged.
        result = isAttacker ? enums::BattleResultEnum::BIG_WIN : enums::BattleResultEnum::FAIL;
        break;
    case ReplyCommand::CMD_S2C_BIGMAP_SET_RETURN:
        // Here the result is a server result code, not a battle result.
        enemyID = input.readInt();
        result = input.readUnsignedByte();
        break;
    default:
        break;
    }
}

void BattleEndMessage::write(rt::ByteArray& output) const {
    if (_command != RequestCommand::CMD_C2S_GET_DROPITEM) return;
    output.writeByte(instanceID);
    output.writeInt(battleID);
    size_t n = keptCount();
    output.writeByte(static_cast<int>(n));
    for (size_t i = 0; i < n; ++i) output.writeByte((*dropList)[i]);
}

int BattleEndMessage::size() const {
    if (_command != RequestCommand::CMD_C2S_GET_DROPITEM) return 0;
    // One byte of instanceID, four of battleID and one of count; three kept drops make 9.
    return 6 + static_cast<int>(keptCount());
}

// An absent list counts as zero, so write() never dereferences an empty optional.
size_t BattleEndMessage::keptCount() const {
    // The count is one byte: positions past the 255th cannot be named.
    return dropList ? std::min<size_t>(dropList->size(), 255) : 0;
}

}  // namespace protocol::cardBattle
