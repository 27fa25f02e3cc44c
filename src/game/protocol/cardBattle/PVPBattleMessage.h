#pragma once
// The start of an arena or world-map battle: armyIndex u8, battleID u32, battleTime u32,
// isAttacker bool, and lastBattleID u32 only on the attacker's CMD_S2C_START_PVP_BIGMAP.
#include <cstdint>

#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"

namespace protocol::cardBattle {

class PVPBattleMessage : public EmptyMessage {
public:
    void read(rt::ByteArray& input) override {
        armyIndex = input.readUnsignedByte();
        battleID = input.readInt();
        battleTime = input.readInt();
        isAttacker = input.readBoolean();
        lastBattleID = 0;
        if (isAttacker && _command == ReplyCommand::CMD_S2C_START_PVP_BIGMAP) lastBattleID = input.readInt();
    }

    int32_t armyIndex = 0;
    int32_t battleID = 0;
    int32_t battleTime = 0;
    bool isAttacker = false;
    int32_t lastBattleID = 0;
};

}  // namespace protocol::cardBattle
