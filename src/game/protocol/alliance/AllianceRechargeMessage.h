#pragma once
// CMD_S2C_GUILD_DIAMOND_COUNT: u32 week (the alliance's recharge this week), u32 total. Reply only.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::alliance {

class AllianceRechargeMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        week = input.readInt();
        total = input.readInt();
    }

    int32_t week = 0;
    int32_t total = 0;
};

}  // namespace protocol::alliance
