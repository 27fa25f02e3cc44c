#pragma once
// An operation on a member or applicant. Request only.
//   CMD_C2S_PROCESS_GUILD_APPLY, CMD_C2S_ASK_UPGRADE_PLAYER  u32 playerID, bool isAgree
//       (accept / promote when true, decline / demote when false)
//   CMD_C2S_ASK_TRANSFER, CMD_C2S_ASK_KICK_PLAYER            u32 playerID
#include <cstdint>

#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"

namespace protocol::alliance {

class AllianceMemberOperateMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void write(rt::ByteArray& output) const override {
        if (size() == 0) return;
        output.writeInt(playerID);
        if (size() == 5) output.writeBoolean(isAgree);
    }
    int size() const override {
        switch (_command) {
            case RequestCommand::CMD_C2S_PROCESS_GUILD_APPLY:
            case RequestCommand::CMD_C2S_ASK_UPGRADE_PLAYER: return 5;
            case RequestCommand::CMD_C2S_ASK_TRANSFER:
            case RequestCommand::CMD_C2S_ASK_KICK_PLAYER: return 4;
            default: return 0;
        }
    }

    int32_t playerID = 0;
    bool isAgree = false;
};

}  // namespace protocol::alliance
