#pragma once
// What every message, and the packet head, offers the connection.
#include <cstdint>

#include "platform/ByteArray.h"

namespace protocol {

class IMessage {
public:
    virtual ~IMessage() = default;
    // The command number the message is sent or was received under.
    virtual int command() const = 0;
    virtual void setCommand(int value) = 0;
    // Reads the body. The input holds exactly this packet's body; reading past it throws
    // rt::EofError, and content that makes no sense throws another std::exception. Either way the
    // connection drops the packet and stays framed.
    virtual void read(rt::ByteArray& input) = 0;
    // Writes the body (little-endian).
    virtual void write(rt::ByteArray& output) const = 0;
    // Bytes that write() produces for the current command and field values.
    virtual int size() const = 0;
};

}  // namespace protocol
