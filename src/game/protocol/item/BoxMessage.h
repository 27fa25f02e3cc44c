#pragma once
// CMD_S2C_OPEN_CHEST_SUCCESS (112): u32 rewardNum, the amount the opened chest gave.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::item {

class BoxMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override { rewardNum = input.readUnsignedInt(); }
    int size() const override { return 4; }

    uint32_t rewardNum = 0;
};

}  // namespace protocol::item
