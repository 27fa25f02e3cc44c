#pragma once
// The keep-alive answer (CMD_S2C_TICKCOUNT): the server's time in whole seconds since 1970 UTC.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol {

class HeartBeatMessage : public EmptyMessage {
public:
    void read(rt::ByteArray& input) override { time = input.readUnsignedInt(); }

    uint32_t time = 0;
};

}  // namespace protocol
