/*
 * Carries a role id and a session id, which read() and write() handle in the same order, so a
 * written body reads back as the same pair.
 */
#pragma once
// The enter-game request on the game server (CMD_C2S_PLAYER_LOGIN): u32 role id, u32 session id.
#include <cstdint>

#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"

namespace protocol::login {

class EnterGameMessage : public EmptyMessage {
public:
    EnterGameMessage(uint32_t roleID, uint32_t sessionID)
        : EmptyMessage(RequestCommand::CMD_C2S_PLAYER_LOGIN), roleID(roleID), sessionID(sessionID) {}
    // Neither field has an initializer of its own, so this delegation is what zeroes them.
    EnterGameMessage() : EnterGameMessage(0, 0) {}

    void read(rt::ByteArray& input) override {
        roleID = input.readUnsignedInt();
        sessionID = input.readUnsignedInt();
    }
    void write(rt::ByteArray& output) const override {
        output.writeUnsignedInt(roleID);
        output.writeUnsignedInt(sessionID);
    }
    int size() const override { return 8; }

    uint32_t roleID;
    uint32_t sessionID;
};

}  // namespace protocol::login
