/*
 * Decodes the copy start and level-end replies and encodes the two start requests, with _command
 * choosing the layout in both directions. write() and size() switch on the same requests, so a new
 * request needs a case in each, or its declared length will not match its body. Other commands
 * read and write nothing.
 */
#include "protocol/cardBattle/CopyMessage.h"

#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace protocol::cardBattle {

void CopyMessage::read(rt::ByteArray& input) {
    switch (_command) {
    case ReplyCommand::CMD_S2C_START_COPYSCENE:
    case ReplyCommand::CMD_S2C_RESTART_COPYSCENE:
    case ReplyCommand::CMD_S2C_START_NEW_GUANQIA:
        instanceID = input.readUnsignedByte();
        armyIndex = input.readUnsignedByte();
        level = input.readUnsignedByte();
        copyID = input.readUnsignedByte();
        battleID = input.readInt();
        time = input.readInt();
        isAttacker = input.readBoolean();
        break;
    case ReplyCommand::CMD_S2C_END_GUANQIA:
        // Only these five bytes arrive, so instanceID, copyID, level and the rest keep their
        // earlier values.
        armyIndex = input.readUnsignedByte();
        battleID = input.readInt();
        break;
    default:
        break;
    }
}

void CopyMessage::write(rt::ByteArray& output) const {
    switch (_command) {
    case RequestCommand::CMD_C2S_START_COPYSCENE:
        output.writeByte(copyID);
        output.writeByte(armyIndex);
        output.writeBoolean(buyPhysicalPower);
        break;
    case RequestCommand::CMD_C2S_START_NEW_GUANQIA:
        output.writeByte(armyIndex);
        break;
    default:
        break;
    }
}

int CopyMessage::size() const {
    switch (_command) {
    case RequestCommand::CMD_C2S_START_COPYSCENE:
        return 3;
    case RequestCommand::CMD_C2S_START_NEW_GUANQIA:
        return 1;
    default:
        return 0;
    }
}

}  // namespace protocol::cardBattle
