#pragma once
// An army of another player marching against the own city. One record, three layouts:
//   CMD_S2C_BIGMAP_WARNING        u32 leaveTime, u32 seconds to arrival, u32 attackerID,
//                                 u32 attackerX, u32 attackerY, text attackerName
//   CMD_S2C_ATTACK_BIGMAP_CANCEL  u32 leaveTime, u32 attackerID
//   CMD_S2C_WARNING_LIST (entry)  u32 attackerID, u32 leaveTime, bool enemyIsRetreated,
//                                 u32 attackerX, u32 attackerY, u32 seconds to arrival
// (attackerID, leaveTime) names the warning. reachTime is the server second of arrival, worked
// out from the server clock when the record is read.
#include <string>

#include "protocol/EmptyMessage.h"

namespace protocol::worldMap {

class AttackWarningMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override;

    bool sameWarning(const AttackWarningMessage& other) const {
        return attackerID == other.attackerID && leaveTime == other.leaveTime;
    }

    int leaveTime = 0;
    int attackerID = 0;
    std::string attackerName;
    int attackerX = 0;
    int attackerY = 0;
    bool enemyIsRetreated = false;
    int reachTime = 0;
};

}  // namespace protocol::worldMap
