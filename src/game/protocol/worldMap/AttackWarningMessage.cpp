/*
 * Decodes the three warning layouts into one record, choosing the layout by the command given at
 * construction. Two of them carry a countdown, which is turned into a fixed server second through
 * the shared server clock. The cancel layout fills just the pair that sameWarning compares, so its
 * other fields keep their earlier values.
 */
#include "protocol/worldMap/AttackWarningMessage.h"

#include "model/global/ServerTimeData.h"
#include "protocol/ReplyCommand.h"
#include "utils/DataUtils.h"

namespace protocol::worldMap {

void AttackWarningMessage::read(rt::ByteArray& input) {
    // The sum is made in unsigned arithmetic, so a huge countdown wraps instead of overflowing a
    // signed int. At server second 1000, 90 seconds to go gives 1090.
    auto arrival = [](uint32_t seconds) {
        return static_cast<int>(static_cast<uint32_t>(model::global::ServerTimeData::currentSeverSeconds()) + seconds);
    };
    switch (_command) {
        case ReplyCommand::CMD_S2C_BIGMAP_WARNING: {
            leaveTime = input.readInt();
            uint32_t seconds = input.readUnsignedInt();
            attackerID = input.readInt();
            attackerX = input.readInt();
            attackerY = input.readInt();
            attackerName = utils::DataUtils::readText(input);
            reachTime = arrival(seconds);
            break;
        }
        case ReplyCommand::CMD_S2C_ATTACK_BIGMAP_CANCEL:
            leaveTime = input.readInt();
            attackerID = input.readInt();
            break;
        case ReplyCommand::CMD_S2C_WARNING_LIST: {
            // The list entry has the id before the leave time, the reverse of the other two
            // layouts.
            attackerID = input.readInt();
            leaveTime = input.readInt();
            enemyIsRetreated = input.readBoolean();
            attackerX = input.readInt();
            attackerY = input.readInt();
            reachTime = arrival(input.readUnsignedInt());
            break;
        }
        default:
            break;
    }
}

}  // namespace protocol::worldMap
