/*
 * Decodes a copy level report in one fixed order and encodes either of two short replay requests,
 * chosen by _command.
 */
#include "protocol/cardBattle/PVEBattleReportMessage.h"

#include "protocol/RequestCommand.h"

namespace protocol::cardBattle {

// The command is not consulted, so the default-built records of a history list decode the same
// way.
void PVEBattleReportMessage::read(rt::ByteArray& input) {
    instanceID = input.readUnsignedByte();
    copyID = input.readUnsignedByte();
    battleTime = input.readInt();
    battleID = input.readInt();
    level = input.readUnsignedByte();
    result = input.readUnsignedByte();
    goldCoins = input.readInt();
    stone = input.readInt();
    food = input.readInt();
    diamond = input.readInt();
    size_t n = input.readUnsignedByte();
    // MIN_SIZE covers a report without drops, so the drops need their own test before allocation:
    // 5 of them take 20 bytes.
    if (n * 4 > input.bytesAvailable()) throw rt::EofError();
    dropItems.assign(n, 0);
    for (auto& id : dropItems) id = input.readInt();
    for (auto& v : lostUnitCount) v = input.readInt();
    for (auto& v : lostUnitID) v = input.readInt();
}

void PVEBattleReportMessage::write(rt::ByteArray& output) const {
    if (_command == RequestCommand::CMD_C2S_GET_BATTLEREPORT_PVE) output.writeByte(instanceID);
    else if (_command == RequestCommand::CMD_C2S_GET_BATTLEREPORT_PVP) output.writeInt(battleID);
}

int PVEBattleReportMessage::size() const {
    if (_command == RequestCommand::CMD_C2S_GET_BATTLEREPORT_PVE) return 1;
    if (_command == RequestCommand::CMD_C2S_GET_BATTLEREPORT_PVP) return 4;
    return 0;
}

}  // namespace protocol::cardBattle
