#pragma once
// Alliance recharge reward tiers.
//   reply   CMD_S2C_GUILD_CHARGE_REWARD         u8 level, u8 count, count pairs of u8 reward, bool claimed
//   request CMD_C2S_RECV_RECHARGE_GUILD_REWARD  u8 index (the reward to claim)
#include <cstdint>
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace protocol::alliance {

class AllianceRechargeRewardMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        if (_command != ReplyCommand::CMD_S2C_GUILD_CHARGE_REWARD) return;
        level = input.readUnsignedByte();
        const size_t count = input.readUnsignedByte();
        for (size_t i = 0; i < count; ++i) {
            rewardList.push_back(input.readUnsignedByte());
            hasGet.push_back(input.readBoolean());
        }
    }
    void write(rt::ByteArray& output) const override {
        if (_command == RequestCommand::CMD_C2S_RECV_RECHARGE_GUILD_REWARD) output.writeByte(index);
    }
    int size() const override { return _command == RequestCommand::CMD_C2S_RECV_RECHARGE_GUILD_REWARD ? 1 : 0; }

    int32_t level = 0;
    std::vector<int32_t> rewardList;
    std::vector<bool> hasGet;
    int32_t index = 0;
};

}  // namespace protocol::alliance
