#pragma once
// CMD_S2C_INVITATION_CODE_REWARD: u8 isInviter (0: rewarded as the invitee), s32 diamonds.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::social {

class InviteCodeRewardMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        isInviter = input.readUnsignedByte() != 0;
        inviterCodeReward = input.readInt();
    }

    bool isInviter = false;
    int32_t inviterCodeReward = 0;
};

}  // namespace protocol::social
