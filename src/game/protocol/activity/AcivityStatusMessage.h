/*
 * Takes a single unsigned byte from the reply body, so `status` holds 0 to 255 after read().
 */
#pragma once
// CMD_S2C_ACTIVITY_STATUS: u8 status.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::activity {

class AcivityStatusMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override { status = input.readUnsignedByte(); }

    int32_t status = 0;
};

}  // namespace protocol::activity
