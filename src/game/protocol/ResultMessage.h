#pragma once
// The one-byte reply body of CMD_S2C_LOTTERY_RESULT, CMD_S2C_RET_RESULT, CMD_S2C_ARENA_RET_RESULT
// and CMD_S2C_PORT_CAN_JOIN_HEROCNT: a signed result byte. Reply only.
#include "protocol/EmptyMessage.h"

namespace protocol {

class ResultMessage : public EmptyMessage {
public:
    void read(rt::ByteArray& input) override { result = input.readByte(); }

    int result = 0;
};

}  // namespace protocol
