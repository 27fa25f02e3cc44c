/*
 * Decodes a round with one layout for replies and replays, and encodes the selection, retreat and
 * quick-battle requests by _command.
 */
#include "protocol/cardBattle/RoundMessage.h"

#include "protocol/RequestCommand.h"

namespace protocol::cardBattle {

namespace {
// The bytes are read signed so that 0xFF arrives as -1, the mark of an empty line.
std::vector<int32_t> readLines(rt::ByteArray& input) {
    std::vector<int32_t> lines(RoundMessage::LINES);
    for (auto& line : lines) line = input.readByte();
    return lines;
}
}  // namespace

void RoundMessage::read(rt::ByteArray& input) {
    instanceID = input.readUnsignedByte();
    battleID = input.readInt();
    index = input.readUnsignedByte();
    attackerPlayedList = readLines(input);
    defenserPlayedList = readLines(input);
    // Skill results vary in length, so this tests only their minimum: 3 results need at least 12
    // bytes.
    readRecords(input, input.readUnsignedByte(), SkillResultMessage::MIN_SIZE, skillResults);
    readRecords(input, input.readUnsignedByte(), FightResultMessage::SIZE, fightResults);
}

void RoundMessage::write(rt::ByteArray& output) const {
    switch (_command) {
    case RequestCommand::CMD_C2S_BATTLE_SELECT_CARD:
        output.writeByte(army);
        // Five bytes go out whatever the list's length, matching size(): {3, 7} is sent as 3, 7,
        // -1, -1, -1, and entries past the fifth are dropped.
        for (int i = 0; i < LINES; ++i)
            output.writeByte(i < static_cast<int>(myPlayedList.size()) ? myPlayedList[i] : -1);
        break;
    case RequestCommand::CMD_C2S_CANCEL_COPYSCENE:
    case RequestCommand::CMD_C2S_MANAGE_COPYSCENE:
        output.writeByte(army);
        break;
    default:
        break;
    }
}

int RoundMessage::size() const {
    switch (_command) {
    case RequestCommand::CMD_C2S_BATTLE_SELECT_CARD:
        return 1 + LINES;
    case RequestCommand::CMD_C2S_CANCEL_COPYSCENE:
    case RequestCommand::CMD_C2S_MANAGE_COPYSCENE:
        return 1;
    default:
        return 0;
    }
}

}  // namespace protocol::cardBattle
